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

// Takes the tutorial out of the scene, for tests of what it would otherwise move on.
inline void drop_tutorial(testing_support::Harness& h) {
    for (platform::Entity* e :
         h.world().all_named({"tutorial_tausta", "TUTORIAL_ukko", "tutorial_yes", "tutorial_no"}))
        e->destroy();
}

// A booted new game in the hub, or in another play scene, past the starter achievement that
// its first frame wins, so the view's shake that comes with it does not move the screen.
struct Hub {
    testing_support::Harness h;
    explicit Hub(int scene = 2) {
        testing_support::starter_achievement_won(h);
        h.go(scene);
    }
    GameState& g() { return h.g(); }
};

}  // namespace scene_test
