// The daily mine: the floor table and its re-typing, the start floor, the floor clock, the gem
// reward and what the controller draws, then one run as a player plays it.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "field/daily_layout.h"
#include "field/daily_mine.h"
#include "field/node_catalogue.h"
#include "field/nodes.h"
#include "field/room_changer.h"
#include "platform/game.h"
#include "platform/sdl_canvas.h"
#include "player/ukko.h"
#include "scene/daily_reward.h"
#include "scene/tutorial.h"
#include "state/game_state.h"
#include "state/item_ids.h"
#include "state/scene_ids.h"
#include "support/golden.h"
#include "support/harness.h"
#include "support/walking.h"

namespace {

using platform::RecordingCanvas;
using testing_support::Harness;

// Plays the daily mine through the harness and checks the game state and the draw calls it leaves
// behind. Daily holds a game past its tutorial: enter passes through the hub, where derived values
// are worked out, and descend then raises the floor and starts the scene again. Retyping builds a
// small scene by hand instead, with known nodes on and off the areas, and creates the controller
// last. Many expected values rest on exact frame counts, so one more run before an assertion can
// change its result.
constexpr int kWig = 44, kCrown = 46;

// The hat number serves twice, as the index of the item's level and as the equipped hat, so both
// are set together.
void wear(GameState& g, int hat) {
    g.shop2_item_level_[hat] = 1;
    g.hat_equipped = hat;
}

// A game past its tutorial, standing in the hub long enough for the pets' totals to be in.
struct Daily {
    Harness h;
    Daily() { testing_support::past_tutorial_and_daily_reward(h); }
    GameState& g() { return h.g(); }
    void in_hub() {
        h.go(scenes::rm_main);
        h.run(20);
    }
    // Hats, shop levels and pet levels have to be set before this call, because their totals are
    // worked out during the hub frames that come before the mine starts.
    void enter() {
        in_hub();
        h.go(scenes::rm_mine_DAILY);
    }
    // A descent as the stairs make it: one floor deeper, the scene started again.
    void descend() {
        // The floor is raised before the scene starts, since the controller takes its level, its
        // clock and the counter's first value from it.
        g().cave_floor += 1;
        h.go(scenes::rm_mine_DAILY);
    }
    dailymine_controller& controller() {
        // Call this only in the mine, and ask again after a descent instead of keeping the
        // reference, because the scene has been started anew.
        auto* c = h.first<dailymine_controller>();
        EXPECT_NE(c, nullptr);
        return *c;
    }
    // The text calls of the last frame with this string, in screen pixels.
    std::vector<platform::TextDraw> texts(const std::string& s) {
        // An outlined text gives five entries, the black copies first and the white one last, so
        // callers take back() for the white one; a plain text gives one.
        std::vector<platform::TextDraw> out;
        for (const auto& call : h.canvas().calls())
            if (call.kind == RecordingCanvas::Kind::text && call.text.text == s)
                out.push_back(call.text);
        return out;
    }
};

TEST(DailyMineReward, FloorBonusGemItemsAndTheCrown) {
    struct Case {
        bool generator, horn, crown;
        double floor, gems;
    };
    // Floors pay one gem each up to 10 and half a gem each after that, rounded down: 11 stays at
    // 10, 12 gives 11 and 20 gives 15. The generator adds 1, the horn adds 2 and the crown doubles
    // the sum, so floor 20 with all three pays (15 + 1 + 2) x 2 = 36.
    const Case cases[] = {
        {false, false, false, 0, 0},   {true, true, false, 0, 3},     {true, true, true, 0, 6},
        {false, false, false, 1, 1},   {false, false, false, 10, 10}, {false, false, false, 11, 10},
        {false, false, false, 12, 11}, {false, false, false, 20, 15}, {true, false, false, 5, 6},
        {false, true, false, 5, 7},    {true, true, true, 20, 36},
    };
    for (const Case& c : cases) {
        // A new game for each row keeps the hat and shop levels of one case out of the next.
        Daily d;
        d.g().shop4_item_level_[item::shop4::gem_generator] = c.generator;
        d.g().shop3_item_level_[item::shop3::gem_horn] = c.horn;
        if (c.crown) wear(d.g(), kCrown);
        d.in_hub();  // the crown's factor is a derived value
        EXPECT_EQ(field::daily_reward(d.g(), c.floor), c.gems)
            << "floor " << c.floor << " generator " << c.generator << " horn " << c.horn
            << " crown " << c.crown;
    }
}

// The counter opens with the reward for the floors already passed, here floor 0, and goes over to
// the reward of floor 1 itself in the tenth frame: (1 + 1 + 2) x 2 = 8. Checking after nine frames
// and again after one more pins the change to that frame.
TEST(DailyMineReward, FirstFloorPaysThePassedFloorsUntilTenFramesIn) {
    Daily d;
    d.g().shop4_item_level_[item::shop4::gem_generator] = 1;
    d.g().shop3_item_level_[item::shop3::gem_horn] = 1;
    wear(d.g(), kCrown);
    d.g().dailycavereward = 7;  // left unpaid by an earlier run
    d.enter();
    EXPECT_EQ(d.g().dailycavereward, 6) << "floor((0 + 1 + 2) x 2), replacing the earlier 7";
    d.h.run(9);
    EXPECT_EQ(d.g().dailycavereward, 6);
    d.h.run(1);
    EXPECT_EQ(d.g().dailycavereward, 8);
    EXPECT_DOUBLE_EQ(d.texts("8").back().xscale, 1.3) << "the counter pulses as it grows";
    d.h.run(1);
    EXPECT_DOUBLE_EQ(d.texts("8").back().xscale, 1.25);
    // The frame before took 0.05 off the scale. Six such steps bring 1.3 back to 1, so ten more
    // frames also show that it does not shrink any further.
    d.h.run(10);
    EXPECT_DOUBLE_EQ(d.texts("8").back().xscale, 1);
}

// After a descent the counter holds the reward of the floor above, which is floor - 1 gems as no
// bonus item is owned. It moves on in the sixteenth frame: one for the first draw and fifteen of
// waiting.
TEST(DailyMineReward, DeeperFloorsRefreshFifteenFramesAfterTheFirstDraw) {
    Daily d;
    d.enter();
    d.h.run(10);
    ASSERT_EQ(d.g().dailycavereward, 1);
    for (int floor = 2; floor <= 3; ++floor) {
        d.descend();
        EXPECT_EQ(d.g().dailycavereward, floor - 1) << floor;
        d.h.run(15);  // drawn first in the first of these frames
        EXPECT_EQ(d.g().dailycavereward, floor - 1) << floor;
        d.h.run(1);
        EXPECT_EQ(d.g().dailycavereward, floor) << floor;
    }
    // No pulse when the refresh gives what the counter already holds.
    d.g().dailycavereward = 3;
    d.descend();
    // The descent to floor 4 leaves 3 in the counter. Putting 4 there by hand makes the refresh
    // find the value it is about to write, so the text has to stay at scale 1.
    d.g().dailycavereward = 4;
    d.h.run(16);
    EXPECT_EQ(d.g().dailycavereward, 4);
    EXPECT_DOUBLE_EQ(d.texts("4").back().xscale, 1);
}

TEST(DailyMineStart, TheWigStartsAtHalfTheLastRunWithThatFloorsClock) {
    struct Case {
        bool wig;
        double reached;
        double floor, seconds;
    };
    // With the wig the start floor is half the floor reached, rounded down: 9 gives 4 and 3 gives
    // 1. Without it, 9 still starts on floor 1. The clock begins at 180 seconds and loses 30 for
    // each floor down to 90, so floors 4 and 10 both get 90.
    const Case cases[] = {{true, 9, 4, 90},  {true, 3, 1, 180},  {true, 4, 2, 150},
                          {true, 7, 3, 120}, {false, 9, 1, 180}, {true, 20, 10, 90}};
    for (const Case& c : cases) {
        Daily d;
        if (c.wig) wear(d.g(), kWig);
        d.g().daily_cave_floor_reached = c.reached;
        d.enter();
        dailymine_controller& ctl = d.controller();
        EXPECT_EQ(d.g().cave_floor, c.floor) << c.reached;
        EXPECT_EQ(ctl.level, c.floor) << c.reached;
        EXPECT_EQ(d.g().daily_cave_floor_reached, c.floor) << c.reached;
        EXPECT_EQ(ctl.daily_timer_max, c.seconds) << c.reached;
        EXPECT_EQ(ctl.daily_timer_cur, c.seconds) << c.reached;
        // A start on floor 4 counts the three floors above it as passed, so the counter opens on
        // the reward of floor 3.
        const double passed = field::daily_reward(d.g(), c.floor - 1);
        EXPECT_EQ(d.g().dailycavereward, passed);
        d.h.run(10);
        EXPECT_EQ(d.g().dailycavereward, field::daily_reward(d.g(), c.floor))
            << "on the start floor the refresh comes 10 frames in";
        // Deeper floors of the same run never halve again.
        d.descend();
        EXPECT_EQ(d.g().cave_floor, c.floor + 1);
    }
}

TEST(DailyMineStart, AFloorReachedBeyondAnyRunFromAnEditedSaveStillPlays) {
    // Both values lie above the largest signed 64-bit integer, about 9.22e18, so neither could be
    // converted to one; floor numbers have to stay doubles.
    for (double reached : {1e300, 9.3e18}) {
        Daily d;
        wear(d.g(), kWig);
        d.g().daily_cave_floor_reached = reached;
        d.g().pet_level_[pets::daily_mine_timer] = 1e300;
        d.enter();
        EXPECT_EQ(d.g().cave_floor, std::floor(reached / 2));
        // The hit point factor is the cube of the floors past 15, the same rule that gives 8 on
        // floor 17.
        EXPECT_DOUBLE_EQ(d.controller().hp_multi, std::pow(d.g().cave_floor - 15, 3));
        d.h.run(30);
        EXPECT_EQ(d.texts("999999999999999:59").size(), 0u);
        // 16666666666666 minutes and 40 seconds are 1e15 seconds, where the text stops growing
        // however large the timer is.
        EXPECT_EQ(d.texts("16666666666666:40").size(), 1u) << "the clock at its most";
    }
}

// The value is written at the start of each floor and is no record of the deepest run: entering on
// floor 1 replaces the 20, and five descents then leave 6. A later start with the wig halves
// whatever stands here.
TEST(DailyMineStart, EveryFloorOverwritesTheFloorReached) {
    Daily d;
    d.g().daily_cave_floor_reached = 20;
    d.enter();
    EXPECT_EQ(d.g().daily_cave_floor_reached, 1) << "a new run starts the count again";
    for (int i = 0; i < 5; ++i) d.descend();
    EXPECT_EQ(d.g().daily_cave_floor_reached, 6);
}

TEST(DailyMineStart, PetDuduAddsItsSecondsToEveryFloor) {
    Daily d;
    d.g().pet_level_[pets::daily_mine_timer] = 11;  // 10 seconds
    d.enter();
    EXPECT_EQ(d.controller().daily_timer_max, 190);
    d.descend();
    // Floor 2 has 150 seconds of its own plus the same 10, so the pet's share does not add up from
    // floor to floor.
    EXPECT_EQ(d.controller().daily_timer_max, 160);
}

TEST(DailyMineTable, RowsAndTheFloorsBeyondTheTable) {
    struct Case {
        int floor;
        std::array<int, 5> ids;
        double amount, hp;
    };
    // The ids belong to areas 1 to 5 in that order. From floor 15 on the kinds stay the same and
    // only the factors grow: the amount is the floor less 14, and the hit points are the cube of
    // the floor less 15, so floor 20 gives 6 and 125. Floor 15 itself keeps a factor of 1, where
    // the cube would be 0.
    const Case cases[] = {
        {1, {2, 3, 4, 5, 9}, 1, 1},       {2, {10, 5, 4, 5, 11}, 1, 1},
        {4, {14, 15, 17, 18, 19}, 1, 1},  {6, {20, 21, 20, 21, 22}, 5, 1},
        {10, {26, 27, 26, 27, 28}, 3, 1}, {14, {32, 33, 32, 33, 34}, 2, 1},
        {15, {35, 36, 35, 36, 37}, 1, 1}, {16, {35, 36, 35, 36, 37}, 2, 1},
        {17, {35, 36, 35, 36, 37}, 3, 8}, {20, {35, 36, 35, 36, 37}, 6, 125},
    };
    for (const Case& c : cases) {
        const field::DailyFloor row = field::daily_floor(c.floor);
        EXPECT_EQ(row.ids, c.ids) << c.floor;
        EXPECT_EQ(row.amountmulti, c.amount) << c.floor;
        EXPECT_EQ(row.hp_multi, c.hp) << c.floor;
    }
}

// A small floor: areas 2 and 3 overlap on one cell; one node stands on both, one on area 2
// only and one on none. The controller is made after the placed entities, as a scene start
// makes it.
struct Retyping : Daily {
    node_base *both = nullptr, *only2 = nullptr, *none = nullptr;
    field::NodeRecord none_before;
    int both_created_as = 0;

    explicit Retyping(int floor) {
        in_hub();
        // Set after the hub and before the controller is created, as the controller picks the
        // table row by this number.
        g().cave_floor = floor;
        // With cells of 32 pixels, area 2 covers x from 32 to 127 and area 3 from 96 to 159, so
        // the ore at 96 stands on both, the tree at 32 on area 2 alone, and the enemy at 224 on
        // neither.
        h.enter(scenes::rm_mine_DAILY, 384, 320,
                {{"dailymine_area2", 32, 32, 3, 1},
                 {"dailymine_area3", 96, 32, 2, 1},
                 {"ore_1", 96, 32},
                 {"tree_1", 32, 32},
                 {"enemy", 224, 32},
                 {"stairs_down", 160, 160},
                 {"entrance_arrow_top", 160, 160}});
        both = node_at(96, 32);
        only2 = node_at(32, 32);
        none = node_at(224, 32);
        // Both notes have to be taken before the controller exists, because creating it changes
        // kinds, stacks and hit points.
        none_before = none->rec;
        both_created_as = both->rec.ore_id;
        h.world().create("dailymine_controller", 0, 0);
    }
    node_base* node_at(double x, double y) {
        // The lookup is limited to the three node kinds, which is what makes the cast valid. The
        // probe is the middle of the 32-pixel cell that starts at x, y.
        auto* n = static_cast<node_base*>(
            h.world().at_point_named({"ore_1", "tree_1", "enemy"}, x + 16, y + 16));
        EXPECT_NE(n, nullptr) << x << "," << y;
        return n;
    }
    // What the catalogue makes of a kind here, for the values it does not roll.
    field::NodeRecord catalogue(field::Family f, int kind) {
        field::NodeRecord r;
        field::NodeContext ctx{scenes::rm_mine_DAILY};
        auto& rng = h.game().services().random();
        // The kind goes into the record first, since the catalogue fills in the rest from it; the
        // comma keeps both steps under the one condition. Any family other than ore and tree gives
        // back a default record.
        if (f == field::Family::ore) r.ore_id = kind, field::ores(r, g(), rng, ctx);
        if (f == field::Family::tree) r.tree_id = kind, field::trees(r, g(), rng, ctx);
        return r;
    }
};

TEST(DailyMineRetyping, TheLaterAreaWinsAndNodesOffTheAreasKeepTheirKind) {
    // The row of floor 1 is 2, 3, 4, 5, 9, so area 2 stands for kind 3 and area 3 for kind 4. The
    // node on both ends as 4 because the areas are applied in order and the last one stays.
    Retyping t(1);
    EXPECT_EQ(t.both->rec.ore_id, 4) << "area 3's ore";
    EXPECT_EQ(t.both->rec.name, t.catalogue(field::Family::ore, 4).name);
    // The record holds the name of a sprite while the entity holds its index, so a re-type has to
    // bring the index up to date as well.
    EXPECT_EQ(t.both->sprite_index, t.h.game().sprites().find(t.both->rec.sprite));
    EXPECT_EQ(t.only2->rec.tree_id, 3) << "area 2's tree";
    EXPECT_EQ(t.only2->rec.name, t.catalogue(field::Family::tree, 3).name);
    EXPECT_EQ(t.none->rec.enemy_id, t.none_before.enemy_id);
    EXPECT_EQ(t.none->rec.amount, t.none_before.amount);
    EXPECT_EQ(t.h.count<arrow_marker>(), 3) << "a re-type makes no second marker";
    // Had the ore been created as kind 4, the marker check below could not tell the old kind from
    // the new one.
    ASSERT_NE(t.both_created_as, 4) << "the seed must make another ore first";
    t.h.world().each<arrow_marker>([&](const arrow_marker& m) {
        if (m.x == 96 && m.y == 32) {
            EXPECT_EQ(m.ore_id, t.both_created_as) << "the marker keeps the kind of creation";
        }
    });
}

TEST(DailyMineRetyping, FloorSeventeenTriplesStacksAndGivesEightTimesTheHitPoints) {
    Retyping t(17);
    EXPECT_EQ(t.both->rec.ore_id, 35);
    EXPECT_EQ(t.only2->rec.tree_id, 36);
    const field::NodeRecord ore = t.catalogue(field::Family::ore, 35);
    EXPECT_EQ(t.both->rec.hp_max, 8 * ore.hp_max);
    EXPECT_EQ(t.both->rec.hp_cur, 8 * ore.hp_max);
    // A fresh catalogue record rolls its own stack, so the exact amount cannot be compared; that
    // it divides by 3 can. The node off the areas has its earlier amount on record, so there the
    // factor is checked exactly.
    EXPECT_EQ(std::fmod(t.both->rec.amount, 3), 0);
    // The node on no area is multiplied all the same.
    EXPECT_EQ(t.none->rec.enemy_id, t.none_before.enemy_id);
    EXPECT_EQ(t.none->rec.amount, 3 * t.none_before.amount);
    EXPECT_EQ(t.none->rec.hp_max, 8 * t.none_before.hp_max);
    EXPECT_EQ(t.none->rec.hp_cur, 8 * t.none_before.hp_cur);
}

TEST(DailyMineRetyping, OneDownArrowAtTheStairsInFrontOfThem) {
    Retyping t(1);
    auto& w = t.h.world();
    EXPECT_TRUE(
        w.all_named({"entrance_arrow_top", "entrance_arrow_left", "entrance_arrow_right"}).empty());
    auto down = w.all_named({"entrance_arrow_down"});
    ASSERT_EQ(down.size(), 1u);
    const platform::Entity* stairs = w.first_named("stairs_down");
    EXPECT_EQ(down[0]->x, stairs->x);
    EXPECT_EQ(down[0]->y, stairs->y);
    // The smaller depth is drawn later, so one less than the stairs puts the arrow on top of them.
    EXPECT_EQ(down[0]->depth, stairs->depth - 1);
}

TEST(DailyMineScene, ThePlacedFloorIsRetypedByItsAreas) {
    Daily d;
    d.enter();
    auto& w = d.h.world();
    const field::DailyFloor row = field::daily_floor(1);
    int typed = 0;
    for (platform::Entity* e : w.all_named({"ore_1", "tree_1", "enemy"}, true)) {
        auto* n = static_cast<node_base*>(e);
        // The loop goes on after a hit, so a node standing in two areas is checked against both.
        // The ids of floor 1 all differ, so the test also fails if two areas share a node.
        for (const field::DailyArea& a : field::daily_areas())
            if (a.box.contains(n->x + 4, n->y + 4)) {
                EXPECT_EQ(n->kind_id(), row.ids[a.number - 1]) << n->x << "," << n->y;
                ++typed;
            }
    }
    // Without a lower bound the test would pass on a floor where no node stood in an area and
    // nothing was compared.
    EXPECT_GT(typed, 20);
    EXPECT_EQ(w.all_named({"entrance_arrow_down"}).size(), 1u);
}

TEST(DailyMineClock, TicksOncePerSecondAndReadsMinutesAndSeconds) {
    struct Case {
        double seconds;
        const char* text;
    };
    // Minutes are written without padding and seconds with two digits, so 9 reads 0:09. A negative
    // time reads like zero.
    for (Case c : {Case{180, "3:00"},
                   {179, "2:59"},
                   {90, "1:30"},
                   {60, "1:00"},
                   {9, "0:09"},
                   {0, "0:00"},
                   {-1, "0:00"}})
        EXPECT_EQ(field::daily_clock_text(c.seconds), c.text) << c.seconds;
    Daily d;
    d.enter();
    // A second is thirty frames long: after 29 the clock still holds 180, the thirtieth takes it
    // to 179, and thirty more to 178.
    d.h.run(29);
    EXPECT_EQ(d.controller().daily_timer_cur, 180);
    EXPECT_EQ(d.texts("3:00").size(), 1u) << "one plain white text, no outline";
    d.h.run(1);
    EXPECT_EQ(d.controller().daily_timer_cur, 179);
    const auto clock = d.texts("2:59");
    ASSERT_EQ(clock.size(), 1u);
    EXPECT_EQ(clock[0].font, platform::FontId::fnt_large);
    EXPECT_EQ(clock[0].colour, platform::c_white);
    EXPECT_EQ(clock[0].halign, platform::HAlign::center);
    EXPECT_EQ(clock[0].valign, platform::VAlign::middle);
    EXPECT_DOUBLE_EQ(clock[0].x, 180);
    EXPECT_DOUBLE_EQ(clock[0].y, 220);
    d.h.run(30);
    EXPECT_EQ(d.controller().daily_timer_cur, 178);
}

TEST(DailyMineClock, TiltsEveryThirtyFramesClockwiseFirstAndSettlesTwoDegreesAFrame) {
    Daily d;
    d.enter();
    std::vector<double> angles;
    // The highest index read below is 59 + 6 = 65, which needs 66 frames.
    for (int f = 1; f <= 66; ++f) {
        d.h.run(1);
        const double secs = d.controller().daily_timer_cur;
        // The string changes with each second, so it is made from the timer as it stands after the
        // frame. at(0) throws if the clock was not drawn, so a missing text cannot pass as angle
        // 0.
        angles.push_back(d.texts(field::daily_clock_text(secs)).at(0).angle);
    }
    EXPECT_EQ(angles[28], 0) << "frame 29";
    // angles[i] belongs to frame i + 1, so the first swing starts at index 29 and the second at
    // 59. From 10 degrees, 2 a frame reach 0 after five frames, and the last 0 shows that it rests
    // there. The second swing has the opposite sign.
    const double swing[] = {-10, -8, -6, -4, -2, 0, 0};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(angles[29 + i], swing[i]) << "frame " << 30 + i;
    for (int i = 0; i < 7; ++i) EXPECT_EQ(angles[59 + i], -swing[i]) << "frame " << 60 + i;
}

TEST(DailyMineClock, TheGemCounterAndItsIconBesideTheClock) {
    Daily d;
    d.g().shop4_item_level_[item::shop4::gem_generator] = 1;
    d.enter();
    // In the tenth frame the counter goes from 1 to 2: one gem for the floor and one for the
    // generator.
    d.h.run(10);
    const auto gems = d.texts("2");
    ASSERT_EQ(gems.size(), 5u) << "outlined: four black copies and the white one";
    EXPECT_EQ(gems[4].font, platform::FontId::fnt_large);
    EXPECT_EQ(gems[4].halign, platform::HAlign::left);
    EXPECT_EQ(gems[4].valign, platform::VAlign::middle);
    EXPECT_DOUBLE_EQ(gems[4].x, 40);
    EXPECT_DOUBLE_EQ(gems[4].y, 220);
    const platform::SpriteId icon = d.h.game().sprites().find("spr_enchant");
    ASSERT_NE(icon, platform::kNoSprite);
    int icons = 0;
    for (const auto& call : d.h.canvas().calls())
        if (call.kind == RecordingCanvas::Kind::sprite && call.sprite.sprite == icon) {
            ++icons;
            EXPECT_DOUBLE_EQ(call.sprite.x, 20);
            EXPECT_DOUBLE_EQ(call.sprite.y, 220);
            // 2 is the icon's size at rest and 1.3 the pulse, which is at its peak because the
            // counter grew in this very frame.
            EXPECT_DOUBLE_EQ(call.sprite.xscale, 2 * 1.3);
        }
    EXPECT_EQ(icons, 1);
}

TEST(DailyMineClock, AtZeroTheRunEndsAndHoldsTheHubAsTargetWhileTheCurtainCloses) {
    Daily d;
    d.enter();
    d.h.run(10);
    const double gems = d.g().dailycavereward;
    ASSERT_EQ(gems, 1);
    // Ten frames have passed, so the tick of frame 30 takes the clock to 0, and the run below ends
    // at frame 40, well before another tick is due.
    d.controller().daily_timer_cur = 1;  // the floor's last second
    d.h.run(30);
    EXPECT_EQ(d.controller().daily_timer_cur, 0);
    room_changer* changer = d.h.first<room_changer>();
    int frames = 0;
    // The bound of 60 frames ends the loop if the scene never changes, and the check after it then
    // reports the failure. The changer is used only while the mine is still the scene.
    while (d.h.world().scene_index() == scenes::rm_mine_DAILY && frames < 60) {
        EXPECT_EQ(changer->targetroom, scenes::rm_main) << frames;
        // Each pass spoils the target and the next one expects the hub again, so setting it once
        // at zero is not enough; it has to be renewed every frame until the scene changes.
        changer->targetroom = scenes::rm_mine_DAILY;  // the stairs, taken in the last moment
        d.h.run(1);
        ++frames;
        if (d.h.world().scene_index() == scenes::rm_mine_DAILY) {
            EXPECT_EQ(d.texts("0:00").size(), 1u) << frames;
        }
    }
    EXPECT_EQ(d.h.world().scene_index(), scenes::rm_main);
    EXPECT_EQ(d.g().dailycavereward, gems) << "paid in the hub, not before";
    // One gem is owed and the hub pays one every ten frames, so twenty frames are enough.
    d.h.run(20);
    EXPECT_EQ(d.g().enchants, gems);
}

// A new game as a player plays it: the claim, through the gate, down the stairs twice, and
// the third floor's clock run out. Pictures of the clock and counter go to the temp folder.
TEST(DailyMineRun, WalkInDescendTwiceAndLetTheClockRunOut) {
    Harness h;
    platform::SdlCanvas pixels{h.game().sprites(), h.game().fonts(), platform::kScreenW,
                               platform::kScreenH};
    ASSERT_TRUE(pixels.ok());
    // Draws a frame on the pixel canvas instead of the recording one. That is a frame of the game
    // too, so a picture should not be put inside a stretch where frames are counted exactly.
    const auto picture = [&](const std::string& name) {
        h.game().frame({}, pixels);
        const auto file = testing_support::picture_dir() / ("morvask-dailymine-" + name + ".png");
        EXPECT_TRUE(pixels.save_png(file.string())) << file;
    };
    // Turns scene coordinates into screen ones by taking off the camera, then keeps them 4 pixels
    // inside the 360 x 640 screen. A target out of view becomes a tap at the edge nearest to it,
    // so repeated taps still lead there.
    const auto tap_scene = [&](double x, double y) {
        const platform::Camera& cam = h.world().camera();
        h.tap(std::clamp(x - cam.x, 4.0, 356.0), std::clamp(y - cam.y, 4.0, 636.0));
    };
    namespace dp = field::daily_place;
    namespace tp = scene::tutorial_place;
    h.run(12);
    h.tap(300, 462);  // I agree
    h.run(2);
    h.press(tp::panel_x + tp::no_dx, tp::panel_y + tp::no_dy);  // SKIP the tutorial
    h.run(15);
    h.tap(dp::yes_screen_x, dp::yes_screen_y);
    ASSERT_EQ(h.g().DAILY_mine_open, 1);
    h.run(2);
    const platform::Entity* gate = h.world().first_named("entrance_DAILY");
    ASSERT_NE(gate, nullptr);
    ASSERT_TRUE(testing_support::walk_onto(h, *gate, scenes::rm_mine_DAILY, tap_scene));
    // Longer than the ten frames after which floor 1 counts its own gem.
    h.run(25);
    EXPECT_EQ(h.g().cave_floor, 1);
    EXPECT_EQ(h.g().dailycavereward, 1);
    picture("floor1");

    for (int floor = 2; floor <= 3; ++floor) {
        const platform::Entity* stairs = h.world().first_named("stairs_down");
        ASSERT_NE(stairs, nullptr);
        const double sx = stairs->x + 16, sy = stairs->y + 16;
        // At most thirty taps of up to sixty frames each, so a blocked path ends in the failed
        // assertion below and not in an endless loop.
        for (int tries = 0; tries < 30 && h.g().cave_floor < floor; ++tries) {
            const ukko* p = h.first<ukko>();
            ASSERT_NE(p, nullptr);
            // Up the stairs' column a few cells at a time, clear of the HUD above and of the
            // one ore in that column, then onto the stairs.
            const double cam_y = h.world().camera().y;
            // y grows downwards, so the largest of the three is the nearest goal: not past the
            // stairs, not more than six cells above the player, and at least 150 pixels below the
            // top of the view.
            double ty = std::max({sy, p->y - 192, cam_y + 150});
            // The row two below the stairs is the one to avoid, so a goal that falls there moves
            // up by one cell.
            if (std::floor(ty / 32) == std::floor(sy / 32) + 2) ty -= 32;
            // Rounds to the middle of a cell: 200 lies in row 6, which gives 6 x 32 + 16 = 208.
            tap_scene(sx, std::floor(ty / 32) * 32 + 16);
            for (int i = 0; i < 60 && h.g().cave_floor < floor; ++i) h.run(1);
        }
        ASSERT_EQ(h.g().cave_floor, floor);
        // A target of 0 means no scene change is under way. The twenty frames after it cover the
        // sixteen that a deeper floor needs to refresh its counter.
        for (int i = 0; i < 60 && h.first<room_changer>()->targetroom != 0; ++i) h.run(1);
        h.run(20);
        EXPECT_EQ(h.world().scene_index(), scenes::rm_mine_DAILY);
        EXPECT_EQ(h.g().dailycavereward, floor);
        EXPECT_EQ(h.g().daily_cave_floor_reached, floor);
    }
    picture("floor3");
    const dailymine_controller* ctl = h.first<dailymine_controller>();
    ASSERT_NE(ctl, nullptr);
    EXPECT_EQ(ctl->daily_timer_max, 120);
    int frames = 0;
    // The controller is looked up on each pass because it goes away with its scene. The limit is
    // one second more than the 120 seconds of floor 3.
    while (h.first<dailymine_controller>() &&
           h.first<dailymine_controller>()->daily_timer_cur > 0 && frames < 121 * 30) {
        h.run(1);
        ++frames;
    }
    picture("timeout");
    for (int i = 0; i < 60 && h.world().scene_index() != scenes::rm_main; ++i) h.run(1);
    EXPECT_EQ(h.world().scene_index(), scenes::rm_main);
    const double before = h.g().enchants;
    h.run(40);
    // Three gems take thirty frames, so forty leave some room, and the reward still owed has to be
    // back at 0.
    EXPECT_EQ(h.g().enchants, before + 3) << "floor 3's gems, one every 10 frames";
    EXPECT_EQ(h.g().dailycavereward, 0);
}

}  // namespace
