// The auto-mine menu: its button, a brain on a wooden disc, and the three implants, each a
// brain wired to what it works.
#include "art/paint.h"
#include "art/palette.h"
#include "art/sets.h"
#include "art/sprite_def.h"

namespace art {

namespace {

// A small pink brain with its folds, its top-left corner at (x, y), 7 x 5.
void brain(Pixmap& p, int x, int y) {
    fill_ellipse(p, x + 3, y + 2.5, 3.4, 2.5, pal::pink);
    hline(p, x + 1, x + 2, y + 1, lighter(pal::pink, 0.4));
    vline(p, x + 3, y + 1, y + 4, darker(pal::pink, 0.3));
    p.set(x + 1, y + 3, darker(pal::pink, 0.3));
    p.set(x + 5, y + 2, darker(pal::pink, 0.3));
}

void menu_button(Pixmap& p, int) {
    fill_circle(p, 7.5, 7.5, 7.4, pal::wood_dark);
    fill_circle(p, 7.5, 7.5, 6.4, pal::wood);
    brain(p, 4, 4);
    // Three wires under the brain, one a kind.
    p.set(5, 10, pal::grey_light);
    p.set(8, 11, pal::grey_light);
    p.set(11, 10, pal::grey_light);
    hline(p, 5, 11, 9, pal::grey);
    shade(p, 0.2);
    outline(p, pal::outline);
}

void ore_end(Pixmap& p) {
    fill_ellipse(p, 11.5, 11.5, 3.4, 2.8, pal::grey);
    p.set(10, 10, pal::grey_light);
    p.set(12, 11, pal::gold);
    p.set(11, 13, pal::grey_dark);
}

void tree_end(Pixmap& p) {
    vline(p, 11, 11, 14, pal::wood);
    fill_circle(p, 11.5, 9.5, 3, pal::leaf);
    p.set(10, 8, pal::leaf_light);
    p.set(12, 10, pal::leaf_dark);
}

void enemy_end(Pixmap& p) {
    fill_ellipse(p, 11.5, 12, 3.4, 2.6, pal::red);
    p.set(10, 11, pal::white);
    p.set(13, 11, pal::white);
    hline(p, 10, 13, 13, pal::red_dark);
}

using EndPainter = void (*)(Pixmap&);

// The brain at the top left, a wire down to what the implant works at the bottom right.
void implant(Pixmap& p, EndPainter end) {
    brain(p, 1, 1);
    line(p, 4, 6, 8, 10, pal::grey_light);
    p.set(4, 7, pal::grey);
    end(p);
    shade(p, 0.2);
    outline(p, pal::outline);
}

}  // namespace

void add_automine_sprites(platform::SpriteSet& set) {
    set.add(make_sprite("spr_automine_menu", 16, 16, 1, 8, 8, menu_button));
    set.add(make_sprite("spr_automine_ore", 16, 16, 1, 8, 8,
                        [](Pixmap& p, int) { implant(p, ore_end); }));
    set.add(make_sprite("spr_automine_tree", 16, 16, 1, 8, 8,
                        [](Pixmap& p, int) { implant(p, tree_end); }));
    set.add(make_sprite("spr_automine_enemy", 16, 16, 1, 8, 8,
                        [](Pixmap& p, int) { implant(p, enemy_end); }));
}

}  // namespace art
