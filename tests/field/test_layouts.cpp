// The placed scenes: the hub's entrances, gates, guardians, minerals and return points, the
// building rooms and the daily mine, read as a player walking the path grid would meet them.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "app/building_layouts.h"
#include "field/daily_layout.h"
#include "field/exits.h"
#include "field/hub_layout.h"
#include "field/nodes.h"
#include "field/path_obstacles.h"
#include "field/walls.h"
#include "platform/game.h"
#include "state/game_state.h"
#include "state/scene_ids.h"
#include "support/harness.h"

namespace {

using testing_support::Harness;
using Cell = std::pair<int, int>;

// Gives (column, row). Floor, unlike a plain cast to int, keeps points left of or above the scene
// out of cell 0: x = -1 gives column -1. The point (95, 64) lies in cell (2, 2).
Cell cell_of(double x, double y) {
    return {int(std::floor(x / 32)), int(std::floor(y / 32))};
}

// The cells a player can walk to from a point on the scene's full path grid. Cells of an
// entrance that leads somewhere are reached but not walked through: stepping on one leaves.
std::set<Cell> walkable_from(platform::World& w, double x, double y) {
    // The grid is built anew on each call, and the set returned is a picture of that moment. A
    // test that opens gates or destroys nodes afterwards has to call again.
    field::rebuild_path_grid(w, field::Obstacles::all);
    const platform::PathGrid& grid = *field::scene_grid(w);
    std::set<Cell> doors;
    // An entrance whose target is negative leads nowhere, so it is left out of the doors and is
    // walked through like other ground.
    for (const std::string& k : field::entrance_kinds())
        if (field::entrance_target(k) >= 0)
            for (platform::Entity* e : w.all_named({k})) doors.insert(cell_of(e->x, e->y));
    // The start is taken as reached without asking the grid whether it is blocked. If it is itself
    // a door, the result holds that one cell.
    std::set<Cell> seen{cell_of(x, y)};
    std::deque<Cell> open{cell_of(x, y)};
    while (!open.empty()) {
        Cell c = open.front();
        open.pop_front();
        // A door is already in the reached set when it comes off the queue. Skipping its
        // neighbours here means that ground behind an entrance counts as reached only if another
        // way leads round to it.
        if (doors.count(c)) continue;
        for (Cell d : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}}) {
            Cell n{c.first + d.first, c.second + d.second};
            // The search has no bounds check of its own: it ends because blocked() refuses the
            // cells beyond the edge. Steps go in four directions, so a gap between two diagonal
            // cells is no way through.
            if (grid.blocked(n.first, n.second) || seen.count(n)) continue;
            // Marked when queued, not when taken off the queue, so that a cell with several open
            // neighbours is queued once.
            seen.insert(n);
            open.push_back(n);
        }
    }
    return seen;
}

// The map is stored row by row, so the indices swap here. Nothing checks the range: the column
// must be below kHubColumns and the row below kHubRows, on a map whose size is as the first hub
// test asserts.
char ground(int col, int row) {
    return field::hub_ground()[row][col];
}

// Guardians are enemies, so they go along with the ores and trees. Walls and gates stay, which
// lets a path test tell what the gates alone close off.
void kill_every_node(platform::World& w) {
    for (platform::Entity* e : w.all_named({"ore_1", "tree_1", "enemy"}, true)) e->destroy();
}

// This changes the saved state and touches no wall. The callers run two frames afterwards, so that
// the gates can act on their keys, before they look at the ground.
void give_every_key(GameState& g) {
    for (int i = 1; i <= 6; ++i) g.shop1_item_level_[i] = 1;
    for (int i = 20; i <= 23; ++i) g.shop2_item_level_[i] = 1;
    g.DAILY_mine_open = 1;
}

// Returns null both when there is none and when there are several, so one check against null
// proves that a thing stands in the scene exactly once.
platform::Entity* only(platform::World& w, const std::string& kind) {
    auto all = w.all_named({kind});
    return all.size() == 1 ? all.front() : nullptr;
}

class Hub : public ::testing::Test {
  protected:
    // Each call replaces the whole game, so a test can enter once per universe, but entity
    // pointers from the game before are then dead. The universe is set before going to the hub
    // because the guardians and road blocks placed there depend on it.
    void enter(double universe = 0) {
        h = std::make_unique<Harness>();
        h->g().universe = universe;
        h->go(scenes::rm_main);
    }
    platform::World& w() { return h->world(); }
    platform::Entity* door(const std::string& kind) { return only(w(), kind); }
    std::unique_ptr<Harness> h;
};

// The text map and the placed things are compared both ways: a thing without its letter fails, and
// so does an E or H without its thing.
TEST_F(Hub, TheGroundMatchesTheSceneAndItsPlacedEntrancesAndBuildings) {
    enter();
    const platform::SceneDef* def = w().scene_def(scenes::rm_main);
    // These sizes are asserted, not just expected, because ground() reads the map unchecked in the
    // loops below.
    ASSERT_EQ(int(field::hub_ground().size()), field::kHubRows);
    for (auto row : field::hub_ground()) ASSERT_EQ(int(row.size()), field::kHubColumns);
    EXPECT_EQ(def->width, field::kHubColumns * 32);
    EXPECT_EQ(def->height, field::kHubRows * 32);

    std::set<Cell> door_cells;
    for (const std::string& k : field::entrance_kinds()) {
        if (k == "entrance_exit_shops") {
            EXPECT_EQ(w().count_named(k), 0) << "the hub has no building exit";
            continue;
        }
        platform::Entity* e = door(k);
        ASSERT_NE(e, nullptr) << k << " stands in the hub exactly once";
        Cell c = cell_of(e->x, e->y);
        door_cells.insert(c);
        // The research centre's gate stands on the entrance itself, with offset 0, 0 in the gate
        // test's table, and that cell is marked G instead of E.
        char want = k == "entrance_researchcenter" ? 'G' : 'E';
        EXPECT_EQ(ground(c.first, c.second), want) << k;
    }
    std::set<Cell> building_cells;
    for (platform::Entity* b :
         w().all_named({"house", "house_shop", "house_shop2", "house_shop3", "house_shop4",
                        "house_shop5", "house_retire", "house_townhall"})) {
        platform::Box box = b->bbox();
        // Steps through the box one cell at a time, leaving out its far edges: a box 64 wide and
        // 32 high at (96, 160) gives cells (3, 5) and (4, 5). This covers the whole box as long as
        // it starts on a cell's corner.
        for (double y = box.y; y < box.y + box.h; y += 32)
            for (double x = box.x; x < box.x + box.w; x += 32) building_cells.insert(cell_of(x, y));
    }
    for (int r = 0; r < field::kHubRows; ++r)
        for (int c = 0; c < field::kHubColumns; ++c) {
            if (ground(c, r) == 'E') {
                EXPECT_TRUE(door_cells.count({c, r})) << c << "," << r;
            }
            // Holds in both directions: an H with no building over it fails, and so does a
            // building over any other letter.
            EXPECT_EQ(ground(c, r) == 'H', building_cells.count({c, r}) == 1) << c << "," << r;
        }
}

TEST_F(Hub, GatesStandAtTheirOffsetsAndCloseTheirWaysUntilTheirKeys) {
    struct Gate {
        const char* entrance;
        // The gate is found by subtracting the offset, and y grows downwards. With dy = -32 an
        // entrance at y = 320 has its gate at 352, one cell below; with dx = 64 the gate is two
        // cells to the left.
        double dx, dy;  // where the entrance lies from its gate
        int frame;
    };
    const Gate gates[] = {
        {"entrance_mine_2", 0, -32, 0},  {"entrance_mine_3", 0, -32, 0},
        {"entrance_mine_4", 0, -32, 0},  {"entrance_forest_2", 0, 32, 0},
        {"entrance_forest_3", 0, 32, 0}, {"entrance_forest_4", 0, 32, 0},
        {"entrance_DAILY", 0, 32, 0},    {"entrance_researchcenter", 0, 0, 0},
        {"entrance_mine_9", 0, -64, 0},  {"entrance_mine_10", 64, 0, 1},
        {"entrance_mine_11", 0, 96, 0},
    };
    enter();
    const platform::SpriteId gate_picture = h->game().sprites().find("spr_wall_gate");
    std::set<Cell> gate_cells;
    for (const Gate& gt : gates) {
        platform::Entity* e = door(gt.entrance);
        ASSERT_NE(e, nullptr) << gt.entrance;
        // The point asked is one pixel inside the corner where the gate should be. A wall that
        // merely overlaps that point is caught by the exact position checks that follow.
        auto* g =
            static_cast<wall*>(w().at_point_named({"wall"}, e->x - gt.dx + 1, e->y - gt.dy + 1));
        ASSERT_NE(g, nullptr) << gt.entrance << " has its gate";
        EXPECT_EQ(g->x, e->x - gt.dx) << gt.entrance;
        EXPECT_EQ(g->y, e->y - gt.dy) << gt.entrance;
        EXPECT_EQ(g->sprite, gate_picture) << gt.entrance;
        EXPECT_EQ(g->image, gt.frame) << gt.entrance;
        gate_cells.insert(cell_of(g->x, g->y));
    }
    // The other direction: a wall with the gate picture must stand in a cell found from the table,
    // so a gate added to the hub needs its row there.
    for (platform::Entity* e : w().all_named({"wall"})) {
        auto* wl = static_cast<wall*>(e);
        if (wl->sprite == gate_picture) {
            EXPECT_TRUE(gate_cells.count(cell_of(wl->x, wl->y)))
                << "a stray gate at " << wl->x << "," << wl->y;
        }
    }

    // With every guardian and node gone, only the gates keep the player out.
    kill_every_node(w());
    auto reach = walkable_from(w(), field::kHubStartX, field::kHubStartY);
    // The set is held by reference, so once reach is worked out again after the keys are given,
    // this same function answers for the opened hub.
    auto reached = [&](const char* kind) {
        platform::Entity* e = door(kind);
        return reach.count(cell_of(e->x, e->y)) == 1;
    };
    for (const char* open :
         {"entrance_mine_1", "entrance_mine_5", "entrance_mine_8", "entrance_portal",
          "entrance_forest_1", "entrance_forest_5", "entrance_shop", "entrance_shop2",
          "entrance_shop3", "entrance_retire", "entrance_townhall"})
        EXPECT_TRUE(reached(open)) << open;
    // Some of these have no gate in the table, such as entrance_shop4, entrance_mine_12 and
    // entrance_cave. They are shut because the ground before them lies behind another way's gate.
    for (const char* shut :
         {"entrance_mine_2", "entrance_mine_4", "entrance_forest_3", "entrance_DAILY",
          "entrance_researchcenter", "entrance_shop4", "entrance_mine_9", "entrance_mine_12",
          "entrance_forest_7", "entrance_cave"})
        EXPECT_FALSE(reached(shut)) << shut;

    // With every key the gates open and every way is walkable.
    give_every_key(h->g());
    h->run(2);
    // A point query passes over sleeping things, so a gate that was still standing but asleep
    // would look as if it had opened. Waking everything first rules that out.
    w().activate_all();
    for (const Gate& gt : gates) {
        platform::Entity* e = door(gt.entrance);
        EXPECT_EQ(w().at_point_named({"wall"}, e->x - gt.dx + 1, e->y - gt.dy + 1), nullptr)
            << gt.entrance;
    }
    kill_every_node(w());
    reach = walkable_from(w(), field::kHubStartX, field::kHubStartY);
    for (const std::string& k : field::entrance_kinds())
        if (k != "entrance_exit_shops") {
            EXPECT_TRUE(reached(k.c_str())) << k;
        }
}

// Which guardian holds each way in, at home and in the other universe (0: none).
struct Guard {
    const char* entrance;
    int home, other;
    // For guardians that may stand farther off than the two cells the usual distance test allows.
    bool column = false;  // stands anywhere in the entrance's column
};
// A zero is checked too: no enemy may stand by that way in that universe. The gated mines and
// forests 2 to 4 have none at home and gain theirs in the other universe.
const Guard kGuards[] = {
    {"entrance_mine_2", 0, 10002},          {"entrance_mine_3", 0, 10003},
    {"entrance_mine_4", 0, 10004},          {"entrance_forest_2", 0, 10002},
    {"entrance_forest_3", 0, 10003},        {"entrance_forest_4", 0, 10004},
    {"entrance_mine_5", 1001, 10005},       {"entrance_forest_5", 1001, 10005},
    {"entrance_mine_6", 1002, 10006, true}, {"entrance_mine_7", 1003, 10007, true},
    {"entrance_mine_8", 1004, 10008, true}, {"entrance_mine_9", 1005, 10009},
    {"entrance_mine_10", 1006, 10010},      {"entrance_mine_11", 1007, 10011},
    {"entrance_portal", 1008, 0},           {"entrance_cave", 1009, 1009},
    {"entrance_mine_12", 1010, 1010},       {"entrance_mine_13", 1011, 1011},
    {"entrance_mine_14", 1012, 1012},
};

TEST_F(Hub, EachWayInHasItsOwnGuardianAndNoStrayEnemiesInBothUniverses) {
    for (double universe : {0.0, 1.0}) {
        enter(universe);
        // Made afresh for each universe, since it holds pointers into a game that the next enter()
        // throws away.
        std::set<const platform::Entity*> guarding;
        for (const Guard& gd : kGuards) {
            platform::Entity* e = door(gd.entrance);
            ASSERT_NE(e, nullptr) << gd.entrance;
            int want = universe == 0 ? gd.home : gd.other;
            std::vector<enemy*> near;
            w().each<enemy>([&](enemy& en) {
                // The distance runs from corner to corner. 64 takes in two cells straight or one
                // diagonal cell (about 45), but not two diagonal cells (about 91). The column test
                // wants x to be exactly equal.
                bool by = gd.column ? en.x == e->x
                                    : platform::point_distance(en.x, en.y, e->x, e->y) <= 64;
                if (by) near.push_back(&en);
            });
            if (want == 0) {
                EXPECT_TRUE(near.empty()) << gd.entrance << " in universe " << universe;
                continue;
            }
            // Asserted because the first element is read next. Two enemies fail as surely as none,
            // so a second one cannot hide behind the right guardian.
            ASSERT_EQ(near.size(), 1u) << gd.entrance << " in universe " << universe;
            EXPECT_EQ(near[0]->kind_id(), want) << gd.entrance << " in universe " << universe;
            guarding.insert(near[0]);
        }
        // Every enemy of the hub is one of these guardians: none wanders in from a roll.
        w().each<enemy>([&](enemy& en) {
            EXPECT_TRUE(guarding.count(&en))
                << "stray enemy " << en.kind_id() << " at " << en.x << "," << en.y;
        });
    }
}

TEST_F(Hub, NodesBesideTheEntrancesShowWhatLiesBeyondThem) {
    enter();
    struct Sample {
        const char* entrance;
        const char* kind;
        int id;
    };
    for (Sample s :
         {Sample{"entrance_mine_2", "ore_1", 10}, Sample{"entrance_mine_3", "ore_1", 11},
          Sample{"entrance_mine_4", "ore_1", 16}, Sample{"entrance_mine_5", "ore_1", 19},
          Sample{"entrance_mine_6", "ore_1", 22}, Sample{"entrance_mine_7", "ore_1", 25},
          Sample{"entrance_mine_8", "ore_1", 28}, Sample{"entrance_mine_9", "ore_1", 29},
          Sample{"entrance_mine_10", "ore_1", 32}, Sample{"entrance_mine_11", "ore_1", 35},
          Sample{"entrance_mine_12", "ore_1", 40}, Sample{"entrance_mine_13", "ore_1", 44},
          Sample{"entrance_mine_14", "ore_1", 48}, Sample{"entrance_forest_2", "tree_1", 10},
          Sample{"entrance_forest_3", "tree_1", 11}, Sample{"entrance_forest_4", "tree_1", 16},
          Sample{"entrance_forest_5", "tree_1", 19}}) {
        platform::Entity* e = door(s.entrance);
        bool shown = false;
        // 60 is just short of two cells: the eight cells around the entrance count (a diagonal one
        // is about 45 away), while a node two cells off, at 64, does not. One node with the right
        // id is enough, whatever the others show.
        for (platform::Entity* n : w().all_named({s.kind}, true))
            if (platform::point_distance(n->x, n->y, e->x, e->y) <= 60)
                shown = shown || static_cast<node_base*>(n)->kind_id() == s.id;
        EXPECT_TRUE(shown) << s.entrance << " shows " << s.id;
    }
    std::set<int> far_east, research_trees;
    // 2720 is the left edge of column 85. The ores there are asked to include certain ids and may
    // have others.
    for (platform::Entity* n : w().all_named({"ore_1"}, true))
        if (n->x >= 2720) far_east.insert(static_cast<node_base*>(n)->kind_id());
    for (platform::Entity* n : w().all_named({"tree_1"}, true))
        if (n->x >= 2390) research_trees.insert(static_cast<node_base*>(n)->kind_id());
    // Equality of the whole set says two things: at least one tree stands in that part of the hub,
    // and none there has another id.
    EXPECT_EQ(research_trees, std::set<int>{29});
    for (int id : {38, 39, 42, 43}) EXPECT_TRUE(far_east.count(id)) << "the far east holds " << id;
}

// The placement list says what should stand, and the world is asked after three frames, by when a
// boxed-in node would have gone.
TEST_F(Hub, NoPlacedNodeIsBoxedInAndAllStandAfterTheFirstFrames) {
    enter();
    h->run(3);
    w().activate_all();
    // The other universe's gate guardians stand in for the gates and are away at home.
    auto away_at_home = [&](const platform::Placement& p) {
        for (int n = 2; n <= 4; ++n) {
            std::string m = "entrance_mine_" + std::to_string(n);
            std::string f = "entrance_forest_" + std::to_string(n);
            // Looks for a mine's entrance two cells above the placement, or a forest's one cell
            // below it. Those are the spots of the guardians that are missing at home, so their
            // absence is no failure.
            if (w().at_point_named({m}, p.x, p.y - 64) || w().at_point_named({f}, p.x, p.y + 32))
                return true;
        }
        return false;
    };
    for (const platform::Placement& p : field::hub_placements()) {
        if (p.kind != "ore_1" && p.kind != "tree_1" && p.kind != "enemy") continue;
        if (p.kind == "enemy" && away_at_home(p)) continue;
        // Asks at the middle of the 32-pixel cell, and for the same kind, so a wall or another
        // sort of node there does not count.
        EXPECT_NE(w().at_point_named({p.kind}, p.x + 16, p.y + 16), nullptr)
            << p.kind << " at " << p.x << "," << p.y;
    }
}

TEST_F(Hub, StrangeMineralSpotsLieOnDistinctColumnsOfTheirEntrances) {
    enter();
    // Some minerals lie behind gates, so the ways are opened and the nodes cleared before asking
    // what can be reached.
    give_every_key(h->g());
    h->run(2);
    kill_every_node(w());
    auto reach = walkable_from(w(), field::kHubStartX, field::kHubStartY);
    std::map<double, int> minerals_by_column;
    for (const platform::Placement& p : field::hub_placements())
        if (p.kind == "legacy2_floating") {
            ++minerals_by_column[p.x];
            EXPECT_TRUE(reach.count(cell_of(p.x, p.y))) << "mineral at " << p.x << "," << p.y;
        }
    std::set<double> spot_columns;
    for (const char* k : {"entrance_portal", "entrance_mine_2", "entrance_mine_3",
                          "entrance_mine_4", "entrance_mine_5", "entrance_mine_6",
                          "entrance_mine_7", "entrance_mine_8", "entrance_mine_11"}) {
        double x = door(k)->x;
        // insert() reports false when the column is already there, which is how two entrances
        // sharing an x are caught.
        EXPECT_TRUE(spot_columns.insert(x).second) << k << " shares its column";
        // Reading a column with no mineral yields 0 and fails. The entry this adds does no harm to
        // the loop below, because its column is already among the spots.
        EXPECT_EQ(minerals_by_column[x], 1) << k;
    }
    for (auto [x, n] : minerals_by_column) EXPECT_TRUE(spot_columns.count(x)) << x;
}

TEST_F(Hub, TheStartAndEveryReturnPointAreOpenGroundOffTheEntrances) {
    enter();
    platform::Entity* player = w().first_named("ukko");
    if (player) {
        EXPECT_EQ(player->x, field::kHubStartX);
        EXPECT_EQ(player->y, field::kHubStartY);
    }
    give_every_key(h->g());
    h->run(2);
    kill_every_node(w());
    auto reach = walkable_from(w(), field::kHubStartX, field::kHubStartY);
    // Being reachable is not enough, since the walk also counts the entrance cells it stops at. A
    // player put down on one of those would leave again at once, hence the second check.
    auto open_ground = [&](double x, double y, const std::string& what) {
        Cell c = cell_of(x, y);
        EXPECT_TRUE(reach.count(c)) << what;
        EXPECT_NE(ground(c.first, c.second), 'E') << what;
    };
    open_ground(field::kHubStartX, field::kHubStartY, "the start");
    for (const char* k : {"entrance_shop", "entrance_shop2", "entrance_shop3", "entrance_shop4",
                          "entrance_retire", "entrance_townhall"}) {
        platform::Entity* e = door(k);
        // Leaving a building puts the player on the centre of the cell below its door.
        open_ground(e->x + 16, e->y + 32 + 16, std::string("below ") + k);
    }
    platform::Entity* lab = door("entrance_shop4");
    // Four cells straight below the lab's entrance.
    open_ground(lab->x, lab->y + 128, "the return point of the far mines");
}

TEST_F(Hub, RoadBlocksStandOnlyInTheOtherUniverseAndNoGateStandsOnARoad) {
    for (double universe : {0.0, 1.0}) {
        enter(universe);
        for (int r = 0; r < field::kHubRows; ++r)
            for (int c = 0; c < field::kHubColumns; ++c) {
                char ch = ground(c, r);
                double x = c * 32 + 16, y = r * 32 + 16;
                bool road = w().at_point_named({"road_icon_marker"}, x, y) != nullptr;
                // Both letters are road. An x marks the road cells that are closed by a wall in
                // the other universe and open at home.
                EXPECT_EQ(road, ch == '=' || ch == 'x') << c << "," << r;
                auto* wl = static_cast<wall*>(w().at_point_named({"wall"}, x, y));
                if (ch == 'x') {
                    EXPECT_EQ(wl != nullptr, universe == 1) << c << "," << r;
                    if (wl) {
                        EXPECT_EQ(wl->image, 4);
                    }
                } else if (ch == '#' || ch == '~' || ch == 'f') {
                    EXPECT_NE(wl, nullptr) << "a wall went missing at " << c << "," << r;
                }
            }
    }
}

TEST_F(Hub, WaterIsFencedByUnseenWallsAndThePierIsWalkable) {
    enter();
    // No keys are given and no nodes removed here, so the pier has to be reachable in the hub as a
    // new player finds it.
    auto reach = walkable_from(w(), field::kHubStartX, field::kHubStartY);
    int pier = 0;
    for (int r = 0; r < field::kHubRows; ++r)
        for (int c = 0; c < field::kHubColumns; ++c) {
            char ch = ground(c, r);
            double x = c * 32 + 16, y = r * 32 + 16;
            if (ch == '~' || ch == 'f' || ch == 'p') {
                EXPECT_NE(w().at_point_named({"water", "water2"}, x, y), nullptr) << c << "," << r;
            }
            if (ch == '~' || ch == 'f') {
                platform::Entity* wl = w().at_point_named({"wall"}, x, y);
                ASSERT_NE(wl, nullptr) << c << "," << r;
                // The wall stops the player but must not be drawn, or it would hide the water.
                EXPECT_FALSE(wl->visible) << c << "," << r;
            }
            if (ch == 'p') {
                ++pier;
                EXPECT_TRUE(reach.count({c, r})) << "pier " << c << "," << r;
                EXPECT_NE(w().at_point_named({"harbor"}, x, y), nullptr);
            }
        }
    // Without this, a map that had lost its pier would pass, because the checks inside the loop
    // would have had nothing to look at.
    EXPECT_GT(pier, 0);
}

TEST(Buildings, EachRoomHoldsItsDoorKeeperAndCounterAndLeavesTheBandForItsPanel) {
    // Relies on the building scenes having consecutive ids from rm_shop1 to rm_townhall; a scene
    // put between them is tested as a building too.
    for (int scene = scenes::rm_shop1; scene <= scenes::rm_townhall; ++scene) {
        Harness h;
        h.go(scene);
        platform::World& w = h.world();
        EXPECT_EQ(w.width(), platform::kScreenW) << scene;
        EXPECT_EQ(w.height(), platform::kScreenH) << scene;
        platform::Entity* exit = only(w, "entrance_exit_shops");
        ASSERT_NE(exit, nullptr) << scene;
        for (const std::string& k : field::entrance_kinds())
            if (k != "entrance_exit_shops") {
                EXPECT_EQ(w.count_named(k), 0) << scene << " " << k;
            }
        for (const char* k : {"shopkeeper", "table", "entrance_exit_shops"}) {
            platform::Entity* e = only(w, k);
            ASSERT_NE(e, nullptr) << scene << " " << k;
            platform::Box b = e->bbox();
            EXPECT_GE(b.x, 0);
            EXPECT_LE(b.x + b.w, platform::kScreenW);
            // Each thing must lie wholly above the band or wholly below it. Touching its edge is
            // allowed, and reaching even partly into it fails.
            EXPECT_TRUE(b.y + b.h <= field::kRoomPanelTop || b.y >= field::kRoomPanelBottom)
                << scene << " " << k << " stands in the panel's band";
        }
        // The player starts off the door and can walk onto it.
        double sx = 0, sy = 0;
        // The start is read from the placements, not from the live player, so it does not depend
        // on what the first frames did.
        for (const platform::Placement& p : field::building_placements(scene))
            if (p.kind == "ukko") sx = p.x, sy = p.y;
        EXPECT_FALSE(exit->bbox().contains(sx, sy)) << scene;
        auto reach = walkable_from(w, sx, sy);
        EXPECT_TRUE(reach.count(cell_of(exit->x, exit->y))) << scene;
        if (scene == scenes::rm_shop4) {
            platform::Entity* tree = only(w, "tree_1");
            ASSERT_NE(tree, nullptr);
            EXPECT_EQ(static_cast<node_base*>(tree)->kind_id(), 29);
            Cell t = cell_of(tree->x, tree->y);
            // The tree is worked from beside, so one reachable cell among its four straight
            // neighbours is enough. Diagonal cells do not count.
            bool side =
                reach.count({t.first + 1, t.second}) || reach.count({t.first - 1, t.second}) ||
                reach.count({t.first, t.second + 1}) || reach.count({t.first, t.second - 1});
            EXPECT_TRUE(side) << "the lab's tree can be worked";
        }
    }
}

TEST(DailyMine, FiveAreasTypeEveryNodeAndNoNodeIsBoxedInOrOutOfReach) {
    // The markers are placed as one cell scaled to their area.
    std::map<int, platform::Box> placed;
    double sx = 0, sy = 0;
    for (const platform::Placement& p : field::daily_placements()) {
        if (p.kind.rfind("dailymine_area", 0) == 0) {
            // The prefix is 14 characters long, so what remains is the number: dailymine_area3
            // gives 3. A name with no digits after it would make stoi throw.
            int n = std::stoi(p.kind.substr(14));
            EXPECT_FALSE(placed.count(n)) << p.kind << " placed twice";
            // A marker with an xscale of 10 stands for an area 320 wide.
            placed[n] = {p.x, p.y, p.xscale * 32, p.yscale * 32};
        }
        if (p.kind == "ukko") sx = p.x, sy = p.y;
    }
    ASSERT_EQ(placed.size(), 5u);
    for (const field::DailyArea& a : field::daily_areas()) {
        ASSERT_TRUE(placed.count(a.number)) << a.number;
        const platform::Box& b = placed[a.number];
        EXPECT_EQ(b.x, a.box.x);
        EXPECT_EQ(b.y, a.box.y);
        EXPECT_EQ(b.w, a.box.w);
        EXPECT_EQ(b.h, a.box.h);
    }

    Harness h;
    h.go(scenes::rm_mine_DAILY);
    h.run(3);
    platform::World& w = h.world();
    w.activate_all();
    std::map<int, int> nodes_in;
    auto nodes = w.all_named({"ore_1", "tree_1", "enemy"}, true);
    for (const platform::Placement& p : field::daily_placements())
        if (p.kind == "ore_1" || p.kind == "tree_1" || p.kind == "enemy") {
            EXPECT_NE(w.at_point_named({p.kind}, p.x + 16, p.y + 16), nullptr)
                << "the " << p.kind << " at " << p.x << "," << p.y << " was boxed in";
        }
    // The nodes are left standing, so they block the walk. A node that could be reached only by
    // breaking another first fails below.
    auto reach = walkable_from(w, sx, sy);
    for (platform::Entity* n : nodes) {
        int areas = 0;
        for (const field::DailyArea& a : field::daily_areas())
            if (a.box.contains(n->x + 4, n->y + 4)) {
                ++areas;
                ++nodes_in[a.number];
            }
        // Zero would mean that no area gives the node its type, and two that areas overlap and its
        // type is in doubt.
        EXPECT_EQ(areas, 1) << "node at " << n->x << "," << n->y;
        Cell c = cell_of(n->x, n->y);
        bool side = reach.count({c.first + 1, c.second}) || reach.count({c.first - 1, c.second}) ||
                    reach.count({c.first, c.second + 1}) || reach.count({c.first, c.second - 1});
        EXPECT_TRUE(side) << "node at " << n->x << "," << n->y << " cannot be worked";
    }
    // An area in which no node was counted reads as 0 here and fails.
    for (int n = 1; n <= 5; ++n) EXPECT_GT(nodes_in[n], 0) << "area " << n << " types nothing";
    platform::Entity* stairs = only(w, "stairs_down");
    ASSERT_NE(stairs, nullptr);
    EXPECT_TRUE(reach.count(cell_of(stairs->x, stairs->y)));
    // Starting on the stairs would take the player out of the mine before it was played.
    EXPECT_FALSE(stairs->bbox().contains(sx, sy));
}

}  // namespace
