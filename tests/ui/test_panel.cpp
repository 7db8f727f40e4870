// The panel base: park, slide, snap, the pin to the view, controls that ride on the panel, and
// the pop-in of a page of icons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/game.h"
#include "scene/scene_test_util.h"
#include "state/game_state.h"
#include "ui/panel.h"

namespace {

using scene_test::Hub;

// On the trading panel's numbers: parked 361 right of the view, in from the right at 80 a
// frame, a new one at scene x 1000.
struct test_right_panel : PanelBase {
    void create() override {
        setup_panel("spr_pixel_block", -13, {.parked = 361, .step = -80, .start_x = 1000});
    }
    bool open() const override { return g().trade_menu_open == 1; }
};

// On the shops' numbers: parked 1000 left of the view, in from the left at 60, a new one at
// scene x -400.
struct test_left_panel : PanelBase {
    void create() override {
        setup_panel("spr_pixel_block", -25, {.parked = -1000, .step = 60, .start_x = -400});
    }
    bool open() const override { return g().craft_menu_open_shop1 == 1; }
};

// A control of the right panel, drawn after it, that pulses on a tap and shows while it is open.
struct test_rider : PanelControl {
    void create() override { setup("spr_pixel_block", -14, 0); }
    void draw(platform::Canvas& c) override {
        if (!ride_on<test_right_panel>()) return;
        pulse();
        if (g().trade_menu_open == 1) draw_self(c);
    }
};

constexpr double kPlacedX = 50, kPlacedY = 200;  // on the screen
constexpr double kRiderDx = 30, kRiderDy = 40;   // from the panel

// A scene larger than the view that places the two panels and the control at their places
// on a view at the scene's origin.
struct Panels : Hub {
    static constexpr int kScene = 90;
    PanelBase* right = nullptr;
    PanelBase* left = nullptr;
    hud_pinned* rider = nullptr;

    Panels() {
        auto& k = h.world().kinds();
        k.add<test_right_panel>("test_right_panel");
        k.add<test_left_panel>("test_left_panel");
        k.add<test_rider>("test_rider");
        h.enter(kScene, 1600, 1600,
                {{"test_right_panel", kPlacedX, kPlacedY},
                 {"test_left_panel", kPlacedX, kPlacedY},
                 {"test_rider", kPlacedX + kRiderDx, kPlacedY + kRiderDy}});
        right = h.world().first<test_right_panel>();
        left = h.world().first<test_left_panel>();
        rider = h.world().first<test_rider>();
    }
    double screen_x(const platform::Entity* e) { return e->x - h.world().camera().x; }
    double screen_y(const platform::Entity* e) { return e->y - h.world().camera().y; }
    void open(double open) { g().trade_menu_open = g().craft_menu_open_shop1 = open; }
};

struct SlideCase {
    std::string name;
    bool right;
    std::vector<std::pair<int, double>> x_at_frame;
};

class PanelSlides : public testing::TestWithParam<SlideCase> {};

TEST_P(PanelSlides, FromWhereANewPanelStartsOntoItsPlace) {
    Panels p;
    p.open(1);
    const PanelBase* panel = GetParam().right ? p.right : p.left;
    int frame = 0;
    for (auto [at, x] : GetParam().x_at_frame) {
        p.h.run(at - frame);
        frame = at;
        EXPECT_EQ(panel->x, x) << "frame " << at;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PanelSlides,
    testing::Values(
        // 1000 - 80 a frame, past its place in the 12th frame.
        SlideCase{"FromTheRight", true, {{1, 920}, {11, 120}, {12, 50}, {40, 50}}},
        // -400 + 60 a frame, past its place in the 8th frame.
        SlideCase{"FromTheLeft", false, {{1, -340}, {7, 20}, {8, 50}, {40, 50}}}),
    [](const auto& info) { return info.param.name; });

TEST(PanelBase, ClosingJumpsToTheParkedPlaceAndReopeningSlidesFromThere) {
    Panels p;
    p.open(1);
    p.h.run(20);
    ASSERT_EQ(p.screen_x(p.right), kPlacedX);
    p.open(0);
    p.h.run(1);
    EXPECT_EQ(p.screen_x(p.right), 361);
    EXPECT_EQ(p.screen_x(p.left), -1000);
    EXPECT_EQ(p.screen_y(p.right), kPlacedY) << "parked, the y keeps to the view";
    p.open(1);
    p.h.run(3);
    EXPECT_EQ(p.screen_x(p.right), 361 - 3 * 80);
    EXPECT_EQ(p.screen_x(p.left), -1000 + 3 * 60);
    p.h.run(1);
    EXPECT_EQ(p.screen_x(p.right), kPlacedX);
}

TEST(PanelBase, DrawnOnlyWhileOpen) {
    Panels p;
    const auto drawn_here = [&] {
        int n = 0;
        for (const auto& c : p.h.canvas().calls())
            n += c.kind == platform::RecordingCanvas::Kind::sprite &&
                 c.sprite.x == p.screen_x(p.right) && c.sprite.y == p.screen_y(p.right);
        return n;
    };
    p.h.run(1);
    EXPECT_EQ(drawn_here(), 0);
    p.open(1);
    p.h.run(1);
    EXPECT_EQ(drawn_here(), 1);
}

TEST(PanelBase, KeepsItsPlaceOnAMovingView) {
    Panels p;
    auto& cam = p.h.world().camera();
    p.open(1);
    p.h.run(30);
    // A view that follows a walk moves a few pixels a frame, either way.
    for (double step : {3.0, -3.0}) {
        for (int i = 0; i < 10; ++i) {
            cam.x += step;
            cam.y += 2 * step;
            p.h.run(1);
            for (const PanelBase* panel : {p.right, p.left}) {
                EXPECT_EQ(p.screen_x(panel), kPlacedX) << panel->kind_name() << " " << step;
                EXPECT_EQ(p.screen_y(panel), kPlacedY) << panel->kind_name() << " " << step;
            }
        }
    }
    cam.x = 400;
    cam.y = 700;
    p.h.run(30);
    // While sliding, its steps are scene pixels toward its place on the view as it is now.
    p.open(0);
    p.h.run(1);
    p.open(1);
    p.h.run(1);
    cam.x = 300;
    p.h.run(1);
    EXPECT_EQ(p.right->x, 400 + 361 - 2 * 80);
    EXPECT_EQ(p.left->x, 400 - 1000 + 2 * 60);
    EXPECT_EQ(p.screen_y(p.right), kPlacedY);
    p.h.run(4);
    EXPECT_EQ(p.screen_x(p.right), kPlacedX);
}

TEST(PanelControl, RidesOnThePanelInTheFrameItMoves) {
    Panels p;
    const auto offset_kept = [&](const char* when) {
        EXPECT_EQ(p.rider->x - p.right->x, kRiderDx) << when;
        EXPECT_EQ(p.rider->y - p.right->y, kRiderDy) << when;
    };
    p.h.run(1);
    offset_kept("parked");
    p.open(1);
    p.h.run(2);
    offset_kept("sliding");
    p.h.run(20);
    offset_kept("open");
    p.open(0);
    p.h.run(1);
    offset_kept("closed again");
}

TEST(PanelControl, OutOfReachWhileThePanelIsClosed) {
    Panels p;
    p.h.run(20);
    const double tap_x = kPlacedX + kRiderDx + 2, tap_y = kPlacedY + kRiderDy + 2;
    p.h.tap(tap_x, tap_y);
    EXPECT_EQ(p.rider->image_xscale, 1) << "closed, the control is off screen";
    p.open(1);
    p.h.run(20);
    p.h.tap(tap_x, tap_y);
    EXPECT_NEAR(p.rider->image_xscale, 1.2, 1e-9);
}

TEST(PopIn, IconsComeInTwoAFrameAndTheClockStopsAt30) {
    PopIn pop;
    std::vector<platform::Entity> icons(16);
    for (auto& icon : icons) PopIn::collapse(icon);
    std::vector<int> full_in(16, 0);
    std::vector<bool> ticked;
    for (int frame = 1; frame <= 20; ++frame) {
        ticked.push_back(pop.tick());
        for (int k = 1; k <= 16; ++k) {
            pop.grow(icons[k - 1], k, 1);
            if (full_in[k - 1] == 0 && icons[k - 1].image_xscale >= 1) full_in[k - 1] = frame;
        }
    }
    // Places 1 and 2 start in the first frame and are full in the second; 15 and 16 in the
    // eighth and ninth.
    for (int k = 1; k <= 16; ++k) EXPECT_EQ(full_in[k - 1], (k + 1) / 2 + 1) << "place " << k;
    for (int frame = 1; frame <= 20; ++frame)
        EXPECT_EQ(ticked[frame - 1], frame <= 15) << "frame " << frame;
    EXPECT_EQ(pop.counter(), 30);
    for (const auto& icon : icons) EXPECT_EQ(icon.image_yscale, 1);

    pop.restart();
    EXPECT_TRUE(pop.tick());
    EXPECT_EQ(pop.counter(), 2);
}

TEST(PopIn, EachAxisGrowsOnItsOwnAndATargetOffTheStepsIsPassed) {
    PopIn pop;
    pop.tick();
    platform::Entity icon;
    icon.image_xscale = 0;
    icon.image_yscale = 1.2;
    for (int i = 0; i < 5; ++i) pop.grow(icon, 1, 1.2);
    EXPECT_EQ(icon.image_xscale, 1.5);
    EXPECT_EQ(icon.image_yscale, 1.2);
}

}  // namespace
