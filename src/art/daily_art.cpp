// The daily reward: the board with its title plaque and grooves between the captions, the
// COLLECT REWARDS button with its chest, and the captions' icons (amber, the loyalty calendar,
// the daily mine's gate), drawn at twice their size; and the daily mine's gem.
#include "art/paint.h"
#include "art/palette.h"
#include "art/sets.h"
#include "art/sprite_def.h"

namespace art {

namespace {

constexpr int kBoardW = 320, kBoardH = 236;
constexpr int kButtonW = 56, kButtonH = 16;
constexpr int kIcon = 12;

// Parchment inside a wooden rim: white outlined text reads on its middle tone.
int inner() {
    return mix(pal::wood_dark, pal::outline, 0.35);
}

void daily_board(Pixmap& p, int) {
    board(p, 0, 0, kBoardW, kBoardH, pal::outline, pal::wood, pal::wood_light, pal::wood_dark);
    const int in = inner();
    board(p, 6, 22, kBoardW - 12, kBoardH - 28, pal::outline, in, mix(in, pal::wood, 0.5),
          darker(in, 0.4));
    // The title's plaque, centred where the title is, in gold trim.
    board(p, 20, 2, 120, 17, pal::outline, pal::wood_dark, pal::gold, pal::gold_dark);
    // Grooves between the three captions, above the button's row.
    for (int y : {70, 126, 178}) {
        hline(p, 14, kBoardW - 15, y, darker(in, 0.5));
        hline(p, 14, kBoardW - 15, y + 1, mix(in, pal::wood_dark, 0.5));
    }
    // Gold studs at the rim's corners.
    for (int cx : {4, kBoardW - 5})
        for (int cy : {4, kBoardH - 5}) {
            fill_rect(p, cx - 1, cy - 1, 3, 3, pal::gold_dark);
            p.set(cx - 1, cy - 1, pal::gold_light);
        }
}

// A green board with the label on its left and a small chest on its right.
void yes_button(Pixmap& p, int) {
    board(p, 0, 0, kButtonW, kButtonH, pal::outline, pal::leaf, pal::leaf_light, pal::leaf_dark);
    // The chest: wooden body, gold band and lock, lid a shade lighter.
    const int cx = 42, cy = 4;
    fill_rect(p, cx, cy, 11, 9, pal::outline);
    fill_rect(p, cx + 1, cy + 1, 9, 3, pal::wood_light);
    fill_rect(p, cx + 1, cy + 4, 9, 4, pal::wood);
    hline(p, cx + 1, cx + 9, cy + 4, pal::gold);
    fill_rect(p, cx + 4, cy + 3, 3, 3, pal::gold_light);
    p.set(cx + 5, cy + 4, pal::outline);
    // A glint of gold spilling from under the lid.
    p.set(cx + 2, cy, pal::gold_light);
    p.set(cx + 8, cy, pal::gold);
}

void amber_icon(Pixmap& p, int) {
    // A drop of amber, round below, pointed above.
    fill_circle(p, 5.5, 7, 4, pal::orange);
    for (int y = 1; y < 5; ++y) hline(p, 6 - y / 2 - 1, 5 + y / 2, y, pal::orange);
    fill_circle(p, 5.5, 7.5, 2.2, pal::gold);
    p.set(4, 5, pal::gold_light);
    p.set(4, 6, pal::gold_light);
    shade(p, 0.25);
    outline(p, pal::outline);
}

void loyalty_icon(Pixmap& p, int) {
    // A calendar leaf with rings and a tick for the day.
    fill_rect(p, 1, 2, 10, 9, pal::parchment);
    fill_rect(p, 1, 2, 10, 3, pal::red);
    p.set(3, 1, pal::grey_light);
    p.set(8, 1, pal::grey_light);
    p.set(3, 2, pal::grey);
    p.set(8, 2, pal::grey);
    line(p, 3, 7, 5, 9, pal::leaf);
    line(p, 5, 9, 9, 5, pal::leaf);
    hline(p, 1, 10, 10, pal::parchment_dark);
    outline(p, pal::outline);
}

void mine_icon(Pixmap& p, int) {
    // The daily mine's gate: a stone arch round a dark mouth, with a purple gleam inside.
    fill_rect(p, 1, 4, 10, 7, pal::stone);
    fill_circle(p, 5.5, 4.5, 4.5, pal::stone);
    fill_rect(p, 3, 5, 6, 6, pal::outline);
    fill_circle(p, 5.5, 5, 2.5, pal::outline);
    p.set(5, 7, pal::purple);
    p.set(6, 8, pal::lilac);
    hline(p, 0, 11, 11, pal::stone_dark);
    shade(p, 0.25);
    outline(p, pal::outline);
}

// The daily mine's gem: a cut stone, table facet light, pavilion dark, one glint.
void enchant(Pixmap& p, int) {
    hline(p, 2, 5, 1, pal::pink);
    hline(p, 1, 6, 2, pal::pink);
    hline(p, 0, 7, 3, pal::magenta);
    hline(p, 1, 6, 4, pal::magenta);
    hline(p, 2, 5, 5, pal::crimson);
    hline(p, 3, 4, 6, pal::crimson);
    p.set(3, 3, pal::pink);
    p.set(4, 3, pal::pink);
    p.set(2, 2, pal::white);
    outline(p, pal::outline);
}

}  // namespace

void add_daily_sprites(platform::SpriteSet& set) {
    set.add(make_sprite("spr_daily_tausta", kBoardW, kBoardH, 1, 0, 0, daily_board));
    set.add(make_sprite("spr_daily_yes", kButtonW, kButtonH, 1, kButtonW - 10, kButtonH / 2.0,
                        yes_button));
    const auto icon = [&](const char* name, void (*painter)(Pixmap&, int)) {
        set.add(make_sprite(name, kIcon, kIcon, 1, kIcon / 2.0, kIcon / 2.0, painter));
    };
    icon("spr_daily_icon_amber", amber_icon);
    icon("spr_daily_icon_loyalty", loyalty_icon);
    icon("spr_daily_icon_mine", mine_icon);
    set.add(make_sprite("spr_enchant", 8, 8, 1, 4, 4, enchant));
}

}  // namespace art
