// The field's small aids: the way-home button, the direction arrows around the player and
// the speech bubble's pictures.
#include "art/paint.h"
#include "art/palette.h"
#include "art/sets.h"
#include "art/sprite_def.h"

namespace art {

namespace {

// The bubble is drawn at its own size, so its picture is painted at three pixels a dot to
// match the field's chunky look.
constexpr int kDot = 3;
constexpr int kBubbleW = 14, kBubbleH = 13;
constexpr int kBubbleFrames = 4;

// A little house on a wooden disc.
void town_button(Pixmap& p, int) {
    fill_circle(p, 7.5, 7.5, 7.4, pal::wood_dark);
    fill_circle(p, 7.5, 7.5, 6.4, pal::wood);
    // Walls, door and window.
    fill_rect(p, 4, 8, 8, 5, pal::parchment);
    fill_rect(p, 7, 10, 2, 3, pal::wood_dark);
    p.set(5, 9, pal::water_light);
    p.set(10, 9, pal::water_light);
    // The roof, with its chimney.
    for (int r = 0; r < 4; ++r) hline(p, 7 - r - 1, 8 + r + 1, 4 + r, pal::red);
    hline(p, 7, 8, 3, pal::red);
    fill_rect(p, 10, 3, 1, 2, pal::stone_dark);
    shade(p, 0.2);
    outline(p, pal::outline);
}

// An arrow head on a short shaft, pointing up, standing well above the sprite's origin so
// that turned about the player it rings the figure instead of covering it.
void arrow(Pixmap& p, int colour) {
    p.set(3, 1, colour);
    hline(p, 2, 4, 2, colour);
    hline(p, 1, 5, 3, colour);
    vline(p, 3, 4, 7, colour);
    // Lit on the left of the head, in shade on the right and down the shaft's end.
    p.set(2, 2, lighter(colour, 0.4));
    p.set(1, 3, lighter(colour, 0.4));
    p.set(5, 3, darker(colour, 0.3));
    p.set(4, 2, darker(colour, 0.2));
    p.set(3, 7, darker(colour, 0.3));
    outline(p, pal::outline);
}

// Copies a small picture into a bigger one, each dot as a kDot square.
void blow_up(Pixmap& into, const Pixmap& small) {
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x)
            if (small.opaque(x, y))
                fill_rect(into, x * kDot, y * kDot, kDot, kDot, small.bgr(x, y));
}

void coin_inside(Pixmap& s) {
    fill_circle(s, 6.5, 5, 2.6, pal::gold);
    vline(s, 7, 4, 6, pal::gold_dark);
    s.set(5, 4, pal::gold_light);
}

void heart_inside(Pixmap& s) {
    hline(s, 4, 5, 3, pal::red);
    hline(s, 8, 9, 3, pal::red);
    hline(s, 3, 10, 4, pal::red);
    hline(s, 4, 9, 5, pal::red);
    hline(s, 5, 8, 6, pal::red);
    hline(s, 6, 7, 7, pal::red_dark);
    s.set(4, 4, pal::white);
}

void pickaxe_inside(Pixmap& s) {
    line(s, 4, 8, 8, 4, pal::wood);
    hline(s, 6, 9, 2, pal::grey_light);
    s.set(5, 3, pal::grey_light);
    s.set(10, 3, pal::grey);
    s.set(10, 4, pal::grey);
}

void note_inside(Pixmap& s) {
    vline(s, 6, 2, 6, pal::navy);
    vline(s, 9, 2, 5, pal::navy);
    hline(s, 6, 9, 2, pal::navy);
    fill_rect(s, 4, 6, 2, 2, pal::navy);
    fill_rect(s, 7, 5, 2, 2, pal::navy);
}

// A white speech bubble whose tail points down and right, at the player's head.
void bubble(Pixmap& p, int frame) {
    Pixmap s(kBubbleW, kBubbleH);
    fill_rect(s, 1, 1, 12, 8, pal::white);
    fill_rect(s, 2, 0, 10, 10, pal::white);
    hline(s, 2, 11, 9, pal::grey_light);  // the underside in shade
    fill_rect(s, 10, 10, 2, 1, pal::white);
    s.set(12, 11, pal::white);
    s.set(13, 12, pal::white);
    switch (frame) {
        case 0:
            coin_inside(s);
            break;
        case 1:
            heart_inside(s);
            break;
        case 2:
            pickaxe_inside(s);
            break;
        default:
            note_inside(s);
            break;
    }
    outline(s, pal::outline);
    blow_up(p, s);
}

}  // namespace

void add_field_aid_sprites(platform::SpriteSet& set) {
    set.add(make_sprite("spr_town", 16, 16, 1, 8, 8, town_button));
    struct Arrow {
        const char* name;
        int colour;
    };
    for (const Arrow a :
         {Arrow{"spr_ukko_arrow_yellow", pal::gold}, Arrow{"spr_ukko_arrow_pink", pal::pink},
          Arrow{"spr_ukko_arrow_green", pal::green_bright}})
        set.add(make_sprite(a.name, 7, 14, 1, 3.5, 14,
                            [c = a.colour](Pixmap& p, int) { arrow(p, c); }));
    // The origin is the tail's tip.
    set.add(make_sprite("spr_ukko_puhe", kBubbleW * kDot, kBubbleH * kDot, kBubbleFrames,
                        kBubbleW * kDot, kBubbleH * kDot, bubble));
}

}  // namespace art
