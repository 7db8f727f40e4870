/*
 * Handles pet XP, the level-up of the active pet and the search for the next owned one. Levels and
 * XP live in the game state, indexed by pet id, and a level gained also triggers repricing.
 */
#include "player/pet_levels.h"

#include <algorithm>

#include "state/entries.h"
#include "state/game_state.h"
#include "state/pet_catalogue.h"
#include "state/prices.h"
#include "state/saved_indices.h"

namespace player {

namespace {

constexpr double kXpPerLevel = 1000;
constexpr double kMostXpNeeded = 20000;
constexpr int kFirstPetEntry = 100;  // pet p is town-hall entry 100 + p

}  // namespace

double xp_need(double level) {
    return std::min(level * kXpPerLevel, kMostXpNeeded);
}

double xp_fraction(const GameState& g, int pet) {
    const double need = xp_need(g.pet_level_[pet]);
    // Written as a negation so that a NaN need also returns 0 and is not divided by.
    if (!(need > 0)) return 0;
    return g.pet_xp_cur_[pet] / need;
}

void level_up_active_pet(GameState& g) {
    const auto active = state::active_pet(g);
    if (!active) return;
    const int p = *active;
    if (g.pet_xp_cur_[p] >= xp_need(g.pet_level_[p])) {
        g.pet_xp_cur_[p] = 0;
        g.pet_level_[p] += 1;
        scene::price_all(g);
    }
    // Runs whether or not a level was just gained, so it also trims a stored level above 100 and
    // empties XP gathered at the top.
    if (g.pet_level_[p] >= kPetMaxLevel) {
        g.pet_level_[p] = kPetMaxLevel;
        g.pet_xp_cur_[p] = 0;
    }
}

bool pet_owned(const GameState& g, int pet) {
    return g.shopth_item_level_[kFirstPetEntry + pet] > 0;
}

std::optional<int> next_owned_pet(const GameState& g, int step) {
    // Stepping a stored id such as 1e300 by one would never arrive anywhere.
    int pet = state::clamped_number(g.pet_id, 1, kPetCount);
    // The last of the 39 steps lands on the starting pet, so a sole owned pet finds itself.
    for (int i = 0; i < kPetCount; ++i) {
        pet += step;
        if (pet < 1) pet = kPetCount;
        if (pet > kPetCount) pet = 1;
        if (pet_owned(g, pet)) return pet;
    }
    return std::nullopt;
}

}  // namespace player
