// The SDL canvas's quick ways (sprites scaled once and drawn unscaled, soft-edged ones blended
// row by row, an outline drawn at once) leave the very pixels of its plain way: every sprite
// stretched by the renderer, every outline as five texts.
#include <SDL2/SDL.h>
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "craft/craft_setup.h"
#include "field/nodes.h"
#include "platform/fonts.h"
#include "platform/game.h"
#include "platform/sdl_canvas.h"
#include "player/ukko.h"
#include "scene/hud.h"
#include "state/game_state.h"
#include "state/scene_ids.h"
#include "support/golden.h"
#include "support/harness.h"
#include "townhall/townhall.h"

using namespace platform;

namespace {

constexpr int kW = 360, kH = 640;

// Pixels of the two canvases that differ inside [x0, x1) x [y0, y1), with the first one named.
struct Diff {
    // Zero means the box is equal, and then first stays empty.
    int count = 0;
    std::string first;
};

Diff compare(SdlCanvas& a, SdlCanvas& b, int x0, int y0, int x1, int y1) {
    Diff d;
    // The box is cut to the picture, so callers may centre it on something at an edge: for x from
    // -33 to 27 only columns 0 to 26 are read.
    for (int y = std::max(0, y0); y < std::min(kH, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(kW, x1); ++x) {
            const int pa = a.pixel(x, y), pb = b.pixel(x, y);
            if (pa == pb) continue;
            if (d.count++ == 0) d.first = fmt::format("({}, {}): {:06x} vs {:06x}", x, y, pa, pb);
        }
    return d;
}

std::string read_all(const std::filesystem::path& f) {
    // A file that cannot be opened reads as an empty string, so two of those would look equal.
    // That is why compare_whole checks both saves before reading.
    std::ifstream in(f, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The whole picture: equal PNGs, or the differing pixels told.
Diff compare_whole(SdlCanvas& a, SdlCanvas& b, const std::string& tag) {
    const auto dir = testing_support::picture_dir();
    const auto fa = dir / ("morvask-paths-" + tag + "-plain.png");
    const auto fb = dir / ("morvask-paths-" + tag + "-quick.png");
    // A failed save counts as one difference, so the caller's check for zero fails with this text
    // instead of passing unseen.
    if (!a.save_png(fa.string()) || !b.save_png(fb.string())) return {1, "not saved"};
    // Both files come from the same encoder, so equal bytes stand for equal pictures, and the
    // slower look at single pixels is needed only when they differ. That look decides: if the
    // bytes differed but no pixel did, the count would still be 0.
    if (read_all(fa) == read_all(fb)) {
        std::filesystem::remove(fa);
        std::filesystem::remove(fb);
        return {};
    }
    return compare(a, b, 0, 0, kW, kH);  // both pictures stay for a look
}

// Stripes of many colours, so blends over them show any difference.
void backdrop(Canvas& c) {
    c.begin_frame(0x204060);
    // 64 bands of 10 rows fill the height of 640. Multiplying by the band number and masking to 24
    // bits gives each band its own colour, beginning with black.
    for (int i = 0; i < 64; ++i)
        c.rect(0, i * 10, kW, i * 10 + 10, (i * 0x25F3A1) & 0xFFFFFF, 1, false);
    // Every tenth column starts a half-transparent bar three pixels wide, so the ground changes
    // across a row as well as down a column.
    for (int i = 0; i < 36; ++i)
        c.rect(i * 10, 0, i * 10 + 3, kH, (i * 0x13579B) & 0xFFFFFF, 0.5, false);
}

// Sends every draw to two canvases.
class Both : public Canvas {
  public:
    // Only references to the two canvases are kept, so both must outlive this object. The base
    // class gets the sprites of the first.
    Both(SdlCanvas& a, SdlCanvas& b, const Fonts& fonts)
        : Canvas(a.sprites(), fonts), a_(a), b_(b) {}
    using Canvas::sprite;
    void begin_frame(int background) override {
        a_.begin_frame(background);
        b_.begin_frame(background);
    }
    void end_frame() override {
        a_.end_frame();
        b_.end_frame();
    }
    void sprite(const SpriteDraw& d) override {
        sync();
        a_.sprite(d);
        b_.sprite(d);
        // Both flags only ever turn on. After a run they tell whether such a draw came up at all,
        // without which equal pictures would say little about that path.
        whole |= d.xscale == 4 && d.yscale == 4;
        fraction |= d.xscale != std::round(d.xscale);
    }
    void text(const TextDraw& d) override {
        sync();
        a_.text(d);
        b_.text(d);
    }
    // The outline is passed on as one call, so each canvas chooses its own way to draw it.
    // Splitting it into texts here would leave the two ways uncompared.
    void text_outlined(const TextDraw& d) override {
        sync();
        a_.text_outlined(d);
        b_.text_outlined(d);
        ++outlined;
    }
    void rect(double x1, double y1, double x2, double y2, int colour, double alpha,
              bool outline) override {
        sync();
        a_.rect(x1, y1, x2, y2, colour, alpha, outline);
        b_.rect(x1, y1, x2, y2, colour, alpha, outline);
    }
    void line(double x1, double y1, double x2, double y2, int colour, double alpha,
              double width) override {
        sync();
        a_.line(x1, y1, x2, y2, colour, alpha, width);
        b_.line(x1, y1, x2, y2, colour, alpha, width);
    }

    bool whole = false, fraction = false;  // sprites drawn at four times, at fractions
    int outlined = 0;

  private:
    void sync() {
        // The camera offset is held in this canvas's inherited fields, while each target has its
        // own. Copying it before every draw keeps all three in step, wherever the scene changes it
        // between draws.
        a_.set_offset(off_x_, off_y_);
        b_.set_offset(off_x_, off_y_);
    }
    SdlCanvas& a_;
    SdlCanvas& b_;
};

constexpr int kHard = 0x2A7FD3, kInk = 0x101820;

// Two pictures the tests draw: a hard-edged one (every pixel opaque or clear) of three frames
// with its origin off centre, and a soft one with partly transparent pixels.
SpriteSet test_sprites(SpriteId& hard, SpriteId& soft) {
    SpriteSet set;
    SpriteDef h;
    h.name = "spr_hard";
    h.width = 5;
    h.height = 3;
    h.frames = 3;
    // With the origin at column 2 of 5, mirroring moves the covered area. At x 120 and scale 4 the
    // sprite spans 112 to 132, at scale -4 it spans 108 to 128, so mirroring about the wrong point
    // shows.
    h.origin_x = 2;
    h.origin_y = 1;
    h.painter = [](Pixmap& p, int frame) {
        // Pixels where x + y + frame divides by 3 stay clear: in frame 0 the top row has holes at
        // columns 0 and 3. Each frame moves the holes by one, and the dark first column tells left
        // from right.
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x)
                if ((x + y + frame) % 3)
                    p.set(x, y, x == 0 ? kInk : kHard + 0x151515 * (x + frame));
    };
    hard = set.add(h);
    SpriteDef s;
    s.name = "spr_soft";
    s.width = 4;
    s.height = 4;
    s.origin_x = 1;
    s.origin_y = 3;
    s.painter = [](Pixmap& p, int) {
        // Opacity runs from 40 at the top left to 40 + 180 + 15 = 235 at the bottom right, so no
        // pixel is fully clear or fully opaque and every one has to be blended.
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) p.set(x, y, 0x3060F0 + 0x101010 * x, 40 + 60 * y + 5 * x);
    };
    soft = set.add(s);
    // The ids handed back through the references belong to this set, so they are to be used with
    // the returned one.
    return set;
}

// One draw of a test sprite. The text names the case in a failure, and soft picks which of the two
// sprites is drawn; the rest is copied into a SpriteDraw.
struct SpriteCase {
    const char* what;
    bool soft;
    int frame;
    double x, y, xscale, yscale, angle;
    int blend;
    double alpha;
    bool flash;
};

// Each row is drawn alone on a fresh backdrop, so rows need not keep clear of each other. Frames
// -1 and 4 lie outside the three there are; the tests ask only that both ways treat them alike.
// Places with fractions are there because rounding a scaled copy's position can differ from
// rounding a stretched one's.
const SpriteCase kSpriteCases[] = {
    {"twice", false, 0, 40, 40, 2, 2, 0, c_white, 1, false},
    {"three times at a fraction", false, 1, 70.6, 41.3, 3, 3, 0, c_white, 1, false},
    {"four times, mirrored", false, 2, 120, 40, -4, 4, 0, c_white, 1, false},
    {"upside down", false, 0, 160, 40.5, 2, -2, 0, c_white, 1, false},
    {"mirrored both ways", false, 1, 200.25, 40.75, -3, -3, 0, c_white, 1, false},
    {"mirrored at its own size", false, 0, 240, 40, -1, 1, 0, c_white, 1, false},
    {"wider than tall", false, 0, 280, 40, 4, 2, 0, c_white, 1, false},
    {"tinted", false, 0, 40, 100, 2, 2, 0, 0x3080FF, 1, false},
    {"half faded", false, 1, 80, 100, 4, 4, 0, c_white, 0.5, false},
    {"tinted, faded, mirrored", false, 2, 120, 100, -2, 2, 0, 0x70FF20, 0.3, false},
    {"flash", false, 0, 160, 100, 2, 2, 0, c_white, 1, true},
    {"flash, faded", false, 1, 200, 100, 4, 4, 0, 0x3080FF, 0.4, true},
    {"flash, mirrored", false, 0, 240, 100, -2, -2, 0, c_white, 1, true},
    {"frame counted back", false, -1, 280, 100, 2, 2, 0, c_white, 1, false},
    {"frame past the last", false, 4, 320, 100, 2, 2, 0, c_white, 1, false},
    {"over the top left corner", false, 0, -3.5, -2.2, 4, 4, 0, c_white, 1, false},
    {"over the bottom right corner", false, 1, 358, 638.5, 4, 4, 0, c_white, 1, false},
    {"mirrored over the left edge", false, 0, 1.5, 200, -4, 4, 0, c_white, 1, false},
    {"turned", false, 0, 40, 160, 2, 2, 30, c_white, 1, false},
    {"turned a quarter, later frame", false, 2, 120, 160, 3, 3, 90, c_white, 1, false},
    {"turned, tinted and faded", false, 1, 160, 160, 4, 2, -47.5, 0x70FF20, 0.6, false},
    {"turned flash", false, 0, 200, 160, 2, 2, 200, c_white, 1, true},
    {"turned and mirrored", false, 0, 240, 160, -2, 2, 15, c_white, 1, false},
    {"turned over the edge", false, 0, 358, 160, 4, 4, 10, c_white, 1, false},
    {"stretched by a fraction", false, 0, 80, 160, 2.5, 2, 0, c_white, 1, false},
    {"soft, twice", true, 0, 40, 240, 2, 2, 0, c_white, 1, false},
    {"soft, tinted", true, 0, 80, 240, 3, 3, 0, 0xC0FFC0, 1, false},
    {"soft, faded", true, 0, 120, 240, 4, 4, 0, c_white, 0.6, false},
    {"soft, mirrored", true, 0, 160, 240, -2, 2, 0, c_white, 1, false},
    {"soft, flash", true, 0, 200, 240, 4, 4, 0, c_white, 1, true},
    {"soft, over the right edge", true, 0, 357.5, 300, 4, 4, 0, c_white, 1, false},
    {"soft, mirrored over the top", true, 0, 100, 2.5, -4, -4, 0, c_white, 1, false},
    {"soft, turned", true, 0, 240, 240, 2, 2, 33, c_white, 1, false},
};

SpriteDraw draw_of(const SpriteCase& c, SpriteId id) {
    SpriteDraw d;
    d.sprite = id;
    d.frame = c.frame;
    d.x = c.x;
    d.y = c.y;
    d.xscale = c.xscale;
    d.yscale = c.yscale;
    d.angle = c.angle;
    d.blend = c.blend;
    d.alpha = c.alpha;
    d.flash = c.flash;
    return d;
}

TEST(CanvasPaths, SpritesScaledOnceLeaveThePixelsOfStretching) {
    Fonts fonts;
    SpriteId hard = kNoSprite, soft = kNoSprite;
    const SpriteSet set = test_sprites(hard, soft);
    // The third canvas, ground, holds nothing but the backdrop and shows whether a draw changed
    // anything.
    SdlCanvas ground(set, fonts, kW, kH), plain(set, fonts, kW, kH), quick(set, fonts, kW, kH);
    ASSERT_TRUE(ground.ok() && plain.ok() && quick.ok());
    plain.set_plain(true);
    backdrop(ground);
    for (const SpriteCase& c : kSpriteCases) {
        SCOPED_TRACE(c.what);
        backdrop(plain);
        backdrop(quick);
        const SpriteDraw d = draw_of(c, c.soft ? soft : hard);
        // Drawn twice, so the second comes from what the first made.
        for (int i = 0; i < 2; ++i) {
            plain.sprite(d);
            quick.sprite(d);
        }
        // No sprite reaches further than about 17 pixels from its origin, even turned at scale 4,
        // so 30 each way holds it whole, including the part of a pixel that int() cuts off.
        const int x = int(c.x), y = int(c.y);
        const Diff diff = compare(plain, quick, x - 30, y - 30, x + 30, y + 30);
        EXPECT_EQ(diff.count, 0) << "first at " << diff.first;
        // Two canvases that both drew nothing would also be equal, so each case must leave the
        // bare backdrop changed as well.
        EXPECT_GT(compare(ground, quick, x - 30, y - 30, x + 30, y + 30).count, 0)
            << "nothing drawn";
    }
}

// One outlined text. xscale is used for both directions, and offset_x is the camera's shift, taken
// away from x to get the place on screen.
struct TextCase {
    const char* what;
    const char* text;
    FontId font;
    double x, y;
    HAlign halign;
    VAlign valign;
    int colour;
    double alpha;
    double xscale;
    double offset_x;
};

// Keep the shifted row last: the offset is set on the canvas after the backdrop is painted, and as
// it stands no backdrop follows that row. Its text lands at 1010.75 - 860 = 150.75.
const TextCase kTextCases[] = {
    {"white", "Gold 1,234", FontId::fnt_main, 40, 20, HAlign::left, VAlign::top, c_white, 1, 1, 0},
    {"yellow at a fraction", "Silver Mine (Floor 1)", FontId::fnt_main, 180.5, 60.25,
     HAlign::center, VAlign::middle, 0x00FFFF, 1, 1, 0},
    {"dark, right and bottom", "NEXT", FontId::fnt_small, 300, 110, HAlign::right, VAlign::bottom,
     0x202020, 1, 1, 0},
    {"large", "TUTORIAL", FontId::fnt_large, 180, 160, HAlign::center, VAlign::top, 0x4080FF, 1, 1,
     0},
    {"two lines", "The Village\n12:00", FontId::fnt_main, 180, 220, HAlign::center, VAlign::top,
     c_white, 1, 1, 0},
    {"fading", "SKIP", FontId::fnt_main, 40, 300, HAlign::left, VAlign::top, c_white, 0.5, 1, 0},
    {"fading, tinted", "SKIP", FontId::fnt_main, 140, 300, HAlign::left, VAlign::top, 0xFF8000, 0.8,
     1, 0},
    {"over the left edge", "Leftmost", FontId::fnt_main, -3, 340, HAlign::left, VAlign::top,
     c_white, 1, 1, 0},
    {"over the left edge at a fraction", "Leftmost", FontId::fnt_main, -0.5, 380, HAlign::left,
     VAlign::top, c_white, 1, 1, 0},
    {"over the right edge", "Rightmost", FontId::fnt_main, 362, 420, HAlign::right, VAlign::top,
     0x00FFFF, 1, 1, 0},
    {"over the top", "Top", FontId::fnt_main, 100, -4, HAlign::left, VAlign::top, c_white, 1, 1, 0},
    {"over the bottom", "Bottom", FontId::fnt_large, 200, 645, HAlign::left, VAlign::bottom,
     c_white, 1, 1, 0},
    {"stretched", "x2", FontId::fnt_main, 60, 460, HAlign::left, VAlign::top, c_white, 1, 2, 0},
    {"in the scene, shifted by the camera", "Amir's Antique", FontId::fnt_main, 1010.75, 500,
     HAlign::center, VAlign::middle, c_white, 1, 1, 860},
};

TextDraw draw_of(const TextCase& c) {
    TextDraw t;
    t.text = c.text;
    t.font = c.font;
    t.x = c.x;
    t.y = c.y;
    t.halign = c.halign;
    t.valign = c.valign;
    t.colour = c.colour;
    t.alpha = c.alpha;
    t.xscale = t.yscale = c.xscale;
    return t;
}

TEST(CanvasPaths, AnOutlineAtOnceLeavesThePixelsOfFiveTexts) {
    Fonts fonts;
    ASSERT_TRUE(fonts.loaded()) << "the DejaVu fonts are needed";
    // The set stays empty because only texts and rectangles are drawn.
    SpriteSet set;
    SdlCanvas ground(set, fonts, kW, kH), plain(set, fonts, kW, kH), quick(set, fonts, kW, kH);
    ASSERT_TRUE(ground.ok() && plain.ok() && quick.ok());
    plain.set_plain(true);
    backdrop(ground);
    for (const TextCase& c : kTextCases) {
        SCOPED_TRACE(c.what);
        backdrop(plain);
        backdrop(quick);
        const TextDraw t = draw_of(c);
        for (SdlCanvas* canvas : {&plain, &quick}) {
            // The offset belongs to the canvas and not to the text, so each row sets it, zero
            // included.
            canvas->set_offset(c.offset_x, 0);
            canvas->text_outlined(t);
            canvas->text_outlined(t);  // the second from what the first made
        }
        // The box is centred on the anchor as it appears on screen. It is wide because the text
        // may lie to the left, to the right or on both sides of it, depending on alignment.
        const int x = int(c.x - c.offset_x), y = int(c.y);
        const Diff diff = compare(plain, quick, x - 200, y - 50, x + 200, y + 50);
        EXPECT_EQ(diff.count, 0) << "first at " << diff.first;
        EXPECT_GT(compare(ground, quick, x - 200, y - 50, x + 200, y + 50).count, 0)
            << "nothing drawn";
    }
}

// The largest step between the two canvases in any colour channel inside the box.
int largest_step(SdlCanvas& a, SdlCanvas& b, int x0, int y0, int x1, int y1) {
    int step = 0;
    for (int y = std::max(0, y0); y < std::min(kH, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(kW, x1); ++x) {
            const int pa = a.pixel(x, y), pb = b.pixel(x, y);
            // Channels are compared one by one, since the difference of the packed numbers would
            // weigh blue far above red. For 0x204060 and 0x204362 the steps are 2, 3 and 0, so the
            // result is 3.
            for (int shift : {0, 8, 16})
                step = std::max(step, std::abs(((pa >> shift) & 0xFF) - ((pb >> shift) & 0xFF)));
        }
    return step;
}

// A window's renderer, here a software one over a surface of its own.
struct Window {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    // Members are initialised in the order they are declared, so the surface must stay above the
    // renderer that draws into it. The destructor goes the other way round, and either may be null
    // if creating it failed.
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    ~Window() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
};

// On a window the canvas draws textures: the copies scaled once leave the pixels of
// stretching, and an outline as one picture stays within the few steps that the five texts
// lose rounding down each blend.
TEST(CanvasPaths, OnAWindowCopiesMatchAndOutlinesStayClose) {
    Fonts fonts;
    ASSERT_TRUE(fonts.loaded()) << "the DejaVu fonts are needed";
    SpriteId hard = kNoSprite, soft = kNoSprite;
    const SpriteSet set = test_sprites(hard, soft);
    Window w;
    ASSERT_NE(w.renderer, nullptr);
    // This canvas draws through a renderer it is handed instead of making a picture of its own
    // size. The Window is declared first, so it outlives the canvas.
    SdlCanvas plain(set, fonts, kW, kH), window(set, fonts, w.renderer);
    ASSERT_TRUE(plain.ok() && window.ok());
    plain.set_plain(true);
    for (const SpriteCase& c : kSpriteCases) {
        SCOPED_TRACE(c.what);
        backdrop(plain);
        backdrop(window);
        const SpriteDraw d = draw_of(c, c.soft ? soft : hard);
        // The second draw can use the copy kept from the first, so both making and reusing a copy
        // are covered.
        for (int i = 0; i < 2; ++i) {
            plain.sprite(d);
            window.sprite(d);
        }
        const int x = int(c.x), y = int(c.y);
        const Diff diff = compare(plain, window, x - 30, y - 30, x + 30, y + 30);
        EXPECT_EQ(diff.count, 0) << "first at " << diff.first;
    }
    for (const TextCase& c : kTextCases) {
        SCOPED_TRACE(c.what);
        backdrop(plain);
        backdrop(window);
        const TextDraw t = draw_of(c);
        for (SdlCanvas* canvas : {&plain, &window}) {
            canvas->set_offset(c.offset_x, 0);
            canvas->text_outlined(t);
        }
        const int x = int(c.x - c.offset_x), y = int(c.y);
        // Unlike the sprites, texts are allowed a difference of up to 3 of 255 in a channel.
        EXPECT_LE(largest_step(plain, window, x - 200, y - 50, x + 200, y + 50), 3);
    }
}

// A busy mine as a player has it: mine 7 under the whole HUD, trading on, the player walking
// to ores and hitting them. Every frame goes to both canvases and leaves the same picture.
TEST(CanvasPaths, ABusyMineFramePaintsTheSameBothWays) {
    testing_support::Harness h;
    h.run(12);
    h.tap(300, 462);  // the agreement
    h.run(2);
    h.press(40, 248);  // SKIP ends the tutorial
    h.run(9);
    h.go(scenes::rm_mine1 + 6);
    h.run(20);
    h.tap(scene::hud_place::sell_all_x, scene::hud_place::sell_all_y);
    // The taps go to fixed places on the screen, so one that missed shows here and not as a
    // quieter mine later on.
    ASSERT_EQ(h.g().auto_sell, 1);
    SdlCanvas plain(h.game().sprites(), h.game().fonts(), kW, kH);
    SdlCanvas quick(h.game().sprites(), h.game().fonts(), kW, kH);
    ASSERT_TRUE(plain.ok() && quick.ok());
    plain.set_plain(true);
    Both both(plain, quick, h.game().fonts());
    for (int round = 0; round < 6; ++round) {
        // The player goes to the nearest ore right or left of it in turn, so it walks both
        // ways, and hits it.
        auto& w = h.world();
        const ukko* u = h.first<ukko>();
        ASSERT_NE(u, nullptr);
        const ore_1* ore = nullptr;
        w.each<ore_1>([&](const ore_1& o) {
            // Even rounds look to the right of the player and odd ones to the left. Ores in the
            // top 140 rows of the screen are passed over.
            const bool side = round % 2 ? o.x < u->x : o.x > u->x;
            if (side && o.y > w.camera().y + 140 &&
                (!ore ||
                 std::hypot(o.x - u->x, o.y - u->y) < std::hypot(ore->x - u->x, ore->y - u->y)))
                ore = &o;
        });
        // Ores are placed in the world and taps on the screen, so the camera's position is taken
        // away; the 10 added moves the tap in from the ore's own point. With no ore on that side
        // the round just lets the frames run.
        if (ore) h.tap(ore->x + 10 - w.camera().x, ore->y + 10 - w.camera().y);
        for (int i = 0; i < 30; ++i) {
            h.game().frame({}, both);
            // Every frame is painted on both canvases, but only frames 0, 10 and 20 of a round are
            // compared, as each comparison saves and reads two PNGs.
            if (i % 10) continue;
            const Diff diff = compare_whole(plain, quick, "mine");
            ASSERT_EQ(diff.count, 0)
                << "round " << round << ", frame " << i << ": first at " << diff.first;
        }
    }
    // These confirm that the frames held the draws the quick ways are for; a mine without them
    // would pass the comparisons for nothing.
    EXPECT_TRUE(both.whole) << "the mine's pictures are drawn at four times their size";
    EXPECT_TRUE(both.fraction) << "a hit ore squashes";
    EXPECT_GT(both.outlined, 0) << "the HUD's outlined texts";
}

// Every other scene a player sees, each under its overlays (the shade over the daylit ones,
// the darkness in the mines), with its panels open: both canvases leave the same picture.
struct SceneCase {
    const char* what;
    int scene;
    bool crafting;  // the crafting panel opened by its button
};

const SceneCase kSceneCases[] = {
    {"hub", scenes::rm_main, false},
    {"mine with the crafting panel", scenes::mine(7), true},
    {"gold shop", scenes::shop(1), false},
    {"legacy shop", scenes::shop(2), false},
    {"amber shop", scenes::shop(3), false},
    {"gem shop", scenes::shop(4), false},
    {"retirement office", scenes::rm_retire, false},
    {"town hall", scenes::rm_townhall, false},
    {"daily mine", scenes::rm_mine_DAILY, false},
};

TEST(CanvasPaths, EveryScenePaintsTheSameBothWays) {
    for (const SceneCase& c : kSceneCases) {
        SCOPED_TRACE(c.what);
        // A new game for each scene, so nothing opened or changed in one carries over to the next.
        testing_support::Harness h;
        testing_support::past_tutorial_and_daily_reward(h);
        h.run(2);
        h.go(c.scene);
        h.run(20);
        if (c.crafting) {
            h.tap(craft::place::craft_button_x + 48, craft::place::craft_button_y + 20);
            // Without this check a missed button would leave a plain mine, and the case would pass
            // without the panel ever being painted.
            ASSERT_EQ(h.g().craft_menu_open, 1);
        }
        SdlCanvas plain(h.game().sprites(), h.game().fonts(), kW, kH);
        SdlCanvas quick(h.game().sprites(), h.game().fonts(), kW, kH);
        ASSERT_TRUE(plain.ok() && quick.ok());
        plain.set_plain(true);
        Both both(plain, quick, h.game().fonts());
        for (int i = 0; i < 40; ++i) {
            // The town hall's tabs in turn, so its pages pop in.
            platform::InputSnapshot in;
            // Only the town hall gets taps, on frame 0 for the first tab and on frame 20 for the
            // second. Comparing at 0, 10, 20 and 30 then catches each page on the frame of its tap
            // and ten frames later.
            in.released = c.scene == scenes::rm_townhall && i % 20 == 0;
            in.screen_x = townhall::place::tab_x + townhall::place::tab_gap * (i / 20);
            in.screen_y = townhall::place::tab_y;
            h.game().frame(in, both);
            if (i % 10) continue;
            const Diff diff = compare_whole(plain, quick, "scene");
            ASSERT_EQ(diff.count, 0) << "frame " << i << ": first at " << diff.first;
        }
        // The scene must still be the one asked for, or the frames compared may have shown
        // another.
        EXPECT_EQ(h.world().scene_index(), c.scene);
        EXPECT_TRUE(both.whole) << "the overlays are drawn at four times their size";
    }
}

}  // namespace
