// Offscreen drawing: the pixels a sprite, its flash, a mirror and a text leave.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <limits>

#include "platform/fonts.h"
#include "platform/sdl_canvas.h"
#include "support/golden.h"

using namespace platform;

namespace {

constexpr int kRed = 0x0000FF;  // blue-green-red
constexpr int kBlue = 0xFF0000;
// Blue 0x20, green 0x40 and red 0x60 all differ, so the background equals none of the colours the
// tests draw.
constexpr int kBack = 0x204060;

// Gives each test a fresh canvas of 360 by 640, already cleared to kBack, and one sprite of two
// frames. The canvas is built from sprites and fonts and is declared after them, so it is
// destroyed before them.
class CanvasTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SpriteDef d;
        d.name = "spr_two_tone";
        d.width = 4;
        d.height = 4;
        d.origin_x = 0;
        d.origin_y = 0;
        d.frames = 2;
        // Frame 0: left half red, right half blue. Frame 1: all blue.
        d.painter = [](Pixmap& p, int frame) {
            for (int y = 0; y < 4; ++y)
                for (int x = 0; x < 4; ++x) p.set(x, y, frame == 0 && x < 2 ? kRed : kBlue);
        };
        id = sprites.add(d);
        canvas = std::make_unique<SdlCanvas>(sprites, fonts, 360, 640);
        // A fatal failure in SetUp keeps the test body from running, so the tests may use the
        // canvas without checking it again.
        ASSERT_TRUE(canvas->ok());
        canvas->begin_frame(kBack);
    }

    SpriteSet sprites;
    Fonts fonts;
    SpriteId id = kNoSprite;
    std::unique_ptr<SdlCanvas> canvas;
};

TEST_F(CanvasTest, SpriteFramesScaleBlendAndMirror) {
    SpriteDraw d;
    d.sprite = id;
    d.x = 10;
    d.y = 10;
    d.xscale = d.yscale = 4;  // 16 x 16 on screen
    canvas->sprite(d);
    // The sprite covers 10 to 25 in both directions: columns 10 to 17 are red, 18 to 25 blue, and
    // 26 is the first pixel outside.
    EXPECT_EQ(canvas->pixel(11, 11), kRed);
    EXPECT_EQ(canvas->pixel(24, 24), kBlue);
    EXPECT_EQ(canvas->pixel(26, 11), kBack) << "drawn no larger than its scale";

    d.x = 100;
    d.xscale = -4;  // mirrored about the origin: spans 84..100, red on the right
    canvas->sprite(d);
    // Mirroring puts the red columns on 92 to 99 and the blue ones on 84 to 91.
    EXPECT_EQ(canvas->pixel(98, 12), kRed);
    EXPECT_EQ(canvas->pixel(86, 12), kBlue);

    d.x = 200;
    d.xscale = 4;
    d.frame = 1;
    canvas->sprite(d);
    EXPECT_EQ(canvas->pixel(201, 11), kBlue) << "frame 1 is all blue";

    d.frame = 0;
    d.x = 250;
    d.blend = 0x00FF00;  // green tint keeps only green: red * green = black
    canvas->sprite(d);
    EXPECT_EQ(canvas->pixel(251, 11), 0x000000);
}

TEST_F(CanvasTest, FlashDrawsFlatWhiteInTheSpritesShape) {
    SpriteDraw d;
    d.sprite = id;
    d.x = 40;
    d.y = 40;
    d.xscale = d.yscale = 2;
    d.flash = true;
    canvas->sprite(d);
    // One pixel from each half is read: 41 would be red and 46 blue without the flash. The sprite
    // spans 40 to 47, so 49 must keep the background.
    EXPECT_EQ(canvas->pixel(41, 41), 0xFFFFFF);
    EXPECT_EQ(canvas->pixel(46, 46), 0xFFFFFF);
    EXPECT_EQ(canvas->pixel(49, 41), kBack);
}

// A pulse tapped without end grows past every number: such a draw leaves the picture alone.
TEST_F(CanvasTest, ANonFiniteScalePlaceOrAngleDrawsNothing) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The unary plus turns each lambda into a plain function pointer; without it the four would
    // have different types and could not share one braced list.
    for (auto set :
         {+[](SpriteDraw&d, double v) { d.xscale = v; },
          +[](SpriteDraw&d, double v) { d.yscale = v; }, +[](SpriteDraw&d, double v) { d.x = v; },
          +[](SpriteDraw&d, double v) { d.angle = v; }}) {
        for (double v : {inf, -inf, nan}) {
            SpriteDraw d;
            d.sprite = id;
            d.x = d.y = 10;
            // Everything else is finite and would draw over (11, 11), so only the one value set
            // next can keep the pixel at the background.
            d.xscale = d.yscale = 4;
            set(d, v);
            canvas->sprite(d);
        }
    }
    EXPECT_EQ(canvas->pixel(11, 11), kBack);
    SpriteDraw d;
    d.sprite = id;
    d.x = d.y = 10;
    d.xscale = d.yscale = 4;
    canvas->sprite(d);
    EXPECT_EQ(canvas->pixel(11, 11), kRed) << "and the canvas still draws";
}

TEST_F(CanvasTest, OffsetShiftsSceneDrawing) {
    canvas->set_offset(100, 50);
    // The offset is taken away from the place: 110 - 100 and 60 - 50 put the sprite's corner at
    // (10, 10).
    canvas->sprite(id, 0, 110, 60);
    EXPECT_EQ(canvas->pixel(10, 10), kRed);
}

TEST_F(CanvasTest, MissingSpriteDrawsAPlaceholderNotNothing) {
    canvas->sprite(12345, 0, 100, 100);
    // The id was never added to the set. The magenta pixel six to the left of the given point
    // shows that the placeholder also extends to that side.
    EXPECT_EQ(canvas->pixel(94, 100), 0xFF00FF);
}

TEST_F(CanvasTest, TextLandsWhereAlignmentPutsItAndMeasuresTheSameEverywhere) {
    ASSERT_TRUE(fonts.loaded()) << "the DejaVu fonts are needed";
    TextDraw t;
    t.text = "MMMM";
    t.font = FontId::fnt_large;
    t.x = 180;
    t.y = 300;
    t.halign = HAlign::center;
    t.valign = VAlign::middle;
    t.colour = 0x00FFFF;  // yellow
    canvas->text(t);
    TextSize size = canvas->measure(FontId::fnt_large, "MMMM");
    // Measuring goes through a second kind of canvas with the same fonts, so layouts worked out on
    // one hold on the other.
    RecordingCanvas rec(sprites, fonts);
    EXPECT_EQ(rec.measure(FontId::fnt_large, "MMMM").w, size.w);
    EXPECT_GT(size.w, 40);
    // Some yellow pixels lie inside the measured box around the centre and none far outside.
    int inside = 0, outside = 0;
    for (int y = 250; y < 350; ++y)
        for (int x = 60; x < 300; ++x) {
            // The box is centred on the anchor because both alignments are central, with one pixel
            // to spare for rounding.
            bool in_box = std::abs(x - 180) < size.w / 2 + 1 && std::abs(y - 300) < size.h / 2 + 1;
            // Only pixels of the exact text colour count; those blended with the background are
            // ignored both inside and outside.
            if (canvas->pixel(x, y) == 0x00FFFF) (in_box ? inside : outside)++;
        }
    EXPECT_GT(inside, 20);
    EXPECT_EQ(outside, 0);
}

TEST_F(CanvasTest, OutlinedTextDrawsBlackAroundTheColour) {
    RecordingCanvas rec(sprites, fonts);
    TextDraw t;
    t.text = "Hi";
    t.x = 10;
    t.y = 20;
    t.colour = 0x00FFFF;
    draw_text_outlined(rec, t);
    // Four black copies come first and the coloured text last, at the given place, so it lies on
    // top of them.
    ASSERT_EQ(rec.calls().size(), 5u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(rec.calls()[i].text.colour, 0);
    EXPECT_EQ(rec.calls()[4].text.colour, 0x00FFFF);
    EXPECT_EQ(rec.calls()[4].text.x, 10);
    double dx = 0, dy = 0;
    for (int i = 0; i < 4; ++i) {
        dx += std::abs(rec.calls()[i].text.x - 10);
        dy += std::abs(rec.calls()[i].text.y - 20);
    }
    // Sums of 2 and 2 fit one copy each to the left, right, top and bottom at one pixel. Four
    // diagonal copies would give 4 and 4.
    EXPECT_EQ(dx, 2);
    EXPECT_EQ(dy, 2);
}

TEST_F(CanvasTest, SavesA360By640Png) {
    auto file = testing_support::picture_dir() / "morvask-canvas-test.png";
    ASSERT_TRUE(canvas->save_png(file.string()));
    FILE* f = std::fopen(file.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    // A PNG starts with 8 signature bytes, then the header chunk's length and type in 4 bytes
    // each. Width and height follow at bytes 16 and 20, big-endian, so 24 bytes are enough.
    unsigned char head[24];
    ASSERT_EQ(std::fread(head, 1, 24, f), 24u);
    std::fclose(f);
    auto be32 = [&](int o) {
        return (head[o] << 24) | (head[o + 1] << 16) | (head[o + 2] << 8) | head[o + 3];
    };
    EXPECT_EQ(be32(16), 360);
    EXPECT_EQ(be32(20), 640);
    std::filesystem::remove(file);
}

}  // namespace
