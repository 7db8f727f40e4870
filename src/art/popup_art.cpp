// Small icons that burst out of broken nodes: ore chunks, logs, hides, amber and coins.
#include "art/paint.h"
#include "art/palette.h"
#include "art/sets.h"
#include "art/sprite_def.h"

namespace art {

namespace {

// Three chunk shapes, so a burst does not look stamped.
void ore_chunk(Pixmap& p, int frame) {
    // The sheet has three frames, so the default case is frame 2.
    switch (frame) {
        case 0:
            fill_rect(p, 2, 2, 4, 4, pal::stone);
            fill_rect(p, 1, 3, 6, 2, pal::stone);
            break;
        case 1:
            fill_rect(p, 1, 2, 5, 4, pal::stone);
            fill_rect(p, 3, 1, 3, 6, pal::stone);
            break;
        default:
            fill_rect(p, 2, 1, 3, 5, pal::stone);
            fill_rect(p, 1, 4, 5, 3, pal::stone);
            break;
    }
    // Both specks lie inside all three shapes; a new shape has to cover (3, 3) and (4, 4) too, or
    // they would float.
    p.set(3, 3, pal::water_light);
    p.set(4, 4, pal::cyan);
    shade(p, 0.3);
    outline(p, pal::outline);
}

void log_piece(Pixmap& p, int frame) {
    if (frame == 0) {
        fill_rect(p, 1, 2, 6, 4, pal::wood);
        fill_rect(p, 5, 2, 2, 4, pal::wood_light);
        p.set(6, 3, pal::wood_dark);
    } else {
        // Five overlapping 2 by 2 squares climb from (1, 5) to (5, 1), which gives a slanted log
        // without gaps. The light pixel after them marks its upper end.
        for (int i = 0; i < 5; ++i) fill_rect(p, 1 + i, 5 - i, 2, 2, pal::wood);
        p.set(6, 1, pal::wood_light);
    }
    shade(p, 0.25);
    outline(p, pal::outline);
}

void hide_piece(Pixmap& p, int frame) {
    fill_rect(p, 2, 2, 4, 4, pal::orange);
    // The wide band sits one row lower on the second frame, which is the only difference between
    // the two hides.
    fill_rect(p, 1, frame ? 3 : 2, 6, 2, darker(pal::orange, 0.15));
    p.set(1, 1, pal::orange);
    p.set(6, 6, pal::orange);
    p.set(3, 3, pal::sand);
    shade(p, 0.25);
    outline(p, pal::outline);
}

void amber_piece(Pixmap& p, int frame) {
    int glow = frame ? pal::gold_light : pal::gold;
    fill_rect(p, 3, 1, 2, 6, pal::orange);
    fill_rect(p, 2, 2, 4, 4, pal::orange);
    fill_rect(p, 1, 3, 6, 2, darker(pal::orange, 0.1));
    p.set(3, 2, glow);
    p.set(2, 3, glow);
    shade(p, 0.25);
    outline(p, pal::outline);
}

void coin(Pixmap& p, int frame) {
    // The second frame is a smaller disc without the dark stripe. The glint is set after the
    // stripe and stays at the same pixel in both.
    fill_circle(p, 4, 4, frame ? 2.6 : 3.4, pal::gold);
    if (!frame) vline(p, 4, 2, 5, pal::gold_dark);
    p.set(3, 2, pal::gold_light);
    outline(p, pal::outline);
}

}  // namespace

// The frame counts follow the painters: three ore shapes, and two of everything else, where any
// frame but 0 means the second picture. Each icon has its origin at the centre of its cell.
void add_popup_sprites(platform::SpriteSet& set) {
    set.add(make_sprite("spr_icon_ores", 8, 8, 3, 4, 4, ore_chunk));
    set.add(make_sprite("spr_icon_lumber", 8, 8, 2, 4, 4, log_piece));
    set.add(make_sprite("spr_icon_leather", 8, 8, 2, 4, 4, hide_piece));
    set.add(make_sprite("spr_icon_amber", 8, 8, 2, 4, 4, amber_piece));
    set.add(make_sprite("spr_coin1", 8, 8, 2, 4, 4, coin));
}

}  // namespace art
