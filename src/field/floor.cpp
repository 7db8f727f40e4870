/*
 * Builds the changing part of a scene. FloorBuilder rolls the strange flags, clears an earlier
 * visit's leftovers and scatters flowers; in mines and forests it then moves the stairs and tries
 * random cells for nodes and walls. The path grid and the exit arrows come last, once everything
 * stands in its place. Placement goes through an Occupancy set that must match the entities of the
 * moment, so it is taken after the clearing and taken anew once the stairs have moved.
 */
#include "field/floor.h"

#include <cmath>
#include <string>
#include <utility>

#include "field/cell_index.h"
#include "field/geometry.h"
#include "field/path_obstacles.h"
#include "platform/game.h"
#include "state/game_state.h"
#include "state/item_ids.h"
#include "state/scene_ids.h"

namespace field {

namespace {

bool mine_or_forest(int scene) {
    return scenes::mine_number(scene) || scenes::forest_number(scene);
}

// Which cell corners something already covers, kept up to date while the floor is built so
// that each try's free-cell test is a lookup.
class Occupancy {
  public:
    // A snapshot: moves and removals made after this are not noticed, so they call for a fresh
    // one.
    explicit Occupancy(const platform::World& w) {
        for (platform::Entity* e : w.all())
            if (e->active()) add(*e);
    }
    bool free(double x, double y) const { return !taken_.count(cell_key(x, y)); }
    void add(const platform::Entity& e) {
        if (e.alive()) add_covered_cells(taken_, e);
    }

  private:
    std::unordered_set<int64_t> taken_;
};

class FloorBuilder {
  public:
    FloorBuilder(platform::World& w)
        : w_(w),
          g_(w.game().state()),
          rnd_(w.game().services().random()),
          scene_(w.scene_index()) {}

    void run() {
        strange_rolls();
        clearing();
        Occupancy occ(w_);
        // Points at locals of this method, so place may run only between here and the reset to
        // null below.
        occ_ = &occ;
        decorations();
        if (mine_or_forest(scene_)) {
            move_stairs();
            Occupancy after_move(w_);  // the stairs' old cell is free now
            occ_ = &after_move;
            node_tries();
        }
        occ_ = nullptr;
        rebuild_path_grid(w_, Obstacles::all);
        arrows();
    }

  private:
    int d100() { return rnd_.irandom_range(1, 100); }
    // A whole number from lo to hi, rounded down to a cell corner; never an inverted range.
    double coord(int lo, int hi) {
        if (hi < lo) hi = lo;
        // A draw of 100 gives floor(3.125) * 32 = 96. From 0 to 1760 the last column comes up on a
        // single draw, 1760 itself, the other columns on 32 draws each.
        return std::floor(rnd_.irandom_range(lo, hi) / double(kCell)) * kCell;
    }

    // The pets' roll happens only if the atlas left its flag at 0, so one floor never has both.
    // Setting both to 0 first also clears them in scenes that are not eligible.
    void strange_rolls() {
        g_.strange_area = 0;
        g_.strange_area_2 = 0;
        bool eligible = scenes::mine_number(scene_) ||
                        (scenes::forest_number(scene_) && scenes::forest_number(scene_) <= 5);
        if (g_.shop2_item_level_[item::shop2::atlas_of_the_explorer] >= 1 && eligible &&
            d100() <= 20)
            g_.strange_area = 1;
        double t = g_.pet_effect_total_[pets::stranger_places] +
                   g_.pet_effect_total_[pets::stranger_places_2];
        if (t > 0 && g_.strange_area == 0 && eligible && d100() <= t) g_.strange_area_2 = 1;
    }

    // Runs before the first Occupancy, so what is destroyed here does not block the new floor. The
    // hub loses just its flowers and keeps its laid-out nodes and walls.
    void clearing() {
        if (mine_or_forest(scene_)) {
            for (platform::Entity* e : w_.all_named(
                     {"ore_1", "tree_1", "enemy", "arrow_marker", "wall", "flower", "flower_cave",
                      "house", "house_retire", "house_townhall", "house_shop", "house_shop2",
                      "house_shop3", "house_shop4", "house_shop5"}))
                e->destroy();
        } else if (scene_ == scenes::rm_main) {
            for (platform::Entity* e : w_.all_named({"flower", "flower_cave"})) e->destroy();
        }
    }

    // Places one entity of a kind on a free cell; true when it stands there afterwards.
    bool place(const char* kind, double x, double y) {
        if (!occ_->free(x, y)) return false;
        platform::Entity* e = w_.create(kind, x, y);
        if (!e) return false;
        // Recorded at once, so that the next try keeps off its cells; an entity that did not
        // survive its creation is not recorded.
        occ_->add(*e);
        return e->alive();
    }

    // The number of tries is not the number placed: a try on a taken cell is lost, not repeated.
    void decorate(int tries, const char* kind, int x_lo, int x_hi, int y_lo, int y_hi) {
        for (int i = 0; i < tries; ++i) {
            double x = coord(x_lo, x_hi);
            double y = coord(y_lo, y_hi);
            place(kind, x, y);
        }
    }

    void decorations() {
        int m = scenes::mine_number(scene_);
        if (scene_ == scenes::rm_main) {
            decorate(250, "flower", 0, 2305, 0, 1888);
            // 2337 rounds down to 2336, the first column east of the wall in column 72.
            decorate(30, "flower_research", 2337, w_.width() - 32, 0, 1888);
        } else if (scenes::forest_number(scene_)) {
            decorate(200, "flower", 0, 1760, 0, 1888);
        } else if (m >= 1 && m <= 8) {
            decorate(200, "flower_cave", 0, 1760, 0, 1888);
        } else if (m == 9) {
            decorate(200, "flower_research", 0, 1760, 0, 1888);
        } else if (m >= 10) {
            decorate(200, "flower", 0, 1760, 0, 1888);
        }
    }

    void move_stairs() {
        auto stairs = w_.all_named({"stairs_down"});
        if (stairs.empty()) return;
        platform::Entity* s = stairs.front();
        if (scenes::mine_number(scene_)) {
            // Columns 3 to 52; forests use the first or last column instead, which arrows relies
            // on to pick a side.
            s->x = coord(96, 1664);
        } else {
            s->x = rnd_.irandom_range(0, 1) ? 1760 : 0;
        }
        s->y = coord(320, 1600);
        w_.note_moved();
        stairs_x_ = s->x;
        stairs_y_ = s->y;
        has_stairs_ = true;
    }

    enum class Content { ore, tree, enemy, ore_cluster, tree_cluster };

    // Enemies take 81 to 100, a fifth of the rolls. Below that the scene decides: 55 gives a tree
    // in mine 7, ore in mine 3 and a tree cluster in forest 2.
    Content content(int d) const {
        int m = scenes::mine_number(scene_), f = scenes::forest_number(scene_);
        if (d >= 81) return Content::enemy;
        if (m == 2) return Content::ore_cluster;
        if (f == 2) return Content::tree_cluster;
        if (f) return Content::tree;
        if (m >= 6) return d <= 40 ? Content::ore : Content::tree;
        return Content::ore;
    }

    // Each cell is tested on its own, so a blocked arm does not cancel the others.
    void cluster(const char* kind, double x, double y) {
        place(kind, x + kCell, y);
        place(kind, x - kCell, y);
        place(kind, x, y + kCell);
        place(kind, x, y - kCell);
        place(kind, x, y);
    }

    // d is the same roll that chose the node, so shapes come with ore. A roll of 5 or less lays
    // the square and then the plus, 6 to 10 the plus alone; place skips the cells already taken.
    void wall_shapes(int d, double x, double y) {
        if (d <= 5)
            for (auto [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}})
                place("wall", x + dx * kCell, y + dy * kCell);
        if (d <= 10)
            for (auto [dx, dy] : {std::pair{0, 0}, {0, 1}, {0, -1}, {1, 0}, {-1, 0}})
                place("wall", x + dx * kCell, y + dy * kCell);
    }

    void node_tries() {
        int m = scenes::mine_number(scene_), f = scenes::forest_number(scene_);
        bool clusters = m == 2 || f == 2;
        int tries = clusters ? 150 : 350;
        // Clusters reach one cell to each side, so their centres stay one cell in: 32 - 32 = 0 and
        // 1728 + 32 = 1760 are still on the field.
        int lo = clusters ? 32 : 0, x_hi = clusters ? 1728 : 1760, y_hi = clusters ? 1856 : 1888;
        for (int i = 0; i < tries; ++i) {
            double x = coord(lo, x_hi);
            double y = coord(lo, y_hi);
            // Drawn before the distance tests, so a rejected try uses up the same three random
            // numbers.
            int d = d100();
            // Measures the try's own cell; cluster arms and walls can come closer than 64.
            if (platform::point_distance(x, y, g_.ukkox, g_.ukkoy) <= 64) continue;
            if (has_stairs_ && platform::point_distance(x, y, stairs_x_, stairs_y_) <= 64) continue;
            switch (content(d)) {
                case Content::ore:
                    place("ore_1", x, y);
                    break;
                case Content::tree:
                    place("tree_1", x, y);
                    break;
                case Content::enemy:
                    place("enemy", x, y);
                    break;
                case Content::ore_cluster:
                    cluster("ore_1", x, y);
                    break;
                case Content::tree_cluster:
                    cluster("tree_1", x, y);
                    break;
            }
            if (m >= 1 && m <= 8) wall_shapes(d, x, y);
        }
    }

    void arrow_on(platform::Entity& marked, const char* arrow) {
        // A lower depth is drawn later, so one less puts the arrow in front of what it marks.
        if (platform::Entity* a = w_.create(arrow, marked.x, marked.y)) a->depth = marked.depth - 1;
    }

    void arrows() {
        bool buildings = scene_ >= scenes::rm_shop1 && scene_ <= scenes::rm_townhall;
        auto stairs = w_.all_named({"stairs_down"});
        bool field = mine_or_forest(scene_) && !stairs.empty();
        // Past this line, a scene that is neither the hub nor a building has stairs, so
        // stairs.front() below is valid.
        if (scene_ != scenes::rm_main && !buildings && !field) return;
        for (platform::Entity* a : w_.all_named({"entrance_arrow_top", "entrance_arrow_down",
                                                 "entrance_arrow_left", "entrance_arrow_right"}))
            a->destroy();
        if (scene_ == scenes::rm_main) {
            std::vector<std::string> up = {"entrance_DAILY",   "entrance_shop",  "entrance_shop2",
                                           "entrance_shop3",   "entrance_shop4", "entrance_retire",
                                           "entrance_townhall"};
            for (int n = 1; n <= 9; ++n) up.push_back("entrance_mine_" + std::to_string(n));
            std::vector<std::string> down;
            for (int n = 11; n <= 14; ++n) down.push_back("entrance_mine_" + std::to_string(n));
            for (int n = 1; n <= 5; ++n) down.push_back("entrance_forest_" + std::to_string(n));
            for (const auto& k : up)
                for (platform::Entity* e : w_.all_named({k})) arrow_on(*e, "entrance_arrow_top");
            for (platform::Entity* e : w_.all_named({"entrance_mine_10"}))
                arrow_on(*e, "entrance_arrow_right");
            for (const auto& k : down)
                for (platform::Entity* e : w_.all_named({k})) arrow_on(*e, "entrance_arrow_down");
        } else if (buildings) {
            for (platform::Entity* e : w_.all_named({"entrance_exit_shops"}))
                arrow_on(*e, "entrance_arrow_down");
        } else if (scenes::mine_number(scene_)) {
            arrow_on(*stairs.front(), "entrance_arrow_top");
        } else {
            // After move_stairs forest stairs stand at x 0 or 1760, so one of the side tests
            // matches.
            platform::Entity& s = *stairs.front();
            if (s.x < 100) arrow_on(s, "entrance_arrow_left");
            if (s.x > 1692) arrow_on(s, "entrance_arrow_right");
            if (s.y < 100) arrow_on(s, "entrance_arrow_top");
            if (s.y > 1820) arrow_on(s, "entrance_arrow_down");
        }
    }

    platform::World& w_;
    GameState& g_;
    platform::Random& rnd_;
    int scene_;
    Occupancy* occ_ = nullptr;
    bool has_stairs_ = false;
    double stairs_x_ = 0, stairs_y_ = 0;
};

}  // namespace

void create_floor(platform::World& world, FloorRun run) {
    GameState& g = world.game().state();
    // A floor thrown away behind the curtain must not use up the barrel clock.
    double barrel_clock = g.amber_barrel_timer_cur;
    FloorBuilder(world).run();
    // The strange flags are not put back: they keep what the throwaway run rolled.
    if (run == FloorRun::throwaway) g.amber_barrel_timer_cur = barrel_clock;
}

}  // namespace field
