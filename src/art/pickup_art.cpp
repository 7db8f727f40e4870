// Pickups: the hub's floating strange mineral and the hidden amber, both drawn four times
// their size on one cell.
#include <cmath>

#include "art/paint.h"
#include "art/palette.h"
#include "art/sets.h"
#include "art/sprite_def.h"

namespace art {

namespace {

constexpr int kMineralFrames = 16;
constexpr int kAmberFrames = 16;
constexpr double kPi = 3.14159265358979;

// A glow in the empty pixels next to a figure, of the given strength.
void glow(Pixmap& p, int colour, int alpha) {
    Pixmap shape = p;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) {
            if (shape.opaque(x, y)) continue;
            bool near = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) near = near || shape.opaque(x + dx, y + dy);
            if (near) p.set(x, y, colour, alpha);
        }
}

// A cyan crystal that bobs over its shadow inside a pale glow; a glint climbs it.
void floating_mineral(Pixmap& p, int frame) {
    const double phase = frame * 2 * kPi / kMineralFrames;
    const int lift = int(std::lround(1 + std::sin(phase)));  // 0 to 2 pixels up
    // The shadow stays on the ground and narrows as the crystal rises.
    const int half = lift == 2 ? 1 : 2;
    for (int x = 5 - half; x < 5 + half; ++x) p.set(x, 12, pal::outline, 120);

    Pixmap crystal(p.width(), p.height());
    const int top = 4 - lift;
    static constexpr const char* kRows[] = {"....LC....", "...LCCB...", "...LCCB...",
                                            "..LLCCBB..", "...LCCB...", "....CB...."};
    for (int r = 0; r < 6; ++r)
        for (int x = 0; x < 10; ++x) {
            const char ch = kRows[r][x];
            if (ch == 'L') crystal.set(x, top + r, pal::ice);
            if (ch == 'C') crystal.set(x, top + r, pal::cyan);
            if (ch == 'B') crystal.set(x, top + r, pal::teal);
        }
    const int glint_row = 4 - (frame / 2) % 8;  // climbs, then rests off the crystal
    if (glint_row >= 0) crystal.set(4, top + glint_row, pal::white);
    outline(crystal, pal::outline);
    const int strength = int(110 + 80 * (0.5 + 0.5 * std::sin(phase * 2)));
    glow(crystal, pal::ice, strength);
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x)
            if (crystal.opaque(x, y)) p.set(x, y, crystal.bgr(x, y), crystal.alpha(x, y));
}

// A drop of amber low in its cell, warm at the heart; a glint sweeps across now and then.
void amber_drop(Pixmap& p, int frame) {
    static constexpr const char* kRows[] = {"........", "........", "...OO...", "..OHOO..",
                                            ".OHGOOD.", ".OOGODD.", "..ODDD..", "........"};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const char ch = kRows[y][x];
            if (ch == 'O') p.set(x, y, pal::orange);
            if (ch == 'H') p.set(x, y, pal::gold_light);
            if (ch == 'G') p.set(x, y, frame % 8 < 4 ? pal::gold : pal::gold_light);
            if (ch == 'D') p.set(x, y, darker(pal::orange, 0.3));
        }
    const int sweep = frame - 8;  // frames 8 to 13 carry the glint from left to right
    if (sweep >= 0 && sweep < 6) {
        const int gx = 1 + sweep;
        for (int y = 2; y <= 6; ++y)
            if (p.opaque(gx, y) && (gx + y) % 2 == 0) p.set(gx, y, pal::white);
    }
    outline(p, pal::outline);
}

}  // namespace

void add_pickup_sprites(platform::SpriteSet& set) {
    // A little larger than its cell, for the glow; centred on the cell.
    set.add(make_sprite("spr_legacy2_floating", 10, 13, kMineralFrames, 5, 7, floating_mineral));
    // Stands on its cell's corner like a node, so that its centre is the cell's.
    set.add(make_sprite("spr_amber_kehys", 8, 8, kAmberFrames, 0, 0, amber_drop));
}

}  // namespace art
