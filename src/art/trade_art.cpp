// The trading screen and the screen-space bars: the TRADE button, the trading board with
// its title plaque, the three sell-level buttons, their glows, the per-resource sell
// switches, and the hit-point, armor, target and trading-progress bars with their frames,
// the heart and the armor icon.
#include <cmath>

#include "art/paint.h"
#include "art/palette.h"
#include "art/sets.h"
#include "art/sprite_def.h"

namespace art {

namespace {

constexpr int kBoardW = 312, kBoardH = 164;
constexpr int kUpgrade = 16, kSwitch = 12;
constexpr int kBarW = 32, kBarSmallW = 16, kBarH = 4;

void trade_button(Pixmap& p, int) {
    board(p, 0, 0, 48, 12, pal::outline, pal::leaf_dark, pal::leaf, pal::outline);
    hline(p, 2, 45, 1, pal::gold_light);
    hline(p, 2, 45, 10, pal::gold_dark);
    // Coins at both ends: the button is about selling.
    for (int cx : {5, 42}) {
        fill_circle(p, cx + 0.5, 5.5, 2.2, pal::gold);
        p.set(cx, 5, pal::gold_light);
    }
}

// A dark stone board lit from the top left, a plaque under the title and grooves between
// the three rows.
void trade_board(Pixmap& p, int) {
    board(p, 0, 0, kBoardW, kBoardH, pal::outline, mix(pal::stone_dark, pal::outline, 0.4),
          pal::stone, pal::outline);
    fill_rect(p, 2, 2, kBoardW - 4, 1, pal::stone_light);
    board(p, 30, 3, 100, 16, pal::outline, pal::wood_dark, pal::wood, pal::outline);
    for (int y : {61, 111}) {
        hline(p, 84, kBoardW - 6, y, pal::outline);
        hline(p, 84, kBoardW - 6, y + 1, pal::stone_dark);
    }
}

// A green plate with an arrow up, its corner gem in the resource's colour.
void upgrade_button(Pixmap& p, int frame) {
    const int gems[] = {pal::cyan, pal::wood_light, pal::orange};
    board(p, 0, 0, kUpgrade, kUpgrade, pal::outline, pal::leaf, pal::leaf_light, pal::leaf_dark);
    for (int i = 0; i < 4; ++i) hline(p, 7 - i, 8 + i, 3 + i, pal::white);
    fill_rect(p, 6, 7, 4, 6, pal::white);
    fill_rect(p, 12, 2, 2, 2, gems[frame % 3]);
}

// Frame 0 selling on (a coin on green), frame 1 off (a cross on red).
void sell_switch(Pixmap& p, int frame) {
    const bool off = frame == 1;
    board(p, 0, 0, kSwitch, kSwitch, pal::outline, off ? pal::red : pal::leaf,
          off ? lighter(pal::red) : pal::leaf_light, off ? pal::red_dark : pal::leaf_dark);
    if (off) {
        line(p, 3, 3, 8, 8, pal::white);
        line(p, 8, 3, 3, 8, pal::white);
    } else {
        fill_circle(p, 5.5, 5.5, 2.6, pal::gold);
        p.set(4, 4, pal::gold_light);
        p.set(6, 6, pal::gold_dark);
    }
}

// A ring round a sell-level button that brightens and dims frame by frame.
void upgrade_glow(Pixmap& p, int frame) {
    const int n = p.width();
    const double level = 0.5 + 0.5 * std::sin(frame * 3.14159265358979 / 2);
    const int colour = mix(pal::gold, pal::gold_light, level);
    const int alpha = int(140 + 110 * level);
    for (int i = 1; i < n - 1; ++i) {
        p.set(i, 0, colour, alpha);
        p.set(i, n - 1, colour, alpha);
        p.set(0, i, colour, alpha);
        p.set(n - 1, i, colour, alpha);
    }
}

// A bar's fill: a lit top row over the colour, a shaded bottom row.
void bar(Pixmap& p, int colour) {
    const int w = p.width();
    fill_rect(p, 0, 0, w, kBarH, colour);
    hline(p, 0, w - 1, 0, lighter(colour, 0.4));
    hline(p, 0, w - 1, kBarH - 1, darker(colour, 0.3));
}

// Only the rim: what the fill leaves empty stays see-through.
void bar_frame(Pixmap& p, int) {
    const int w = p.width();
    hline(p, 0, w - 1, 0, pal::outline);
    hline(p, 0, w - 1, kBarH - 1, pal::outline);
    vline(p, 0, 0, kBarH - 1, pal::outline);
    vline(p, w - 1, 0, kBarH - 1, pal::outline);
}

void heart(Pixmap& p, int) {
    fill_circle(p, 2.5, 2.5, 1.9, pal::red);
    fill_circle(p, 5.5, 2.5, 1.9, pal::red);
    for (int i = 0; i < 4; ++i) hline(p, 1 + i, 6 - i, 3 + i, pal::red);
    p.set(2, 2, pal::pink);
    shade(p, 0.25);
    outline(p, pal::outline);
}

// A small shield.
void armor(Pixmap& p, int) {
    fill_rect(p, 1, 1, 6, 4, pal::grey_light);
    hline(p, 2, 5, 5, pal::grey_light);
    hline(p, 3, 4, 6, pal::grey_light);
    vline(p, 3, 1, 5, pal::water_light);
    shade(p, 0.3);
    outline(p, pal::outline);
}

}  // namespace

void add_trade_sprites(platform::SpriteSet& set) {
    set.add(make_sprite("spr_GUI_button_trade", 48, 12, 1, 24, 0, trade_button));
    set.add(make_sprite("spr_trade_tausta", kBoardW, kBoardH, 1, 0, 0, trade_board));
    set.add(make_sprite("spr_sell_all_upgrade", kUpgrade, kUpgrade, 3, 0, 0, upgrade_button));
    set.add(make_sprite("spr_sell_all_disable", kSwitch, kSwitch, 2, 0, 0, sell_switch));
    // One pixel round the button on every side.
    set.add(
        make_sprite("spr_sell_all_possible", kUpgrade + 2, kUpgrade + 2, 4, 1, 1, upgrade_glow));
    set.add(make_sprite("spr_hud_bar_hp", kBarW, kBarH, 1, 0, 0,
                        [](Pixmap& p, int) { bar(p, pal::red); }));
    set.add(make_sprite("spr_hud_bar_flash", kBarW, kBarH, 1, 0, 0,
                        [](Pixmap& p, int) { fill_rect(p, 0, 0, kBarW, kBarH, pal::white); }));
    set.add(make_sprite("spr_hud_bar_target", kBarW, kBarH, 1, 0, 0,
                        [](Pixmap& p, int) { bar(p, pal::gold); }));
    set.add(make_sprite("spr_hud_bar_frame", kBarW, kBarH, 1, 0, 0, bar_frame));
    set.add(make_sprite("spr_hud_bar_armor", kBarSmallW, kBarH, 1, 0, 0,
                        [](Pixmap& p, int) { bar(p, pal::water); }));
    set.add(make_sprite("spr_hud_bar_frame_small", kBarSmallW, kBarH, 1, 0, 0, bar_frame));
    set.add(make_sprite("spr_hud_heart", 8, 8, 1, 0, 0, heart));
    set.add(make_sprite("spr_hud_armor", 8, 8, 1, 0, 0, armor));
}

}  // namespace art
