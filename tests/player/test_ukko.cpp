// The player character: taps, paths to a node's side, work range, hit timing, strikes.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <thread>
#include <vector>

#include "craft/amulet_tome_effects.h"
#include "field/nodes.h"
#include "field/path_obstacles.h"
#include "field/room_changer.h"
#include "platform/game.h"
#include "player/markers.h"
#include "player/pet_effects.h"
#include "player/ukko.h"
#include "state/game_state.h"
#include "state/scene_ids.h"
#include "support/harness.h"

namespace {

using testing_support::Harness;

// A control stand-in: one 64 x 64 box, on the list of kinds a tap does not pass through.
struct town : platform::Entity {
    void create() override {
        mask_index = game().sprites().find("spr_wall_default_");
        image_xscale = image_yscale = 8;
    }
};

class Player : public ::testing::Test {
  protected:
    void SetUp() override { reset(); }
    void reset() {
        h = std::make_unique<Harness>();
        h->run(1);
        h->world().kinds().add<town>("town");
    }
    // A plain scene (no floor of its own) holding the player and the given placements.
    void enter(double px, double py, std::vector<platform::Placement> placed) {
        std::vector<platform::Placement> all = {{"ukko", px, py}};
        for (auto& p : placed) all.push_back(p);
        h->enter(scenes::rm_retire, 1024, 1024, std::move(all));
        GameState& g = h->g();
        g.dig_counter_max = 3;
        g.lumber_counter_max = 3;
        g.attack_counter_max = 3;
        g.damage_dig = g.damage_lumber = g.damage_attack = 5;
        g.mov_speed_base = 5;
        // What the controller would have derived by now in a new game.
        player::recompute_pet_effects(g);
        craft::amulet_effects(g);
        craft::tome_effects(g);
        g.hat_effect_35 = g.hat_effect_40 = 0;
        g.armor_effect = 0;
        g.dig_counter_cur = g.lumber_counter_cur = g.attack_counter_cur = 0;
    }
    ukko* me() { return h->first<ukko>(); }
    // Taps a scene point, converting through the camera of the moment.
    void tap(double x, double y) {
        auto& cam = h->world().camera();
        h->tap(x - cam.x, y - cam.y);
    }
    std::unique_ptr<Harness> h;
};

TEST_F(Player, ATappedOreIsWalkedToWorkedAndPays) {
    enter(336, 464, {{"ore_1", 320, 320}});
    auto* o = h->first<ore_1>();
    o->rec.hp_max = o->rec.hp_cur = 12;
    o->rec.amount = 1;
    o->rec.worth = 3;
    o->rec.mod_id = 0;
    double ores = h->g().ores;
    tap(330, 330);
    ASSERT_TRUE(me()->path.running());
    int first_work = -1;
    for (int f = 0; f < 40 && first_work < 0; ++f) {
        h->run(1);
        if (me()->mining) first_work = f;
    }
    ASSERT_GE(first_work, 0);
    EXPECT_LE(platform::point_distance(me()->x, me()->y, 336, 336), 35.2);
    EXPECT_EQ(o->rec.hp_cur, 12) << "the first working frame counts, the third hits";
    h->run(2);
    EXPECT_EQ(o->rec.hp_cur, 7);
    h->run(3);
    EXPECT_EQ(o->rec.hp_cur, 2);
    h->run(4);  // the third hit breaks the unit; the node pays in its own update
    EXPECT_EQ(h->count<ore_1>(), 0);
    EXPECT_EQ(h->g().ores - ores, 3);
    EXPECT_EQ(me()->y, 368) << "stopped on the south side";
}

TEST_F(Player, EqualSidesGoNorthAndBlockedSidesFallBackInOrder) {
    struct Case {
        std::vector<platform::Placement> walls;
        double side_x, side_y;
    };
    // The player stands three cells west of the ore, on its row.
    const platform::Placement north{"wall", 320, 288}, south{"wall", 320, 352},
        west{"wall", 288, 320}, east{"wall", 352, 320};
    const Case cases[] = {
        {{west, east}, 336, 304},         // north and south tie: north
        {{west, east, north}, 336, 368},  // then south
        {{north, south}, 304, 336},       // west is nearest
    };
    for (const Case& c : cases) {
        reset();
        std::vector<platform::Placement> placed = {{"ore_1", 320, 320}};
        for (auto& w : c.walls) placed.push_back(w);
        enter(240, 336, placed);
        tap(330, 330);
        h->run(60);
        EXPECT_EQ(me()->x, c.side_x) << c.walls.size();
        EXPECT_EQ(me()->y, c.side_y) << c.walls.size();
    }
}

TEST_F(Player, AnEnclosedOreIsSelectedWithoutAWalk) {
    enter(112, 112,
          {{"ore_1", 320, 320},
           {"wall", 320, 288},
           {"wall", 320, 352},
           {"wall", 288, 320},
           {"wall", 352, 320}});
    h->g().automineore = 1;
    h->g().dig_counter_cur = 2;
    tap(330, 330);
    EXPECT_FALSE(me()->path.running());
    EXPECT_EQ(h->g().automineore, 0);
    EXPECT_EQ(h->g().dig_counter_cur, 0);
    EXPECT_EQ(h->g().target_selected, 1);
    EXPECT_EQ(h->first<ore_kehys>()->x, 320);
}

TEST_F(Player, GroundTapsWalkUpTo750PixelsAndControlsSwallowTaps) {
    enter(48, 48, {{"town", 512, 512}});
    tap(40 + 700, 48);
    EXPECT_TRUE(me()->path.running());
    h->run(200);
    EXPECT_EQ(me()->x, 752);
    tap(752, 1000);  // 952 px of path: too far
    EXPECT_FALSE(me()->path.running());
    EXPECT_EQ(me()->x, 752);
    double tx = me()->target_x;
    tap(530, 530);  // on the control
    EXPECT_FALSE(me()->path.running());
    EXPECT_EQ(me()->target_x, tx);
}

TEST_F(Player, WorkRangeIsAtMost35Point2ForOresAndLessForTreesAndEnemies) {
    struct Case {
        const char* kind;
        double player_x, player_y;
        bool works;
    };
    // The cell centre is (336, 336); 35.2 px away along x is 371.2.
    const Case cases[] = {{"ore_1", 371.2, 336, true},  {"tree_1", 371.2, 336, false},
                          {"enemy", 371.2, 336, false}, {"tree_1", 371.1, 336, true},
                          {"ore_1", 368, 368, false},  // diagonal: 45.25 px
                          {"enemy", 336, 368, true}};
    for (const Case& c : cases) {
        reset();
        enter(c.player_x, c.player_y, {{c.kind, 320, 320}});
        auto* n = static_cast<node_base*>(h->world().all_named({c.kind}).front());
        n->rec.hp_max = n->rec.hp_cur = 1e9;
        me()->target_x = me()->target_y = 320;
        h->run(2);
        bool worked = me()->mining || me()->lumberjacking || me()->fight;
        EXPECT_EQ(worked, c.works) << c.kind << " at " << c.player_x << "," << c.player_y;
    }
}

TEST_F(Player, HitsComeEveryCeilingOfFramesPerHit) {
    struct Case {
        double per_hit;
        int frames, hits;
    };
    for (Case c : {Case{0.4, 9, 9}, Case{2.5, 9, 3}, Case{3, 9, 3}, Case{4.2, 10, 2}}) {
        reset();
        enter(336, 368, {{"ore_1", 320, 320}});
        auto* o = h->first<ore_1>();
        o->rec.hp_max = o->rec.hp_cur = 1e9;
        me()->target_x = me()->target_y = 320;
        h->run(1);  // the target frame is placed in this frame; work starts with it
        h->g().dig_counter_max = c.per_hit;
        h->g().dig_counter_cur = 0;
        double before = o->rec.hp_cur;
        h->run(c.frames);
        EXPECT_EQ((before - o->rec.hp_cur) / 5, c.hits) << c.per_hit;
    }
}

TEST_F(Player, EnemiesStrikeThroughArmorAndThePlayerStopsAtZero) {
    struct Case {
        double dmg, armor_effect, hp_after;
    };
    for (Case c : {Case{30, 0, 70}, Case{30, 30, 100}, Case{30, 40, 100}, Case{500, 0, 0}}) {
        reset();
        enter(336, 368, {{"enemy", 320, 320}});
        auto* e = h->first<enemy>();
        e->rec.hp_max = e->rec.hp_cur = 1e9;
        e->rec.dmg = c.dmg;
        e->rec.atk_max = 5;
        e->rec.atk_cur = 0;
        h->g().armor_effect = c.armor_effect;
        me()->target_x = me()->target_y = 320;
        h->run(1);
        h->run(5);
        EXPECT_EQ(me()->hp_cur, c.hp_after) << c.dmg << " vs " << c.armor_effect;
        EXPECT_LT(me()->red, 255) << "flashes even without a loss";
    }
}

TEST_F(Player, BerserkerBuildsUpWhileWorkingAndStopsAtItsCap) {
    enter(336, 368, {{"ore_1", 320, 320}});
    h->g().shop2_item_level_[12] = 1;
    auto* o = h->first<ore_1>();
    o->rec.hp_max = o->rec.hp_cur = 1e12;
    me()->target_x = me()->target_y = 320;
    h->run(1);  // frame placed; the first working frame is the next
    h->run(8);
    EXPECT_DOUBLE_EQ(me()->berserkerdmg, 1.1);
    h->run(160);
    EXPECT_DOUBLE_EQ(me()->berserkerdmg, 3.0);
    h->run(100);
    EXPECT_DOUBLE_EQ(me()->berserkerdmg, 3.0);
    me()->target_x = 0;  // stop working
    h->run(1);
    EXPECT_EQ(me()->berserkerdmg, 1);
}

TEST_F(Player, TheSwingTurnsOncePerHitAndStaysWithinATurn) {
    enter(304, 336, {{"ore_1", 320, 320}});
    me()->target_x = me()->target_y = 320;
    h->g().dig_counter_max = 30;
    h->run(3);
    auto* tool = h->first<ase>();
    ASSERT_NE(tool, nullptr);
    EXPECT_TRUE(tool->visible);
    double a = tool->image_angle;
    h->run(1);
    EXPECT_NEAR(std::fmod(a - tool->image_angle + 360, 360), 12, 1e-9) << "clockwise to the right";
    h->g().dig_counter_max = 0.01;
    for (int f = 0; f < 10; ++f) {
        h->run(1);
        EXPECT_GE(tool->image_angle, 0);
        EXPECT_LT(tool->image_angle, 360);
    }
}

}  // namespace

namespace {

// The debug lines beside the player start with the frame rate as the frames really come.
TEST_F(Player, TheDebugLinesShowTheMeasuredFrameRate) {
    const struct {
        const char* what;
        double seconds_per_frame;  // 0: the headless run's own fixed step
        const char* shown;
    } cases[] = {{"headless", 0, "30"}, {"slow", 1.0 / 20, "20"}, {"fast", 1.0 / 60, "60"}};
    for (const auto& c : cases) {
        reset();
        enter(320, 320, {});
        double now = 0;
        if (c.seconds_per_frame > 0)
            h->game().services().frame_rate().set_source([&] {
                now += c.seconds_per_frame;
                return now;
            });
        h->g().show_fps = 1;
        h->run(40);
        const auto& cam = h->world().camera();
        const platform::RecordingCanvas::Call* first = nullptr;
        for (const auto& call : h->canvas().calls())
            if (call.kind == platform::RecordingCanvas::Kind::text &&
                call.text.x == me()->x + 30 - cam.x && call.text.y == me()->y - 70 - cam.y)
                first = &call;
        ASSERT_NE(first, nullptr) << c.what;
        EXPECT_EQ(first->text.text, c.shown) << c.what;
        EXPECT_EQ(first->text.font, platform::FontId::fnt_small);
    }
}

TEST(PlayerInPlay, AFloorPlacesThePlayerAndADeathGoesBackToTheHub) {
    Harness h;
    h.run(1);
    h.go(scenes::mine(10));
    auto* u = h.first<ukko>();
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(std::fmod(u->x, 32), 0);
    EXPECT_GE(u->x, 64);
    EXPECT_LE(u->y, 1856);
    EXPECT_EQ(h.g().ukkox, u->x);
    EXPECT_GT(h.count<ore_1>() + h.count<tree_1>() + h.count<enemy>(), 50) << "the floor is made";
    h.run(5);
    h.first<ukko>()->hp_cur = 0;
    h.run(40);
    EXPECT_EQ(h.world().scene_index(), scenes::rm_main);
    EXPECT_EQ(h.g().ukko_died_in_new_area, 0) << "used up in the hub";
}

}  // namespace

namespace {

TEST(PlayerInPlay, TheStairsLeadToTheNextFloorOfTheSameMine) {
    Harness h;
    h.run(1);
    const int mine = scenes::mine(3);
    h.go(mine);
    h.run(2);
    EXPECT_EQ(h.g().cave_floor, 1);
    auto* stairs = h.world().first_named("stairs_down");
    ASSERT_NE(stairs, nullptr);
    h.g().amber_barrel_timer_cur = h.g().amber_barrel_timer_max = 60;
    auto* u = h.first<ukko>();
    u->x = stairs->x + 16;
    u->y = stairs->y + 16;
    u->path.stop();
    const auto starts = h.world().scene_starts();
    int frames = 0;
    while (h.world().scene_starts() == starts && frames < 60) {
        h.run(1);
        ++frames;
    }
    EXPECT_EQ(h.world().scene_index(), mine);
    EXPECT_EQ(h.g().cave_floor, 2) << "one descent, however long the curtain stays shut";
    EXPECT_LT(frames, 30);
    EXPECT_GT(h.count<ore_1>(), 20) << "the next floor is built";
    h.run(40);
    EXPECT_EQ(h.g().cave_floor, 2);
}

}  // namespace

namespace {

struct Descents {
    int taken = 0;
    int miscounted = 0;        // descents that did not raise the floor by exactly one
    int stairs_under_new = 0;  // closed frames with the stairs on the player's new cell
};

// Takes the stairs again and again from wherever they stand, as a player walking there would.
Descents descend(Harness& h, int count) {
    Descents d;
    h.run(1);
    h.go(scenes::rm_mine1);
    h.run(2);
    for (; d.taken < count; ++d.taken) {
        auto* stairs = h.world().first_named("stairs_down");
        auto* u = h.first<ukko>();
        if (!stairs || !u) break;
        u->x = stairs->x + 16;
        u->y = stairs->y + 16;
        u->path.stop();
        const double before = h.g().cave_floor;
        const auto starts = h.world().scene_starts();
        for (int f = 0; f < 40 && h.world().scene_starts() == starts; ++f) {
            h.run(1);
            const auto* changer = h.world().first_named("room_changer");
            u = h.first<ukko>();
            if (changer && u && h.world().scene_starts() == starts &&
                static_cast<const room_changer*>(changer)->yy2 >= 640 &&
                h.world().at_point_named({"stairs_down"}, u->x, u->y))
                ++d.stairs_under_new;
        }
        if (h.world().scene_starts() == starts || h.g().cave_floor != before + 1) ++d.miscounted;
    }
    return d;
}

// The floor built behind the closed curtain may put the stairs on the player's new cell; the
// floor count must still rise once per descent. That floor is drawn at random, so a few
// thousand descents are taken to meet it, over several games side by side.
TEST(PlayerInPlay, EveryDescentRaisesTheFloorByExactlyOne) {
    constexpr int kGames = 6, kEach = 500;
    std::vector<std::unique_ptr<Harness>> games;
    for (int i = 0; i < kGames; ++i) {
        Harness::Options opt;
        opt.seed = uint64_t(i + 1);
        games.push_back(std::make_unique<Harness>(opt));
    }
    std::vector<Descents> results(kGames);
    std::vector<std::thread> runs;
    for (int i = 0; i < kGames; ++i)
        runs.emplace_back([&, i] { results[i] = descend(*games[i], kEach); });
    for (auto& r : runs) r.join();
    int met = 0;
    for (int i = 0; i < kGames; ++i) {
        EXPECT_EQ(results[i].taken, kEach) << "seed " << i + 1;
        EXPECT_EQ(results[i].miscounted, 0) << "seed " << i + 1;
        met += results[i].stairs_under_new;
    }
    EXPECT_GT(met, 0) << "no descent met the stairs on the new cell: take more";
}

}  // namespace
