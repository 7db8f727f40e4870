// The offline-income banner: a framed board with a dark inset for the two lines and a gold
// coin standing on a stack at each end.
#include "art/paint.h"
#include "art/palette.h"
#include "art/sets.h"
#include "art/sprite_def.h"

namespace art {

namespace {

constexpr int kBannerW = 124, kBannerH = 28;

// An upright coin: a bevelled rim and a raised centre bar, lit from the top left.
void coin(Pixmap& p, int cx, int cy) {
    fill_circle(p, cx, cy, 7.5, pal::outline);
    fill_circle(p, cx, cy, 6.6, pal::gold_dark);
    fill_circle(p, cx - 0.6, cy - 0.6, 5.6, pal::gold);
    fill_circle(p, cx + 0.4, cy + 0.4, 3.6, pal::gold_dark);
    fill_circle(p, cx, cy, 3.4, pal::gold);
    vline(p, cx, cy - 2, cy + 2, pal::gold_light);
    vline(p, cx + 1, cy - 2, cy + 2, pal::gold_dark);
    p.set(cx - 4, cy - 3, pal::gold_light);
    p.set(cx - 3, cy - 4, pal::gold_light);
}

// A flat coin of a stack, seen from the side: its face over its milled edge, on the board.
void flat_coin(Pixmap& p, int cx, int cy) {
    fill_rect(p, cx - 7, cy - 2, 15, 4, pal::outline);
    p.set(cx - 7, cy - 2, pal::wood);
    p.set(cx + 7, cy - 2, pal::wood);
    hline(p, cx - 5, cx + 5, cy - 1, pal::gold);
    hline(p, cx - 6, cx + 6, cy, pal::gold_dark);
    hline(p, cx - 3, cx + 2, cy - 1, pal::gold_light);
    for (int x = cx - 5; x <= cx + 5; x += 2) p.set(x, cy, darker(pal::gold_dark, 0.25));
}

// Three coins stacked with one standing against them.
void coins(Pixmap& p, int cx) {
    for (int i = 0; i < 3; ++i) flat_coin(p, cx + (i == 1 ? 1 : 0), 22 - 3 * i);
    coin(p, cx - 1, 9);
}

void banner(Pixmap& p, int) {
    board(p, 0, 0, kBannerW, kBannerH, pal::outline, pal::wood, pal::wood_light, pal::wood_dark);
    // Gold trim just inside the edge.
    hline(p, 3, kBannerW - 4, 2, pal::gold_dark);
    hline(p, 3, kBannerW - 4, kBannerH - 3, pal::gold_dark);
    // The inset behind the lines, a little right of the middle as the lines are.
    const int ix = 20, iy = 4, iw = kBannerW - 37, ih = kBannerH - 8;
    board(p, ix, iy, iw, ih, pal::wood_light, mix(pal::wood_dark, pal::outline, 0.45),
          mix(pal::wood_dark, pal::outline, 0.2), pal::outline);
    for (int x : {ix, ix + iw - 1})
        for (int y : {iy, iy + ih - 1}) p.set(x, y, pal::wood);
    coins(p, 10);
    coins(p, kBannerW - 10);
}

}  // namespace

void add_offline_sprites(platform::SpriteSet& set) {
    set.add(make_sprite("spr_offline_tausta", kBannerW, kBannerH, 1, kBannerW / 2.0, kBannerH / 2.0,
                        banner));
}

}  // namespace art
