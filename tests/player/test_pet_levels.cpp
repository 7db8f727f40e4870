// Pet levels: the XP need, one level a frame for the active pet only, the prices a level-up
// runs, the cap at 100, and saves whose pet id names no pet.
#include <gtest/gtest.h>

#include <cmath>

#include "player/pet_levels.h"
#include "state/game_state.h"
#include "state/prices.h"
#include "state/scene_ids.h"
#include "support/harness.h"

namespace {

using testing_support::Harness;

// A game in the hub with its first price run behind it, so any later price run is the
// level-up's.
struct Levels {
    Harness h;
    explicit Levels(double active = 1) {
        testing_support::past_tutorial_and_daily_reward(h);
        h.g().pet_id = active;
        h.go(scenes::rm_main);
        h.run(5);
        stale_prices();
    }
    GameState& g() { return h.g(); }
    // Levels and prices apart, as after a purchase whose price run is still to come.
    void stale_prices() {
        g().universal_damage_level = 30;
        g().universal_damage_cost = -1;
    }
    bool repriced() { return g().universal_damage_cost != -1; }
};

TEST(PetXpNeed, LevelTimesAThousandUpToTwentyThousand) {
    const struct {
        double level, need;
    } cases[] = {{1, 1000}, {3, 3000}, {19, 19000}, {20, 20000}, {21, 20000}, {99, 20000}};
    for (const auto& c : cases) EXPECT_EQ(player::xp_need(c.level), c.need) << c.level;
}

// Fed exactly what each level needs, one frame at a time, as destroyed nodes would.
TEST(PetLevelUp, FromOneToOneHundredTakes1790000Xp) {
    Levels l;
    GameState& g = l.g();
    double fed = 0;
    int frames = 0;
    while (g.pet_level_[1] < 100 && frames < 200) {
        const double gain = player::xp_need(g.pet_level_[1]) - g.pet_xp_cur_[1];
        g.pet_xp_cur_[1] += gain;
        fed += gain;
        l.h.run(1);
        ++frames;
    }
    EXPECT_EQ(fed, 1790000);
    EXPECT_EQ(frames, 99) << "one level a frame";
    EXPECT_EQ(g.pet_level_[1], 100);
    EXPECT_EQ(g.pet_xp_cur_[1], 0);
}

TEST(PetLevelUp, AGainPastTheNeedGivesOneLevelAndLosesTheRest) {
    const struct {
        double level, xp, gain;
        double level_after, xp_after;
    } cases[] = {
        {5, 4900, 300, 6, 0},    // 100 short, 300 gained
        {5, 4900, 50, 5, 4950},  // still short
        {2, 0, 1e9, 3, 0},       // one level however large the gain
        {99, 19999, 1, 100, 0},  // the last level
        {100, 0, 5000, 100, 0},  // at the top nothing stays
        {150, 700, 0, 100, 0},   // a level past the top comes back to it
    };
    for (const auto& c : cases) {
        Levels l;
        GameState& g = l.g();
        g.pet_level_[1] = c.level;
        g.pet_xp_cur_[1] = c.xp + c.gain;
        l.h.run(1);
        EXPECT_EQ(g.pet_level_[1], c.level_after) << c.level << " + " << c.gain;
        EXPECT_EQ(g.pet_xp_cur_[1], c.xp_after) << c.level << " + " << c.gain;
    }
}

TEST(PetLevelUp, OnlyTheActivePetLevelsWhetherThePanelIsOpenOrNot) {
    Levels l(5);
    GameState& g = l.g();
    g.pet_xp_cur_[1] = 5000;
    for (double open : {0, 1}) {
        g.pet_menu_open = open;
        g.pet_xp_cur_[5] = 5000;
        l.h.run(1);
    }
    EXPECT_EQ(g.pet_level_[5], 3);
    EXPECT_EQ(g.pet_level_[1], 1);
    EXPECT_EQ(g.pet_xp_cur_[1], 5000) << "kept for when it is active again";
}

TEST(PetLevelUp, ALevelUpRunsThePricesAndAFrameWithoutOneDoesNot) {
    Levels l;
    GameState& g = l.g();
    g.pet_xp_cur_[1] = 999;
    l.h.run(3);
    EXPECT_FALSE(l.repriced());
    g.pet_xp_cur_[1] = 1000;
    l.h.run(1);
    EXPECT_EQ(g.pet_level_[1], 2);
    GameState want = g;
    scene::price_uni_dmg(want);
    EXPECT_EQ(g.universal_damage_cost, want.universal_damage_cost);
    EXPECT_GT(g.universal_damage_cost, 0);
}

// A damaged save's pet id names no pet: nothing gains or levels, nothing reprices frame after
// frame, and the id stays as it was read.
TEST(PetLevelUp, AnIdThatNamesNoPetLevelsNothing) {
    // No NaN: a load reads none, and play puts one back to the last number within a frame.
    for (double id : {0.0, -3.0, 40.0, 2.5, 1e300}) {
        Levels l(id);
        GameState& g = l.g();
        for (int p = 1; p <= 39; ++p) g.pet_xp_cur_[p] = 25000;
        l.h.run(5);
        for (int p = 1; p <= 39; ++p) EXPECT_EQ(g.pet_level_[p], 1) << id << " pet " << p;
        EXPECT_FALSE(l.repriced()) << id;
        EXPECT_EQ(g.pet_id, id);
    }
}

}  // namespace
