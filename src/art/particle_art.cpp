// Puffs: dust, smoke and sparkles, a few pixels each and drawn four times their size.
// Several images per picture; a puff picks one and keeps it.
#include "art/paint.h"
#include "art/palette.h"
#include "art/sets.h"

namespace art {

namespace {

constexpr int kPuffFrames = 4;

platform::SpriteDef centred(const char* name, int size, platform::Painter painter) {
    platform::SpriteDef d;
    d.name = name;
    d.width = d.height = size;
    d.frames = kPuffFrames;
    d.origin_x = d.origin_y = size / 2.0;
    d.painter = std::move(painter);
    return d;
}

// A soft lump: no outline, lit from the top left, half see-through at its rim.
void puff(Pixmap& p, int frame, int colour, int alpha) {
    static constexpr const char* kShapes[kPuffFrames][5] = {
        {".###.", "#####", "#####", "#####", ".###."},
        {"..##.", ".####", "#####", ".###.", "....."},
        {".##..", "####.", "#####", ".####", "..##."},
        {".....", ".###.", "#####", ".###.", "..#.."},
    };
    const auto& rows = kShapes[frame % kPuffFrames];
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
            if (rows[y][x] == '#') p.set(x, y, colour);
    Pixmap shape = p;
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) {
            if (!shape.opaque(x, y)) continue;
            const bool rim = !shape.opaque(x + 1, y) || !shape.opaque(x, y + 1) ||
                             !shape.opaque(x - 1, y) || !shape.opaque(x, y - 1);
            const bool lit = !shape.opaque(x - 1, y) || !shape.opaque(x, y - 1);
            p.set(x, y, lit ? lighter(colour, 0.3) : colour, rim ? alpha * 2 / 3 : alpha);
        }
}

// A four-point star; the frames go from a dot to a full star and a diagonal twinkle.
void sparkle(Pixmap& p, int frame, int colour) {
    const int core = lighter(colour, 0.6);
    switch (frame % kPuffFrames) {
        case 0:
            fill_rect(p, 1, 2, 3, 1, colour);
            fill_rect(p, 2, 1, 1, 3, colour);
            break;
        case 1:
            fill_rect(p, 0, 2, 5, 1, colour);
            fill_rect(p, 2, 0, 1, 5, colour);
            break;
        case 2:
            for (int i = 0; i < 5; ++i) {
                p.set(i, i, colour);
                p.set(4 - i, i, colour);
            }
            break;
        default:
            fill_rect(p, 1, 1, 3, 3, colour);
            p.set(2, 0, colour);
            p.set(2, 4, colour);
            p.set(0, 2, colour);
            p.set(4, 2, colour);
            break;
    }
    p.set(2, 2, core);
}

}  // namespace

void add_particle_sprites(platform::SpriteSet& set) {
    set.add(centred("spr_dust", 5, [](Pixmap& p, int f) { puff(p, f, pal::parchment, 220); }));
    set.add(centred("spr_smoke2", 5, [](Pixmap& p, int f) { puff(p, f, pal::grey, 200); }));
    set.add(centred("spr_dust_2", 5, [](Pixmap& p, int f) { sparkle(p, f, pal::gold); }));
    set.add(centred("spr_dust_4", 5, [](Pixmap& p, int f) { sparkle(p, f, pal::cyan); }));
    set.add(centred("spr_dust_3", 5, [](Pixmap& p, int f) { sparkle(p, f, pal::pink); }));
    // SIZEABLE, RICH and LEGENDARY smoke.
    set.add(
        centred("spr_smoke_mod1", 5, [](Pixmap& p, int f) { puff(p, f, pal::water_light, 200); }));
    set.add(
        centred("spr_smoke_mod2", 5, [](Pixmap& p, int f) { puff(p, f, pal::green_bright, 200); }));
    set.add(centred("spr_smoke_mod3", 5, [](Pixmap& p, int f) { puff(p, f, pal::gold, 210); }));
}

}  // namespace art
