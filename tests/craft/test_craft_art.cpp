// The crafting screens' pictures: the nine-part board and the XP bar's parts.
#include <gtest/gtest.h>

#include <string>

#include "art/paint.h"
#include "platform/pixmap.h"
#include "support/harness.h"

namespace {

using platform::Pixmap;

// A 6 x 6 picture whose every pixel has its own colour, cut with corners of 2: the middle
// part is 2 x 2, so along a longer frame it must repeat every second pixel.
TEST(NinePart, CornersStayAndEdgesAndMiddleRepeat) {
    Pixmap source(6, 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) source.set(x, y, 1 + x + 10 * y);
    Pixmap out(11, 9);
    art::nine_part(out, 0, 0, 11, 9, source, 2);
    // Where each column (and row) of the frame comes from in the source.
    const int from_x[11] = {0, 1, 2, 3, 2, 3, 2, 3, 2, 4, 5};
    const int from_y[9] = {0, 1, 2, 3, 2, 3, 2, 4, 5};
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 11; ++x)
            ASSERT_EQ(out.bgr(x, y), source.bgr(from_x[x], from_y[y])) << x << ", " << y;
}

TEST(NinePart, LeavesTheSourcesClearPixelsAlone) {
    Pixmap source(6, 6);
    source.set(2, 2, 7);  // only one middle pixel is painted
    Pixmap out(10, 10);
    out.set(0, 0, 99);
    art::nine_part(out, 0, 0, 10, 10, source, 2);
    EXPECT_EQ(out.bgr(0, 0), 99) << "a clear corner does not paint over";
    EXPECT_EQ(out.bgr(2, 2), 7);
    EXPECT_EQ(out.bgr(4, 4), 7);
    EXPECT_FALSE(out.opaque(3, 3));
}

// The bar's fill and background are stretched or drawn under the frame; nothing of them may
// show outside the frame's rounded corners.
TEST(CraftSkillsBar, BackAndFillStayInsideTheFrame) {
    testing_support::Harness h({.boot = false});
    const auto& set = h.game().sprites();
    const platform::SpriteDef* frame = set.get(set.find("spr_craftskills_bar_frame"));
    ASSERT_NE(frame, nullptr);
    for (const char* name : {"spr_craftskills_bar_back", "spr_craftskills_bar_fill"}) {
        const platform::SpriteDef* d = set.get(set.find(name));
        ASSERT_NE(d, nullptr) << name;
        EXPECT_EQ(d->width, frame->width) << name;
        EXPECT_EQ(d->height, frame->height) << name;
        Pixmap p(d->width, d->height);
        d->painter(p, 0);
        for (int y = 0; y < p.height(); ++y)
            for (int x = 0; x < p.width(); ++x) {
                const bool edge = x == 0 || y == 0 || x == p.width() - 1 || y == p.height() - 1;
                EXPECT_EQ(p.opaque(x, y), !edge) << name << " at " << x << ", " << y;
            }
    }
}

}  // namespace
