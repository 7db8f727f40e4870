// The agreement screen: its board and three buttons.
#include <cmath>

#include "art/paint.h"
#include "art/palette.h"
#include "art/sets.h"
#include "art/sprite_def.h"

namespace art {

namespace {

// A dark board in a wooden frame with gold corner studs; the title band sits `title_y` from
// the top.
void paint_board(Pixmap& p, int title_y) {
    // Sizes come from the pixmap, so the frame, studs and band follow the sprite's dimensions;
    // only title_y is passed in.
    int w = p.width(), h = p.height();
    board(p, 0, 0, w, h, pal::outline, pal::wood, pal::wood_light, pal::wood_dark);
    // Plank seams along the frame.
    for (int x = 24; x < w - 8; x += 40) vline(p, x, 2, 8, pal::wood_dark);
    // The bottom seams start 20 pixels later than the top ones, half the 40-pixel spacing, so the
    // planks look staggered.
    for (int x = 44; x < w - 8; x += 40) vline(p, x, h - 9, h - 3, pal::wood_dark);
    int inner_bg = pal::rgb(38, 30, 34);
    fill_rect(p, 10, 10, w - 20, h - 20, pal::outline);
    // Inset one pixel more than the fill before it, which leaves a one-pixel dark line round the
    // panel.
    fill_rect(p, 11, 11, w - 22, h - 22, inner_bg);
    // A faint stone grain so the board is not flat.
    for (int y = 12; y < h - 12; y += 6)
        for (int x = 12 + (y / 6 % 2) * 9; x < w - 12; x += 18)
            p.set(x, y, mix(inner_bg, pal::grey, 0.25));
    // Title band.
    fill_rect(p, 40, title_y - 14, w - 80, 28, pal::outline);
    fill_rect(p, 41, title_y - 13, w - 82, 26, pal::red_dark);
    hline(p, 42, w - 43, title_y - 12, pal::red);
    hline(p, 42, w - 43, title_y + 11, darker(pal::red_dark, 0.3));
    // Each tail shares its inner column with the band's outline: the left one covers columns 28 to
    // 40 and the band starts at 40.
    for (int s : {0, 1}) {  // ribbon tails
        int x0 = s ? w - 41 : 28;
        fill_rect(p, x0, title_y - 9, 13, 20, pal::outline);
        fill_rect(p, x0 + 1, title_y - 8, 11, 18, darker(pal::red_dark, 0.2));
    }
    for (int cx : {6, w - 7})
        for (int cy : {6, h - 7}) {
            fill_circle(p, cx, cy, 4, pal::outline);
            fill_circle(p, cx, cy, 3, pal::gold);
            p.set(cx - 1, cy - 1, pal::gold_light);
        }
}

void paint_scroll(Pixmap& p, int) {
    fill_rect(p, 3, 2, 10, 12, pal::parchment);
    fill_rect(p, 2, 1, 12, 2, pal::parchment_dark);
    fill_rect(p, 2, 13, 12, 2, pal::parchment_dark);
    // The last line of writing stops at column 8 to leave room for the red seal at columns 10 and
    // 11.
    for (int y = 5; y <= 11; y += 2) hline(p, 5, y == 11 ? 8 : 10, y, pal::wood);
    p.set(10, 11, pal::red);
    p.set(11, 11, pal::red);
    p.set(10, 12, pal::red_dark);
    shade(p, 0.2);
    outline(p, pal::outline);
}

void paint_shield(Pixmap& p, int) {
    for (int y = 1; y <= 14; ++y) {
        // Rows 1 to 8 span columns 2 to 13, then each row loses a pixel a side: row 9 has half 5,
        // row 13 only columns 7 and 8.
        int half = y < 9 ? 6 : 6 - (y - 8);
        hline(p, 8 - half, 7 + half, y, pal::water);
    }
    vline(p, 7, 2, 13, pal::water_light);
    vline(p, 8, 2, 13, pal::water_dark);
    // A small padlock.
    fill_rect(p, 5, 7, 6, 4, pal::gold);
    hline(p, 6, 9, 5, pal::gold_dark);
    p.set(5, 6, pal::gold_dark);
    p.set(10, 6, pal::gold_dark);
    p.set(7, 8, pal::outline);
    p.set(8, 8, pal::outline);
    shade(p, 0.2);
    outline(p, pal::outline);
}

void paint_agree(Pixmap& p, int) {
    fill_circle(p, 12, 12, 10.5, pal::leaf_dark);
    fill_circle(p, 11.5, 11.5, 9.5, pal::leaf);
    fill_circle(p, 10, 9, 5, pal::leaf_light);
    // The light circle reaches about 7.9 pixels from this centre, so a radius of 7.5 covers all
    // but a sliver at the upper left.
    fill_circle(p, 11.5, 11.5, 7.5, pal::leaf);
    // The check mark, two pixels thick.
    for (int i = 0; i < 4; ++i) {
        fill_rect(p, 6 + i, 11 + i, 2, 2, pal::white);
    }
    // The long stroke starts at (10, 13) and overlaps the short one's last block, at (9, 14), in
    // one pixel, so the mark has no gap.
    for (int i = 0; i < 7; ++i) fill_rect(p, 10 + i, 13 - i, 2, 2, pal::white);
    outline(p, pal::outline);
}

}  // namespace

void add_agreement_sprites(platform::SpriteSet& set) {
    // The origin is the board's centre, so the title band sits 133 pixels above it, at row 67.
    set.add(make_sprite("spr_eula_tausta", 340, 400, 1, 170, 200,
                        [](Pixmap& p, int) { paint_board(p, 200 - 133); }));
    set.add(make_sprite("spr_eula_eula", 16, 16, 1, 8, 8, paint_scroll));
    set.add(make_sprite("spr_eula_pp", 16, 16, 1, 8, 8, paint_shield));
    set.add(make_sprite("spr_eula_agree", 24, 24, 1, 12, 12, paint_agree));
}

}  // namespace art
