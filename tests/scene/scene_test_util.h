#pragma once
#include "platform/entity.h"
#include "platform/world.h"
#include "state/game_state.h"
#include "support/harness.h"

namespace scene_test {

// Stands in for the player character: the scene changer finds it by its kind name.
struct fake_ukko : platform::Entity {
    double hp_cur = 100;
    double hp_max = 100;
};

inline void register_fake_ukko(platform::World& world) {
    world.kinds().add<fake_ukko>("ukko");
}

// What the pet card and the crafting panel would have computed by the time the controller
// reads them: pets at level 1 give 1 for their factors and 0 for their counts, and an empty
// amulet and tome give no gold.
inline void settle_neutral_effects(GameState& g) {
    for (int p : {22, 28, 32, 33, 34, 35, 38, 39}) g.pet_effect_total_[p] = 0;
    g.amulet_effect_gold = g.tome_effect_gold = 0;
    g.amulet_effect_AD_bonus = g.tome_effect_AD_bonus = 0;
}

// Takes the tutorial out of the scene, for tests of what it would otherwise move on.
inline void drop_tutorial(testing_support::Harness& h) {
    for (platform::Entity* e :
         h.world().all_named({"tutorial_tausta", "TUTORIAL_ukko", "tutorial_yes", "tutorial_no"}))
        e->destroy();
}

// A booted new game in the hub, with neutral pet and amulet effects.
struct Hub {
    testing_support::Harness h;
    explicit Hub(int scene = 2) {
        settle_neutral_effects(h.g());
        h.go(scene);
    }
    GameState& g() { return h.g(); }
};

}  // namespace scene_test
