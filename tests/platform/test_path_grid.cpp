/*
 * Tests a grid of 32-pixel cells, the shortest paths found over it and the follower that walks
 * them. check_path rebuilds the cost of a found path from its points, and reference_cost works out
 * the cheapest cost with a search of its own, so the two can be compared without relying on the
 * grid's search. Cells are marked by hand, from boxes and from entities in a running world. A path
 * answers for the marks present when find is called, so marking has to come first.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <filesystem>
#include <memory>
#include <queue>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/game.h"
#include "platform/path_grid.h"
#include "platform/random.h"
#include "support/harness.h"

using namespace platform;

namespace {

using Cells = std::set<std::pair<int, int>>;

// Only cells inside the grid are asked about, because those outside also read as blocked. The set
// is ordered, so comparisons do not depend on the order of marking.
Cells blocked_cells(const PathGrid& g) {
    Cells out;
    for (int y = 0; y < g.rows(); ++y)
        for (int x = 0; x < g.columns(); ++x)
            if (g.blocked(x, y)) out.insert({x, y});
    return out;
}

// Cell 9 starts at pixel 288, so its centre is 304.
double centre_of(int c) {
    return c * 32 + 16;
}

// A diagonal step is refused when either cell beside it is blocked: going from (0, 0) to (1, 1)
// looks at (1, 0) and (0, 1). A straight step shares a row or column and gives false.
bool cuts_corner(const PathGrid& g, int ax, int ay, int bx, int by) {
    return ax != bx && ay != by && (g.blocked(bx, ay) || g.blocked(ax, by));
}

// Checks the shape of a found path and returns the cost of its cell steps (1 per straight
// step, sqrt 2 per diagonal one).
double check_path(const PathGrid& g, const Path& p, Point from, Point to) {
    EXPECT_GE(p.points.size(), 1u);
    // The expectation above does not end the function, and front and back on an empty vector would
    // be undefined.
    if (p.points.empty()) return 0;
    EXPECT_DOUBLE_EQ(p.points.front().x, from.x);
    EXPECT_DOUBLE_EQ(p.points.front().y, from.y);
    EXPECT_DOUBLE_EQ(p.points.back().x, to.x);
    EXPECT_DOUBLE_EQ(p.points.back().y, to.y);
    double sum = 0;
    for (size_t i = 1; i < p.points.size(); ++i)
        sum += std::hypot(p.points[i].x - p.points[i - 1].x, p.points[i].y - p.points[i - 1].y);
    // This length is in pixels and includes the legs to and from off-centre ends; the returned
    // cost counts only steps between cells.
    EXPECT_NEAR(p.length, sum, 1e-9);

    // Inner points are centres of free cells, each a king's step from the one before.
    double steps = 0;
    // -1 means no centre has been met yet, so the first one sets the starting cell and costs
    // nothing.
    int px = -1, py = -1;
    for (const Point& q : p.points) {
        // Off-centre ends are skipped, while an end lying exactly on a centre counts as its cell.
        // A centre listed twice would add a straight step of 1 and show up as too high a cost.
        bool centre = std::fmod(q.x - 16, 32) == 0 && std::fmod(q.y - 16, 32) == 0;
        if (!centre) continue;
        int cx = int(q.x) / 32, cy = int(q.y) / 32;
        if (px >= 0) {
            EXPECT_LE(std::abs(cx - px), 1);
            EXPECT_LE(std::abs(cy - py), 1);
            EXPECT_FALSE(cuts_corner(g, px, py, cx, cy));
            steps += (cx != px && cy != py) ? std::sqrt(2.0) : 1.0;
        }
        // The start cell may be blocked; no cell after it is.
        if (px >= 0) {
            EXPECT_FALSE(g.blocked(cx, cy));
        }
        px = cx;
        py = cy;
    }
    return steps;
}

// Plain Dijkstra over the same moves: the cheapest cost from one cell to another, or -1.
double reference_cost(const PathGrid& g, int sx, int sy, int tx, int ty, bool diagonal) {
    const int w = g.columns(), h = g.rows();
    // 1e18 stands for a cell not reached yet.
    std::vector<double> dist(size_t(w) * h, 1e18);
    using Item = std::pair<double, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
    // Cells are numbered row by row: on a grid 10 wide, (3, 2) is 23, and i % w and i / w turn it
    // back.
    dist[sy * w + sx] = 0;
    open.push({0, sy * w + sx});
    while (!open.empty()) {
        auto [d, i] = open.top();
        open.pop();
        // A cheaper route pushes a second entry instead of changing the first, so outdated entries
        // are dropped here.
        if (d > dist[i]) continue;
        int x = i % w, y = i / w;
        // Steps cost more than zero and the cheapest entry comes out first, so the goal's cost is
        // final once it is popped.
        if (x == tx && y == ty) return d;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                if ((dx == 0 && dy == 0) || (!diagonal && dx != 0 && dy != 0)) continue;
                int nx = x + dx, ny = y + dy;
                // Cells off the grid read as blocked, so this test also keeps nx and ny in range
                // before they index dist. The start cell is not tested, which lets a walker leave
                // a blocked one.
                if (g.blocked(nx, ny) || cuts_corner(g, x, y, nx, ny)) continue;
                double nd = d + ((dx != 0 && dy != 0) ? std::sqrt(2.0) : 1.0);
                // The small margin stops rounding differences between equally cheap routes from
                // queueing a cell again.
                if (nd < dist[ny * w + nx] - 1e-12) {
                    dist[ny * w + nx] = nd;
                    open.push({nd, ny * w + nx});
                }
            }
    }
    return -1;
}

}  // namespace

TEST(PathGrid, SizeIsTheWholeCellsThatFit) {
    // 360 / 32 is 11.25 and 650 / 32 is about 20.3; the part cells at the right and bottom are
    // dropped.
    PathGrid g(360, 650);
    EXPECT_EQ(g.columns(), 11);
    EXPECT_EQ(g.rows(), 20);
    EXPECT_EQ(g.blocked_count(), 0);
    EXPECT_TRUE(g.blocked(-1, 0));
    EXPECT_TRUE(g.blocked(11, 0));
    EXPECT_TRUE(g.blocked(0, 20));
}

// A box and the cells it must block on a grid of 4 by 3. The name becomes part of the test name,
// so it has to be unique and made of letters, digits and underscores.
struct MarkCase {
    const char* name;
    Box box;
    Cells cells;
};

// GoogleTest finds this through the argument's namespace, so it has to stay in the same one as
// MarkCase; failures then show the name instead of raw bytes.
void PrintTo(const MarkCase& m, std::ostream* os) {
    *os << m.name;
}

class PathGridMark : public ::testing::TestWithParam<MarkCase> {};

TEST_P(PathGridMark, BlocksTheCellsTheBoxOverlaps) {
    PathGrid g(128, 96);  // 4 x 3 cells
    g.mark_box(GetParam().box);
    EXPECT_EQ(blocked_cells(g), GetParam().cells);
    g.clear();
    EXPECT_EQ(g.blocked_count(), 0);
}

// straddles_four spans x 48 to 80 and y 16 to 48, so it takes columns 1 and 2 in rows 0 and 1. An
// edge exactly on 64 does not claim the next cell, but 32.5 reaches into column 1. The huge box
// has to be clipped before its edges become ints, as converting such doubles is undefined.
INSTANTIATE_TEST_SUITE_P(
    Cases, PathGridMark,
    ::testing::Values(MarkCase{"one_cell", {32, 32, 32, 32}, {{1, 1}}},
                      MarkCase{"ends_on_an_edge", {0, 0, 64, 32}, {{0, 0}, {1, 0}}},
                      MarkCase{"a_hair_over", {0, 0, 32.5, 32}, {{0, 0}, {1, 0}}},
                      MarkCase{"inside_one_cell", {40, 40, 4, 4}, {{1, 1}}},
                      MarkCase{
                          "straddles_four", {48, 16, 32, 32}, {{1, 0}, {2, 0}, {1, 1}, {2, 1}}},
                      MarkCase{"clipped_left_top", {-100, -100, 110, 110}, {{0, 0}}},
                      MarkCase{"clipped_right_bottom", {120, 90, 500, 500}, {{3, 2}}},
                      MarkCase{"wholly_outside", {200, 0, 32, 32}, {}},
                      MarkCase{"empty", {32, 32, 0, 32}, {}},
                      MarkCase{"not_finite", {NAN, 0, 32, 32}, {}},
                      MarkCase{"huge",
                               {-1e300, -1e300, 2e300, 2e300},
                               {{0, 0},
                                {1, 0},
                                {2, 0},
                                {3, 0},
                                {0, 1},
                                {1, 1},
                                {2, 1},
                                {3, 1},
                                {0, 2},
                                {1, 2},
                                {2, 2},
                                {3, 2}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PathGrid, PathGoesAroundAWall) {
    PathGrid g(320, 320);
    // Rows 0 to 8 of column 5 are blocked, leaving (5, 9) as the only way across.
    for (int y = 0; y < 9; ++y) g.mark_cell(5, y);  // a wall with a gap at the bottom
    Path p;
    const Point from{16, 16}, to{centre_of(9), 16};
    ASSERT_TRUE(g.find(from.x, from.y, to.x, to.y, p));
    double steps = check_path(g, p, from, to);
    EXPECT_NEAR(steps, reference_cost(g, 0, 0, 9, 0, true), 1e-9);
    // Both ends are cell centres, so the pixel length is exactly the cell cost times 32.
    EXPECT_NEAR(p.length, steps * 32, 1e-9);
    // It has to pass through the gap.
    bool through_gap = false;
    // Centres are whole numbers, so comparing doubles with == is exact here.
    for (const Point& q : p.points) through_gap |= q.x == centre_of(5) && q.y == centre_of(9);
    EXPECT_TRUE(through_gap);

    // Only straight steps when diagonals are off.
    ASSERT_TRUE(g.find(from.x, from.y, to.x, to.y, p, false));
    // Nine rows down, nine columns across and nine rows back up.
    EXPECT_NEAR(check_path(g, p, from, to), 9 + 9 + 9, 1e-9);
}

TEST(PathGrid, NoPathIntoAClosedBoxOrOntoABlockedGoal) {
    PathGrid g(320, 320);
    // Draws a ring from cell 3 to cell 7 around the free cells 4 to 6; its corners are marked
    // twice.
    for (int i = 3; i <= 7; ++i) {
        g.mark_cell(i, 3);
        g.mark_cell(i, 7);
        g.mark_cell(3, i);
        g.mark_cell(7, i);
    }
    Path p;
    // Puts in an old point, to show that a failed find empties the path it is given.
    p.points.push_back({1, 1});
    EXPECT_FALSE(g.find(16, 16, centre_of(5), centre_of(5), p));
    EXPECT_TRUE(p.points.empty());
    EXPECT_EQ(p.length, 0);
    EXPECT_FALSE(g.find(16, 16, centre_of(3), centre_of(3), p));  // the wall itself
    EXPECT_FALSE(g.find(16, 16, 400, 16, p));                     // off the grid
    // -5 / 32 cut towards zero would give column 0, so this start tells rounding down from
    // truncation.
    EXPECT_FALSE(g.find(-5, 16, 48, 16, p));

    // Two diagonal blocks leave no way between them.
    PathGrid d(64, 64);
    d.mark_cell(1, 0);
    d.mark_cell(0, 1);
    EXPECT_FALSE(d.find(16, 16, 48, 48, p));

    // Standing on a blocked cell does not trap the walker.
    EXPECT_TRUE(g.find(centre_of(3), centre_of(3), 16, 16, p));
    // Start and goal are both inside the ring, which parts them from the outside but not from each
    // other.
    EXPECT_TRUE(g.find(centre_of(5), centre_of(5), centre_of(6), centre_of(6), p));
}

// One grid and one Path are reused throughout, so an answer kept from before a mark or a clear
// would show up here.
TEST(PathGrid, PathsFollowEveryChangeToTheGrid) {
    PathGrid g(320, 96);  // 10 x 3
    Path p;
    ASSERT_TRUE(g.find(16, 48, centre_of(9), 48, p));
    for (int y = 0; y < 3; ++y) g.mark_cell(5, y);  // cut the way
    EXPECT_FALSE(g.find(16, 48, centre_of(9), 48, p));
    g.clear();
    ASSERT_TRUE(g.find(16, 48, centre_of(9), 48, p));
    EXPECT_NEAR(p.length, 9 * 32, 1e-9);
    g.mark_box({5 * 32, 0, 32, 96});
    EXPECT_FALSE(g.find(16, 48, centre_of(9), 48, p));
    g.clear();
    g.mark_box({5 * 32, 0, 32, 64});  // a gap in the bottom row
    ASSERT_TRUE(g.find(16, 48, centre_of(9), 48, p));
    // The box covers rows 0 and 1, so the path dips into row 2: seven straight and two diagonal
    // steps, about 314.5 pixels against 288.
    EXPECT_GT(p.length, 9 * 32);
}

TEST(PathGrid, ShortPathsStartAndEndAtTheGivenPoints) {
    PathGrid g(320, 320);
    Path p;
    ASSERT_TRUE(g.find(16, 16, 16, 16, p));
    EXPECT_EQ(p.points.size(), 1u);
    EXPECT_EQ(p.length, 0);

    // Off-centre ends: start point, the centres, then the goal point.
    ASSERT_TRUE(g.find(5, 20, 70, 30, p));
    // x = 70 lies in cell 2, whose centre is 80, so the path goes to 80 and then back to the goal.
    // The five points are the start, the centres 16, 48 and 80, and the goal.
    ASSERT_EQ(p.points.size(), 5u);
    EXPECT_DOUBLE_EQ(p.points[1].x, 16);
    EXPECT_DOUBLE_EQ(p.points[2].x, 48);
    EXPECT_DOUBLE_EQ(p.points[3].x, 80);
    check_path(g, p, {5, 20}, {70, 30});
}

// Random grids against a plain Dijkstra: found exactly when a path exists, and as short.
TEST(PathGrid, FindsAShortestPathWheneverOneExists) {
    // The fixed seed makes a failing round come out the same on the next run.
    Random r(2024);
    int found = 0, missing = 0;
    for (int round = 0; round < 300; ++round) {
        const int w = r.irandom_range(1, 14), h = r.irandom_range(1, 14);
        PathGrid g(w * 32, h * 32);
        // At most half the cells are asked for, and fewer may end up blocked because the same cell
        // can be picked twice.
        const int blocks = r.irandom_range(0, w * h / 2);
        for (int i = 0; i < blocks; ++i)
            g.mark_cell(r.irandom_range(0, w - 1), r.irandom_range(0, h - 1));
        const int sx = r.irandom_range(0, w - 1), sy = r.irandom_range(0, h - 1);
        const int tx = r.irandom_range(0, w - 1), ty = r.irandom_range(0, h - 1);
        const bool diagonal = r.irandom_range(0, 3) != 0;
        // random(32) stays below 32, so the point cannot slip into the next cell.
        const Point from{sx * 32 + r.random(32), sy * 32 + r.random(32)};
        const Point to{centre_of(tx), centre_of(ty)};
        // reference_cost does not test the start cell, so a blocked cell that is both start and
        // goal would cost 0 there, while find refuses a blocked goal.
        double want = g.blocked(tx, ty) ? -1 : reference_cost(g, sx, sy, tx, ty, diagonal);
        Path p;
        bool ok = g.find(from.x, from.y, to.x, to.y, p, diagonal);
        ASSERT_EQ(ok, want >= 0) << "round " << round;
        if (!ok) {
            ++missing;
            continue;
        }
        ++found;
        EXPECT_NEAR(check_path(g, p, from, to), want, 1e-9) << "round " << round;
    }
    // Both outcomes were exercised.
    EXPECT_GT(found, 50);
    EXPECT_GT(missing, 20);
}

TEST(PathGrid, FollowerReachesTheEndInTheExpectedFrames) {
    PathGrid g(640, 640);
    Path p;
    ASSERT_TRUE(g.find(16, 16, centre_of(10), 16, p));  // 320 pixels in a straight line
    ASSERT_DOUBLE_EQ(p.length, 320);
    struct Case {
        double speed;
        int frames;
    };
    // The frame count is the length over the speed, rounded up: 320 / 6 is 53.3, so 54 frames. A
    // speed beyond the length still takes one.
    for (Case c : {Case{4, 80}, Case{5, 64}, Case{6, 54}, Case{320, 1}, Case{1000, 1}}) {
        PathFollower f;
        f.start(p, c.speed);
        EXPECT_EQ(f.position(), 0);
        int frames = 0;
        Point at{};
        // The limit of 1000 turns a follower that does not finish into a failed count instead of a
        // hang.
        while (f.running() && frames < 1000) {
            at = f.advance();
            ++frames;
            if (f.running()) {
                EXPECT_GT(f.position(), 0);
                EXPECT_LT(f.position(), 1);
            }
        }
        EXPECT_EQ(frames, c.frames) << "speed " << c.speed;
        EXPECT_EQ(f.position(), 1);
        EXPECT_DOUBLE_EQ(at.x, centre_of(10));
        EXPECT_DOUBLE_EQ(at.y, 16);
    }

    // Stopped mid-way it stays put; started again it walks the new path from its start.
    PathFollower f;
    f.start(p, 8);
    for (int i = 0; i < 10; ++i) f.advance();
    // Ten frames at 8 pixels make 80 of 320.
    EXPECT_NEAR(f.position(), 0.25, 1e-12);
    f.stop();
    EXPECT_FALSE(f.running());
    EXPECT_NEAR(f.position(), 0.25, 1e-12);
    f.start(p, 8);
    EXPECT_EQ(f.position(), 0);
    // The first advance already moves: 16 + 8 is 24.
    EXPECT_DOUBLE_EQ(f.advance().x, 24);
}

namespace {

struct block_a : Entity {};
struct block_b : Entity {};
struct not_an_obstacle : Entity {};

}  // namespace

TEST(PathGrid, MarksEveryActiveEntityOfTheGivenKinds) {
    GameConfig cfg;
    cfg.services.data_dir = testing_support::make_temp_dir("path-grid");
    auto game = std::make_unique<Game>(cfg);
    SpriteDef box;
    box.name = "spr_cell";
    box.width = 32;
    box.height = 32;
    SpriteId cell = game->sprites().add(box);
    SceneDef s;
    s.index = 1;
    s.name = "rm_test";
    s.width = 320;
    s.height = 320;
    game->world().add_scene(s);
    game->world().start_scene(1);

    // The sprite is 32 by 32, so a horizontal scale of 2 gives a box two cells wide.
    auto place = [&](auto* e, double sx) {
        e->sprite_index = cell;
        e->image_xscale = sx;
        return e;
    };
    World& w = game->world();
    place(w.create<block_a>(32, 32), 1);
    place(w.create<block_a>(64, 128), 2);   // two cells wide
    place(w.create<block_b>(288, 288), 3);  // runs off the grid
    place(w.create<not_an_obstacle>(160, 160), 1);
    auto* gone = place(w.create<block_b>(0, 0), 1);
    auto* asleep = place(w.create<block_a>(0, 288), 1);
    gone->destroy();
    // Only the entity at (0, 288) lies in this region, so the others stay active.
    w.deactivate_region({0, 288, 32, 32}, true);
    ASSERT_FALSE(asleep->active());

    PathGrid g(s.width, s.height);
    g.mark_kinds<block_a, block_b>(w);
    // The block at 288 with scale 3 would reach column 11 but is cut at 9. The destroyed and the
    // sleeping entity add nothing.
    EXPECT_EQ(blocked_cells(g), (Cells{{1, 1}, {2, 4}, {3, 4}, {9, 9}}));

    g.clear();
    // Naming an entity directly marks it even while it is inactive, unlike mark_kinds.
    g.mark_entity(*asleep);
    EXPECT_EQ(blocked_cells(g), (Cells{{0, 9}}));
    // The game is destroyed first, so its services are gone before their folder is removed.
    game.reset();
    std::filesystem::remove_all(cfg.services.data_dir);
}
