// The town hall's book: its board, the five tab buttons with their highlight, and the
// achievement medal by rank.
#include "art/paint.h"
#include "art/palette.h"
#include "art/sets.h"
#include "art/sprite_def.h"

namespace art {

namespace {

constexpr int kBoardW = 336, kBoardH = 238;
constexpr int kTab = 32, kTabs = 5;
constexpr int kHighlight = 38, kHighlightFrames = 4;
constexpr int kMedal = 32, kRanks = 6;

// Parchment pages in a wooden binding; grooves under the icons and over the tab row.
void book_board(Pixmap& p, int) {
    board(p, 0, 8, kBoardW, kBoardH - 8, pal::outline, pal::wood, pal::wood_light, pal::wood_dark);
    board(p, 6, 14, kBoardW - 12, kBoardH - 20, pal::outline, pal::parchment_dark, pal::parchment,
          pal::wood_dark);
    // The spine down the middle of the open book.
    vline(p, kBoardW / 2, 16, kBoardH - 9, darker(pal::parchment_dark, 0.25));
    for (int y : {106, 186}) {
        hline(p, 12, kBoardW - 13, y, pal::wood_dark);
        hline(p, 12, kBoardW - 13, y + 1, pal::parchment);
    }
    // The page label's plaque on the top rim.
    board(p, kBoardW / 2 - 34, 0, 68, 14, pal::outline, pal::wood_dark, pal::wood, pal::outline);
}

// Each tab's sign: a trophy, a paw, a crystal, a tree and a skull.
void tab_sign(Pixmap& p, int tab) {
    Pixmap s(kTab, kTab);
    switch (tab) {
        case 0:
            fill_rect(s, 10, 8, 12, 9, pal::gold);
            fill_circle(s, 9, 11, 2.5, pal::gold);
            fill_circle(s, 23, 11, 2.5, pal::gold);
            fill_rect(s, 14, 17, 4, 4, pal::gold_dark);
            fill_rect(s, 11, 21, 10, 3, pal::gold);
            break;
        case 1:
            fill_ellipse(s, 16, 19, 6, 5, pal::wood_light);
            for (int i = 0; i < 4; ++i)
                fill_circle(s, 9 + i * 4.6, 10 + (i % 3 ? 0 : 3), 2.2, pal::wood_light);
            break;
        case 2:
            for (int y = 7; y <= 24; ++y) {
                const int half = y < 13 ? (y - 7) : (24 - y) * 6 / 11;
                hline(s, 16 - half, 16 + half, y, y < 13 ? pal::cyan : pal::water);
            }
            break;
        case 3:
            fill_rect(s, 14, 18, 4, 7, pal::wood);
            fill_circle(s, 16, 13, 7, pal::leaf);
            fill_circle(s, 14, 11, 3, pal::leaf_light);
            break;
        default:
            fill_circle(s, 16, 14, 7, pal::parchment);
            fill_rect(s, 12, 19, 8, 5, pal::parchment);
            fill_circle(s, 13, 14, 2, pal::outline);
            fill_circle(s, 19, 14, 2, pal::outline);
            vline(s, 14, 21, 23, pal::outline);
            vline(s, 18, 21, 23, pal::outline);
            break;
    }
    shade(s, 0.25);
    outline(s, pal::outline);
    for (int y = 0; y < kTab; ++y)
        for (int x = 0; x < kTab; ++x)
            if (s.opaque(x, y)) p.set(x, y, s.bgr(x, y), s.alpha(x, y));
}

void tab_button(Pixmap& p, int frame) {
    board(p, 0, 0, kTab, kTab, pal::outline, pal::stone, pal::stone_light, pal::stone_dark);
    tab_sign(p, frame);
}

// A gold rim whose glint walks round it.
void highlight(Pixmap& p, int frame) {
    const int last = kHighlight - 1;
    for (int i = 0; i < 2; ++i) {
        hline(p, i, last - i, i, pal::gold);
        hline(p, i, last - i, last - i, pal::gold_dark);
        vline(p, i, i, last - i, pal::gold);
        vline(p, last - i, i, last - i, pal::gold_dark);
    }
    const int corners[4][2] = {{1, 1}, {last - 1, 1}, {last - 1, last - 1}, {1, last - 1}};
    const int* c = corners[frame % 4];
    fill_rect(p, c[0] - 1, c[1] - 1, 3, 3, pal::gold_light);
}

// A medal on a ribbon; each rank a richer metal, rank 0 a plain one that only shows its
// outline under the book's dark overlay.
void medal(Pixmap& p, int rank) {
    static constexpr int kMetal[kRanks] = {pal::grey, pal::rust,       pal::grey_light,
                                           pal::gold, pal::leaf_light, pal::cyan};
    const int metal = kMetal[rank];
    line(p, 9, 2, 14, 14, pal::red);
    line(p, 10, 2, 15, 14, pal::red_dark);
    line(p, 23, 2, 18, 14, pal::water);
    line(p, 22, 2, 17, 14, pal::water_dark);
    fill_circle(p, 16, 20, 9, metal);
    fill_circle(p, 16, 20, 6, lighter(metal, 0.2));
    // One pip per rank round the face.
    for (int i = 0; i < rank; ++i) p.set(12 + 2 * i, 20, darker(metal, 0.5));
    shade(p, 0.3);
    outline(p, pal::outline);
}

}  // namespace

void add_townhall_sprites(platform::SpriteSet& set) {
    set.add(make_sprite("spr_th_tausta", kBoardW, kBoardH, 1, 0, 0, book_board));
    set.add(make_sprite("spr_th_menu", kTab, kTab, kTabs, kTab / 2.0, kTab / 2.0, tab_button));
    set.add(make_sprite("spr_th_kehys", kHighlight, kHighlight, kHighlightFrames, kHighlight / 2.0,
                        kHighlight / 2.0, highlight));
    set.add(make_sprite("spr_th_ach1", kMedal, kMedal, kRanks, kMedal / 2.0, kMedal / 2.0, medal));
}

}  // namespace art
