// The mayor's tutorial: the wooden panel with its title plaque and an inset for the text,
// the mayor himself, and the green NEXT and red SKIP buttons.
#include "art/paint.h"
#include "art/palette.h"
#include "art/sets.h"
#include "art/sprite_def.h"

namespace art {

namespace {

constexpr int kPanelW = 328, kPanelH = 124;

void panel(Pixmap& p, int) {
    board(p, 0, 0, kPanelW, kPanelH, pal::outline, pal::wood, pal::wood_light, pal::wood_dark);
    // The title plaque under "TUTORIAL", centred 80 px in.
    board(p, 36, 2, 88, 16, pal::outline, pal::wood_dark, pal::wood, pal::outline);
    // Parchment behind the six text lines, kept clear of the mayor on the right.
    // A dark inset behind the six text lines, so white outlined text reads; kept clear of
    // the mayor on the right.
    board(p, 12, 24, 256, 70, pal::wood_light, mix(pal::wood_dark, pal::outline, 0.45),
          mix(pal::wood_dark, pal::outline, 0.2), pal::outline);
    // Brass nails at the corners.
    for (int cx : {6, kPanelW - 7})
        for (int cy : {6, kPanelH - 7}) {
            fill_rect(p, cx - 1, cy - 1, 3, 3, pal::gold_dark);
            p.set(cx - 1, cy - 1, pal::gold_light);
        }
}

// The mayor, 16 x 24: top hat, grey moustache, red coat with a gold chain. Sixteen pictures,
// about a second at half a picture a frame: he talks, pauses and blinks once.
void mayor(Pixmap& p, int frame) {
    // Hat.
    fill_rect(p, 4, 0, 8, 5, pal::charcoal);
    fill_rect(p, 2, 5, 12, 2, pal::charcoal);
    hline(p, 4, 11, 4, pal::red);
    // Face.
    fill_rect(p, 4, 7, 8, 6, pal::skin);
    const bool blink = frame == 14;
    if (!blink) {
        p.set(6, 9, pal::outline);
        p.set(9, 9, pal::outline);
    } else {
        hline(p, 6, 6, 9, darker(pal::skin, 0.4));
        hline(p, 9, 9, 9, darker(pal::skin, 0.4));
    }
    hline(p, 5, 10, 11, pal::grey_light);
    if (frame < 8 && frame % 2 == 1) p.set(7, 12, pal::red_dark);
    // Coat with the chain of office.
    fill_rect(p, 3, 13, 10, 8, pal::red);
    fill_rect(p, 1, 14, 2, 6, pal::red_dark);
    fill_rect(p, 13, 14, 2, 6, pal::red_dark);
    vline(p, 7, 13, 20, pal::red_dark);
    line(p, 4, 13, 7, 16, pal::gold);
    line(p, 11, 13, 8, 16, pal::gold);
    p.set(7, 17, pal::gold_light);
    // Legs.
    fill_rect(p, 4, 21, 3, 3, pal::navy);
    fill_rect(p, 9, 21, 3, 3, pal::navy);
    shade(p, 0.2);
    outline(p, pal::outline);
}

void round_button(Pixmap& p, int rim, int face, int light) {
    fill_circle(p, 9.5, 9.5, 9.4, rim);
    fill_circle(p, 9.5, 9.5, 7.8, face);
    fill_circle(p, 7.5, 7, 3, light);
    fill_circle(p, 9.5, 9.5, 6.2, face);
}

void yes_button(Pixmap& p, int) {
    round_button(p, pal::leaf_dark, pal::leaf, pal::leaf_light);
    // An arrow to the right.
    fill_rect(p, 5, 8, 6, 4, pal::white);
    for (int i = 0; i < 4; ++i) vline(p, 11 + i, 6 + i, 13 - i, pal::white);
    outline(p, pal::outline);
}

void no_button(Pixmap& p, int) {
    round_button(p, pal::red_dark, pal::red, pal::pink);
    for (int i = 0; i < 8; ++i) {
        fill_rect(p, 5 + i, 5 + i, 2, 2, pal::white);
        fill_rect(p, 12 - i, 5 + i, 2, 2, pal::white);
    }
    outline(p, pal::outline);
}

}  // namespace

void add_tutorial_sprites(platform::SpriteSet& set) {
    set.add(make_sprite("spr_tutorial_tausta", kPanelW, kPanelH, 1, 0, 0, panel));
    set.add(make_sprite("spr_tutorial_ukko", 16, 24, 16, 8, 12, mayor));
    set.add(make_sprite("spr_tutorial_yes", 20, 20, 1, 10, 10, yes_button));
    set.add(make_sprite("spr_tutorial_no", 20, 20, 1, 10, 10, no_button));
}

}  // namespace art
