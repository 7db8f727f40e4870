// The achievement banner: a wooden board on a red ribbon whose notched tails hang out at both
// ends, a gold medal at each end of the board and a dark inset for the two lines.
#include <cstdlib>

#include "art/paint.h"
#include "art/palette.h"
#include "art/sets.h"
#include "art/sprite_def.h"

namespace art {

namespace {

constexpr int kBannerW = 150, kBannerH = 20;
constexpr int kBoardX = 8, kBoardW = 134;
constexpr int kTailTop = 7, kTailBottom = 17;

// One tail of the ribbon, `x0` to `x1`, notched at its outer end.
void tail(Pixmap& p, int x0, int x1, bool notch_left) {
    fill_rect(p, x0, kTailTop, x1 - x0 + 1, kTailBottom - kTailTop + 1, pal::outline);
    fill_rect(p, x0 + 1, kTailTop + 1, x1 - x0 - 1, kTailBottom - kTailTop - 1, pal::red);
    hline(p, x0 + 1, x1 - 1, kTailTop + 1, lighter(pal::red, 0.3));
    hline(p, x0 + 1, x1 - 1, kTailBottom - 1, pal::red_dark);
    // A fold line where the tail goes behind the board.
    const int fold = notch_left ? x1 - 2 : x0 + 2;
    vline(p, fold, kTailTop + 1, kTailBottom - 1, pal::red_dark);
    // The swallow-tail notch, with its edge outlined.
    const int mid = (kTailTop + kTailBottom) / 2;
    for (int y = kTailTop; y <= kTailBottom; ++y) {
        const int depth = 4 - std::abs(y - mid);
        if (depth <= 0) continue;
        for (int i = 0; i < depth; ++i) {
            const int x = notch_left ? x0 + i : x1 - i;
            p.clear(x, y);
        }
        p.set(notch_left ? x0 + depth : x1 - depth, y, pal::outline);
    }
}

void medal(Pixmap& p, int cx, int cy) {
    fill_circle(p, cx, cy, 5.5, pal::outline);
    fill_circle(p, cx, cy, 4.6, pal::gold_dark);
    fill_circle(p, cx - 0.5, cy - 0.5, 3.8, pal::gold);
    // A small star struck in the middle.
    p.set(cx, cy - 2, pal::gold_light);
    hline(p, cx - 2, cx + 2, cy - 1, pal::gold_light);
    hline(p, cx - 1, cx + 1, cy, pal::gold_light);
    p.set(cx - 1, cy + 1, pal::gold_light);
    p.set(cx + 1, cy + 1, pal::gold_light);
    p.set(cx - 3, cy - 2, pal::white);
}

void banner(Pixmap& p, int) {
    tail(p, 0, kBoardX + 4, true);
    tail(p, kBoardX + kBoardW - 5, kBannerW - 1, false);
    board(p, kBoardX, 0, kBoardW, kBannerH, pal::outline, pal::wood, pal::wood_light,
          pal::wood_dark);
    hline(p, kBoardX + 3, kBoardX + kBoardW - 4, 2, pal::gold_dark);
    hline(p, kBoardX + 3, kBoardX + kBoardW - 4, kBannerH - 3, pal::gold_dark);
    // The inset behind the lines, a little right of the middle as the lines are.
    const int ix = 34, iy = 3, iw = 90, ih = kBannerH - 6;
    board(p, ix, iy, iw, ih, pal::wood_light, mix(pal::wood_dark, pal::outline, 0.45),
          mix(pal::wood_dark, pal::outline, 0.2), pal::outline);
    medal(p, 20, kBannerH / 2);
    medal(p, 130, kBannerH / 2);
}

}  // namespace

void add_achievement_sprites(platform::SpriteSet& set) {
    set.add(make_sprite("spr_ach_tausta", kBannerW, kBannerH, 1, kBannerW / 2.0, kBannerH / 2.0,
                        banner));
}

}  // namespace art
