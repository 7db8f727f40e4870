// The scene overlays: three darkness masks, clear in the middle and soft at their edge, and
// the shade laid over the daylit scenes. All are drawn four times their size; a mask is
// centred on the player and reaches past the view wherever in it the player stands.
#include <algorithm>
#include <cmath>

#include "art/paint.h"
#include "art/palette.h"
#include "art/sets.h"
#include "art/sprite_def.h"

namespace art {

namespace {

constexpr int kMaskW = 180, kMaskH = 320;  // the view is 90 x 160 at four times
constexpr int kShadeW = 90, kShadeH = 160;

// Ordered dithering over alpha steps keeps a soft ramp crisp at four times its size.
constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
constexpr int kAlphaSteps = 12;

int dithered_alpha(double a, int x, int y) {
    const double level = std::clamp(a, 0.0, 1.0) * kAlphaSteps;
    const double threshold = (kBayer[y & 3][x & 3] + 0.5) / 16.0;
    const int step = int(std::floor(level)) + (level - std::floor(level) > threshold ? 1 : 0);
    return std::clamp(step * 255 / kAlphaSteps, 0, 255);
}

double smooth(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

struct Mask {
    double clear;  // radius, in picture pixels, that stays fully lit
    double full;   // radius from which the mask is at its strongest
    double most;   // its strongest alpha, 0-1
    int colour;
};

void paint_mask(Pixmap& p, const Mask& m) {
    const double cx = kMaskW / 2.0, cy = kMaskH / 2.0;
    for (int y = 0; y < kMaskH; ++y)
        for (int x = 0; x < kMaskW; ++x) {
            const double r = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            const double a = m.most * smooth((r - m.clear) / (m.full - m.clear));
            const int alpha = dithered_alpha(a, x, y);
            if (alpha > 0) p.set(x, y, m.colour, alpha);
        }
}

// Sunlight from the top left and a little shade towards the bottom of the view.
void paint_shade(Pixmap& p, int) {
    for (int y = 0; y < kShadeH; ++y)
        for (int x = 0; x < kShadeW; ++x) {
            const double light = 1 - std::hypot(x / double(kShadeW), y / double(kShadeH) * 0.9);
            const double dark = smooth((y / double(kShadeH) - 0.55) / 0.45);
            if (light > 0.35) {
                const int a = dithered_alpha(0.22 * smooth((light - 0.35) / 0.65), x, y);
                if (a > 0) p.set(x, y, pal::gold_light, a);
            } else if (dark > 0) {
                const int a = dithered_alpha(0.3 * dark, x, y);
                if (a > 0) p.set(x, y, pal::navy, a);
            }
        }
}

}  // namespace

void add_overlay_sprites(platform::SpriteSet& set) {
    const struct {
        const char* name;
        Mask mask;
    } masks[] = {
        {"spr_black_kehys_light", {40, 120, 0.45, pal::outline}},
        {"spr_black_kehys_mediumlight", {20, 70, 0.82, pal::outline}},
        {"spr_black_kehys", {12, 44, 0.97, pal::black}},
    };
    for (const auto& m : masks) {
        const Mask mask = m.mask;
        set.add(make_sprite(m.name, kMaskW, kMaskH, 1, kMaskW / 2.0, kMaskH / 2.0,
                            [mask](Pixmap& p, int) { paint_mask(p, mask); }));
    }
    set.add(make_sprite("spr_lightdarkblur_shade", kShadeW, kShadeH, 1, 0, 0, paint_shade));
}

}  // namespace art
