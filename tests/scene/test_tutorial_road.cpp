// A new game led by the mayor from the agreement to the end of the tutorial, played as a
// player plays it: walking, tapping ores and trees, and buying and selling on the real
// buttons at their places on the screen. SKIP is never pressed.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/game.h"
#include "support/harness.h"
#include "support/tutorial_road.h"

namespace {

using testing_support::tutorial_road::follow_the_mayor;
using testing_support::tutorial_road::Road;

// Each seed lays out other floors, so other walks and other ores and trees.
TEST(TutorialRoad, ANewPlayerFollowsTheMayorToTheEndWithoutSkip) {
    for (uint64_t seed : {1, 2, 3}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        testing_support::Harness::Options o;
        o.seed = seed;
        Road r(o, seed == 1);
        follow_the_mayor(r);
    }
}

// The tutorial panel stands in every scene the daily reward's does, since the reward's button
// takes its depth from the panel.
TEST(TutorialRoad, ThePanelStandsWhereverTheDailyRewardDoes) {
    testing_support::Harness h;
    int with_reward = 0;
    for (const auto& [index, def] : h.world().scenes()) {
        bool reward = false, panel = false;
        for (const platform::Placement& p : def.placements) {
            reward = reward || p.kind == "daily_tausta";
            panel = panel || p.kind == "tutorial_tausta";
        }
        with_reward += reward;
        if (reward) {
            EXPECT_TRUE(panel) << def.name;
        }
    }
    EXPECT_GT(with_reward, 0);
}

}  // namespace
