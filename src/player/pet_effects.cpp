#include "player/pet_effects.h"

#include <cmath>

#include "platform/game.h"
#include "platform/world.h"
#include "scene/hooks.h"
#include "state/game_state.h"
#include "state/item_ids.h"
#include "state/saved_indices.h"

namespace player {

namespace {

// Experienced pets gain more from every level they hold, not only from the later ones.
double trait_factor(double level) {
    if (level >= 100) return 1.5;
    if (level >= 25) return 1.25;
    return 1;
}

double total(PetForm form, double level, double per_level) {
    const double gained = (level - 1) * per_level;
    switch (form) {
        case PetForm::count:
            return std::floor(gained);
        case PetForm::chance:
            return gained;
        case PetForm::multiplier:
            break;
    }
    return 1 + gained / 100;
}

}  // namespace

PetForm pet_form(int pet) {
    switch (pet) {
        case pets::daily_mine_timer:
        case pets::splash:
        case pets::armor:
        case pets::early_floor_rewards:
        case pets::early_floor_damage:
        case pets::early_floor_speed:
            return PetForm::count;
        case pets::stranger_places:
        case pets::stranger_places_2:
            return PetForm::chance;
        default:
            return PetForm::multiplier;
    }
}

void recompute_pet_effects(GameState& g) {
    for (int p = 1; p <= state::kPets; ++p) {
        const double level = g.pet_level_[p];
        g.pet_effect_per_level_[p] = g.pet_effect_per_level_base_[p] * trait_factor(level);
        g.pet_effect_total_[p] = total(pet_form(p), level, g.pet_effect_per_level_[p]);
    }
}

void register_pet_effects(platform::World& world) {
    world.game().extension<scene::EffectHooks>().pet_totals = recompute_pet_effects;
}

}  // namespace player
