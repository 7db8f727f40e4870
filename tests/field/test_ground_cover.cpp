// Ground cover that gives way looks again only when the ground under it changes: in real
// play it must go on exactly the frames the plain every-frame test would remove it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <span>
#include <string_view>
#include <vector>

#include "field/geometry.h"
#include "field/nodes.h"
#include "field/scenery.h"
#include "platform/game.h"
#include "player/ukko.h"
#include "state/game_state.h"
#include "state/scene_ids.h"
#include "support/harness.h"

namespace {

using testing_support::Harness;

// The rule in its plain form, asked every frame: a node, wall or the stairs whose shape holds
// the corner of the cell, or a house, building or (for flowers) road marker over the point.
bool covered_now(const platform::Entity& e, bool roads) {
    const platform::World& w = e.world();
    const double px = e.x + 4, py = e.y + 4;
    const double cx = std::floor(px / field::kCell) * field::kCell;
    const double cy = std::floor(py / field::kCell) * field::kCell;
    if (w.at_point_named({"ore_1", "tree_1", "enemy", "wall", "stairs_down"}, cx, cy)) return true;
    if (w.at_point_any<house, building>(px, py)) return true;
    return roads && w.at_point_named({"road_icon_marker"}, px, py);
}

template <class Cover>
struct every_frame : Cover {
    void step() override {
        if (this->first_update_) {
            this->first_update_ = false;
            this->depth = field::row_depth(this->y) + 1;
        }
        if (this->every_frame_ && covered_now(*this, this->roads_)) this->destroy();
    }
};

constexpr std::string_view kCovers[] = {"flower_research", "flower_cave", "hay"};

// Every cover alive, by id, and where the player stands: the two games must keep step.
struct Snapshot {
    std::vector<platform::EntityId> covers;
    double player_x = 0, player_y = 0;
    bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot(Harness& h) {
    Snapshot s;
    for (platform::Entity* e : h.world().all_named(std::span(kCovers), true))
        s.covers.push_back(e->id());
    if (auto* u = h.first<ukko>()) {
        s.player_x = u->x;
        s.player_y = u->y;
    }
    return s;
}

// What the player does on a frame, the same in both games.
using Play = void (*)(Harness& h, int frame);

void break_nodes(Harness& h, int frame) {
    auto& w = h.world();
    auto* u = h.first<ukko>();
    node_base* n = u ? static_cast<node_base*>(w.nearest<ore_1>(u->x, u->y)) : nullptr;
    if (!n && u) n = w.nearest<tree_1>(u->x, u->y);
    if (frame % 60 == 1 && n)
        h.tap(n->x + 10 - w.camera().x, n->y + 10 - w.camera().y);
    else
        h.run(1);
}

void take_stairs(Harness& h, int frame) {
    if (frame % 90 == 1) {
        auto* stairs = h.world().first_named("stairs_down");
        auto* u = h.first<ukko>();
        if (stairs && u) {
            u->x = stairs->x + 16;
            u->y = stairs->y + 16;
            u->path.stop();
        }
    }
    break_nodes(h, frame);
}

void walk_about(Harness& h, int frame) {
    static const double kSpots[][2] = {{40, 120}, {320, 500}, {330, 130}, {30, 520}};
    if (frame % 45 == 1) {
        const auto& spot = kSpots[(frame / 45) % 4];
        h.tap(spot[0], spot[1]);
    } else {
        h.run(1);
    }
}

// Plays both games, the one with the every-frame rule beside the real one, and counts the
// covers that went while their scene stood, after their first frame.
int play_side_by_side(int scene, Play play, int frames) {
    Harness fast, plain;
    auto& k = plain.world().kinds();
    k.add<every_frame<flower_research>>("flower_research");
    k.add<every_frame<flower_cave>>("flower_cave");
    k.add<every_frame<hay>>("hay");
    for (Harness* h : {&fast, &plain}) {
        h->run(1);
        h->g().tutorial_level = 11;
        h->g().universal_damage_level = 1000;  // a strong player breaks a node in a few hits
        h->go(scene);
    }
    int later = 0;
    std::map<platform::EntityId, int> first_seen;
    for (int f = 1; f <= frames; ++f) {
        const Snapshot before = snapshot(plain);
        const auto starts = plain.world().scene_starts();
        play(fast, f);
        play(plain, f);
        const Snapshot a = snapshot(fast), b = snapshot(plain);
        EXPECT_TRUE(a == b) << "the covers or the player differ after frame " << f;
        if (a != b) break;
        for (platform::EntityId id : b.covers) first_seen.emplace(id, f);
        if (plain.world().scene_starts() != starts) continue;
        for (platform::EntityId id : before.covers)
            if (!std::binary_search(b.covers.begin(), b.covers.end(), id) && first_seen[id] < f - 1)
                ++later;
    }
    return later;
}

TEST(GroundCover, GoesOnTheFramesTheEveryFrameTestWouldRemoveIt) {
    struct Case {
        const char* what;
        int scene;
        Play play;
        int frames;
    };
    int later = 0;
    for (Case c : {Case{"a mine, breaking nodes", scenes::rm_mine1, break_nodes, 900},
                   Case{"the lab, taking the stairs", scenes::mine(9), take_stairs, 2000},
                   Case{"the hub, walking about", scenes::rm_main, walk_about, 900}}) {
        SCOPED_TRACE(c.what);
        later += play_side_by_side(c.scene, c.play, c.frames);
    }
    // The lab keeps its flowers from one stand-in floor to the next; nodes left asleep by the
    // clearing wake under them.
    EXPECT_GT(later, 0) << "nothing came to cover a flower after its first frame: play longer";
}

void stairs_to(platform::World& w, double x, double y) {
    platform::Entity* s = w.first_named("stairs_down");
    s->x = x;
    s->y = y;
}

// Each way something comes to stand on a flower that has long stood there: it goes in the
// next frame's step, and not before, while what came sleeps.
TEST(GroundCover, LooksAgainWhenSomethingIsMadeWakesOrMovesOntoIt) {
    using Change = void (*)(platform::World & w, double x, double y);
    struct Case {
        const char* what;
        Change arrive;
        Change wake = nullptr;  // none: it is awake on arrival
    };
    const Case cases[] = {
        {"a wall made", [](platform::World& w, double x, double y) { w.create("wall", x, y); }},
        {"a node woken",
         [](platform::World& w, double x, double y) {
             w.create("ore_1", x, y);
             w.deactivate_kind<ore_1>();
         },
         [](platform::World& w, double, double) { w.activate_kind<ore_1>(); }},
        {"the stairs moved, telling the world",
         [](platform::World& w, double x, double y) {
             stairs_to(w, x, y);
             w.note_moved();
         }},
        {"the stairs moved between frames", stairs_to},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        h.run(1);
        h.go(scenes::mine(9));
        h.run(3);
        // The farthest from the player, so that its waking of what is near leaves this alone.
        auto* u = h.first<ukko>();
        ASSERT_NE(u, nullptr);
        platform::Entity* flower = nullptr;
        for (platform::Entity* e : h.world().all_named({"flower_research"}))
            if (!flower || std::hypot(e->x - u->x, e->y - u->y) >
                               std::hypot(flower->x - u->x, flower->y - u->y))
                flower = e;
        ASSERT_NE(flower, nullptr);
        const platform::EntityId id = flower->id();
        const double x = flower->x, y = flower->y;
        c.arrive(h.world(), x, y);
        if (c.wake) {
            h.run(20);
            EXPECT_NE(h.world().find(id), nullptr) << "a sleeping node covers nothing";
            c.wake(h.world(), x, y);
        }
        h.run(1);
        EXPECT_EQ(h.world().find(id), nullptr);
    }
}

}  // namespace
