/*
 * Tests the short-lived puffs of dust and smoke: what they roll at creation, how they drift,
 * shrink and vanish, and how many may live at once. A table of kinds gives the allowed ranges, and
 * the first two tests walk through it. Puffs are made singly by kind name or in bursts through
 * field::puffs, and the harness then steps whole frames, so expected counts follow from a lifetime
 * plus the frames of shrinking. A puff can be gone after a step, which is why its id is kept for
 * looking it up again.
 */
#include "field/particles.h"

#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/game.h"
#include "support/harness.h"

namespace {

using testing_support::Harness;

// Direction and lifetime include both ends of their range, while speed stops short of speed_hi:
// dust may roll a lifetime of 15 but not a speed of 1.
struct KindCase {
    const char* kind;
    const char* sprite;
    double dir_lo, dir_hi;
    double speed_lo, speed_hi;
    int life_lo, life_hi;
};

const std::vector<KindCase> kKinds = {
    {"dust", "spr_dust", 0, 360, 0.3, 1, 8, 15},
    {"smoke", "spr_dust", 90, 90, 0.3, 1, 8, 15},
    {"smoke2", "spr_smoke2", 90, 90, 0.3, 1, 8, 15},
    {"dust_exp", "spr_dust", 0, 360, 1, 4, 10, 15},
    {"dust_2", "spr_dust_2", 0, 360, 0.3, 1, 16, 25},
    {"dust_4", "spr_dust_4", 0, 360, 0.3, 1, 16, 25},
    {"dust_3", "spr_dust_3", 0, 360, 0.3, 1, 16, 25},
    {"smoke_mod1", "spr_smoke_mod1", 90, 90, 0.3, 1, 8, 15},
    {"smoke_mod2", "spr_smoke_mod2", 90, 90, 0.3, 1, 8, 15},
    {"smoke_mod3", "spr_smoke_mod3", 90, 90, 0.3, 1, 8, 15},
};

// The cast is unchecked, so kind must name an entity that is a field::Puff. A null from create
// comes through as null.
field::Puff* make_puff(platform::World& w, const std::string& kind, double x, double y) {
    return static_cast<field::Puff*>(w.create(kind, x, y));
}

TEST(Particles, StartWithTheirOwnRollsAndScatter) {
    Harness h({.boot = false});
    platform::World& w = h.world();
    for (const KindCase& k : kKinds) {
        std::set<int> images;
        // No frame runs between creation and the checks, so they see the values as first rolled,
        // before any drift or shrinking.
        for (int i = 0; i < 200; ++i) {
            field::Puff* p = make_puff(w, k.kind, 100, 200);
            ASSERT_NE(p, nullptr) << k.kind;
            EXPECT_EQ(h.game().sprites().get(p->sprite_index)->name, k.sprite) << k.kind;
            EXPECT_EQ(p->image_speed, 0) << "one image, not animated";
            images.insert(int(p->image_index));
            EXPECT_GE(p->direction, k.dir_lo);
            EXPECT_LE(p->direction, k.dir_hi);
            EXPECT_EQ(p->direction, std::floor(p->direction)) << "whole degrees";
            EXPECT_GE(p->speed, k.speed_lo) << k.kind;
            EXPECT_LT(p->speed, k.speed_hi) << k.kind;
            EXPECT_GE(p->lifetime, k.life_lo) << k.kind;
            EXPECT_LE(p->lifetime, k.life_hi) << k.kind;
            EXPECT_EQ(p->image_xscale, 4);
            EXPECT_EQ(p->image_yscale, 4);
            // The scatter is 8 px either way around a centre 10 px below the given point, so for y
            // = 200 a puff starts between 202 and 218.
            EXPECT_GE(p->x - 100, -8);
            EXPECT_LE(p->x - 100, 8);
            EXPECT_GE(p->y - 200, 2) << "starts below the point";
            EXPECT_LE(p->y - 200, 18);
            p->destroy();
        }
        EXPECT_GT(images.size(), 1u) << k.kind << " picks among its images";
        h.run(1);
    }
}

// A shrink of 0.5 from scale 4 takes 8 frames: the puff lives its lifetime plus 7 frames,
// standing still once it starts to shrink.
TEST(Particles, HalfStepKindsShrinkAwayOnTime) {
    for (const KindCase& k : kKinds) {
        if (std::string(k.kind) == "dust_exp") continue;
        Harness h({.boot = false});
        field::Puff* p = make_puff(h.world(), k.kind, 100, 100);
        const int life = p->lifetime;
        const platform::EntityId id = p->id();
        // For the kinds that head at 90 degrees the cosine comes out as a tiny number, not exactly
        // 0, so the drift is compared with a tolerance.
        const double dx = std::cos(p->direction * std::numbers::pi / 180) * p->speed;
        const double x0 = p->x;
        h.run(1);
        EXPECT_NEAR(p->x, x0 + dx, 1e-9) << k.kind << " drifts";
        // One frame has already run, so this ends on frame life - 1, the last at full size. With a
        // lifetime of 10 the scale is 4 after frame 9, 3.5 after frame 10 and 0.5 after frame 16,
        // and the puff is gone after frame 17.
        h.run(life - 2);
        EXPECT_EQ(p->image_xscale, 4) << k.kind << " full size until its lifetime";
        h.run(1);
        EXPECT_EQ(p->image_xscale, 3.5) << k.kind;
        EXPECT_EQ(p->image_yscale, 3.5) << k.kind;
        EXPECT_EQ(p->speed, 0) << k.kind;
        const double x_at_rest = p->x;
        h.run(6);
        // The lookup by id comes first because p may only be read while the puff still exists.
        ASSERT_TRUE(h.world().find(id) && h.world().find(id)->alive()) << k.kind;
        EXPECT_EQ(p->image_xscale, 0.5);
        EXPECT_EQ(p->x, x_at_rest);
        h.run(1);
        EXPECT_EQ(h.world().find(id), nullptr) << k.kind << " gone at lifetime + 7";
    }
}

TEST(Particles, ExplosionDustFlattensOrNarrowsAndEndsByItsWidth) {
    Harness h({.boot = false});
    bool uneven = false;
    for (int n = 0; n < 20; ++n) {
        field::Puff* p = make_puff(h.world(), "dust_exp", 50, 50);
        const platform::EntityId id = p->id();
        const int life = p->lifetime;
        // The last of these frames already makes the first shrink, so the loop starts with a width
        // below 4.
        h.run(life);
        int frames = 0;
        double last_x = 4;
        while (h.world().find(id)) {
            EXPECT_GE(p->image_yscale, 0) << "never turned upside down";
            EXPECT_LT(p->image_xscale, last_x);
            EXPECT_GE(last_x - p->image_xscale, 0.2 - 1e-9);
            EXPECT_LE(last_x - p->image_xscale, 0.5);
            // One frame of one puff with unequal scales is enough, so the flag gathers over all
            // the puffs.
            uneven |= p->image_xscale != p->image_yscale;
            last_x = p->image_xscale;
            h.run(1);
            ++frames;
        }
        // The first shrink is not counted. At 0.5 a frame, 4 takes eight steps to reach 0, seven
        // of them counted; at 0.2 it takes twenty, nineteen counted, and rounding may add one
        // more.
        EXPECT_GE(frames, 7) << "at most 0.5 a frame from 4";
        EXPECT_LE(frames, 20) << "at least 0.2 a frame from 4";
    }
    EXPECT_TRUE(uneven);
}

TEST(Particles, DustStopsAtFortyNineAlive) {
    Harness h({.boot = false});
    platform::World& w = h.world();
    field::puffs<dust>(w, 49, 10, 10, -3);
    EXPECT_EQ(w.count<dust>(), 49);
    field::puffs<dust>(w, 15, 10, 10, -3);
    EXPECT_EQ(w.count<dust>(), 49) << "a burst adds none while 49 live";
    w.each<dust>([](dust& d) { EXPECT_EQ(d.depth, -3); });
    // Dust rolls a lifetime of at most 15 and is gone 7 frames after it, so 22 frames outlast the
    // whole burst.
    h.run(22);
    EXPECT_EQ(w.count<dust>(), 0);
    field::puffs<dust>(w, 15, 10, 10, 0);
    EXPECT_EQ(w.count<dust>(), 15) << "new ones live again";
}

TEST(Particles, SparkleCrowdsAreCutBackToFortyNineEachKindApart) {
    Harness h({.boot = false});
    platform::World& w = h.world();
    field::puffs<dust_4>(w, 50, 0, 0, 0);
    field::puffs<dust_2>(w, 30, 0, 0, 0);
    EXPECT_EQ(w.count<dust_4>(), 50) << "the cap is tested in the update";
    h.run(1);
    EXPECT_EQ(w.count<dust_4>(), 49);
    EXPECT_EQ(w.count<dust_2>(), 30) << "counted apart from dust_4";
    // 30 alive and 45 new make 75, and a single update must bring them down to 49, not one puff
    // per frame.
    field::puffs<dust_2>(w, 45, 0, 0, 0);
    h.run(1);
    EXPECT_EQ(w.count<dust_2>(), 49);
    EXPECT_EQ(w.count<dust_4>(), 49);
    field::puffs<smoke>(w, 80, 0, 0, 0);
    field::puffs<dust_exp>(w, 80, 0, 0, 0);
    h.run(1);
    EXPECT_EQ(w.count<smoke>(), 80) << "no cap";
    EXPECT_EQ(w.count<dust_exp>(), 80) << "no cap";
    // dust_exp can last longest here, with a lifetime up to 15 and up to 20 more frames of
    // shrinking. Counts cannot be negative, so a sum of 0 means each one is 0.
    h.run(35);
    EXPECT_EQ(w.count<smoke>() + w.count<dust_exp>() + w.count<dust_2>() + w.count<dust_4>(), 0);
}

}  // namespace
