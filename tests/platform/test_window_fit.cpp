// The window's size and place against the display it opens on.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/camera.h"
#include "platform/window_fit.h"

namespace {

using platform::Area;
using platform::Borders;
using platform::plan_window;

// One display with the plan expected for it. An asked of 0 leaves the choice to plan_window, which
// then takes the largest scale that fits; lowered is true just in the rows that ask for more than
// the area can hold.
struct Case {
    const char* display;
    Area usable;
    Borders borders;
    int asked;
    int scale;
    bool lowered;
};

// Two rows hold the edge of doubling: an area 1280 high without borders still takes scale 2, while
// one 1300 high gives 30 to a border, and the 1270 left are too few, so the scale drops to 1.
const Case kCases[] = {
    {"a 1280 x 1024 screen, --scale 2", {0, 0, 1280, 1024}, {}, 2, 1, true},
    {"1024 x 768 under a panel", {0, 24, 1024, 744}, {26, 1, 1, 1}, 0, 1, false},
    {"full HD under a panel", {0, 0, 1920, 1040}, {30, 0, 0, 0}, 0, 1, false},
    {"1440 high: twice", {0, 0, 2560, 1400}, {30, 2, 2, 2}, 0, 2, false},
    {"1440 high asks for 3", {0, 0, 2560, 1400}, {30, 2, 2, 2}, 3, 2, true},
    {"1440 high asks for 1", {0, 0, 2560, 1400}, {30, 2, 2, 2}, 1, 1, false},
    {"the borders tip it", {0, 0, 1024, 1300}, {30, 0, 0, 0}, 0, 1, false},
    {"no borders, exactly twice", {0, 0, 720, 1280}, {}, 0, 2, false},
    {"4K on a second screen", {1920, 0, 3840, 2112}, {30, 2, 2, 2}, 8, 3, true},
    {"too small for even once", {0, 40, 800, 560}, {20, 0, 0, 0}, 2, 1, true},
};

TEST(WindowPlan, TheLargestWholeScaleThatFitsOrTheAskedOneLoweredPlacedOnTheScreen) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.display);
        const auto p = plan_window(c.usable, c.asked, c.borders);
        EXPECT_EQ(p.scale, c.scale);
        EXPECT_EQ(p.lowered, c.lowered);
        EXPECT_EQ(p.w, platform::kScreenW * p.scale);
        EXPECT_EQ(p.h, platform::kScreenH * p.scale);
        // The window with its borders never starts before the area, so its top is in sight.
        EXPECT_GE(p.x - c.borders.left, c.usable.x);
        EXPECT_GE(p.y - c.borders.top, c.usable.y);
        const bool fits = p.w + c.borders.left + c.borders.right <= c.usable.w &&
                          p.h + c.borders.top + c.borders.bottom <= c.usable.h;
        // A window too large at scale 1 can be neither inside the area nor centred in it, so the
        // checks after this block are skipped for it.
        if (!fits) {
            EXPECT_EQ(p.scale, 1) << "only the least scale may be too large";
            EXPECT_EQ(p.y - c.borders.top, c.usable.y) << "kept on the area's top edge";
            continue;
        }
        EXPECT_LE(p.x + p.w + c.borders.right, c.usable.x + c.usable.w);
        EXPECT_LE(p.y + p.h + c.borders.bottom, c.usable.y + c.usable.h);
        // Centred: as much room on both sides, to a pixel.
        const int left = p.x - c.borders.left - c.usable.x;
        const int right = c.usable.x + c.usable.w - (p.x + p.w + c.borders.right);
        // When the spare width is odd the two sides cannot be equal, hence the one pixel of
        // tolerance.
        EXPECT_LE(std::abs(left - right), 1);
        // Only in these rows is p.scale the limit of the area. The row that asks for 1 where 2
        // would fit must stay out, since asking for one more there returns 2.
        if (c.asked == 0 || p.lowered) {
            EXPECT_EQ(plan_window(c.usable, p.scale + 1, c.borders).scale, p.scale)
                << "one more would not fit";
        }
    }
}

}  // namespace
