// The player character, its armor and hats, the swung tools by tier, and its markers.
#include <cmath>

#include "art/paint.h"
#include "art/palette.h"
#include "art/sets.h"
#include "art/sprite_def.h"

namespace art {

namespace {

// The miner, facing right: cap, face, shirt, trousers, boots. Walking swaps the legs.
void miner(Pixmap& p, int frame, bool goggles, bool idle) {
    // Odd frames drop the head and torso by one pixel. The belt and legs below use fixed rows, so
    // the feet stay on the ground.
    int bob = idle ? (frame % 2) : (frame % 2 == 1 ? 1 : 0);
    int top = bob;
    fill_rect(p, 2, top, 4, 2, pal::red);       // cap
    p.set(6, top + 1, pal::red_dark);           // peak
    fill_rect(p, 2, top + 2, 4, 2, pal::sand);  // face
    p.set(5, top + 2, pal::outline);            // eye
    // The lenses replace the eye and the pixel beside it, so they have to be painted after the
    // face.
    if (goggles) {
        p.set(4, top + 2, pal::orange);
        p.set(5, top + 2, pal::gold_light);
    }
    fill_rect(p, 1, top + 4, 6, 3, pal::water);  // shirt
    p.set(6, top + 5, pal::sand);                // hand
    // The belt stays on row 7 whatever the bob. On odd frames the shirt covers rows 5 to 7, and
    // painting the belt afterwards takes columns 2 to 5 of that row back.
    fill_rect(p, 2, 7, 4, 1, pal::wood_dark);    // belt and trousers
    // Even frames stand with the legs at columns 2 and 5. Frame 1 shifts both to 1 and 4, frame 3
    // to 3 and 6, so the cycle is stand, left, stand, right.
    if (idle || frame % 2 == 0) {
        fill_rect(p, 2, 8, 1, 2, pal::stone_dark);
        fill_rect(p, 5, 8, 1, 2, pal::stone_dark);
    } else {
        fill_rect(p, frame == 1 ? 1 : 3, 8, 1, 2, pal::stone_dark);
        fill_rect(p, frame == 1 ? 4 : 6, 8, 1, 2, pal::stone_dark);
    }
    shade(p, 0.2);
    outline(p, pal::outline);
}

// Draws the right-facing miner on a scratch pixmap and copies its opaque pixels with the columns
// reversed: in a cell 8 wide, column 6 lands on column 1. The shading is already in the copy, so
// it is mirrored too.
void mirrored(Pixmap& p, int frame, bool goggles, bool idle) {
    Pixmap src(p.width(), p.height());
    miner(src, frame, goggles, idle);
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x)
            if (src.opaque(x, y)) p.set(p.width() - 1 - x, y, src.bgr(x, y), src.alpha(x, y));
}

// A breastplate in the colour of its tier.
void armor(Pixmap& p, int frame) {
    static const int kTiers[10] = {pal::wood_light, pal::stone_light, pal::orange, pal::grey_light,
                                   pal::gold,       pal::leaf_light,  pal::cyan,   pal::purple,
                                   pal::red,        pal::white};
    // Here the frame is the armor tier, not a walking step, so the plate does not bob. It covers
    // columns 1 to 6 of rows 4 to 6, where the miner's shirt lies on even frames.
    int c = kTiers[frame % 10];
    fill_rect(p, 1, 4, 6, 3, c);
    hline(p, 2, 5, 4, lighter(c, 0.3));
    // The stud sits on the highlight's row and must follow it. Tiers 5 to 9 have it.
    if (frame >= 5) p.set(3, 5, pal::gold_light);
}

// One frame number picks both the colour and the shape. Twelve is a multiple of four, so each
// shape comes in three colours: frame 5 is a wide brim in grey, and frames 0, 4 and 8 are caps in
// red, gold and cyan.
void hat(Pixmap& p, int frame) {
    static const int kColours[12] = {pal::red,  pal::water, pal::leaf,   pal::purple,
                                     pal::gold, pal::grey,  pal::orange, pal::pink,
                                     pal::cyan, pal::wood,  pal::white,  pal::red_dark};
    int c = kColours[frame % 12];
    switch (frame % 4) {
        case 0:
            fill_rect(p, 1, 3, 6, 2, c);
            fill_rect(p, 2, 1, 4, 2, c);
            break;  // cap
        case 1:
            fill_rect(p, 0, 4, 8, 1, c);
            fill_rect(p, 2, 1, 4, 3, c);
            break;  // wide brim
        case 2:
            fill_rect(p, 3, 0, 2, 2, c);
            fill_rect(p, 2, 2, 4, 3, c);
            break;  // pointed
        default:
            fill_rect(p, 1, 2, 6, 3, c);
            for (int x = 1; x < 7; x += 2) p.set(x, 1, pal::gold);  // crown points
            break;
    }
    shade(p, 0.25);
    outline(p, pal::outline);
}

// Tiers run through materials, light to dark inside each band, so every tier differs.
int tier_colour(int tier) {
    static const int kBands[10] = {pal::wood_light, pal::stone, pal::orange, pal::grey_light,
                                   pal::gold,       pal::leaf,  pal::cyan,   pal::purple,
                                   pal::red,        pal::white};
    // Ten tiers share a band. Tier 100 would give index 10, past the end of the table, so it is
    // held at 9. A negative tier is not caught.
    int band = std::min(tier / 10, 9);
    double t = (tier % 10) / 10.0;
    int base = kBands[band];
    // The shift runs from 0.3 lighter down to the plain base at the sixth tier of a band, then
    // darker. Tier 32 has t = 0.2 and is lightened by 0.18; tier 37 has t = 0.7 and is darkened by
    // 0.12.
    return t < 0.5 ? lighter(base, 0.3 - t * 0.6) : darker(base, (t - 0.5) * 0.6);
}

// Tools point right from the handle's end; the swing turns them about that end.
void handle(Pixmap& p, int tier, bool weapon) {
    int c = weapon ? mix(pal::wood_dark, tier_colour(tier), 0.3)
                   : mix(pal::wood, tier_colour(tier), 0.25);
    hline(p, 0, 5, 4, c);
    // The guard takes the undiluted tier colour, so it stands out from the grip, which is mixed
    // with wood.
    if (weapon) vline(p, 4, 2, 6, tier_colour(tier));  // cross-guard
    if (tier >= 50) p.set(1, 4, pal::gold);
}

// The head fills column 6, just past the handle's last column 5, with its tips bent back to column
// 5. Head and handle are separate sprites with the same cell and origin, so they join when drawn
// at one position; move one and the other must follow.
void pick_head(Pixmap& p, int tier) {
    int c = tier_colour(tier);
    vline(p, 6, 1, 7, c);
    p.set(5, 1, c);
    p.set(5, 7, c);
    p.set(7, 4, darker(c, 0.3));
    outline(p, pal::outline);
}

// The axe's head sits mostly above the handle's row 4, with its edge at column 7, so it is
// lopsided where the pick is symmetric.
void axe_head(Pixmap& p, int tier) {
    int c = tier_colour(tier);
    fill_rect(p, 5, 1, 2, 4, c);
    p.set(7, 2, c);
    p.set(7, 3, lighter(c, 0.3));
    outline(p, pal::outline);
}

void blade(Pixmap& p, int tier) {
    int c = tier_colour(tier);
    hline(p, 5, 7, 4, c);
    hline(p, 5, 6, 3, lighter(c, 0.3));
    outline(p, pal::outline);
}

void target_frame(Pixmap& p, int frame) {
    int in = frame % 2;  // the corners breathe by a pixel
    int c = frame % 2 ? pal::gold_light : pal::gold;
    // Each pass sets eight pixels, two arms for each of the four corners, mirrored through 31, the
    // last index of the 32-pixel cell. With in = 1 and k = 5 the top arms reach columns 6 and 25.
    for (int k = 0; k < 6; ++k) {
        p.set(in + k, in, c);
        p.set(in, in + k, c);
        p.set(31 - in - k, in, c);
        p.set(31 - in, in + k, c);
        p.set(in + k, 31 - in, c);
        p.set(in, 31 - in - k, c);
        p.set(31 - in - k, 31 - in, c);
        p.set(31 - in, 31 - in - k, c);
    }
}

void move_marker(Pixmap& p, int frame) {
    // The radius grows through 1.5, 2, 2.5 and 3 over four frames. Around centre 4 the widest ring
    // spans 1 to 7, still inside the 8-pixel cell.
    double r = 1.5 + (frame % 4) * 0.5;
    for (int a = 0; a < 16; ++a) {
        double t = a * 3.14159265 / 8;
        // Rounding to the nearest pixel keeps the ring even about its centre; plain truncation
        // would pull it up and to the left.
        p.set(int(std::lround(4 + r * std::cos(t))), int(std::lround(4 + r * std::sin(t))),
              pal::white);
    }
}

void spark(Pixmap& p, int frame) {
    int c = frame % 2 ? pal::gold_light : pal::white;
    hline(p, 1, 6, 3, c);
    vline(p, 3, 1, 6, c);
    p.set(2, 2, c);
    p.set(4, 4, c);
    p.set(4, 2, c);
    p.set(2, 4, c);
}

// A plank of the wood's tier, its grain darker and, from the enchanted woods on, a glint.
void wood_plank(Pixmap& p, int tier) {
    const int c = mix(pal::wood, tier_colour(tier), 0.45);
    fill_rect(p, 1, 2, 6, 4, c);
    hline(p, 2, 5, 3, darker(c, 0.25));
    hline(p, 1, 4, 5, darker(c, 0.2));
    if (tier >= 90) p.set(5, 2, pal::gold_light);
    shade(p, 0.2);
    outline(p, pal::outline);
}

// A tunic in the colour of its tier, lighter at the shoulders; the last, futuristic one
// glows at its seams.
void armor_icon(Pixmap& p, int frame) {
    static const int kTiers[11] = {pal::water,      pal::leaf, pal::grey_light, pal::water_dark,
                                   pal::leaf_light, pal::gold, pal::white,      pal::red,
                                   pal::orange,     pal::pink, pal::navy};
    const int c = kTiers[frame % 11];
    fill_rect(p, 1, 1, 6, 2, lighter(c, 0.2));  // shoulders and sleeves
    fill_rect(p, 2, 3, 4, 4, c);                // body
    p.set(3, 1, pal::outline);                  // collar
    p.set(4, 1, pal::outline);
    if (frame >= 3) hline(p, 2, 5, 5, darker(c, 0.3));  // a tunic's belt
    // Frame 10 is the last of the eleven. Its seam is painted after the belt and therefore crosses
    // it unbroken.
    if (frame == 10) {
        vline(p, 3, 3, 6, pal::cyan);
        p.set(5, 2, pal::cyan);
    }
    shade(p, 0.2);
    outline(p, pal::outline);
}

// The swung tools' pictures drawn small and centred, for the crafting panel.
template <class Paint>
platform::SpriteDef small_tool(const char* name, int frames, Paint paint) {
    // Reuses the swinging tools' painters but puts the origin in the middle of the cell, not at
    // the handle's end.
    return make_sprite(name, 8, 8, frames, 4, 4, paint);
}

}  // namespace

void add_tool_icon_sprites(platform::SpriteSet& set) {
    // Tiers 0 to 100 inclusive, the same count as the swung tools below.
    constexpr int kTiers = 101;
    set.add(small_tool("spr_pickaxe_hilts_small", kTiers,
                       [](Pixmap& p, int t) { handle(p, t, false); }));
    set.add(
        small_tool("spr_weapon_hilts_small", kTiers, [](Pixmap& p, int t) { handle(p, t, true); }));
    set.add(small_tool("spr_pickaxe_heads_small", kTiers, pick_head));
    set.add(small_tool("spr_axe_heads_small", kTiers, axe_head));
    set.add(small_tool("spr_weapon_heads_small", kTiers, blade));
    set.add(small_tool("spr_pickaxe_woods", kTiers, wood_plank));
    // The pickaxe head's row shows its head on a plain first handle.
    set.add(small_tool("spr_pickaxe_heads_hilt", 1, [](Pixmap& p, int) { handle(p, 0, false); }));
    set.add(small_tool("spr_armor_icons", 11, armor_icon));
}

void add_player_sprites(platform::SpriteSet& set) {
    struct Look {
        const char* name;
        bool left, goggles, idle;
    };
    for (Look l : {Look{"spr_ukko", false, false, false}, Look{"spr_ukko_left", true, false, false},
                   Look{"spr_ukko_goggles", false, true, false},
                   Look{"spr_ukko_left_goggles", true, true, false},
                   Look{"spr_ukko_idle", false, false, true},
                   Look{"spr_ukko_idle_goggles", false, true, true}}) {
        // The look is captured by value because the loop variable ends with each pass, while the
        // painter is handed on to the sprite.
        set.add(make_sprite(l.name, 8, 10, 4, 4, 6, [l](Pixmap& p, int f) {
            if (l.left)
                mirrored(p, f, l.goggles, l.idle);
            else
                miner(p, f, l.goggles, l.idle);
        }));
    }
    // Same cell and origin as the miner, so the plate falls on his chest when both are drawn at
    // one position.
    set.add(make_sprite("spr_ukko_armor", 8, 10, 10, 4, 6, armor));
    set.add(make_sprite("spr_hats", 8, 6, 12, 4, 14, hat));
    // The origin is the left end of the handle on its row 4. All five swung sprites share it, so a
    // handle and its head turn about the same point.
    set.add(make_sprite("spr_ase_mining", 8, 8, 101, 0, 4,
                        [](Pixmap& p, int t) { handle(p, t, false); }));
    set.add(make_sprite("spr_ase_attack", 8, 8, 101, 0, 4,
                        [](Pixmap& p, int t) { handle(p, t, true); }));
    set.add(make_sprite("spr_ase_mining_head", 8, 8, 101, 0, 4, pick_head));
    set.add(make_sprite("spr_ase_lumber_head", 8, 8, 101, 0, 4, axe_head));
    set.add(make_sprite("spr_ase_attack_head", 8, 8, 101, 0, 4, blade));
    set.add(make_sprite("spr_ore_kehys", 32, 32, 2, 0, 0, target_frame));
    set.add(make_sprite("spr_move_kehys", 8, 8, 4, 0, 0, move_marker));
    set.add(make_sprite("spr_hit_effect", 8, 8, 2, 3.5, 3.5, spark));
}

}  // namespace art
