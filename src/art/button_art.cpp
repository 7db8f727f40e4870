// The field buttons: the skill plates with their pickaxe, axe and sword, the strength
// training plate, the armor shirt, the boost and bonus badges, and the price coin.
#include "art/paint.h"
#include "art/palette.h"
#include "art/sets.h"
#include "art/sprite_def.h"

namespace art {

namespace {

constexpr int kIcon = 12;  // the tool pictures on the plates
// Low enough for two rows of plates above the bars at the bottom of the screen.
constexpr int kPlateW = 84, kPlateH = 22;
constexpr int kSlotX = 2, kSlotY = 4;  // the icon's slot on a plate, in the middle of its height

using IconPainter = void (*)(Pixmap&);

// Paints an icon on its own, so its outline and shading see only itself, then lays it on.
void stamp(Pixmap& dst, int ox, int oy, int w, int h, IconPainter paint) {
    Pixmap icon(w, h);
    paint(icon);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (icon.opaque(x, y)) dst.set(ox + x, oy + y, icon.bgr(x, y), icon.alpha(x, y));
}

void pickaxe(Pixmap& p) {
    line(p, 1, 11, 7, 5, pal::wood);
    line(p, 2, 11, 7, 6, pal::wood_dark);
    // The head crosses the handle's top end and bends down at both points.
    line(p, 4, 1, 10, 7, pal::grey_light);
    line(p, 4, 2, 9, 7, pal::grey);
    p.set(3, 2, pal::grey_light);
    p.set(3, 3, pal::grey);
    p.set(11, 8, pal::grey);
    p.set(10, 8, pal::grey);
    p.set(6, 2, pal::white);
    shade(p, 0.2);
    outline(p, pal::outline);
}

void axe(Pixmap& p) {
    line(p, 2, 10, 8, 4, pal::wood);
    line(p, 3, 10, 8, 5, pal::wood_dark);
    // A broad blade on one side of the handle's top.
    fill_rect(p, 6, 1, 3, 4, pal::grey_light);
    fill_rect(p, 9, 0, 2, 6, pal::grey_light);
    vline(p, 10, 0, 6, pal::white);
    p.set(8, 5, pal::grey);
    shade(p, 0.25);
    outline(p, pal::outline);
}

void sword(Pixmap& p) {
    line(p, 4, 7, 10, 1, pal::grey_light);
    line(p, 5, 7, 10, 2, pal::white);
    line(p, 3, 5, 6, 8, pal::gold);  // cross-guard
    line(p, 1, 10, 3, 8, pal::wood_dark);
    p.set(1, 10, pal::gold);
    shade(p, 0.2);
    outline(p, pal::outline);
}

// Strength: a dumbbell, held at a slant.
void dumbbell(Pixmap& p) {
    line(p, 3, 8, 8, 3, pal::grey_light);
    fill_rect(p, 0, 7, 4, 4, pal::grey);
    fill_rect(p, 8, 1, 4, 4, pal::grey);
    hline(p, 0, 3, 7, pal::grey_light);
    hline(p, 8, 11, 1, pal::grey_light);
    hline(p, 0, 3, 10, pal::grey_dark);
    hline(p, 8, 11, 4, pal::grey_dark);
    outline(p, pal::outline);
}

// A dark plate with a framed slot on its left for the icon; the texts go on the rest.
void plate(Pixmap& p, IconPainter icon, int slot_fill) {
    const int fill = mix(pal::wood_dark, pal::outline, 0.45);
    board(p, 0, 0, kPlateW, kPlateH, pal::outline, fill, pal::wood, pal::outline);
    const int w = kIcon + 2;
    board(p, kSlotX, kSlotY, w, w, pal::outline, slot_fill, lighter(slot_fill), darker(slot_fill));
    // The slot's rounded corners show the plate, not what lies under it.
    for (int cx : {kSlotX, kSlotX + w - 1})
        for (int cy : {kSlotY, kSlotY + w - 1}) p.set(cx, cy, fill);
    stamp(p, kSlotX + 1, kSlotY + 1, kIcon, kIcon, icon);
}

// The miner's blue shirt with its collar and buttons.
void shirt(Pixmap& p, int) {
    fill_rect(p, 4, 3, 8, 11, pal::water);
    fill_rect(p, 1, 3, 3, 6, pal::water);
    fill_rect(p, 12, 3, 3, 6, pal::water);
    fill_rect(p, 6, 2, 4, 1, pal::water_dark);
    p.set(7, 3, pal::sand);
    p.set(8, 3, pal::sand);
    vline(p, 7, 5, 12, pal::water_dark);
    p.set(8, 6, pal::white);
    p.set(8, 9, pal::white);
    hline(p, 4, 11, 11, pal::wood_dark);  // belt
    p.set(8, 11, pal::gold);
    shade(p, 0.25);
    outline(p, pal::outline);
}

// The boost: a lightning bolt on a red badge, for twice the speed.
void boost(Pixmap& p, int) {
    fill_circle(p, 7.5, 7.5, 7.4, pal::gold_dark);
    fill_circle(p, 7.5, 7.5, 6.3, pal::red);
    const int bolt[][2] = {{9, 2}, {8, 3}, {7, 4}, {6, 5}, {5, 6},  {6, 7}, {7, 7},
                           {8, 7}, {9, 7}, {8, 8}, {7, 9}, {6, 10}, {5, 11}};
    for (const auto& b : bolt) {
        p.set(b[0], b[1], pal::gold_light);
        p.set(b[0] + 1, b[1], pal::gold);
    }
    shade(p, 0.2);
    outline(p, pal::outline);
}

// The bonus: an amber drop with a sparkle on a purple badge.
void bonus(Pixmap& p, int) {
    fill_circle(p, 7.5, 7.5, 7.4, pal::gold_dark);
    fill_circle(p, 7.5, 7.5, 6.3, pal::purple_dark);
    fill_rect(p, 6, 3, 4, 9, pal::orange);
    fill_rect(p, 5, 4, 6, 7, pal::orange);
    fill_rect(p, 4, 6, 8, 3, darker(pal::orange, 0.1));
    p.set(6, 4, pal::gold_light);
    p.set(5, 5, pal::gold);
    p.set(11, 3, pal::white);
    p.set(12, 3, pal::gold_light);
    p.set(11, 2, pal::gold_light);
    shade(p, 0.2);
    outline(p, pal::outline);
}

// The price coin, at the size of the digits beside it.
void coin(Pixmap& p, int) {
    fill_circle(p, 4.5, 4.5, 3.9, pal::gold_dark);
    fill_circle(p, 4.2, 4.2, 3.3, pal::gold);
    vline(p, 4, 3, 6, pal::gold_dark);
    p.set(3, 2, pal::gold_light);
    p.set(2, 3, pal::gold_light);
    outline(p, pal::outline);
}

platform::SpriteDef plate_sprite(const char* name, IconPainter icon, int slot_fill) {
    return make_sprite(name, kPlateW, kPlateH, 1, kPlateW / 2.0, kPlateH / 2.0,
                       [icon, slot_fill](Pixmap& p, int) { plate(p, icon, slot_fill); });
}

}  // namespace

void add_button_sprites(platform::SpriteSet& set) {
    set.add(plate_sprite("spr_upg_power_mining", pickaxe, pal::stone));
    set.add(plate_sprite("spr_upg_power_lumber", axe, pal::leaf_dark));
    set.add(plate_sprite("spr_upg_power_attack", sword, pal::red_dark));
    set.add(plate_sprite("spr_universal_dmg_upgrade", dumbbell, pal::purple_dark));
    // The armor caption starts beside the shirt's top edge, so the shirt hangs from there.
    set.add(make_sprite("spr_upg_power_armor", 16, 16, 1, 0, 0, shirt));
    set.add(make_sprite("spr_AD", 16, 16, 1, 8, 8, boost));
    set.add(make_sprite("spr_AD2", 16, 16, 1, 8, 8, bonus));
    set.add(make_sprite("spr_coin", 10, 10, 1, 5, 5, coin));
}

}  // namespace art
