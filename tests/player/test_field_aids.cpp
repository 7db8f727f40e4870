// The field's aids: the town button, the direction arrows and the idle speech bubble.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "field/exits.h"
#include "field/nodes.h"
#include "field/room_changer.h"
#include "platform/game.h"
#include "platform/sdl_canvas.h"
#include "player/field_aids.h"
#include "player/ukko.h"
#include "state/game_state.h"
#include "state/item_ids.h"
#include "state/scene_ids.h"
#include "support/golden.h"
#include "support/harness.h"

namespace {

using platform::RecordingCanvas;
using testing_support::Harness;

enum class Family { ore, tree, enemy };

// A launched new game standing in one of the game's scenes.
class FieldAids : public ::testing::Test {
  protected:
    void SetUp() override { h.run(1); }
    GameState& g() { return h.g(); }
    void go(int scene) {
        h.go(scene);
        // The frame makes the recorded draw calls those of the new scene; without it arrows()
        // would still count the old one's.
        h.run(1);
    }
    void own_all() {
        g().shop1_item_level_[item::shop1::treasure_map] = 1;
        g().shop2_item_level_[item::shop2::gps] = 1;
        // The amber compass comes with every new game; the controller keeps it owned.
    }
    ukko* me() { return h.first<ukko>(); }
    int bubble_open() { return h.first<ukko_puhe>()->open; }
    // The floor without its nodes, as if all were worked away, so a test sets its own.
    void clear_floor() {
        for (platform::Entity* e : h.world().all_named({"ore_1", "tree_1", "enemy"}, true))
            static_cast<node_base*>(e)->remove_node();
    }
    // A node of the given kind id, with the marker such a node carries.
    node_base* node(Family f, double x, double y, int kind) {
        node_base* n = nullptr;
        switch (f) {
            case Family::ore:
                n = h.world().create<ore_1>(x, y);
                n->rec.ore_id = kind;
                break;
            case Family::tree:
                n = h.world().create<tree_1>(x, y);
                n->rec.tree_id = kind;
                break;
            case Family::enemy:
                n = h.world().create<enemy>(x, y);
                n->rec.enemy_id = kind;
                break;
        }
        // Runs after the switch, since the kind id has to be in the record before the rest is
        // filled in from it.
        n->fill_record();
        // The marker takes the kind in ore_id for trees and enemies as well, so an enemy of kind
        // 40 is marked just like an ore of kind 40. The node must already have its marker at this
        // point, as the result of find is used without a check.
        static_cast<arrow_marker*>(h.world().find(n->nearest))->ore_id = kind;
        return n;
    }
    // Holds the sprite calls of the last recorded frame only, so a change to the game shows here
    // after one more h.run(1).
    std::vector<RecordingCanvas::Call> drawn(const char* sprite) {
        const auto id = h.game().sprites().find(sprite);
        std::vector<RecordingCanvas::Call> out;
        for (const auto& c : h.canvas().calls())
            if (c.kind == RecordingCanvas::Kind::sprite && c.sprite.sprite == id) out.push_back(c);
        return out;
    }
    int arrows(const char* colour) { return int(drawn(colour).size()); }
    // Taps a scene point through the camera of the moment.
    void tap_scene(double x, double y) {
        const auto& cam = h.world().camera();
        h.tap(x - cam.x, y - cam.y);
    }
    Harness h;
};

// Yellow points at a scene's rare kinds, pink at amber barrels, which are enemies of kind 999, and
// green at the stairs down.
constexpr const char* kYellow = "spr_ukko_arrow_yellow";
constexpr const char* kPink = "spr_ukko_arrow_pink";
constexpr const char* kGreen = "spr_ukko_arrow_green";

// ---- Town button ---------------------------------------------------------------------------

struct TownCase {
    int scene;
    bool shown;
};

class TownButton : public FieldAids, public ::testing::WithParamInterface<TownCase> {};

TEST_P(TownButton, ShowsOnlyWhereThereIsAWayHomeAndATapThereLeadsToTheHub) {
    const TownCase tc = GetParam();
    go(tc.scene);
    namespace place = player::aid_place;
    auto* t = h.first<town>();
    ASSERT_NE(t, nullptr) << "every play scene holds the button";
    EXPECT_EQ(arrows("spr_town"), tc.shown ? 1 : 0);
    const auto& cam = h.world().camera();
    EXPECT_EQ(player::over_control(h.world(), cam.x + place::town_x, cam.y + place::town_y),
              tc.shown)
        << "a hidden button takes no touch from the field";
    h.tap(place::town_x, place::town_y);
    // A tap on the button does not change the scene itself: it creates a changer that carries the
    // target and moves on later. No changer reads as 0 here, meaning that no journey has begun.
    auto* changer = h.world().first<room_changer>();
    EXPECT_EQ(changer ? changer->targetroom : 0, tc.shown ? scenes::rm_main : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, TownButton,
    ::testing::Values(TownCase{scenes::rm_mine_DAILY, true}, TownCase{scenes::mine(1), true},
                      TownCase{scenes::mine(14), true}, TownCase{scenes::forest(1), true},
                      TownCase{scenes::forest(8), true}, TownCase{scenes::rm_main, false},
                      TownCase{scenes::shop(1), false}, TownCase{scenes::shop(4), false},
                      TownCase{scenes::rm_retire, false}, TownCase{scenes::rm_townhall, false}));

TEST_F(FieldAids, TheTownButtonTakesThePlayerFromTheDailyMineToTheHub) {
    go(scenes::rm_mine_DAILY);
    // The tap must be taken by the button alone; if the field saw it too, the player's walking
    // target would move.
    const double tx = me()->target_x, ty = me()->target_y;
    h.tap(player::aid_place::town_x, player::aid_place::town_y);
    EXPECT_EQ(me()->target_x, tx) << "the player does not walk to the button";
    EXPECT_EQ(me()->target_y, ty);
    // The changer needs some frames to close its curtain; 60 is a limit that keeps a failure from
    // looping on.
    for (int i = 0; i < 60 && h.world().scene_index() != scenes::rm_main; ++i) h.run(1);
    EXPECT_EQ(h.world().scene_index(), scenes::rm_main);
    h.run(1);
    EXPECT_EQ(arrows("spr_town"), 0) << "hidden again in the hub";
}

TEST_F(FieldAids, TheTownButtonPulsesOnATap) {
    go(scenes::mine(2));
    auto* t = h.first<town>();
    const double placed = t->image_xscale;
    h.tap(player::aid_place::town_x, player::aid_place::town_y);
    EXPECT_GT(t->image_xscale, placed);
    h.run(8);  // settled while the curtain still closes
    // Must hold before t is read again: the button belongs to this scene, and the pointer would
    // not outlast it.
    ASSERT_EQ(h.world().scene_index(), scenes::mine(2));
    EXPECT_EQ(t->image_xscale, placed);
}

// ---- Rare-node arrows ----------------------------------------------------------------------

struct RareCase {
    int scene;
    std::vector<int> kinds;
};

class RareArrows : public FieldAids, public ::testing::WithParamInterface<RareCase> {};

// Every scene's rare kinds get a yellow arrow each and the kinds around them none; without
// the map there are none at all.
TEST_P(RareArrows, PointAtTheScenesRarestKindsOnly) {
    const RareCase rc = GetParam();
    g().shop1_item_level_[item::shop1::treasure_map] = 1;
    go(rc.scene);
    clear_floor();
    // Puts the nodes on the side away from the player: from x below 1000 they stand at 1400,
    // otherwise at 200, so at least 400 pixels away.
    const double x = me()->x < 1000 ? 1400 : 200;
    auto listed = [&](int kind) {
        return std::find(rc.kinds.begin(), rc.kinds.end(), kind) != rc.kinds.end();
    };
    // Each kind gets its own row 32 pixels apart, so the 49 nodes do not overlap.
    for (int kind = 1; kind <= 49; ++kind)
        if (!listed(kind)) node(Family::ore, x, 32.0 * kind, kind);
    // An amber barrel is there as well, to show that its kind does not draw a yellow arrow.
    node(Family::enemy, 800, 64, 999);
    h.run(1);
    EXPECT_EQ(arrows(kYellow), 0) << "none for the other kinds";
    // The rare kinds go into a second column 64 pixels on, and the common ones stay, so the count
    // also shows that those still add nothing.
    for (int kind : rc.kinds) node(Family::ore, x + 64, 32.0 * kind, kind);
    h.run(1);
    EXPECT_EQ(arrows(kYellow), int(rc.kinds.size()));
    // The nodes stay in place while the map is taken away, so the arrows must depend on owning it
    // in each frame.
    g().shop1_item_level_[item::shop1::treasure_map] = 0;
    h.run(1);
    EXPECT_EQ(arrows(kYellow), 0);
}

// Forests 1 to 5 share the kind of the mine with the same number, and mines 12 to 14 have two
// kinds each. An empty list means a scene with no yellow arrows even with the map.
INSTANTIATE_TEST_SUITE_P(
    Scenes, RareArrows,
    ::testing::Values(RareCase{scenes::mine(1), {9}}, RareCase{scenes::forest(1), {9}},
                      RareCase{scenes::mine(2), {10}}, RareCase{scenes::forest(2), {10}},
                      RareCase{scenes::mine(3), {11}}, RareCase{scenes::forest(3), {11}},
                      RareCase{scenes::mine(4), {16}}, RareCase{scenes::forest(4), {16}},
                      RareCase{scenes::mine(5), {19}}, RareCase{scenes::forest(5), {19}},
                      RareCase{scenes::mine(6), {22}}, RareCase{scenes::mine(7), {25}},
                      RareCase{scenes::mine(8), {28}}, RareCase{scenes::mine(9), {31}},
                      RareCase{scenes::mine(10), {34}}, RareCase{scenes::mine(11), {37}},
                      RareCase{scenes::mine(12), {40, 41}}, RareCase{scenes::mine(13), {44, 45}},
                      RareCase{scenes::mine(14), {48, 49}}, RareCase{scenes::forest(6), {}},
                      RareCase{scenes::forest(7), {}}, RareCase{scenes::forest(8), {}},
                      RareCase{scenes::rm_mine_DAILY, {}}, RareCase{scenes::rm_main, {}},
                      RareCase{scenes::shop(2), {}}, RareCase{scenes::rm_townhall, {}}));

TEST_F(FieldAids, InMineTwelveEveryNodeOfTheRareKindsGetsAnArrowWhateverItIs) {
    own_all();
    go(scenes::mine(12));
    clear_floor();
    node(Family::ore, 320, 320, 40);
    node(Family::ore, 320, 640, 41);
    node(Family::tree, 640, 320, 40);
    node(Family::enemy, 640, 640, 40);
    // One below the rare kinds 40 and 41, so it adds nothing: five nodes, four arrows.
    node(Family::enemy, 960, 640, 39);
    h.run(1);
    EXPECT_EQ(arrows(kYellow), 4);
}

TEST_F(FieldAids, ForestSixHasNoYellowArrowsButPinkAndGreenStillShow) {
    own_all();
    go(scenes::forest(6));
    clear_floor();
    // Each of these kinds is rare in some mine, so missing yellow arrows are due to this forest
    // and not to the kinds chosen.
    for (int kind : {9, 10, 11, 16, 19, 22, 37, 40, 49}) node(Family::tree, 96, 32.0 * kind, kind);
    node(Family::enemy, 1600, 1600, 999);
    auto* st = h.first<stairs_down>();
    ASSERT_NE(st, nullptr);
    // Moves the scene's own stairs 320 pixels to the player's right, well beyond the 16 pixels
    // from which the green arrow shows.
    st->x = me()->x + 320;
    st->y = me()->y;
    h.run(1);
    EXPECT_EQ(arrows(kYellow), 0);
    EXPECT_EQ(arrows(kPink), 1);
    EXPECT_EQ(arrows(kGreen), 1);
}

// ---- Amber-barrel arrows -------------------------------------------------------------------

TEST_F(FieldAids, AFarAmberBarrelKeepsItsArrowUntilItIsDestroyed) {
    go(scenes::mine(3));
    clear_floor();
    // Picks the far corner from wherever the player stands. At x 879 the barrel is at 1696, 817
    // pixels off; at 880 it is at 32, 848 off. Both axes stay more than 800 pixels apart, which
    // puts the barrel outside the awake area.
    const double far_x = me()->x < 880 ? 1696 : 32;
    const double far_y = me()->y < 940 ? 1824 : 32;
    node_base* barrel = node(Family::enemy, far_x, far_y, 999);
    h.run(20);  // the culling has switched far nodes off
    ASSERT_FALSE(barrel->active()) << "the barrel lies outside the awake area";
    const auto pink = drawn(kPink);
    ASSERT_EQ(pink.size(), 1u) << "the compass comes with a new game";
    // The 16 leads from the node's corner to its centre. The 90 is taken off because directions
    // count from the right while the unturned arrow points up.
    const double want = platform::point_direction(me()->x, me()->y, far_x + 16, far_y + 16) - 90;
    EXPECT_NEAR(pink[0].sprite.angle, want, 1e-9);
    barrel->remove_node();
    h.run(1);
    EXPECT_EQ(arrows(kPink), 0);
}

TEST_F(FieldAids, NoPinkArrowsInTheHub) {
    go(scenes::rm_main);
    node(Family::enemy, 320, 320, 999);
    h.run(1);
    EXPECT_EQ(arrows(kPink), 0);
    // The same barrel in a forest has its arrow, which shows that the hub is the reason for none
    // above.
    go(scenes::forest(2));
    node(Family::enemy, 320, 320, 999);
    h.run(1);
    EXPECT_EQ(arrows(kPink), 1);
}

// ---- Stairs arrow --------------------------------------------------------------------------

struct StairsCase {
    int scene;
    double dx, dy;  // the player's place from the stairs' centre
    bool shown;
};

class StairsArrow : public FieldAids, public ::testing::WithParamInterface<StairsCase> {};

TEST_P(StairsArrow, ShowsInMinesAndForestsFrom16PixelsAway) {
    const StairsCase sc = GetParam();
    g().shop2_item_level_[item::shop2::gps] = 1;
    go(sc.scene);
    auto* st = h.first<stairs_down>();
    ASSERT_NE(st, nullptr);
    // The stairs' centre lies 16 pixels in from their corner, so this puts it at the player's
    // place less dx, and the player ends up dx to its right.
    st->x = me()->x - 16 - sc.dx;
    st->y = me()->y - 16 - sc.dy;
    h.run(1);
    EXPECT_EQ(arrows(kGreen), sc.shown ? 1 : 0);
}

// The limit is the straight distance: 16 pixels along one axis shows the arrow and 15 does not.
// The pair 11, -11 is about 15.6 pixels away and stays hidden, though its parts add up to 22. The
// daily mine shows none at any distance.
INSTANTIATE_TEST_SUITE_P(Places, StairsArrow,
                         ::testing::Values(StairsCase{scenes::mine(1), 200, 40, true},
                                           StairsCase{scenes::mine(14), 16, 0, true},
                                           StairsCase{scenes::forest(8), 0, -16, true},
                                           StairsCase{scenes::forest(3), 0, 0, false},
                                           StairsCase{scenes::mine(5), 15, 0, false},
                                           StairsCase{scenes::mine(5), 11, -11, false},
                                           StairsCase{scenes::rm_mine_DAILY, 200, 40, false}));

TEST_F(FieldAids, NoStairsArrowInTheHubOrWithoutTheItem) {
    go(scenes::mine(4));
    h.run(1);
    EXPECT_EQ(arrows(kGreen), 0);
    g().shop2_item_level_[item::shop2::gps] = 1;
    go(scenes::rm_main);
    // Stairs are put in by hand, 200 pixels off and with the item owned, so that only the hub
    // itself can keep the arrow away.
    h.world().create<stairs_down>(me()->x + 200, me()->y);
    h.run(1);
    EXPECT_EQ(arrows(kGreen), 0);
}

// ---- How an arrow stands -------------------------------------------------------------------

TEST_F(FieldAids, ArrowsStandAtThePlayerTurnedTowardTheirTarget) {
    g().shop1_item_level_[item::shop1::treasure_map] = 1;
    go(scenes::mine(1));
    clear_floor();
    ukko* u = me();
    struct Target {
        // The angle is the direction less 90. A target to the right has direction 0 and so -90;
        // one below has 270 and so 180. Since y grows downward, a dy of -96 lies above the player
        // and needs no turn.
        double dx, dy, angle;
    };
    // Directions count counter-clockwise from the right; an unturned arrow points up.
    const Target targets[] = {{96, 0, -90}, {0, -96, 0}, {-96, 0, 90}, {0, 96, 180}};
    for (const Target& t : targets) node(Family::ore, u->x + t.dx - 16, u->y + t.dy - 16, 9);
    // Values unlike the defaults, so the blend and alpha checks below fail if the arrows do not
    // take over the player's look.
    u->image_blend = 0x40c0ff;
    u->image_alpha = 0.5;
    h.run(1);
    const auto yellow = drawn(kYellow);
    ASSERT_EQ(yellow.size(), 4u);
    const auto& cam = h.world().camera();
    // The index pairs the drawn arrows with the targets, which relies on arrows being drawn in the
    // order their nodes were created.
    for (std::size_t i = 0; i < 4; ++i) {
        const auto& d = yellow[i].sprite;
        EXPECT_NEAR(d.angle, targets[i].angle, 1e-9) << i;
        // The view as drawn, shake included.
        EXPECT_EQ(d.x, u->x - (cam.x - cam.shake_x));
        EXPECT_EQ(d.y, u->y - (cam.y - cam.shake_y));
        EXPECT_EQ(d.xscale, u->image_xscale);
        EXPECT_EQ(d.yscale, u->image_yscale);
        EXPECT_EQ(d.blend, u->image_blend);
        EXPECT_EQ(d.alpha, u->image_alpha);
    }
    // The smaller depth puts the arrows in front of the player.
    EXPECT_EQ(h.first<ukko_arrows>()->depth, u->depth - 33);
}

// ---- Speech bubble -------------------------------------------------------------------------

// A mine with nothing to work: the player stands idle.
class Bubble : public FieldAids {
  protected:
    void SetUp() override {
        h.run(1);
        // Calls h.go and not the fixture's go(), which would run a frame that frame_ does not
        // count; the tests below depend on the exact frame.
        h.go(scenes::mine(1));
        clear_floor();
    }
    ukko_puhe* bubble() { return h.first<ukko_puhe>(); }
    // Frames run from the scene's start until the bubble's open state is `open`.
    int frames_until(int open, int limit = 600) {
        for (int f = 1; f <= limit; ++f) {
            // The limit applies to one call, but frame_ keeps adding up over calls. A second call
            // thus returns the frame since the scene's start, not since the first result, and -1
            // means the limit ran out.
            h.run(1);
            ++frame_;
            if (bubble()->open == open) return frame_;
        }
        return -1;
    }
    int frame_ = 0;
};

TEST_F(Bubble, OpensAfter11IdleSecondsAndCloses3Later) {
    EXPECT_EQ(frames_until(1), 1 + 10 * 30) << "the 11th count comes 1 + 10 x 30 frames in";
    // The first count comes in frame 1 and the next ones every 30 frames, so the 11th falls on
    // frame 301 and the 14th, which closes the bubble, on 391. The timer is back at 0 then, and
    // eleven more counts lead to frame 721.
    EXPECT_EQ(frames_until(0), 1 + 13 * 30);
    EXPECT_EQ(bubble()->timer, 0);
    EXPECT_EQ(frames_until(1), 1 + 13 * 30 + 11 * 30) << "and again from 0";
}

TEST_F(Bubble, PopsInWithAPictureAndShrinksAwayWhenClosed) {
    ASSERT_GT(frames_until(1), 0);
    ukko_puhe* b = bubble();
    // The width grows by 0.3 a frame past its goal to 1.2 and comes back by 0.1. The height grows
    // by 0.2 and jumps from 0.6 to 1 in the frame the width peaks.
    const double want_x[] = {0.3, 0.6, 0.9, 1.2, 1.1, 1.0, 1.0};
    const double want_y[] = {0.2, 0.4, 0.6, 1.0, 1.0, 1.0, 1.0};
    for (int i = 0; i < 7; ++i) {
        // The frame that opened the bubble already made the first growing step, so the first pair
        // is checked without running another.
        if (i > 0) h.run(1);
        EXPECT_NEAR(b->image_xscale, want_x[i], 1e-9) << i;
        EXPECT_NEAR(b->image_yscale, want_y[i], 1e-9) << i;
    }
    const double picture = b->image_index;
    h.run(5);
    EXPECT_EQ(b->image_index, picture) << "one picture for the whole opening";
    const auto bubbles = drawn("spr_ukko_puhe");
    ASSERT_EQ(bubbles.size(), 1u);
    const auto& cam = h.world().camera();
    EXPECT_EQ(bubbles[0].sprite.x, me()->x - 16 - cam.x);
    EXPECT_EQ(bubbles[0].sprite.y, me()->y - 16 - cam.y);
    EXPECT_EQ(bubbles[0].sprite.xscale, 1);
    h.release(180, 560);  // anywhere closes it
    EXPECT_EQ(b->open, 0);
    EXPECT_EQ(b->timer, 0);
    // The first shrinking step of 0.3 comes with the release itself. The next frames give 0.4 and
    // 0.1, and the third stops at 0 instead of going to -0.2.
    EXPECT_NEAR(b->image_xscale, 0.7, 1e-9);
    h.run(3);
    EXPECT_EQ(b->image_xscale, 0);
    EXPECT_EQ(b->image_yscale, 0);
    h.run(1);
    EXPECT_TRUE(drawn("spr_ukko_puhe").empty()) << "nothing left to see";
}

TEST_F(Bubble, NeverOpensWhileAnyAutoMiningIsOn) {
    for (double GameState::*flag :
         {&GameState::automineore, &GameState::autominelumber, &GameState::automineleather}) {
        g().*flag = 1;
        // An idle player would see the bubble after 301 frames, so 500 without it means the flag
        // held it back.
        EXPECT_EQ(frames_until(1, 500), -1);
        EXPECT_EQ(bubble()->timer, 0);
        g().*flag = 0;
        EXPECT_GT(frames_until(1), 0) << "counts again once it is off";
        g().*flag = 1;
        h.run(1);
        EXPECT_EQ(bubble()->open, 0) << "switching it on closes an open bubble at once";
        // Cleared again so that the next flag is tried alone.
        g().*flag = 0;
    }
}

TEST_F(Bubble, WorkHoldsTheCountWithoutResettingIt) {
    ukko* u = me();
    node_base* ore = node(Family::ore, u->x + 64, u->y, 1);
    // So many hit points that the ore outlasts the 400 frames of work below; if it broke, the
    // player would fall idle and the count would go on.
    ore->rec.hp_max = ore->rec.hp_cur = 1e15;
    ore->rec.amount = 1;
    tap_scene(ore->x + 10, ore->y + 10);
    for (int i = 0; i < 200 && u->mining == 0; ++i) h.run(1);
    ASSERT_EQ(u->mining, 1) << "the player works the ore";
    const int held = bubble()->timer;
    h.run(400);
    ASSERT_EQ(u->mining, 1);
    EXPECT_EQ(bubble()->timer, held) << "no counting while at work";
    ore->remove_node();
    // Enough frames for one further count. Had work reset the timer, it would now stand at 1 and
    // not at held + 1.
    h.run(31);
    EXPECT_EQ(bubble()->timer, held + 1) << "the count goes on where it stood";
}

TEST_F(Bubble, StandsOneLayerBehindTheCraftingPanel) {
    h.run(1);
    platform::Entity* panel = h.world().first_named("craft_tausta");
    ASSERT_NE(panel, nullptr) << "every play scene holds the crafting panel";
    EXPECT_EQ(bubble()->depth, panel->depth + 1);
    // Moving the panel shows that the bubble follows its depth in each frame and does not copy it
    // once.
    panel->depth = -20;
    h.run(1);
    EXPECT_EQ(bubble()->depth, -19);
    panel->destroy();
    h.run(1);
    EXPECT_EQ(bubble()->depth, -12) << "without a panel";
}

// ---- A run to look at ----------------------------------------------------------------------

// Into a mine with the three items, looking at the arrows, waiting for the bubble, and home
// by the town button; the pictures stay in the temporary folder.
TEST_F(FieldAids, ARunInAMineWithTheThreeItems) {
    platform::SdlCanvas pixels{h.game().sprites(), h.game().fonts(), platform::kScreenW,
                               platform::kScreenH};
    ASSERT_TRUE(pixels.ok());
    auto picture = [&](const char* name) {
        // Runs one more frame of the game without input and draws it to the pixel canvas, so
        // arrows() goes on reading the last frame that the recording canvas took.
        h.game().frame({}, pixels);
        const auto file = testing_support::picture_dir() / name;
        EXPECT_TRUE(pixels.save_png(file.string())) << file;
    };
    own_all();
    // A player past the tutorial who took today's reward: its panel would cover the town button.
    testing_support::past_tutorial_and_daily_reward(h);
    go(scenes::mine(12));
    ukko* u = me();
    node(Family::ore, u->x + 400, u->y - 300, 40);
    node(Family::enemy, u->x - 500, u->y + 200, 41);
    node(Family::enemy, u->x - 200, u->y - 900, 999);
    h.run(20);
    // At least and not exactly: the floor is not cleared here, so the mine's own rare nodes and
    // barrels may add arrows. The stairs are one, hence the exact count for green.
    EXPECT_GE(arrows(kYellow), 2);
    EXPECT_GE(arrows(kPink), 1);
    EXPECT_EQ(arrows(kGreen), 1);
    picture("morvask-aids-arrows.png");
    // The bubble needs about 301 idle frames from the scene's start, so 400 more leave some to
    // spare.
    for (int i = 0; i < 400 && bubble_open() == 0; ++i) h.run(1);
    ASSERT_EQ(bubble_open(), 1);
    // The pop-in settles within 6 frames, so the picture shows the bubble at its full size.
    h.run(8);
    picture("morvask-aids-bubble.png");
    h.tap(player::aid_place::town_x, player::aid_place::town_y);
    for (int i = 0; i < 60 && h.world().scene_index() != scenes::rm_main; ++i) h.run(1);
    EXPECT_EQ(h.world().scene_index(), scenes::rm_main);
}

}  // namespace
