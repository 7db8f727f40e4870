#pragma once

struct GameState;
namespace platform {
class World;
}

namespace player {

// How a pet's level turns into its effect total.
enum class PetForm {
    multiplier,  // 1 + (L - 1) x P / 100
    count,       // floor((L - 1) x P)
    chance,      // (L - 1) x P, in percent
};

PetForm pet_form(int pet);

// The per-level value and the effect total of every pet 1-39 from its level, whether the
// pet is owned or active or not.
void recompute_pet_effects(GameState& g);

void register_pet_effects(platform::World& world);

}  // namespace player
