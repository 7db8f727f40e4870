#pragma once
#include <array>
#include <string>

#include "state/pet_catalogue.h"

struct GameState;

namespace player {

PetForm pet_form(int pet);

// 1 below level 25, 1.25 from 25, 1.5 at 100: experienced pets gain more from every level
// they hold, not only from the later ones.
double trait_factor(double level);

// The per-level value and the effect total of every pet 1-39 from its level, whether the
// pet is owned or active or not.
void recompute_pet_effects(GameState& g);

// The two lines the pet card shows under "Passive effect: ", from the pet's current
// per-level value.
std::array<std::string, 2> effect_lines(const GameState& g, int pet);

}  // namespace player
