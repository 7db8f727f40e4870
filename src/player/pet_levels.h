#pragma once
#include <optional>

struct GameState;

// How pets rise with the XP their food gives, and which pet the arrows turn to.
namespace player {

inline constexpr double kPetMaxLevel = 100;

// XP from a level to the next: the level times 1000, never more than 20000.
double xp_need(double level);

// The active pet's share of its need, for the XP bars; 0 for no pet or no need.
double xp_fraction(const GameState& g, int pet);

// At most one level a frame for the active pet, XP beyond the need lost, then the prices
// that levels feed. A pet at level 100 or more stays at 100 with 0 XP. A damaged save's
// pet id names no pet, and nothing levels.
void level_up_active_pet(GameState& g);

// The owned pet that an arrow turns to: one round of the 39 pets from the active one,
// taken as 1 to 39, by one step left (-1) or right (+1), wrapping at 1 and 39. None when
// no pet on the way is owned.
std::optional<int> next_owned_pet(const GameState& g, int step);

// Pet p is owned while its town-hall entry is above 0.
bool pet_owned(const GameState& g, int pet);

}  // namespace player
