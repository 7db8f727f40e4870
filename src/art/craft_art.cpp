// The crafting screens: the "CRAFTING LEVELS" board with its title plaque, and the XP bar in
// three parts (background, fill, frame) drawn at twice their size.
#include "art/paint.h"
#include "art/palette.h"
#include "art/sets.h"
#include "art/sprite_def.h"

namespace art {

namespace {

constexpr int kBoardW = 336, kBoardH = 144;
constexpr int kPiece = 24, kBorder = 8;  // the nine-part picture and its corner size
constexpr int kBarW = 42, kBarH = 6;

int inset() {
    return mix(pal::wood_dark, pal::outline, 0.45);
}

// The frame's nine-part picture: a wooden rim lit from the top left around a dark inset
// that white outlined text reads on, with brass brackets in the corners.
Pixmap board_piece() {
    constexpr int n = kPiece, last = kPiece - 1;
    const int in = inset();
    Pixmap s(n, n);
    fill_rect(s, 0, 0, n, n, pal::outline);
    fill_rect(s, 1, 1, n - 2, n - 2, pal::wood);
    hline(s, 1, last - 1, 1, pal::wood_light);
    vline(s, 1, 1, last - 1, pal::wood_light);
    hline(s, 1, last - 1, last - 1, pal::wood_dark);
    vline(s, last - 1, 1, last - 1, pal::wood_dark);
    // Grain along the rim, once every repeat of the edge.
    const int grain = mix(pal::wood, pal::wood_dark, 0.5);
    hline(s, 9, 12, 3, grain);
    hline(s, 11, 14, last - 3, grain);
    vline(s, 3, 10, 13, grain);
    vline(s, last - 3, 9, 12, grain);
    // The inset: in shadow under the top and left rim, catching light at the bottom right.
    fill_rect(s, 5, 5, n - 10, n - 10, in);
    hline(s, 5, last - 5, 5, pal::outline);
    vline(s, 5, 5, last - 5, pal::outline);
    hline(s, 6, last - 5, last - 5, mix(in, pal::wood_dark, 0.6));
    vline(s, last - 5, 6, last - 5, mix(in, pal::wood_dark, 0.6));
    // Brass brackets with a nail, mirrored into each corner.
    for (int corner = 0; corner < 4; ++corner) {
        auto at = [&](int px, int py, int colour) {
            s.set(corner & 1 ? last - px : px, corner & 2 ? last - py : py, colour);
        };
        for (int i = 1; i <= 5; ++i) {
            at(i, 1, pal::gold_dark);
            at(1, i, pal::gold_dark);
            at(i, 2, pal::gold);
            at(2, i, pal::gold);
        }
        at(3, 3, pal::gold_light);
        at(2, 2, pal::gold_light);
    }
    for (int c : {0, last})
        for (int r : {0, last}) s.clear(c, r);
    return s;
}

void skills_board(Pixmap& p, int) {
    nine_part(p, 0, 0, kBoardW, kBoardH, board_piece(), kBorder);
    // The plaque under the title, and a groove between the three skills.
    board(p, kBoardW / 2 - 58, 2, 116, 16, pal::outline, pal::wood_dark, pal::wood, pal::outline);
    const int in = inset();
    for (int y : {57, 97}) {
        hline(p, 10, kBoardW - 11, y, darker(in, 0.5));
        hline(p, 10, kBoardW - 11, y + 1, mix(in, pal::wood_dark, 0.5));
    }
}

void bar_back(Pixmap& p, int) {
    fill_rect(p, 1, 1, kBarW - 2, kBarH - 2, pal::charcoal);
    hline(p, 1, kBarW - 2, 1, darker(pal::charcoal, 0.4));
}

// Green from the lit top row to the shaded bottom one, inside the frame only: stretched to
// a part of the bar, nothing of it may show outside the frame.
void bar_fill(Pixmap& p, int) {
    fill_rect(p, 1, 1, kBarW - 2, kBarH - 2, pal::leaf);
    hline(p, 1, kBarW - 2, 1, pal::green_bright);
    hline(p, 1, kBarW - 2, 2, pal::leaf_light);
    hline(p, 1, kBarW - 2, kBarH - 2, pal::leaf_dark);
}

void bar_frame(Pixmap& p, int) {
    hline(p, 1, kBarW - 2, 0, pal::outline);
    hline(p, 1, kBarW - 2, kBarH - 1, pal::outline);
    vline(p, 0, 1, kBarH - 2, pal::outline);
    vline(p, kBarW - 1, 1, kBarH - 2, pal::outline);
    // Notches at the quarters.
    for (int q = 1; q < 4; ++q) {
        p.set(q * kBarW / 4, 1, pal::outline);
        p.set(q * kBarW / 4, kBarH - 2, pal::outline);
    }
}

}  // namespace

void add_craft_sprites(platform::SpriteSet& set) {
    set.add(make_sprite("spr_craftskills_tausta", kBoardW, kBoardH, 1, 0, 0, skills_board));
    set.add(make_sprite("spr_craftskills_bar_back", kBarW, kBarH, 1, 0, 0, bar_back));
    set.add(make_sprite("spr_craftskills_bar_fill", kBarW, kBarH, 1, 0, 0, bar_fill));
    set.add(make_sprite("spr_craftskills_bar_frame", kBarW, kBarH, 1, 0, 0, bar_frame));
}

}  // namespace art
