// The crafting screens: the "CRAFTING LEVELS" board with its title plaque, the XP bar in
// three parts (background, fill, frame) drawn at twice their size, and the crafting panel
// with its CRAFT button, tabs, tab frame, title bars, glows, buy buttons, locks and the
// multibuy switch.
#include "art/paint.h"
#include "art/palette.h"
#include "art/sets.h"
#include "art/sprite_def.h"

namespace art {

namespace {

constexpr int kBoardW = 336, kBoardH = 144;
constexpr int kPiece = 24, kBorder = 8;  // the nine-part picture and its corner size
constexpr int kBarW = 42, kBarH = 6;

int inset() {
    return mix(pal::wood_dark, pal::outline, 0.45);
}

// The frame's nine-part picture: a wooden rim lit from the top left around a dark inset
// that white outlined text reads on, with brass brackets in the corners.
Pixmap board_piece() {
    constexpr int n = kPiece, last = kPiece - 1;
    const int in = inset();
    Pixmap s(n, n);
    fill_rect(s, 0, 0, n, n, pal::outline);
    fill_rect(s, 1, 1, n - 2, n - 2, pal::wood);
    hline(s, 1, last - 1, 1, pal::wood_light);
    vline(s, 1, 1, last - 1, pal::wood_light);
    hline(s, 1, last - 1, last - 1, pal::wood_dark);
    vline(s, last - 1, 1, last - 1, pal::wood_dark);
    // Grain along the rim, once every repeat of the edge.
    const int grain = mix(pal::wood, pal::wood_dark, 0.5);
    hline(s, 9, 12, 3, grain);
    hline(s, 11, 14, last - 3, grain);
    vline(s, 3, 10, 13, grain);
    vline(s, last - 3, 9, 12, grain);
    // The inset: in shadow under the top and left rim, catching light at the bottom right.
    fill_rect(s, 5, 5, n - 10, n - 10, in);
    hline(s, 5, last - 5, 5, pal::outline);
    vline(s, 5, 5, last - 5, pal::outline);
    hline(s, 6, last - 5, last - 5, mix(in, pal::wood_dark, 0.6));
    vline(s, last - 5, 6, last - 5, mix(in, pal::wood_dark, 0.6));
    // Brass brackets with a nail, mirrored into each corner.
    for (int corner = 0; corner < 4; ++corner) {
        auto at = [&](int px, int py, int colour) {
            s.set(corner & 1 ? last - px : px, corner & 2 ? last - py : py, colour);
        };
        for (int i = 1; i <= 5; ++i) {
            at(i, 1, pal::gold_dark);
            at(1, i, pal::gold_dark);
            at(i, 2, pal::gold);
            at(2, i, pal::gold);
        }
        at(3, 3, pal::gold_light);
        at(2, 2, pal::gold_light);
    }
    for (int c : {0, last})
        for (int r : {0, last}) s.clear(c, r);
    return s;
}

void skills_board(Pixmap& p, int) {
    nine_part(p, 0, 0, kBoardW, kBoardH, board_piece(), kBorder);
    // The plaque under the title, and a groove between the three skills.
    board(p, kBoardW / 2 - 58, 2, 116, 16, pal::outline, pal::wood_dark, pal::wood, pal::outline);
    const int in = inset();
    for (int y : {57, 97}) {
        hline(p, 10, kBoardW - 11, y, darker(in, 0.5));
        hline(p, 10, kBoardW - 11, y + 1, mix(in, pal::wood_dark, 0.5));
    }
}

void bar_back(Pixmap& p, int) {
    fill_rect(p, 1, 1, kBarW - 2, kBarH - 2, pal::charcoal);
    hline(p, 1, kBarW - 2, 1, darker(pal::charcoal, 0.4));
}

// Green from the lit top row to the shaded bottom one, inside the frame only: stretched to
// a part of the bar, nothing of it may show outside the frame.
void bar_fill(Pixmap& p, int) {
    fill_rect(p, 1, 1, kBarW - 2, kBarH - 2, pal::leaf);
    hline(p, 1, kBarW - 2, 1, pal::green_bright);
    hline(p, 1, kBarW - 2, 2, pal::leaf_light);
    hline(p, 1, kBarW - 2, kBarH - 2, pal::leaf_dark);
}

void bar_frame(Pixmap& p, int) {
    hline(p, 1, kBarW - 2, 0, pal::outline);
    hline(p, 1, kBarW - 2, kBarH - 1, pal::outline);
    vline(p, 0, 1, kBarH - 2, pal::outline);
    vline(p, kBarW - 1, 1, kBarH - 2, pal::outline);
    // Notches at the quarters.
    for (int q = 1; q < 4; ++q) {
        p.set(q * kBarW / 4, 1, pal::outline);
        p.set(q * kBarW / 4, kBarH - 2, pal::outline);
    }
}

// The crafting panel: the same wooden frame, with a plaque under the title.
constexpr int kPanelW = 360, kPanelH = 236;

void craft_board(Pixmap& p, int) {
    nine_part(p, 0, 0, kPanelW, kPanelH, board_piece(), kBorder);
    board(p, kPanelW / 2 - 40, 1, 80, 13, pal::outline, pal::wood_dark, pal::wood, pal::outline);
}

// A small stone button with a gold rim, the crafting panel's switches and the CRAFT button
// alike.
void stone_button(Pixmap& p, int w, int h) {
    board(p, 0, 0, w, h, pal::outline, pal::stone, pal::stone_light, pal::stone_dark);
    hline(p, 2, w - 3, 1, pal::gold_light);
    hline(p, 2, w - 3, h - 2, pal::gold_dark);
}

void craft_button(Pixmap& p, int) {
    stone_button(p, 48, 20);
    // An anvil's silhouette under the label, dim so the text reads.
    const int dim = mix(pal::stone, pal::stone_dark, 0.6);
    fill_rect(p, 17, 13, 14, 2, dim);
    fill_rect(p, 21, 15, 6, 2, dim);
}

void multibuy_switch(Pixmap& p, int) {
    stone_button(p, 34, 12);
    // One round arrow at the right end: a tap steps on through the amounts and round again.
    constexpr int kRing[][2] = {{29, 3}, {28, 3}, {27, 3}, {26, 4}, {25, 5}, {25, 6}, {25, 7},
                                {26, 8}, {27, 9}, {28, 9}, {29, 9}, {30, 8}, {31, 7}, {31, 6}};
    for (const auto& px : kRing) p.set(px[0], px[1], pal::gold);
    hline(p, 30, 32, 5, pal::gold);  // the head, pointing back up to where the ring starts
    p.set(31, 4, pal::gold);
}

// Tab icons, 8 x 8: pickaxe, axe, sword, armor, amulet.
void tab_icon(Pixmap& p, int f) {
    fill_rect(p, 0, 0, 8, 8, pal::wood_dark);
    switch (f) {
        case 0:  // pickaxe
            line(p, 1, 6, 5, 2, pal::wood_light);
            hline(p, 3, 6, 1, pal::grey_light);
            p.set(2, 2, pal::grey_light);
            p.set(6, 2, pal::grey);
            break;
        case 1:  // axe
            line(p, 2, 6, 5, 1, pal::wood_light);
            fill_rect(p, 4, 1, 3, 3, pal::grey_light);
            p.set(6, 3, pal::grey);
            break;
        case 2:  // sword
            line(p, 2, 5, 6, 1, pal::ice);
            line(p, 1, 4, 3, 6, pal::gold);
            p.set(1, 6, pal::wood_light);
            break;
        case 3:  // armor
            fill_rect(p, 2, 2, 4, 5, pal::grey);
            fill_rect(p, 1, 2, 6, 2, pal::grey_light);
            hline(p, 3, 4, 1, pal::wood_dark);
            p.set(3, 4, pal::grey_light);
            break;
        default:  // amulet
            line(p, 1, 1, 3, 4, pal::gold);
            line(p, 6, 1, 4, 4, pal::gold);
            fill_rect(p, 3, 4, 2, 3, pal::red);
            p.set(3, 4, pal::pink);
            break;
    }
    hline(p, 0, 7, 0, pal::wood_light);
    vline(p, 0, 0, 7, pal::wood_light);
    hline(p, 0, 7, 7, pal::outline);
    vline(p, 7, 0, 7, pal::outline);
}

// The tome tab: greyed and padlocked, then the book.
void tome_tab(Pixmap& p, int f) {
    fill_rect(p, 0, 0, 8, 8, pal::wood_dark);
    const bool open = f == 1;
    fill_rect(p, 2, 1, 4, 6, open ? pal::purple : pal::grey_dark);
    vline(p, 2, 1, 6, open ? pal::purple_dark : pal::outline);
    hline(p, 3, 5, 2, open ? pal::gold : pal::grey);
    if (!open) {
        fill_rect(p, 3, 4, 3, 3, pal::gold_dark);
        p.set(4, 3, pal::grey_light);
        p.set(4, 5, pal::outline);
    }
    hline(p, 0, 7, 0, pal::wood_light);
    vline(p, 0, 0, 7, pal::wood_light);
    hline(p, 0, 7, 7, pal::outline);
    vline(p, 7, 0, 7, pal::outline);
}

// The tab frame: a gold ring whose light runs round it.
void tab_frame(Pixmap& p, int f) {
    for (int i = 0; i < 8; ++i) {
        const int ring[4][2] = {{i, 0}, {7, i}, {7 - i, 7}, {0, 7 - i}};
        for (int side = 0; side < 4; ++side) {
            const int step = (side * 7 + i) % 28;
            const bool lit = (step / 7) == f;
            p.set(ring[side][0], ring[side][1], lit ? pal::gold_light : pal::gold);
        }
    }
}

void title_bar(Pixmap& p, int) {
    board(p, 0, 0, 84, 7, pal::outline, pal::wood_dark, pal::wood, pal::outline);
}

// Where the equipped item stands: a dark socket.
void item_socket(Pixmap& p, int) {
    board(p, 0, 0, 16, 16, pal::outline, mix(pal::wood_dark, pal::outline, 0.5), pal::wood_dark,
          pal::wood_light);
}

// A gloved hand that holds the equipped tool.
void grip(Pixmap& p, int) {
    fill_rect(p, 4, 6, 8, 6, pal::orange);
    fill_rect(p, 3, 7, 2, 4, pal::orange);
    for (int k = 0; k < 4; ++k) vline(p, 5 + 2 * k, 5, 7, darker(pal::orange, 0.15));
    fill_rect(p, 5, 12, 6, 2, pal::wood_dark);
    hline(p, 5, 10, 9, pal::sand);
    shade(p, 0.3);
    outline(p, pal::outline);
}

// Affordable: a gold glow that breathes round a button.
void glow(Pixmap& p, int f) {
    const double strength = 0.35 + 0.15 * f;
    for (int j = 0; j < 14; ++j)
        for (int i = 0; i < 14; ++i) {
            const bool rim = i < 2 || j < 2 || i > 11 || j > 11;
            if (!rim) continue;
            const bool corner = (i < 2 || i > 11) && (j < 2 || j > 11);
            if (corner && (i + j) % 13 != 1) continue;
            p.set(i, j, mix(pal::gold, pal::gold_light, strength), int(255 * (0.5 + 0.1 * f)));
        }
}

// The buy button: a hammer over an anvil, the hammer rising and striking.
void upgrade_button(Pixmap& p, int f) {
    board(p, 0, 0, 12, 12, pal::outline, pal::leaf, pal::leaf_light, pal::leaf_dark);
    fill_rect(p, 3, 8, 6, 2, pal::grey_dark);
    fill_rect(p, 2, 7, 8, 1, pal::grey);
    const int lift = f == 0 ? 0 : (f == 3 ? 1 : 2);
    fill_rect(p, 5, 3 - lift + 2, 4, 2, pal::grey_light);
    vline(p, 7, 5 - lift + 2, 6, pal::wood_light);
    if (f == 0) {
        p.set(2, 5, pal::gold_light);
        p.set(9, 5, pal::gold_light);
    }
}

// Open (0) and closed (1) padlock.
void lock_button(Pixmap& p, int f) {
    board(p, 0, 0, 12, 12, pal::outline, pal::stone, pal::stone_light, pal::stone_dark);
    fill_rect(p, 3, 6, 6, 4, pal::gold);
    hline(p, 3, 8, 6, pal::gold_light);
    p.set(6, 8, pal::outline);
    const int dx = f == 1 ? 0 : 2;
    const int up = f == 1 ? 0 : 1;
    vline(p, 4 + dx, 3 - up, 5 - up, pal::grey_light);
    vline(p, 7 + dx, 3 - up, 5 - (f == 1 ? 0 : up), pal::grey_light);
    hline(p, 4 + dx, 7 + dx, 2 - up, pal::grey_light);
}

}  // namespace

void add_craft_sprites(platform::SpriteSet& set) {
    set.add(make_sprite("spr_craftskills_tausta", kBoardW, kBoardH, 1, 0, 0, skills_board));
    set.add(make_sprite("spr_craftskills_bar_back", kBarW, kBarH, 1, 0, 0, bar_back));
    set.add(make_sprite("spr_craftskills_bar_fill", kBarW, kBarH, 1, 0, 0, bar_fill));
    set.add(make_sprite("spr_craftskills_bar_frame", kBarW, kBarH, 1, 0, 0, bar_frame));
    set.add(make_sprite("spr_craft_tausta", kPanelW, kPanelH, 1, 0, 0, craft_board));
    set.add(make_sprite("spr_GUI_button_craft", 48, 20, 1, 0, 0, craft_button));
    set.add(make_sprite("spr_craft_multibuy", 34, 12, 1, 0, 0, multibuy_switch));
    set.add(make_sprite("spr_craft_tabs", 8, 8, 5, 0, 0, tab_icon));
    set.add(make_sprite("spr_craft_tome", 8, 8, 2, 0, 0, tome_tab));
    set.add(make_sprite("spr_craft_kehys", 8, 8, 4, 0, 0, tab_frame));
    set.add(make_sprite("spr_craft_titletausta", 84, 7, 1, 0, 0, title_bar));
    // Centred: the item stands in it and the view's lines begin just right of it.
    set.add(make_sprite("spr_craft_current_weapon", 16, 16, 1, 8, 8, item_socket));
    set.add(make_sprite("spr_craft_current_grip", 16, 16, 1, 0, 0, grip));
    set.add(make_sprite("spr_craft_possible", 14, 14, 4, 0, 0, glow));
    set.add(make_sprite("spr_GUI_craft_upgrade", 12, 12, 4, 0, 0, upgrade_button));
    set.add(make_sprite("spr_GUI_craft_lock", 12, 12, 2, 0, 0, lock_button));
}

}  // namespace art
