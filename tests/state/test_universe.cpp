// The universe swap: each universe keeps its own run; everything else is shared.
#include <gtest/gtest.h>

#include "state/game_state.h"
#include "state/saved_fields.h"
#include "state/universe.h"
#include "support/harness.h"

namespace {

// Gives every run value and its copies distinct numbers, so a swapped pair shows.
void number_run_values(GameState& g, double active, double alt, double home) {
    // Counts table entries: with bases 100, 200 and 300 the third entry gets 102, 202 and 302. The
    // bases must lie further apart than the table is long, or values of different entries would
    // coincide.
    double i = 0;
    for (const state::RunValue& v : state::run_values()) {
        g.*v.active = active + i;
        g.*v.alt = alt + i;
        g.*v.home = home + i;
        ++i;
    }
}

TEST(UniverseSwap, EnterParksHomeAndBringsBackTheOtherRun) {
    GameState g;
    number_run_values(g, 100, 200, 300);
    g.premiummoney = 7;
    g.craft_level_1 = 4;
    GameState expected = g;
    double i = 0;
    // Entering copies active to home, then alt to active, and leaves alt as it was: entry 0 ends
    // with active 200, alt 200, home 100.
    for (const state::RunValue& v : state::run_values()) {
        expected.*v.home = 100 + i;
        expected.*v.active = 200 + i;
        ++i;
    }
    scene::universe_enter(g);
    EXPECT_EQ(g, expected) << "only the active values and the home copies change";
}

TEST(UniverseSwap, ExitStoresTheOtherRunAndRestoresHome) {
    GameState g;
    number_run_values(g, 200, 0, 100);
    GameState expected = g;
    double i = 0;
    // Leaving copies active to alt, then home to active, and leaves home as it was: entry 0 ends
    // with alt 200 and active 100.
    for (const state::RunValue& v : state::run_values()) {
        expected.*v.alt = 200 + i;
        expected.*v.active = 100 + i;
        ++i;
    }
    scene::universe_exit(g);
    EXPECT_EQ(g, expected);
}

TEST(UniverseSwap, GoingAndComingBackUnchangedRestoresEveryHomeValue) {
    GameState g;
    number_run_values(g, 100, 200, 300);
    const GameState before = g;
    scene::universe_enter(g);
    scene::universe_exit(g);
    // The home copies are left out because entering overwrites them with the active values, here
    // 300 becoming 100.
    for (const state::RunValue& v : state::run_values()) {
        EXPECT_EQ(g.*v.active, before.*v.active);
        EXPECT_EQ(g.*v.alt, before.*v.alt);
    }
}

TEST(UniverseSwap, GoldEarnedOverThereWaitsForTheNextVisit) {
    GameState g;
    g.money = 5000;
    g.money_2 = 0;
    scene::universe_enter(g);
    g.money += 750;
    scene::universe_exit(g);
    // Entering parked 5000 and brought in 0, the gain made it 750, and leaving stored 750 in
    // money_2 and restored 5000.
    EXPECT_EQ(g.money, 5000);
    EXPECT_EQ(g.money_2, 750);
    scene::universe_enter(g);
    EXPECT_EQ(g.money, 750);
}

TEST(UniverseSwap, FirstVisitAfterANewGameStartsAFreshRun) {
    testing_support::Harness h;
    GameState& g = h.g();
    g.money = 12345;
    g.ukko_damage_level_dig = 40;
    g.universal_damage_level = 9;
    g.armor_level = 6;
    g.craft_level_2 = 5;
    g.shop2_item_level_[1] = 3;
    g.premiummoney = 80;
    g.enchants = 12;
    g.legacy = 4;
    // The test sets no alternate values, so what comes in is what the harness's game holds for a
    // first visit.
    scene::universe_enter(g);
    EXPECT_EQ(g.money, 0);
    EXPECT_EQ(g.ukko_damage_level_dig, 0);
    EXPECT_EQ(g.universal_damage_level, 1);
    EXPECT_EQ(g.sell_level_ore, 1);
    EXPECT_EQ(g.ukko_power_dig, 1);
    EXPECT_EQ(g.armor_level, 1);
    // Shared by both universes.
    EXPECT_EQ(g.craft_level_2, 5);
    EXPECT_EQ(g.shop2_item_level_[1], 3);
    EXPECT_EQ(g.premiummoney, 80);
    EXPECT_EQ(g.enchants, 12);
    EXPECT_EQ(g.legacy, 4);
}

}  // namespace
