// Floor generation over every mine and forest, and the rules that hold on any seed.
#include <gtest/gtest.h>

#include <memory>

#include "field/floor.h"
#include "field/nodes.h"
#include "field/path_obstacles.h"
#include "platform/game.h"
#include "state/game_state.h"
#include "state/scene_ids.h"
#include "support/harness.h"

namespace {

using testing_support::Harness;

// Generates floors in test scenes of 1792 x 1920 pixels and checks rules that should hold on any
// seed, such as clear space, grid cells, arrows and chance events. A Floor adds a scene under a
// real scene number, goes there, notes the player's position and makes the grid; generate comes
// after that and may be called twice to show what a second run replaces. The start point is the
// middle of the scene.
constexpr double kStartX = 896, kStartY = 960;

struct Floor {
    std::unique_ptr<Harness> h;

    explicit Floor(int scene, std::vector<platform::Placement> extra = {}, uint64_t seed = 1)
        : h(std::make_unique<Harness>(Harness::Options{.seed = seed})) {
        h->run(1);
        platform::SceneDef s;
        s.index = scene;
        s.name = "test";
        s.width = 1792;
        s.height = 1920;
        // stairs() takes the front of the list of stairs, so there has to be at least one in every
        // scene.
        s.placements = {{"stairs_down", 64, 64}};
        for (auto& p : extra) s.placements.push_back(p);
        h->world().add_scene(s);
        h->go(scene);
        // Written after the scene start and before generate, which keeps nodes away from this
        // point.
        h->g().ukkox = kStartX;
        h->g().ukkoy = kStartY;
        field::make_scene_grid(h->world());
    }
    void generate(field::FloorRun run = field::FloorRun::scene_start) {
        field::create_floor(h->world(), run);
    }
    int nodes() { return h->count<ore_1>() + h->count<tree_1>() + h->count<enemy>(); }
    platform::Entity* stairs() { return h->world().all_named({"stairs_down"}).front(); }
    int arrows() {
        return int(h->world()
                       .all_named({"entrance_arrow_top", "entrance_arrow_down",
                                   "entrance_arrow_left", "entrance_arrow_right"})
                       .size());
    }
};

// Relies on the mines having consecutive scene numbers, and the forests too: 14 and 8 scenes.
std::vector<int> every_field() {
    std::vector<int> v;
    for (int s = scenes::rm_mine1; s <= scenes::rm_mine14; ++s) v.push_back(s);
    for (int s = scenes::rm_forest1; s <= scenes::rm_forest8; ++s) v.push_back(s);
    return v;
}

TEST(FloorGeneration, EveryMineAndForestGetsAPlausibleFloor) {
    for (int scene : every_field()) {
        Floor f(scene);
        f.generate();
        int n = f.nodes();
        EXPECT_GT(n, 60) << scene;
        EXPECT_LT(n, 800) << scene;
        bool clusters = scene == scenes::mine(2) || scene == scenes::forest(2);
        // A try's own cell keeps 64 px clear; a cluster's arms may reach one cell closer.
        double clear = clusters ? 32 : 64;
        auto* st = f.stairs();
        for (auto* e : f.h->world().all_named({"ore_1", "tree_1", "enemy"})) {
            EXPECT_GT(platform::point_distance(e->x, e->y, kStartX, kStartY), clear) << scene;
            EXPECT_GT(platform::point_distance(e->x, e->y, st->x, st->y), clear) << scene;
            // Nodes stand on whole cells of 32 pixels; the grid check further down divides by 32
            // and needs this to hit the right cell.
            EXPECT_EQ(std::fmod(e->x, 32), 0);
            EXPECT_EQ(std::fmod(e->y, 32), 0);
        }
        // 1 to 14 for a mine and 0 for a forest. The zero fails every range test below, so forests
        // expect no walls and the plain flower, as mines 10 to 14 do.
        int mine = scenes::is_mine(scene) ? scene - scenes::rm_mine1 + 1 : 0;
        int walls = f.h->world().count_named("wall");
        if (mine >= 1 && mine <= 8)
            EXPECT_GT(walls, 0) << scene;
        else
            EXPECT_EQ(walls, 0) << scene;
        const char* flowers = mine >= 1 && mine <= 8 ? "flower_cave"
                              : mine == 9            ? "flower_research"
                                                     : "flower";
        EXPECT_GT(f.h->world().count_named(flowers), 0) << scene;
        // Every node's cell is an obstacle on the fresh grid.
        auto* grid = field::scene_grid(f.h->world());
        for (auto* e : f.h->world().all_named({"ore_1", "tree_1", "enemy"}))
            EXPECT_TRUE(grid->blocked(int(e->x / 32), int(e->y / 32))) << scene;
    }
}

TEST(FloorGeneration, ForestStairsStandOnAnEdgeColumnWithOneArrowPointingOut) {
    for (int scene = scenes::rm_forest1; scene <= scenes::rm_forest8; ++scene) {
        for (int run = 0; run < 3; ++run) {
            Floor f(scene, {}, 7 + run);
            f.generate();
            f.generate();  // a second run leaves one set of arrows
            auto* st = f.stairs();
            // 1760 is the left side of the last column, 1792 - 32. The limits on y keep the stairs
            // at least 320 pixels from the top, and 1920 - 1600 = 320 from the bottom.
            EXPECT_TRUE(st->x == 0 || st->x == 1760) << st->x;
            EXPECT_GE(st->y, 320);
            EXPECT_LE(st->y, 1600);
            ASSERT_EQ(f.arrows(), 1) << scene;
            const char* want = st->x == 0 ? "entrance_arrow_left" : "entrance_arrow_right";
            EXPECT_EQ(f.h->world().count_named(want), 1);
        }
    }
    Floor mine(scenes::mine(7));
    mine.generate();
    EXPECT_EQ(mine.h->world().count_named("entrance_arrow_top"), 1);
}

TEST(FloorGeneration, ClusterScenesHoldPlusShapes) {
    for (int scene : {scenes::mine(2), scenes::forest(2)}) {
        Floor f(scene);
        f.generate();
        auto& w = f.h->world();
        int plus = 0;
        for (auto* e : w.all_named({"ore_1", "tree_1"})) {
            auto at = [&](double dx, double dy) {
                return w.at_point_named({"ore_1", "tree_1"}, e->x + dx, e->y + dy) != nullptr;
            };
            // Adds 1 when all four neighbours are ores or trees, with enemies left out. This
            // counts centres, so nodes packed closely together can give several.
            plus += at(32, 0) && at(-32, 0) && at(0, 32) && at(0, -32);
        }
        EXPECT_GT(plus, 10) << scene;
    }
}

TEST(FloorGeneration, StrangeFloorsOnlyWhereAllowed) {
    struct Case {
        int scene;
        bool can_be_strange;
    };
    for (Case c : {Case{scenes::mine(4), true}, Case{scenes::forest(5), true},
                   Case{scenes::forest(6), false}, Case{scenes::rm_main, false},
                   Case{scenes::rm_mine_DAILY, false}}) {
        int strange = 0, stranger = 0, both = 0;
        // Whether a floor turns strange is a matter of chance, so sixty seeds give both kinds room
        // to turn up. The seeds are fixed, which keeps the outcome the same from run to run. The
        // levels are set before generate because the roll happens there.
        for (int i = 0; i < 60; ++i) {
            Floor f(c.scene, {}, 100 + i);
            f.h->g().shop2_item_level_[33] = 1;
            f.h->g().pet_effect_total_[38] = 20;
            f.h->g().pet_effect_total_[39] = 10;
            f.generate();
            strange += f.h->g().strange_area == 1;
            stranger += f.h->g().strange_area_2 == 1;
            both += f.h->g().strange_area == 1 && f.h->g().strange_area_2 == 1;
        }
        // The two kinds exclude each other, so no single floor may set both flags, whatever the
        // scene.
        EXPECT_EQ(both, 0);
        if (c.can_be_strange) {
            EXPECT_GT(strange, 0) << c.scene;
            EXPECT_GT(stranger, 0) << c.scene;
        } else {
            EXPECT_EQ(strange + stranger, 0) << c.scene;
        }
    }
}

TEST(FloorGeneration, TheHubRenewsFlowersAndArrowsButKeepsItsNodes) {
    // The three entrances stand near the top, the right and the bottom side, and each side gets
    // its own arrow. After two runs the count for each is still 1, so the second run clears the
    // arrows of the first. The single ore shows that nodes are neither cleared nor added.
    Floor f(scenes::rm_main, {{"entrance_mine_1", 320, 64},
                              {"entrance_mine_10", 1600, 320},
                              {"entrance_forest_1", 640, 1800},
                              {"ore_1", 960, 640}});
    f.generate();
    f.generate();
    EXPECT_EQ(f.h->count<ore_1>(), 1);
    EXPECT_EQ(f.h->world().count_named("entrance_arrow_top"), 1);
    EXPECT_EQ(f.h->world().count_named("entrance_arrow_right"), 1);
    EXPECT_EQ(f.h->world().count_named("entrance_arrow_down"), 1);
    EXPECT_GT(f.h->world().count_named("flower"), 50);
    EXPECT_EQ(f.stairs()->x, 64) << "the hub's stairs stay put";
}

TEST(FloorGeneration, AThrownAwayFloorKeepsTheBarrelClock) {
    for (auto run : {field::FloorRun::scene_start, field::FloorRun::throwaway}) {
        bool spent = false;
        // The barrel clock starts full at 60 and reads 0 once a floor has used it. That happens by
        // chance, so up to forty seeds are tried. For scene_start one of them has to use it, which
        // ends the loop early; for throwaway all forty run and none may touch it.
        for (int i = 0; i < 40 && !spent; ++i) {
            Floor f(scenes::mine(10), {}, 200 + i);
            f.h->g().amber_barrel_timer_max = 60;
            f.h->g().amber_barrel_timer_cur = 60;
            f.h->g().cave_floor = 5;
            f.generate(run);
            spent = f.h->g().amber_barrel_timer_cur == 0;
        }
        EXPECT_EQ(spent, run == field::FloorRun::scene_start);
    }
}

}  // namespace
