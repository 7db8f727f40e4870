// Heirloom amulets and ancient tomes: the part strips, one frame per part type 0-21, the slot
// icons, the frame over the selected slot, the reroll button and the banner of a new tome
// slot. Part types come in families of four (plain, hardened or carved or tanned, polished
// or shiny or boiled, enriched or brilliant or studded) and a few singles: the family sets
// the colours, the place in it a detail, so every frame is told apart.
#include <array>
#include <cstdlib>

#include "art/paint.h"
#include "art/palette.h"
#include "art/sets.h"
#include "art/sprite_def.h"

namespace art {

namespace {

constexpr int kPartTypes = 22;
constexpr int kStrip = 16;  // every part picture is 16 x 16, drawn over the others

// A part type's colours (main, light, dark) and its detail within its family, 0 to 3.
struct Look {
    int main, light, dark;
    int detail;
};

// Families by type: 0 alone, 1-4, 5-8, 9-12, 13-16, 17-18, then 19, 20 and 21 alone.
int detail_of(int type) {
    if (type >= 1 && type <= 16) return (type - 1) % 4;
    if (type == 18) return 3;
    return 0;
}

Look look(const std::array<int, 9>& mains, int type) {
    int family = 0;
    if (type >= 1 && type <= 16)
        family = 1 + (type - 1) / 4;
    else if (type == 17 || type == 18)
        family = 5;
    else if (type >= 19 && type <= 21)
        family = 6 + (type - 19);
    const int m = mains[family];
    return {m, lighter(m, 0.45), darker(m, 0.4), detail_of(type)};
}

// copper, bronze, adamantine, silver, mithril, iron, meteorite, dark matter, gold
constexpr std::array<int, 9> kChains = {pal::rust,       pal::gold_dark,   pal::teal,
                                        pal::grey_light, pal::water_light, pal::grey_dark,
                                        pal::charcoal,   pal::purple_dark, pal::gold};
// glass, garnet, emerald, diamond, sapphire, obsidian, ruby, amethyst, staurolite
constexpr std::array<int, 9> kGems = {pal::ice,  pal::crimson, pal::leaf,  pal::white, pal::water,
                                      pal::navy, pal::red,     pal::lilac, pal::wood};
// unenchanted, glowing, beaming, shining, blooming, luminous, otherwordly, cursed, blessed
constexpr std::array<int, 9> kEnchants = {pal::grey,  pal::gold,    pal::green_bright,
                                          pal::ice,   pal::pink,    pal::cyan,
                                          pal::lilac, pal::crimson, pal::gold_light};
// tome, magic, might, wealth, agility, secrets and beating, protection, beyond, universes
constexpr std::array<int, 9> kTitles = {pal::wood,      pal::purple, pal::red_dark,
                                        pal::leaf_dark, pal::teal,   pal::charcoal,
                                        pal::grey,      pal::navy,   pal::magenta};
// plain, dragon, dwarf, fairy, elf, frog, demon, faceless, bat
constexpr std::array<int, 9> kLeathers = {pal::wood_light, pal::red,        pal::wood,
                                          pal::pink,       pal::leaf,       pal::lime,
                                          pal::crimson,    pal::grey_light, pal::purple_dark};

// The chain hangs in a V from the top corners to a clasp above the gem.
void chain(Pixmap& p, int type) {
    const Look l = look(kChains, type);
    for (int i = 0; i <= 8; ++i) {
        const int c = i % 2 ? l.dark : l.main;
        p.set(2 + i * 5 / 8 + (i > 4), 1 + i, c);
        p.set(14 - i * 5 / 8 - (i > 4), 1 + i, c);
        if (l.detail == 1) {  // hardened: a second strand
            p.set(3 + i * 5 / 8 + (i > 4), 1 + i, l.dark);
            p.set(13 - i * 5 / 8 - (i > 4), 1 + i, l.dark);
        }
    }
    fill_rect(p, 7, 9, 3, 2, l.main);
    p.set(8, 9, l.light);
    if (l.detail == 2) {  // polished: the light catches the links
        p.set(3, 3, pal::white);
        p.set(13, 3, pal::white);
        p.set(5, 7, l.light);
    }
    if (l.detail == 3) {  // enriched: beads along the strands
        for (int y : {3, 6}) {
            p.set(2 + (y - 1) * 5 / 8, y, pal::gold_light);
            p.set(14 - (y - 1) * 5 / 8, y, pal::gold_light);
        }
    }
    if (type == 19) p.set(4, 5, pal::red);  // meteorite: a glowing speck
    if (type == 20) p.set(12, 5, pal::lilac);
    if (type == 0) p.set(8, 10, pal::orange);
    outline(p, pal::outline);
}

// The gem hangs under the clasp, right of the middle, so that on its own it is drawn a
// little up and left.
void gem(Pixmap& p, int type) {
    const Look l = look(kGems, type);
    const int alpha = type == 0 ? 170 : 255;  // glass shows what is behind
    const double cx = 9, cy = 12.5;
    if (l.detail == 1) {  // carved: a cut stone with facets
        for (int j = 0; j < 5; ++j)
            for (int i = 0; i < 5; ++i)
                if (std::abs(i - 2) + std::abs(j - 2) <= 2 + (j == 2))
                    p.set(7 + i, 10 + j, l.main, alpha);
        vline(p, 9, 10, 14, l.dark);
        hline(p, 8, 10, 12, l.light);
    } else {
        fill_ellipse(p, cx, cy, 2.6, 2.6, l.main);
        if (alpha < 255)
            for (int j = 10; j <= 15; ++j)
                for (int i = 6; i <= 12; ++i)
                    if (p.opaque(i, j)) p.set(i, j, p.bgr(i, j), alpha);
    }
    shade(p, 0.3);
    if (l.detail >= 2) {  // shiny: a glint over a deeper shadow
        p.set(8, 11, pal::white);
        p.set(10, 14, l.dark);
    }
    if (l.detail == 3) {  // brilliant: sparks around it
        p.set(6, 10, pal::white);
        p.set(12, 14, pal::white);
        p.set(12, 10, l.light);
    }
    if (type == 21) p.set(9, 12, pal::outline);  // staurolite: its cross
    if (type == 19) p.set(10, 13, pal::orange);
    outline(p, pal::outline);
}

// A halo that stands behind the amulet or the tome: its colour, strength and pattern by type.
void halo(Pixmap& p, int type, double rx, double ry) {
    if (type == 0) return;  // unenchanted
    const Look l = look(kEnchants, type);
    const int strength = l.detail == 1 ? 70 : 130;  // faintly: half the light
    for (int j = 0; j < kStrip; ++j)
        for (int i = 0; i < kStrip; ++i) {
            const double dx = (i + 0.5 - 8) / rx, dy = (j + 0.5 - 8) / ry;
            const double d = dx * dx + dy * dy;
            if (d > 1) continue;
            const bool ring = d > 0.55;
            if (l.detail == 2 && (i + j) % 3 != 0) continue;  // strange: a broken sheen
            p.set(i, j, ring ? l.main : l.light, ring ? strength : strength / 2);
        }
    if (l.detail == 3) {  // ominous: dark rays out of the halo
        for (int k = 0; k < 3; ++k) {
            p.set(1 + k, 8, l.dark, 220);
            p.set(14 - k, 8, l.dark, 220);
            p.set(8, 1 + k, l.dark, 220);
        }
    }
    if (type == 21) {  // blessed: a crown of light on top
        hline(p, 6, 10, 0, pal::gold_light);
        p.set(8, 1, pal::white);
    }
    if (type == 20) p.set(8, 15, pal::black);  // cursed: a drop of shadow
    if (type == 19) {                          // otherwordly: motes about it
        p.set(2, 2, pal::white);
        p.set(13, 13, pal::white);
    }
}

void amulet_enchant(Pixmap& p, int type) {
    halo(p, type, 7.9, 7.9);
}

// The book: its cover in the title's colour with an emblem that tells the title apart.
void tome_content(Pixmap& p, int type) {
    const Look l = look(kTitles, type);
    board(p, 3, 2, 10, 12, pal::outline, l.main, l.light, l.dark);
    vline(p, 4, 3, 12, l.dark);           // the spine
    vline(p, 12, 4, 12, pal::parchment);  // page edges
    const int mark = type == 0 ? l.light : pal::gold;
    switch (l.detail) {
        case 0:  // a round seal
            fill_circle(p, 8.5, 7.5, 1.8, mark);
            break;
        case 1:  // a bar
            fill_rect(p, 6, 6, 5, 2, mark);
            break;
        case 2:  // a cross
            hline(p, 6, 10, 7, mark);
            vline(p, 8, 5, 9, mark);
            break;
        default:  // a diamond
            p.set(8, 5, mark);
            hline(p, 7, 9, 6, mark);
            hline(p, 6, 10, 7, mark);
            hline(p, 7, 9, 8, mark);
            p.set(8, 9, mark);
            break;
    }
    if (type == 18) p.set(8, 11, pal::red);  // beating: a drop of blood under it
    if (type == 19) hline(p, 6, 10, 11, pal::grey_light);
    if (type == 20) p.set(8, 7, pal::cyan);    // from beyond: an eye in the seal
    if (type == 21) p.set(10, 5, pal::white);  // the universes: a star
    if (type == 17) p.set(8, 7, pal::black);
}

// A swatch of the cover's leather, right of and below the middle like the gem.
void tome_cover(Pixmap& p, int type) {
    const Look l = look(kLeathers, type);
    const int base = l.detail == 1 ? darker(l.main, 0.3) : l.main;  // tanned: darker
    board(p, 5, 8, 9, 8, pal::outline, base, lighter(base, 0.3), darker(base, 0.35));
    // The hide's own grain: scales, stitches or spots by family.
    for (int j = 10; j <= 13; j += 3)
        for (int i = 7 + (j % 2); i <= 11; i += 2) p.set(i, j, darker(base, 0.25));
    if (l.detail == 2) {  // boiled: a glossy streak
        hline(p, 7, 10, 10, lighter(base, 0.6));
    }
    if (l.detail == 3) {  // studded
        for (int i : {7, 11}) {
            p.set(i, 10, pal::gold_light);
            p.set(i, 13, pal::gold_light);
        }
    }
    if (type == 17 || type == 18) p.set(9, 12, pal::leaf_dark);  // frog: a wart
    if (type == 19) {                                            // demon: a horn
        p.set(12, 7, pal::outline);
        p.set(12, 6, pal::outline);
    }
    if (type == 21) {  // bat: a wing's tip
        p.set(4, 9, pal::purple_dark);
        p.set(4, 10, pal::outline);
    }
    if (type == 20) hline(p, 8, 10, 12, pal::grey);  // faceless: a blank seam
}

// Taller than wide, round the book.
void tome_enchant(Pixmap& p, int type) {
    halo(p, type, 6.9, 7.9);
}

// Slot icons: an open socket, or a closed one with a padlock.
void slot_icon(Pixmap& p, int f) {
    const bool open = f == 0;
    board(p, 0, 0, 12, 12, pal::outline, open ? pal::wood_dark : pal::grey_dark,
          open ? pal::gold : pal::grey, open ? pal::gold_dark : pal::outline);
    if (open) {
        fill_circle(p, 6, 6, 2.5, mix(pal::wood_dark, pal::outline, 0.5));
        p.set(5, 5, pal::wood);
        return;
    }
    fill_rect(p, 4, 6, 4, 3, pal::gold_dark);
    hline(p, 4, 7, 6, pal::gold);
    vline(p, 4, 4, 5, pal::grey_light);
    vline(p, 7, 4, 5, pal::grey_light);
    hline(p, 5, 6, 3, pal::grey_light);
    p.set(6, 7, pal::outline);
}

// The frame over the selected slot: a gold ring whose light runs round it.
void slot_frame(Pixmap& p, int f) {
    constexpr int n = 14, last = n - 1;
    for (int i = 0; i < last; ++i) {
        const int ring[4][2] = {{i, 0}, {last, i}, {last - i, last}, {0, last - i}};
        for (int side = 0; side < 4; ++side) {
            const bool lit = (side + 4 - f) % 4 == 0 && i > 2 && i < last - 2;
            p.set(ring[side][0], ring[side][1], lit ? pal::gold_light : pal::gold);
        }
    }
    for (int c : {0, last})
        for (int r : {0, last}) p.set(c, r, pal::gold_dark);
}

// The reroll button: a purple stone with two arrows chasing round, turning frame by frame.
void reroll_button(Pixmap& p, int f) {
    board(p, 0, 0, 12, 12, pal::outline, pal::purple, pal::lilac, pal::purple_dark);
    constexpr int ring[8][2] = {{5, 3}, {7, 3}, {8, 5}, {8, 7}, {6, 8}, {4, 8}, {3, 6}, {3, 4}};
    for (int k = 0; k < 8; ++k) {
        const int step = (k + 2 * f) % 8;
        const int c =
            step == 0 || step == 4 ? pal::white : (step % 4 == 3 ? pal::lilac : pal::gold);
        p.set(ring[k][0], ring[k][1], c);
    }
}

// The banner of a new tome slot: a parchment scroll on a wooden bar, a tome at each end.
constexpr int kBannerW = 100, kBannerH = 28;

void tome_banner(Pixmap& p, int) {
    board(p, 0, 2, kBannerW, kBannerH - 4, pal::outline, pal::wood_dark, pal::wood_light,
          pal::wood_dark);
    board(p, 4, 5, kBannerW - 8, kBannerH - 10, pal::outline, pal::purple_dark, pal::purple,
          pal::outline);
    for (int x0 : {6, kBannerW - 14}) {
        Pixmap book(kStrip, kStrip);
        tome_content(book, 1);
        for (int j = 2; j < 14; ++j)
            for (int i = 3; i < 13; ++i)
                if (book.opaque(i, j)) p.set(x0 + i - 3, 8 + j - 2, book.bgr(i, j));
    }
}

platform::SpriteDef strip(const char* name, void (*painter)(Pixmap&, int)) {
    // Centred, as the tool parts are: the views place every part picture by its middle.
    return make_sprite(name, kStrip, kStrip, kPartTypes, kStrip / 2.0, kStrip / 2.0, painter);
}

}  // namespace

void add_amulet_sprites(platform::SpriteSet& set) {
    set.add(strip("spr_amulet_chain", chain));
    set.add(strip("spr_amulet_gems", gem));
    set.add(strip("spr_amulet_enchant", amulet_enchant));
    set.add(strip("spr_tome_content", tome_content));
    set.add(strip("spr_tome_cover", tome_cover));
    set.add(strip("spr_tome_enchant", tome_enchant));
    set.add(make_sprite("spr_craft_amulet_slot", 12, 12, 2, 6, 6, slot_icon));
    set.add(make_sprite("spr_amulet_kehys", 14, 14, 4, 7, 7, slot_frame));
    set.add(make_sprite("spr_craft_reroll", 12, 12, 4, 0, 0, reroll_button));
    set.add(make_sprite("spr_tome_tausta", kBannerW, kBannerH, 1, kBannerW / 2.0, kBannerH / 2.0,
                        tome_banner));
}

}  // namespace art
