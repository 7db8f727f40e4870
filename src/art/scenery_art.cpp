// Ground dressing: flowers, cave growths and hay, one cell each.
#include <string>

#include "art/paint.h"
#include "art/palette.h"
#include "art/sets.h"
#include "art/sprite_def.h"

namespace art {

namespace {

// Small tufts with a blossom; each frame its own colour and place in the cell.
void flowers(Pixmap& p, int frame, const int* petals) {
    // Blossom centres. Petals reach one pixel to each side and one up, and the stem two down, so
    // columns 1 to 6 and rows 1 to 7 are used. A new spot must leave the same margins.
    const int spots[4][2] = {{2, 3}, {5, 2}, {3, 5}, {5, 5}};
    int px = spots[frame % 4][0], py = spots[frame % 4][1];
    vline(p, px, py + 1, py + 2, pal::leaf_dark);
    p.set(px - 1, py + 2, pal::leaf);
    int c = petals[frame % 4];
    p.set(px, py, pal::gold_light);
    p.set(px - 1, py, c);
    p.set(px + 1, py, c);
    p.set(px, py - 1, c);
    // A second, smaller tuft keeps the ground from looking bare.
    p.set((px + 4) % 8, (py + 3) % 8, pal::leaf);
    p.set((px + 4) % 8 + 1, (py + 3) % 8, pal::leaf_light);
}

void cave_growth(Pixmap& p, int frame) {
    if (frame % 2 == 0) {  // mushrooms
        fill_rect(p, 2, 3, 3, 1, pal::red);
        p.set(3, 2, pal::red);
        p.set(3, 4, pal::parchment);
        // Replaces the middle of the red cap painted above, so it has to come later.
        p.set(3, 3, pal::white);
        fill_rect(p, 5, 5, 2, 1, pal::orange);
        p.set(5, 6, pal::parchment);
    } else {  // crystals
        vline(p, 3, 3, 5, pal::cyan);
        vline(p, 4, 4, 5, pal::water_light);
        p.set(5, 5, pal::cyan);
        p.set(2, 5, pal::water);
    }
}

void hay_bale(Pixmap& p, int frame, int kind) {
    int base = kind == 3 ? pal::parchment_dark : pal::sand;
    // Kind 1 is one pixel wider. Kinds 2 and 3 share a shape and differ in colour only.
    int w = kind == 1 ? 6 : 5;
    fill_rect(p, 1, 3, w, 4, base);
    // The bale starts at column 1, so column w is its right edge. The band moves from row 4 to row
    // 5 on odd frames.
    hline(p, 1, w, 4 + frame % 2, darker(base, 0.2));
    p.set(2, 2, base);
    p.set(4, 2, base);
    shade(p, 0.2);
    outline(p, pal::outline);
}

}  // namespace

void add_scenery_sprites(platform::SpriteSet& set) {
    // The palettes are static so that the lambdas can use them without a capture and the pointer
    // passed to flowers stays valid after this function returns.
    static const int kMeadow[4] = {pal::red, pal::pink, pal::white, pal::purple};
    static const int kForest2[4] = {pal::cyan, pal::water_light, pal::purple, pal::gold};
    set.add(
        make_sprite("spr_flower", 8, 8, 4, 0, 0, [](Pixmap& p, int f) { flowers(p, f, kMeadow); }));
    set.add(make_sprite("spr_flower2", 8, 8, 4, 0, 0,
                        [](Pixmap& p, int f) { flowers(p, f, kForest2); }));
    set.add(make_sprite("spr_flower_cave", 8, 8, 2, 0, 0, cave_growth));
    for (int k = 1; k <= 3; ++k) {
        std::string name = "spr_hay" + std::to_string(k);
        // The kind is captured by value, since k changes with each pass and is gone after the
        // loop.
        set.add(
            make_sprite(name.c_str(), 8, 8, 2, 0, 0, [k](Pixmap& p, int f) { hay_bale(p, f, k); }));
    }
}

}  // namespace art
