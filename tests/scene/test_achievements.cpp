// Achievements: the ranked lines and their amber, the found totals, and the one-off wins with
// their pets, as the controller's draw grants them every frame.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "field/popups.h"
#include "player/ukko.h"
#include "state/game_state.h"
#include "state/item_ids.h"
#include "state/scene_ids.h"
#include "state/universe.h"
#include "support/harness.h"
#include "townhall/ach_tausta.h"

namespace {

using testing_support::Harness;
using F = double GameState::*;

// A game that has played its first frame (the starter achievement won, its banner over), in
// a play scene.
struct Played {
    Harness h;
    explicit Played(int scene = scenes::rm_main) {
        // The starter win brings a banner and ten frames of shake of its own. It has to be over
        // before a test begins, since later checks expect an idle banner or a shake of exactly 10.
        testing_support::starter_achievement_won(h);
        h.go(scene);
    }
    GameState& g() { return h.g(); }
    // One array holds it all: the ranked lines keep a rank from 0 to 5, the one-off lines keep 0
    // or 1, and a pet's entry sits at 100 plus the pet's number, so pet 2 is entry 102.
    double& entry(int e) { return g().shopth_item_level_[e]; }
    ach_tausta& banner() { return *h.first<ach_tausta>(); }
    double shake() { return h.first<ukko>()->shakecounter; }
};

// ---- Ranked lines ----------------------------------------------------------------------

TEST(AchievementRanks, ACounterClimbsOneRankAFramePayingEach) {
    // The two vectors run in step, one element for each frame played, and amber is the running
    // total rather than that frame's pay. With 600 ore stacks the first frame gives rank 1 and 10
    // amber, the second rank 2 and 30 more, making 40, and the third changes nothing because the
    // count falls short of rank 3.
    const struct {
        const char* name;
        int line;
        F counter;
        double value;
        double start_rank;
        std::vector<double> ranks;  // after each frame
        std::vector<double> amber;  // gained by then
    } cases[] = {
        {"600 ore stacks", 1, &GameState::depleted_ore_total, 600, 0, {1, 2, 2}, {10, 40, 40}},
        {"rank 5 at the sixth column",
         3,
         &GameState::depleted_enemy_total,
         999999999,
         5,
         {5, 5},
         {0, 0}},
        {"rank 5 past any count", 6, &GameState::sold_ores, 1e300, 5, {5}, {0}},
        {"two hours of play", 5, &GameState::playtime, 7200, 0, {1, 1}, {10, 10}},
        {"a second short of two hours", 5, &GameState::playtime, 7199, 0, {0}, {0}},
        {"ten retirements from rank 1", 4, &GameState::times_retired, 10, 1, {2, 2}, {30, 30}},
        {"the hidden amber", 9, &GameState::amber_collected, 20000, 4, {5}, {100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Played p;
        p.g().*c.counter = c.value;
        // Setting the rank directly skips the climb, so a case starting at rank 4 is paid only for
        // rank 5: 100 amber, not the sum of all five.
        p.entry(c.line) = c.start_rank;
        const double amber = p.g().premiummoney;
        for (std::size_t f = 0; f < c.ranks.size(); ++f) {
            p.h.run(1);
            EXPECT_EQ(p.entry(c.line), c.ranks[f]) << "frame " << f + 1;
            EXPECT_EQ(p.g().premiummoney - amber, c.amber[f]) << "frame " << f + 1;
        }
    }
}

TEST(AchievementRanks, FiveRanksInFiveFramesAreOneShowWithAllTheirShakeAndAmber) {
    Played p;
    p.h.run(1);
    const double amber = p.g().premiummoney;
    const int icons = p.h.count<money_text_amber>();
    // Enough for all five ranks at once, yet each frame grants only one, hence the five frames
    // that follow.
    p.g().depleted_tree_total = 100000;
    p.h.run(5);
    EXPECT_EQ(p.entry(2), 5);
    // The sum of the five payments: 10 for rank 1, 30 for rank 2 and 100 for rank 5, as the cases
    // above show, which leaves 120 for ranks 3 and 4 together.
    EXPECT_EQ(p.g().premiummoney - amber, 260);
    // Ten frames a rank, less the four frames already shaken.
    EXPECT_EQ(p.shake(), 50 - 4);
    // The counter has advanced once for each of the five frames. Had a later rank begun the show
    // again, it would be lower.
    EXPECT_EQ(p.banner().counter, 5) << "one show, not restarted";
    // The bursts keep their cap: 10, then 30 for each of the larger ranks.
    EXPECT_EQ(p.h.count<money_text_amber>() - icons, 10 + 4 * player::kMaxBurst);
    const ukko& me = *p.h.first<ukko>();
    p.h.world().each<money_text_amber>(
        [&](money_text_amber& a) { EXPECT_EQ(a.depth, me.depth - 10); });
}

// A damaged rank climbs nothing and pays nothing, however far its counter is.
TEST(AchievementRanks, ARankThatNamesNoRankStays) {
    // No NaN: a load reads none, and play puts one back to the last number within a frame.
    for (double rank : {-1.0, 2.5, 6.0, 1e300}) {
        // The four values cover a rank below zero, one between two ranks, one just past the top
        // rank of 5 and one far beyond it.
        SCOPED_TRACE(rank);
        Played p;
        p.g().depleted_ore_total = 1e9;
        p.entry(1) = rank;
        const double amber = p.g().premiummoney;
        p.h.run(3);
        EXPECT_EQ(p.entry(1), rank);
        EXPECT_EQ(p.g().premiummoney, amber);
        // A show starting without a change of rank would slip past the two checks above, so the
        // banner is checked as well.
        EXPECT_EQ(p.banner().triggered, 0);
    }
}

// ---- Found totals ----------------------------------------------------------------------

TEST(AchievementFound, OnlyKindsUpTo37CountAnd25OfThemReachRankFive) {
    using Collected = state::Entries<49> GameState::*;
    const struct {
        const char* name;
        Collected collected;
        F total;
        int line;
    } families[] = {
        {"ores", &GameState::collected_ore_, &GameState::ores_found_total, 10},
        {"trees", &GameState::collected_tree_, &GameState::trees_found_total, 11},
        {"enemies", &GameState::collected_enemy_, &GameState::enemies_found_total, 12},
    };
    for (const auto& f : families) {
        SCOPED_TRACE(f.name);
        Played p;
        // The total is worked out afresh from the collected kinds, so this 30 must fall to 0 even
        // though kinds 38 to 49 are all owned. If it were trusted or added to, the line would
        // climb.
        p.g().*f.total = 30;  // a stale saved total
        for (int k = 38; k <= 49; ++k) (p.g().*f.collected)[k] = 5;
        p.h.run(3);
        EXPECT_EQ(p.g().*f.total, 0);
        EXPECT_EQ(p.entry(f.line), 0);
        // One of a kind is enough, as kinds are counted and not amounts: 25 kinds give a total of
        // 25.
        for (int k = 1; k <= 25; ++k) (p.g().*f.collected)[k] = 1;
        p.h.run(1);
        EXPECT_EQ(p.g().*f.total, 25);
        // Rank 1 in this very frame shows that the total is renewed before the ranks are judged.
        // The other order would still see 0 here and lag a frame behind.
        EXPECT_EQ(p.entry(f.line), 1) << "the total of the same frame";
        // Rank 1 is already held and one rank comes per frame, so four more frames end at rank 5.
        p.h.run(4);
        EXPECT_EQ(p.entry(f.line), 5);
    }
}

// ---- One-off wins ----------------------------------------------------------------------

TEST(AchievementOneOff, ANewGameWinsTheStarterSetAndItsPetInItsFirstDrawnFrame) {
    // A bare harness is used because Played would already have won the starter achievement before
    // the test could watch it.
    Harness h;
    h.go(scenes::rm_main);
    const double amber = h.g().premiummoney;
    h.run(1);
    EXPECT_EQ(h.g().shopth_item_level_[21], 1);
    EXPECT_EQ(h.g().shopth_item_level_[110], 1);
    EXPECT_EQ(h.first<ach_tausta>()->triggered, 1);
    EXPECT_EQ(h.first<ukko>()->shakecounter, 10);
    EXPECT_EQ(h.g().premiummoney, amber) << "a one-off pays no amber";
    EXPECT_EQ(h.count<money_text_amber>(), 0);
}

struct Deep {
    int mine, line, pet;
};
constexpr Deep kDeep[] = {
    {1, 13, 2}, {2, 14, 3},  {3, 15, 4},   {4, 16, 5},   {5, 17, 6},   {6, 18, 7},   {7, 19, 8},
    {8, 20, 9}, {9, 22, 11}, {10, 23, 12}, {11, 24, 13}, {12, 30, 29}, {13, 31, 30}, {14, 32, 31},
};

TEST(AchievementOneOff, FloorTenOfEachMineInEitherUniverseWinsItsPet) {
    for (bool other_universe : {false, true})
        for (const Deep& d : kDeep) {
            SCOPED_TRACE("mine " + std::to_string(d.mine) + (other_universe ? " other" : ""));
            // One floor short, the mark itself, and well past it: the win asks for floor ten or
            // deeper, not for floor ten exactly.
            for (double floor : {9.0, 10.0, 25.0}) {
                Played p(scenes::mine(d.mine));
                if (other_universe) scene::universe_enter(p.g());
                p.g().cave_floor = floor;
                p.h.run(1);
                // Kept as a number so that it serves both as the expected entry and as a factor:
                // the shake is 10 frames on a win and 0 otherwise.
                const double won = floor >= 10 ? 1 : 0;
                EXPECT_EQ(p.entry(d.line), won) << "floor " << floor;
                EXPECT_EQ(p.entry(100 + d.pet), won) << "floor " << floor;
                EXPECT_EQ(p.banner().triggered, won) << "floor " << floor;
                EXPECT_EQ(p.shake(), 10 * won) << "floor " << floor;
            }
        }
}

TEST(AchievementOneOff, FloorTenOfAForestWinsNothing) {
    Played p(scenes::forest(1));
    // Forests share the floor counter with the mines, so a deep floor alone must not be enough;
    // the scene has to be a mine too.
    p.g().cave_floor = 40;
    p.h.run(1);
    for (const Deep& d : kDeep) EXPECT_EQ(p.entry(d.line), 0) << d.line;
    EXPECT_EQ(p.banner().triggered, 0);
}

TEST(AchievementOneOff, TheStrangeFloorsAreFloorThirteenOfTheirMineWhileStrange) {
    // Mine 11 answers to strange_area and mine 14 to strange_area_2. Each losing case changes one
    // condition of a winning one: the flag, the floor or the mine. A null flag leaves both at 0.
    const struct {
        const char* name;
        int mine;
        double floor;
        F flag;
        int line, pet;
        bool wins;
    } cases[] = {
        {"mine 11, strange", 11, 13, &GameState::strange_area, 29, 18, true},
        {"mine 11, not strange", 11, 13, nullptr, 29, 18, false},
        {"mine 11, strange floor 14", 11, 14, &GameState::strange_area, 29, 18, false},
        {"mine 11, stranger", 11, 13, &GameState::strange_area_2, 29, 18, false},
        {"mine 14, stranger", 14, 13, &GameState::strange_area_2, 37, 39, true},
        {"mine 14, strange", 14, 13, &GameState::strange_area, 37, 39, false},
        {"mine 14, stranger floor 12", 14, 12, &GameState::strange_area_2, 37, 39, false},
        {"mine 10, strange", 10, 13, &GameState::strange_area, 29, 18, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Played p(scenes::mine(c.mine));
        // As the floor's own roll would have left them.
        p.g().strange_area = p.g().strange_area_2 = 0;
        if (c.flag) p.g().*c.flag = 1;
        p.g().cave_floor = c.floor;
        p.h.run(1);
        // Only this line and its pet are checked, not the banner or the shake: floors 12 to 14
        // also win the mine's own floor-ten achievement in the same frame, so the banner shows
        // even in the losing cases.
        EXPECT_EQ(p.entry(c.line), c.wins ? 1 : 0);
        EXPECT_EQ(p.entry(100 + c.pet), c.wins ? 1 : 0);
    }
}

TEST(AchievementOneOff, CountersWinAtTheirMark) {
    // A case with a null counter uses the enemy kind instead. Kinds 42 and 49 lie above 37 and so
    // add nothing to the found totals, but they still have marks of their own.
    const struct {
        const char* name;
        F counter;
        int enemy;  // else a collected enemy kind
        double mark;
        int line, pet;
    } cases[] = {
        {"sizeable enemies", &GameState::sizeable_enemies_killed, 0, 50, 25, 14},
        {"rich enemies", &GameState::rich_enemies_killed, 0, 50, 26, 15},
        {"legendary enemies", &GameState::legendary_enemies_killed, 0, 50, 27, 16},
        {"enemy kind 42", nullptr, 42, 1000, 34, 33},
        {"enemy kind 49", nullptr, 49, 100, 36, 35},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Played p;
        auto set = [&](double v) {
            if (c.counter)
                p.g().*c.counter = v;
            else
                p.g().collected_enemy_[c.enemy] = v;
        };
        set(c.mark - 1);
        // One below the mark, held for two frames, so that a win arriving a frame late would be
        // noticed too.
        p.h.run(2);
        EXPECT_EQ(p.entry(c.line), 0);
        set(c.mark);
        p.h.run(1);
        EXPECT_EQ(p.entry(c.line), 1);
        EXPECT_EQ(p.entry(100 + c.pet), 1);
    }
}

// The slot counts are the crafting's to work out each frame; they are set here as it would
// from what the game owns: both amulet bags, and the three tome enemies defeated.
TEST(AchievementOneOff, ThreeAmuletSlotsAndThreeTomeSlotsEachWinAPet) {
    {
        Played p;
        p.g().shop2_item_level_[32] = 1;
        p.h.run(1);
        p.g().amulet_slots = 2;
        p.h.run(1);
        EXPECT_EQ(p.entry(28), 0);
        p.g().shop4_item_level_[14] = 1;
        p.g().amulet_slots = 3;
        p.h.run(1);
        EXPECT_EQ(p.entry(28), 1);
        // Pet 17, at 100 plus its number; the tome slots below win pet 34 in the same way.
        EXPECT_EQ(p.entry(117), 1);
    }
    {
        Played p;
        for (int kind : {41, 45}) p.g().collected_enemy_[kind] = 1;
        p.g().tome_slots = 2;
        p.h.run(1);
        EXPECT_EQ(p.entry(35), 0);
        p.g().collected_enemy_[49] = 1;
        p.g().tome_slots = 3;
        p.h.run(1);
        EXPECT_EQ(p.entry(35), 1);
        EXPECT_EQ(p.entry(134), 1);
    }
}

// Armor 18 from the tenth tier, 12 from the explorer's three pieces and the rest from a tome of
// three armor parts: 48 wins, 46 does not.
TEST(AchievementOneOff, ThePlayersArmorWinsAtFortyEight) {
    // Only the third part's rarity differs: at 10 the tome gives 18 armor, and 18 + 12 + 18 = 48;
    // at 8 it gives 16, and the sum stops at 46.
    for (double third_rarity : {8.0, 10.0}) {
        SCOPED_TRACE(third_rarity);
        Played p;
        GameState& g = p.g();
        g.armor_level = 10;
        for (int item : {item::shop1::explorer_boots, item::shop1::explorer_gauntlets,
                         item::shop1::explorer_helmet})
            g.shop1_item_level_[item] = 1;
        // The tome arrays are indexed by slot, so the parts must be put in the slot selected here,
        // slot 1, to count towards the armor.
        g.tome_slot_selected = 1;
        g.tome_chain_[1] = g.tome_gem_[1] = g.tome_enchant_[1] = 19;
        g.tome_chain_rarity_[1] = g.tome_gem_rarity_[1] = 10;
        g.tome_enchant_rarity_[1] = third_rarity;
        p.h.run(20);  // past the pet card's first count, which takes pet 32's total from 1 to 0
        const bool wins = third_rarity == 10;
        EXPECT_EQ(p.h.first<ukko>()->armor, wins ? 48 : 46);
        EXPECT_EQ(p.entry(33), wins ? 1 : 0);
        EXPECT_EQ(p.entry(132), wins ? 1 : 0);
    }
}

TEST(AchievementOneOff, AWonAchievementDoesNothingMore) {
    Played p(scenes::mine(1));
    p.entry(13) = 1;
    p.entry(102) = 1;
    p.g().cave_floor = 12;
    p.h.run(3);
    EXPECT_EQ(p.banner().triggered, 0);
    EXPECT_EQ(p.shake(), 0);
    EXPECT_EQ(p.entry(13), 1);
}

}  // namespace
