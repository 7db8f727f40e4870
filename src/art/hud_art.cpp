// The HUD: currency icons, the settings button, the trading switch, the button glows and the
// dock behind the skill buttons.
#include <cmath>

#include "art/paint.h"
#include "art/palette.h"
#include "art/sets.h"

namespace art {

namespace {

platform::SpriteDef def(const char* name, int w, int h, int frames, platform::Painter painter) {
    platform::SpriteDef d;
    d.name = name;
    d.width = w;
    d.height = h;
    d.frames = frames;
    d.origin_x = w / 2.0;
    d.origin_y = h / 2.0;
    d.painter = std::move(painter);
    return d;
}

void coin(Pixmap& p, int) {
    fill_circle(p, 3.5, 3.5, 3.4, pal::gold);
    vline(p, 4, 2, 5, pal::gold_dark);
    p.set(2, 2, pal::gold_light);
    shade(p, 0.2);
    outline(p, pal::outline);
}

void ore(Pixmap& p, int) {
    fill_rect(p, 1, 2, 6, 5, pal::stone);
    fill_rect(p, 2, 1, 4, 6, pal::stone);
    p.set(3, 3, pal::water_light);
    p.set(4, 4, pal::cyan);
    p.set(2, 5, pal::cyan);
    shade(p, 0.3);
    outline(p, pal::outline);
}

void lumber(Pixmap& p, int) {
    fill_rect(p, 0, 2, 7, 4, pal::wood);
    fill_rect(p, 5, 2, 2, 4, pal::wood_light);
    p.set(6, 3, pal::wood_dark);
    hline(p, 1, 4, 3, pal::wood_dark);
    shade(p, 0.25);
    outline(p, pal::outline);
}

void leather(Pixmap& p, int) {
    fill_rect(p, 2, 1, 4, 6, pal::orange);
    fill_rect(p, 1, 2, 6, 4, darker(pal::orange, 0.1));
    p.set(1, 1, pal::orange);
    p.set(6, 1, pal::orange);
    p.set(1, 6, pal::orange);
    p.set(6, 6, pal::orange);
    p.set(3, 3, pal::sand);
    shade(p, 0.25);
    outline(p, pal::outline);
}

// The prestige currency: a purple medal on a ribbon.
void legacy(Pixmap& p, int) {
    fill_rect(p, 2, 0, 1, 3, pal::red);
    fill_rect(p, 5, 0, 1, 3, pal::red);
    fill_circle(p, 3.5, 4.5, 2.6, pal::purple);
    p.set(3, 4, pal::lilac);
    p.set(4, 4, pal::white);
    shade(p, 0.25);
    outline(p, pal::outline);
}

// Amber with a glint that runs across it.
void amber(Pixmap& p, int frame) {
    fill_rect(p, 3, 0, 2, 8, pal::orange);
    fill_rect(p, 2, 1, 4, 6, pal::orange);
    fill_rect(p, 1, 2, 6, 4, darker(pal::orange, 0.1));
    shade(p, 0.25);
    const int gx = 1 + frame % 6;
    if (p.opaque(gx, 2)) p.set(gx, 2, pal::gold_light);
    if (p.opaque(gx - 1, 3)) p.set(gx - 1, 3, pal::gold);
    outline(p, pal::outline);
}

// A strange mineral: a cyan crystal that pulses.
void strange_mineral(Pixmap& p, int frame) {
    const int core = frame % 4 < 2 ? pal::cyan : pal::ice;
    fill_rect(p, 3, 0, 2, 8, pal::teal);
    fill_rect(p, 1, 3, 6, 3, pal::teal);
    vline(p, 3, 1, 6, core);
    p.set(2, 4, core);
    shade(p, 0.2);
    outline(p, pal::outline);
}

void gem(Pixmap& p, int) {
    hline(p, 1, 6, 2, pal::pink);
    hline(p, 0, 7, 3, pal::magenta);
    hline(p, 1, 6, 4, pal::magenta);
    hline(p, 2, 5, 5, pal::magenta);
    hline(p, 3, 4, 6, pal::crimson);
    hline(p, 2, 5, 1, pal::pink);
    p.set(2, 2, pal::white);
    outline(p, pal::outline);
}

// A grey cog on a stone disc.
void options(Pixmap& p, int) {
    fill_circle(p, 7.5, 7.5, 7.4, pal::stone_dark);
    fill_circle(p, 7.5, 7.5, 6.4, pal::stone);
    const double pi = 3.14159265358979;
    for (int t = 0; t < 8; ++t) {
        const double a = t * pi / 4;
        fill_circle(p, 7.5 + 4.2 * std::cos(a), 7.5 + 4.2 * std::sin(a), 1.3, pal::grey_light);
    }
    fill_circle(p, 7.5, 7.5, 3.6, pal::grey_light);
    fill_circle(p, 7.5, 7.5, 1.6, pal::stone_dark);
    shade(p, 0.2);
    outline(p, pal::outline);
}

// The trading switch: a round gold-rimmed button whose rim sparkles while trading runs.
void sell_all(Pixmap& p, int frame) {
    fill_circle(p, 9.5, 9.5, 9.4, pal::gold_dark);
    fill_circle(p, 9.5, 9.5, 8.2, pal::gold);
    fill_circle(p, 9.5, 9.5, 7, pal::leaf_dark);
    fill_circle(p, 9.5, 9.5, 6, pal::leaf);
    shade(p, 0.2);
    if (frame > 0) {
        const double pi = 3.14159265358979;
        const double a = frame * pi / 4;
        fill_circle(p, 9.5 + 8.4 * std::cos(a), 9.5 + 8.4 * std::sin(a), 1.2, pal::gold_light);
        fill_circle(p, 9.5 - 8.4 * std::cos(a), 9.5 - 8.4 * std::sin(a), 1.2, pal::gold_light);
    }
    outline(p, pal::outline);
}

// Two arrows chasing each other round a coin: resources in, gold out.
void sell_all_icon(Pixmap& p, int) {
    for (int a = 0; a < 360; a += 6) {
        const double r = a * 3.14159265358979 / 180;
        const bool gap = (a > 60 && a < 100) || (a > 240 && a < 280);
        if (!gap)
            p.set(int(5.5 + 4.8 * std::cos(r) + 0.5), int(5.5 + 4.8 * std::sin(r) + 0.5),
                  pal::white);
    }
    // Arrow heads at the ends of the two arcs.
    fill_rect(p, 6, 8, 3, 2, pal::white);
    fill_rect(p, 3, 1, 3, 2, pal::white);
    fill_circle(p, 5.5, 5.5, 2, pal::gold);
    outline(p, pal::outline);
}

// A glow ring around a button, brighter and dimmer frame by frame.
void button_glow(Pixmap& p, int frame) {
    const int w = p.width(), h = p.height();
    const double level = 0.5 + 0.5 * std::sin(frame * 3.14159265358979 / 4);
    const int alpha = int(120 + 120 * level);
    const int colour = mix(pal::gold, pal::gold_light, level);
    for (int i = 0; i < 2; ++i) {
        for (int x = i + 1; x < w - i - 1; ++x) {
            p.set(x, i, colour, alpha - 60 * i);
            p.set(x, h - 1 - i, colour, alpha - 60 * i);
        }
        for (int y = i + 1; y < h - i - 1; ++y) {
            p.set(i, y, colour, alpha - 60 * i);
            p.set(w - 1 - i, y, colour, alpha - 60 * i);
        }
    }
}

// The dark wooden dock the skill buttons stand on.
void dock(Pixmap& p, int) {
    board(p, 0, 0, p.width(), p.height(), pal::outline, pal::wood_dark, pal::wood, pal::outline);
    for (int x = 12; x < p.width() - 4; x += 24) vline(p, x, 3, p.height() - 4, pal::wood);
}

}  // namespace

void add_hud_sprites(platform::SpriteSet& set) {
    set.add(def("spr_hud_coin", 8, 8, 1, coin));
    set.add(def("spr_hud_ore", 8, 8, 1, ore));
    set.add(def("spr_hud_lumber", 8, 8, 1, lumber));
    set.add(def("spr_hud_leather", 8, 8, 1, leather));
    set.add(def("spr_hud_legacy", 8, 8, 1, legacy));
    set.add(def("spr_hud_amber", 8, 8, 8, amber));
    set.add(def("spr_hud_legacy2", 8, 8, 4, strange_mineral));
    set.add(def("spr_hud_gem", 8, 8, 1, gem));
    set.add(def("spr_options", 16, 16, 1, options));
    set.add(def("spr_sell_all", 20, 20, 8, sell_all));
    set.add(def("spr_sell_all_icon", 12, 12, 1, sell_all_icon));
    // At three times its width and twice its height a glow frames a button plate.
    set.add(def("spr_button_glow", 56, 22, 8, button_glow));
    // At twice its size the dock fills the screen's width from above the buttons to the bottom.
    set.add(def("spr_hud_dock", 180, 75, 1, dock));
}

}  // namespace art
