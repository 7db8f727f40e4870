// The shops: the board in nine parts with a plaque for the page caption, the icon's slot, the
// check mark, the selection frame's glint, the can-buy arrow's bob, the page arrows, the gold
// purchase button, and one sheet of pictures per shop. Pictures are 16-dot drawings doubled
// into 32 pixels, made from a few dozen shapes in the palette's colours.
#include <vector>

#include "art/paint.h"
#include "art/palette.h"
#include "art/sets.h"
#include "art/sprite_def.h"

namespace art {

namespace {

constexpr int kBoardW = 336, kBoardH = 238;
// The border has to hold everything that must not be repeated or stretched: the rivets at 2 and 3
// and the inset's edge at 5 all lie within the outer 8 pixels of the 24.
constexpr int kPiece = 24, kBorder = 8;
// An icon is exactly twice the dots. The pictures are doubled and copied without scaling, so the
// two values must change together.
constexpr int kDots = 16, kIcon = 32;
constexpr int kFrame = 40, kFrameFrames = 6;
// Width and height are halved for the dot drawing and must stay even. The frame count is also the
// length of the bob table in can_buy.
constexpr int kMarkerW = 28, kMarkerH = 20, kMarkerFrames = 32;
constexpr int kArrowW = 20, kArrowH = 24;
constexpr int kButtonW = 100, kButtonH = 36;
constexpr int kEquipW = 88, kEquipH = 28;
constexpr int kStar = 20;

// The one tone behind the board's inset, its grooves and the icon slot; changing it here shifts
// them all together.
int inset() {
    return mix(pal::stone_dark, pal::outline, 0.5);
}

// A stone rim with a dark inset, riveted in the corners.
Pixmap board_piece() {
    // Works from the outside in, each fill leaving a ring of the one before. On the 24-pixel
    // square this gives the outline at 0, stone from 1 to 4 and the inset from 5 to 18.
    constexpr int n = kPiece, last = kPiece - 1;
    const int in = inset();
    Pixmap s(n, n);
    fill_rect(s, 0, 0, n, n, pal::outline);
    fill_rect(s, 1, 1, n - 2, n - 2, pal::stone);
    hline(s, 1, last - 1, 1, pal::stone_light);
    vline(s, 1, 1, last - 1, pal::stone_light);
    // The dark bottom and right edges come after the light ones, so the two corner pixels they
    // share end up dark.
    hline(s, 1, last - 1, last - 1, pal::stone_dark);
    vline(s, last - 1, 1, last - 1, pal::stone_dark);
    fill_rect(s, 5, 5, n - 10, n - 10, in);
    hline(s, 5, last - 5, 5, pal::outline);
    vline(s, 5, 5, last - 5, pal::outline);
    // The rivets centre on 3 and 20, each with its highlight one pixel up and to the left. Both
    // pixels stay on the stone rim, clear of the inset.
    for (int cx : {3, last - 3})
        for (int cy : {3, last - 3}) {
            s.set(cx, cy, pal::gold);
            s.set(cx - 1, cy - 1, pal::gold_light);
        }
    // Clearing the four extreme pixels rounds the board. It has to be last, as the first fill
    // covers them.
    for (int c : {0, last})
        for (int r : {0, last}) s.clear(c, r);
    return s;
}

void shop_board(Pixmap& p, int) {
    // The board starts 8 pixels down and is 8 shorter, so it still ends at the cell's bottom. The
    // space on top lets the 16-pixel plaque stand half above the rim.
    nine_part(p, 0, 8, kBoardW, kBoardH - 8, board_piece(), kBorder);
    // The caption's plaque sits on the top rim, centred where the caption is.
    board(p, kBoardW / 2 - 40, 0, 80, 16, pal::outline, pal::wood_dark, pal::wood, pal::outline);
    // A groove under the icons and one above the purchase row.
    const int in = inset();
    // Each groove is a dark line with a light one right beneath, which reads as a cut lit from
    // above. It runs from column 12 to 323, leaving 12 pixels free on both sides.
    for (int y : {94, 180}) {
        hline(p, 12, kBoardW - 13, y, darker(in, 0.5));
        hline(p, 12, kBoardW - 13, y + 1, lighter(in, 0.15));
    }
}

// The retirement office's board has no page caption: its offer starts right under the rim,
// and one groove parts it from the Retire row.
void retire_board(Pixmap& p, int) {
    // With no plaque to make room for, this board fills the whole cell, which has the same size as
    // the shop's.
    nine_part(p, 0, 0, kBoardW, kBoardH, board_piece(), kBorder);
    const int in = inset();
    hline(p, 12, kBoardW - 13, 152, darker(in, 0.5));
    hline(p, 12, kBoardW - 13, 153, lighter(in, 0.15));
}

// A 16-dot drawing, doubled.
Pixmap doubled(const Pixmap& dots) {
    // Every opaque dot becomes a 2 by 2 block, so dot (3, 5) fills pixels 6 to 7 by 10 to 11. Only
    // the colour is passed on, not the dot's alpha. Dots that are not opaque are skipped.
    Pixmap out(dots.width() * 2, dots.height() * 2);
    for (int y = 0; y < dots.height(); ++y)
        for (int x = 0; x < dots.width(); ++x)
            if (dots.opaque(x, y)) fill_rect(out, 2 * x, 2 * y, 2, 2, dots.bgr(x, y));
    return out;
}

// Copies to the top left corner with no offset, and skips pixels that are not opaque, so whatever
// p already holds there stays. The sprite's cell should match the size of the doubled drawing.
void blit(Pixmap& p, const Pixmap& src) {
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x)
            if (src.opaque(x, y)) p.set(x, y, src.bgr(x, y), src.alpha(x, y));
}

void slot(Pixmap& p, int) {
    // Drawn in dots like the pictures, so the slot's one-dot lines come out as thick as theirs.
    Pixmap d(kDots, kDots);
    board(d, 0, 0, kDots, kDots, pal::outline, mix(inset(), pal::outline, 0.3), inset(),
          pal::stone);
    blit(p, doubled(d));
}

// The tick keeps to the lower right of the cell, from dot 9 on, leaving most of the icon in view.
// Its cell and origin are those of the item pictures, so it needs no offset of its own when drawn
// over one.
void check_mark(Pixmap& p, int) {
    Pixmap d(kDots, kDots);
    line(d, 9, 12, 11, 14, pal::green_bright);
    line(d, 11, 14, 15, 9, pal::green_bright);
    // The second, darker stroke runs one dot higher and is painted last, so it wins wherever the
    // two overlap.
    line(d, 9, 11, 11, 13, pal::leaf);
    line(d, 11, 13, 14, 9, pal::leaf);
    outline(d, pal::outline);
    blit(p, doubled(d));
}

// Gold corners round the pick, their glint running round the frame.
void selection_frame(Pixmap& p, int frame) {
    const int last = kFrame - 1;
    const int glint = frame * 2 % kFrameFrames;
    for (int corner = 0; corner < 4; ++corner) {
        // Paints in top-left coordinates and mirrors them by the corner's bits: bit 0 flips x, bit
        // 1 flips y. For corner 3, (0, 0) becomes (39, 39).
        auto at = [&](int x, int y, int colour) {
            p.set(corner & 1 ? last - x : x, corner & 2 ? last - y : y, colour);
        };
        const int bright = corner == glint % 4 ? pal::white : pal::gold_light;
        for (int i = 0; i < 10; ++i)
            for (int t = 0; t < 3; ++t) {
                // Each arm is ten pixels long and three thick, a gold core between two outline
                // rows. Swapping the coordinates paints the second arm in the same pass. Where the
                // arms overlap, the later i wins.
                const int c = t == 1 ? (i < 3 ? bright : pal::gold) : pal::outline;
                at(i, t, c);
                at(t, i, c);
            }
    }
    // A sparkle that slides along the top edge.
    const int sx = 10 + frame * 4;
    hline(p, sx, sx + 1, 1, pal::white);
}

// An arrow pointing right at the button, bobbing back and forth.
void can_buy(Pixmap& p, int frame) {
    // One offset per frame, in screen pixels. It lingers at 6 and both ends are 0, so the loop
    // closes without a jump.
    static const int kBob[kMarkerFrames] = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 5, 6, 6, 6,
                                            6, 6, 6, 5, 5, 5, 4, 4, 3, 3, 2, 2, 1, 1, 0, 0};
    // Halved because the drawing is in dots and is doubled later: 6 becomes 3 dots and then 6
    // pixels again. Odd entries round down, so the arrow moves in steps of two pixels.
    const int dx = kBob[frame % kMarkerFrames] / 2;
    Pixmap d(kMarkerW / 2, kMarkerH / 2);
    fill_rect(d, dx + 1, 4, 6, 3, pal::green_bright);
    // The head shrinks by one dot at the top and bottom per column, from rows 1 to 9 down to row 5
    // alone, which is also the middle row of the shaft.
    for (int i = 0; i < 5; ++i) vline(d, dx + 7 + i, 1 + i, 9 - i, pal::green_bright);
    hline(d, dx + 1, dx + 6, 4, pal::white);
    shade(d, 0.3);
    outline(d, pal::outline);
    blit(p, doubled(d));
}

// One painter serves both directions. The left arrow swaps each column x for 10 - x, so 2 + i
// turns into 8 - i and the highlight's 3 + i into 7 - i; a change to one side needs its mirrored
// twin.
void page_arrow(Pixmap& p, bool right) {
    Pixmap d(kArrowW / 2, kArrowH / 2);
    for (int i = 0; i < 7; ++i) vline(d, right ? 2 + i : 8 - i, 1 + i, 11 - i - 1 + 0, pal::gold);
    // The highlight lies on the top dot of four neighbouring columns: column 3 starts at row 2,
    // column 4 at row 3, and so on.
    for (int i = 0; i < 4; ++i) d.set(right ? 3 + i : 7 - i, 2 + i, pal::gold_light);
    shade(d, 0.3);
    outline(d, pal::outline);
    blit(p, doubled(d));
}

// A plate in the shop's metal: the caption, price and coin stand on its left part, a green
// tick on its right.
void purchase_plate(Pixmap& p, int dark, int face) {
    // All currencies share this plate and differ in the two metal tones only. The dark panel ends
    // at column 73 and the tick's disc starts near 78, so the text and the tick do not meet.
    board(p, 0, 0, kButtonW, kButtonH, pal::outline, dark, face, pal::wood_dark);
    board(p, 4, 4, kButtonW - 30, kButtonH - 8, pal::outline,
          mix(pal::wood_dark, pal::outline, 0.4), pal::wood_dark, pal::gold_dark);
    const int cx = kButtonW - 14, cy = kButtonH / 2;
    // The smaller bright disc is shifted up and to the left, which leaves a darker crescent at the
    // lower right as shading.
    fill_circle(p, cx, cy, 8, pal::leaf);
    fill_circle(p, cx - 1, cy - 1, 6, pal::green_bright);
    // The tick is drawn twice, the second time one pixel lower, to make its stroke thicker.
    line(p, cx - 4, cy, cx - 1, cy + 3, pal::white);
    line(p, cx - 1, cy + 3, cx + 4, cy - 3, pal::white);
    line(p, cx - 4, cy + 1, cx - 1, cy + 4, pal::white);
    line(p, cx - 1, cy + 4, cx + 4, cy - 2, pal::white);
}

void purchase_button(Pixmap& p, int) {
    purchase_plate(p, pal::gold_dark, pal::gold);
}

// Amber is a warm resin orange, gems a cold blue.
void amber_purchase_button(Pixmap& p, int) {
    // The rim tone is derived from the face, so a new orange changes both.
    purchase_plate(p, darker(pal::orange, 0.35), pal::orange);
}

void gem_purchase_button(Pixmap& p, int) {
    purchase_plate(p, pal::water_dark, pal::water_light);
}

// A wooden plate for the caption with a small cap on its right end.
void equip_button(Pixmap& p, int) {
    board(p, 0, 0, kEquipW, kEquipH, pal::outline, pal::wood_dark, pal::wood_light, pal::outline);
    // The panel for the caption ends at column 65, short of the cap, whose peak begins at column
    // 68.
    board(p, 4, 4, kEquipW - 26, kEquipH - 8, pal::outline, mix(pal::wood_dark, pal::outline, 0.4),
          pal::wood_dark, pal::wood);
    const int cx = kEquipW - 12, cy = kEquipH / 2 + 2;
    fill_ellipse(p, cx, cy, 6, 4, pal::red);
    fill_rect(p, cx - 6, cy, 13, 2, pal::red_dark);
    hline(p, cx - 8, cx - 6, cy + 1, pal::red_dark);
    p.set(cx - 2, cy - 2, pal::white);
    p.set(cx, cy - 4, pal::white);
}

// A five-point gold star over the worn hat.
void worn_star(Pixmap& p, int) {
    // Ten dots square, with the star on columns 0 to 8. It is symmetric about column 4, the column
    // of its top point, so dots off that column come in pairs.
    Pixmap d(kStar / 2, kStar / 2);
    vline(d, 4, 0, 7, pal::gold);
    vline(d, 3, 2, 6, pal::gold);
    vline(d, 5, 2, 6, pal::gold);
    hline(d, 0, 8, 3, pal::gold);
    hline(d, 1, 7, 4, pal::gold);
    d.set(2, 6, pal::gold);
    d.set(6, 6, pal::gold);
    d.set(1, 7, pal::gold);
    d.set(7, 7, pal::gold);
    d.set(4, 2, pal::gold_light);
    d.set(3, 3, pal::gold_light);
    shade(d, 0.3);
    outline(d, pal::outline);
    blit(p, doubled(d));
}

// ---- Pictures ---------------------------------------------------------------------------

enum class Shape {
    // Pictures name their shape, so the order here is free. A new entry needs a case in
    // paint_shape; that switch has no default, and a shape without a case would draw nothing.
    key,
    ring,
    goggles,
    boot,
    nugget,
    gem,
    oil_lamp,
    head_lamp,
    map,
    book,
    brain,
    helmet,
    gauntlet,
    coins,
    potion,
    drill,
    chainsaw,
    pickaxe,
    axe,
    sword,
    compass,
    mask,
    statue,
    eye,
    chest,
    pouch,
    globe,
    paw,
    cap,
    top_hat,
    knit_cap,
    feather_cap,
    viking,
    medieval,
    bandana,
    unicorn,
    wig,
    mad_wig,
    turban,
    crown,
    pet,
    flame,
    laser,
    horn,
    skull,
    bag,
    generator,
};

// One catalogue entry: a shape and the two colours it is painted in. The same few dozen drawings
// give many items this way.
struct Picture {
    Shape shape;
    int main;
    // Its role depends on the shape: the stone of a ring, the lens of the goggles, the sole of a
    // boot, the mouth of a pet.
    int accent;
};

// Paints one picture on an empty 16 by 16 canvas. Later fills cover earlier ones, so the order
// within a case matters. The cases do no shading and draw no closing outline; sheet adds both
// afterwards.
void paint_shape(Pixmap& d, const Picture& pic) {
    const int m = pic.main, a = pic.accent;
    switch (pic.shape) {
        case Shape::key:
            fill_circle(d, 4.5, 5.5, 3.2, m);
            fill_circle(d, 4.5, 5.5, 1.2, pal::outline);
            fill_rect(d, 7, 5, 7, 2, m);
            fill_rect(d, 11, 7, 1, 3, m);
            fill_rect(d, 13, 7, 1, 2, m);
            d.set(3, 3, a);
            break;
        case Shape::ring:
            fill_circle(d, 8, 9.5, 5, m);
            // Colour 0 marks the hole, and the loop then clears the dots holding it. Its box,
            // columns 5 to 11 and rows 7 to 12, just encloses the hole. A main colour of 0 would
            // lose part of the band.
            fill_circle(d, 8, 9.5, 3, 0);
            for (int y = 7; y <= 12; ++y)
                for (int x = 5; x <= 11; ++x)
                    if (d.bgr(x, y) == 0) d.clear(x, y);
            // The stone follows the clearing so that the loop cannot touch it.
            fill_circle(d, 8, 4, 2.5, a);
            d.set(7, 3, pal::white);
            break;
        case Shape::goggles:
            fill_rect(d, 1, 7, 14, 2, pal::wood_dark);
            fill_circle(d, 5, 8, 3, m);
            fill_circle(d, 11, 8, 3, m);
            fill_circle(d, 5, 8, 1.8, a);
            fill_circle(d, 11, 8, 1.8, a);
            d.set(4, 7, pal::white);
            d.set(10, 7, pal::white);
            break;
        case Shape::boot:
            fill_rect(d, 5, 2, 5, 9, m);
            fill_rect(d, 5, 9, 9, 4, m);
            hline(d, 4, 14, 13, a);
            hline(d, 5, 9, 4, a);
            break;
        case Shape::nugget:
            fill_ellipse(d, 8, 9, 6, 4.5, m);
            fill_circle(d, 6, 7, 2, a);
            d.set(5, 6, pal::white);
            break;
        case Shape::gem:
            for (int i = 0; i < 6; ++i) hline(d, 8 - i, 7 + i, 3 + i, m);
            // The lower half begins at columns 3 to 12, the width the upper half ended with, and
            // narrows to 7 and 8 at row 13. Its darker tone makes the facet.
            for (int i = 0; i < 5; ++i) hline(d, 3 + i, 12 - i, 9 + i, darker(m, 0.2));
            line(d, 5, 6, 7, 4, a);
            break;
        case Shape::oil_lamp:
            fill_ellipse(d, 7, 11, 5, 2.5, m);
            fill_rect(d, 11, 9, 3, 2, m);
            fill_rect(d, 6, 7, 2, 2, pal::grey);
            fill_ellipse(d, 7, 4.5, 1.5, 2.5, a);
            d.set(7, 4, pal::white);
            break;
        case Shape::head_lamp:
            fill_ellipse(d, 8, 10, 6, 3, pal::wood_dark);
            fill_circle(d, 8, 8, 3, m);
            fill_circle(d, 8, 8, 1.8, a);
            d.set(7, 7, pal::white);
            break;
        case Shape::map:
            fill_rect(d, 2, 3, 12, 10, m);
            line(d, 4, 6, 8, 9, darker(m, 0.3));
            line(d, 8, 9, 11, 6, darker(m, 0.3));
            line(d, 10, 9, 12, 11, a);
            line(d, 12, 9, 10, 11, a);
            vline(d, 6, 3, 12, darker(m, 0.15));
            vline(d, 10, 3, 12, darker(m, 0.15));
            break;
        case Shape::book:
            fill_rect(d, 3, 2, 10, 12, m);
            fill_rect(d, 4, 13, 9, 1, pal::parchment);
            vline(d, 3, 2, 13, darker(m, 0.35));
            fill_rect(d, 6, 5, 5, 3, a);
            break;
        case Shape::brain:
            fill_ellipse(d, 8, 8, 6, 5, m);
            line(d, 8, 3, 8, 12, darker(m, 0.3));
            line(d, 4, 7, 6, 9, darker(m, 0.3));
            line(d, 10, 6, 12, 8, darker(m, 0.3));
            fill_rect(d, 6, 11, 4, 3, a);
            d.set(7, 12, pal::white);
            break;
        case Shape::helmet:
            fill_ellipse(d, 8, 8, 6, 5.5, m);
            fill_rect(d, 2, 8, 12, 5, m);
            fill_rect(d, 4, 9, 8, 2, pal::outline);
            vline(d, 8, 3, 12, a);
            break;
        case Shape::gauntlet:
            fill_rect(d, 4, 6, 8, 8, m);
            // Four fingers, each two dots wide. The first starts at row 4 and the rest at row 2,
            // which makes it the short one.
            for (int f = 0; f < 4; ++f) fill_rect(d, 4 + 2 * f, 2 + (f == 0 ? 2 : 0), 2, 4, m);
            fill_rect(d, 12, 8, 2, 3, m);
            hline(d, 4, 11, 12, a);
            break;
        case Shape::coins:
            // Coins go from the bottom up, so each covers part of the one below. The centres rise
            // through 12, 9.8, 7.6 and 5.4, and the colours alternate to keep the coins apart.
            for (int i = 0; i < 4; ++i) fill_ellipse(d, 6, 12 - 2.2 * i, 4, 1.6, i % 2 ? a : m);
            for (int i = 0; i < 3; ++i) fill_ellipse(d, 11, 12 - 2.2 * i, 3.5, 1.6, i % 2 ? a : m);
            d.set(5, 4, pal::white);
            break;
        case Shape::potion:
            fill_circle(d, 8, 10, 4.5, m);
            fill_rect(d, 7, 2, 3, 4, pal::ice);
            fill_rect(d, 6, 1, 5, 1, pal::wood);
            d.set(6, 8, pal::white);
            fill_circle(d, 9.5, 11, 1.2, a);
            break;
        case Shape::drill:
            fill_rect(d, 1, 6, 7, 5, m);
            // Integer halves narrow the bit every second column: rows 6 to 10 twice, 7 to 9 twice,
            // then row 8 alone.
            for (int i = 0; i < 6; ++i) vline(d, 8 + i, 6 + i / 2, 10 - i / 2, a);
            fill_rect(d, 3, 11, 3, 3, m);
            break;
        case Shape::chainsaw:
            fill_rect(d, 1, 6, 6, 6, m);
            fill_rect(d, 7, 7, 8, 3, pal::grey_light);
            // The upper teeth use the odd columns and the lower ones the even, so they are
            // staggered along the bar.
            for (int x = 7; x < 15; x += 2) d.set(x, 6, a);
            for (int x = 8; x < 15; x += 2) d.set(x, 10, a);
            break;
        case Shape::pickaxe:
            line(d, 4, 13, 11, 4, pal::wood);
            line(d, 5, 13, 12, 4, pal::wood_dark);
            // Two arms leave the top right corner. Integer thirds bend each by one dot after its
            // third step: the first drops from row 2 to 3, the second moves from column 12 to 11.
            for (int i = 0; i < 5; ++i) {
                d.set(7 + i, 2 + i / 3, m);
                d.set(12 - i / 3, 3 + i, m);
            }
            // Covers the corner where the two arms and the shaft meet, so it is painted after
            // them.
            fill_rect(d, 10, 2, 3, 3, a);
            break;
        case Shape::axe:
            line(d, 4, 14, 10, 3, pal::wood);
            line(d, 5, 14, 11, 3, pal::wood_dark);
            fill_ellipse(d, 11.5, 5, 3, 3.5, m);
            vline(d, 13, 3, 7, a);
            break;
        case Shape::sword:
            // The blade is a diagonal two dots wide, from (4, 11) up to (12, 3), with its
            // right-hand dot lighter as the edge.
            for (int i = 0; i < 9; ++i) {
                d.set(4 + i, 11 - i, m);
                d.set(5 + i, 11 - i, lighter(m, 0.3));
            }
            line(d, 2, 9, 6, 13, a);
            line(d, 2, 13, 4, 11, pal::wood_dark);
            break;
        case Shape::compass:
            fill_circle(d, 8, 8, 6, m);
            fill_circle(d, 8, 8, 4.5, pal::parchment);
            line(d, 8, 4, 8, 8, a);
            line(d, 8, 8, 8, 12, pal::grey);
            d.set(8, 8, pal::outline);
            break;
        case Shape::mask:
            fill_ellipse(d, 8, 8, 6, 6.5, m);
            fill_ellipse(d, 5.5, 7, 1.8, 1.2, pal::outline);
            fill_ellipse(d, 10.5, 7, 1.8, 1.2, pal::outline);
            hline(d, 5, 11, 11, a);
            line(d, 3, 4, 6, 5, a);
            line(d, 13, 4, 10, 5, a);
            break;
        case Shape::statue:
            fill_rect(d, 4, 12, 8, 3, pal::stone);
            fill_rect(d, 6, 6, 4, 6, m);
            fill_circle(d, 8, 4, 2.5, m);
            d.set(7, 3, a);
            break;
        case Shape::eye:
            fill_ellipse(d, 8, 8, 7, 4, pal::white);
            fill_circle(d, 8, 8, 3, m);
            fill_circle(d, 8, 8, 1.2, pal::outline);
            d.set(7, 7, a);
            break;
        case Shape::chest:
            fill_rect(d, 2, 6, 12, 8, m);
            fill_rect(d, 2, 4, 12, 3, lighter(m, 0.2));
            hline(d, 2, 13, 7, a);
            fill_rect(d, 7, 7, 2, 3, a);
            break;
        case Shape::pouch:
            fill_ellipse(d, 8, 10, 5.5, 4.5, m);
            fill_rect(d, 6, 3, 4, 3, m);
            hline(d, 5, 10, 5, a);
            break;
        case Shape::globe:
            fill_circle(d, 8, 7, 5.5, pal::water);
            fill_ellipse(d, 6, 6, 2.5, 2, m);
            fill_ellipse(d, 10, 9, 2, 1.5, m);
            fill_rect(d, 5, 13, 6, 2, a);
            break;
        case Shape::paw:
            fill_ellipse(d, 8, 10.5, 4, 3, m);
            // The two outer toes, at 3.5 and 12.5, sit two dots lower than the inner pair, which
            // gives the paw its arc.
            for (double cx : {3.5, 6.5, 9.5, 12.5})
                fill_circle(d, cx, cx < 5 || cx > 12 ? 6.5 : 4.5, 1.6, m);
            d.set(7, 10, a);
            break;
        case Shape::cap:
            fill_ellipse(d, 7, 8, 5, 4, m);
            fill_rect(d, 2, 9, 6, 3, m);
            hline(d, 8, 15, 11, a);
            hline(d, 9, 14, 12, a);
            break;
        case Shape::top_hat:
            fill_rect(d, 4, 2, 8, 9, m);
            hline(d, 4, 11, 8, a);
            hline(d, 4, 11, 9, a);
            fill_rect(d, 1, 11, 14, 2, m);
            break;
        case Shape::knit_cap:
            fill_ellipse(d, 8, 9, 6, 5, m);
            fill_rect(d, 2, 10, 12, 3, a);
            fill_circle(d, 8, 3, 2, pal::white);
            break;
        case Shape::feather_cap:
            fill_ellipse(d, 7, 10, 6, 3, m);
            line(d, 9, 9, 14, 2, a);
            line(d, 10, 9, 15, 3, lighter(a, 0.3));
            break;
        case Shape::viking:
            fill_ellipse(d, 8, 9, 5, 4.5, m);
            fill_rect(d, 3, 10, 10, 3, m);
            line(d, 3, 8, 1, 3, a);
            line(d, 13, 8, 15, 3, a);
            break;
        case Shape::medieval:
            fill_rect(d, 3, 3, 10, 11, m);
            fill_rect(d, 4, 7, 8, 2, pal::outline);
            vline(d, 8, 9, 13, pal::outline);
            d.set(8, 2, a);
            break;
        case Shape::bandana:
            fill_ellipse(d, 8, 8, 6, 3.5, m);
            line(d, 12, 8, 15, 12, m);
            line(d, 12, 9, 14, 13, m);
            for (int x = 4; x < 12; x += 3) d.set(x, 7, a);
            break;
        case Shape::unicorn:
            fill_ellipse(d, 8, 11, 6, 3.5, m);
            // Thirds in whole numbers widen the horn in steps: one dot on rows 2 to 4, three on
            // rows 5 to 7, five on row 8.
            for (int i = 0; i < 7; ++i) hline(d, 8 - i / 3, 8 + i / 3, 2 + i, a);
            break;
        case Shape::wig:
            fill_ellipse(d, 8, 9, 6, 5, pal::skin);
            fill_ellipse(d, 3, 11, 2, 3, m);
            fill_ellipse(d, 13, 11, 2, 3, m);
            d.set(6, 6, a);
            break;
        case Shape::mad_wig:
            fill_circle(d, 8, 8, 6.5, m);
            // Tufts stand on every second column, alternating between rows 1 and 2 for a ragged
            // edge.
            for (int i = 0; i < 8; ++i) d.set(1 + 2 * i, i % 2 ? 2 : 1, m);
            // The face goes over the middle of the hair, which leaves the rest of the disc showing
            // round it.
            fill_ellipse(d, 8, 10, 4, 3, pal::skin);
            d.set(6, 9, a);
            d.set(10, 9, a);
            break;
        case Shape::turban:
            fill_ellipse(d, 8, 9, 6.5, 5, m);
            line(d, 2, 9, 13, 5, darker(m, 0.25));
            line(d, 3, 12, 14, 8, darker(m, 0.25));
            fill_circle(d, 8, 6, 1.5, a);
            break;
        case Shape::crown:
            fill_rect(d, 2, 8, 12, 5, m);
            for (int x : {2, 7, 13}) fill_rect(d, x, 3, 2, 5, m);
            for (int x : {5, 10}) fill_rect(d, x, 5, 1, 3, m);
            d.set(8, 10, a);
            d.set(4, 10, pal::red);
            d.set(11, 10, pal::water);
            break;
        case Shape::pet:
            fill_ellipse(d, 8, 9.5, 6, 5, m);
            fill_circle(d, 4, 4, 2, m);
            fill_circle(d, 12, 4, 2, m);
            fill_rect(d, 5, 8, 2, 2, pal::white);
            fill_rect(d, 10, 8, 2, 2, pal::white);
            // The pupils take the inner lower dot of each white, columns 6 and 10, so the pet
            // looks straight ahead.
            d.set(6, 9, pal::outline);
            d.set(10, 9, pal::outline);
            hline(d, 7, 9, 12, a);
            break;
        case Shape::flame:
            fill_ellipse(d, 8, 10, 5, 4.5, m);
            // The left side widens every second row and the right every third, so the tip leans a
            // little: on row 7 it spans columns 6 to 9.
            for (int i = 0; i < 6; ++i) hline(d, 8 - i / 2, 8 + i / 3, 2 + i, m);
            fill_ellipse(d, 8, 11, 2.5, 2.5, a);
            break;
        case Shape::laser:
            fill_rect(d, 1, 6, 5, 5, pal::grey);
            fill_rect(d, 6, 7, 9, 3, m);
            hline(d, 6, 14, 8, a);
            break;
        case Shape::horn:
            // The horn opens by one dot above and below every third column, from rows 9 to 10 at
            // the mouthpiece to rows 6 to 13 at the bell.
            for (int i = 0; i < 11; ++i) vline(d, 2 + i, 9 - i / 3, 10 + i / 3, m);
            line(d, 2, 9, 2, 10, a);
            fill_rect(d, 4, 11, 1, 3, a);
            break;
        case Shape::skull:
            fill_circle(d, 8, 7, 5.5, m);
            fill_rect(d, 5, 11, 6, 3, m);
            fill_circle(d, 6, 7, 1.5, pal::outline);
            fill_circle(d, 10, 7, 1.5, pal::outline);
            vline(d, 7, 12, 13, a);
            vline(d, 9, 12, 13, a);
            break;
        case Shape::bag:
            fill_rect(d, 3, 5, 10, 9, m);
            fill_rect(d, 5, 2, 6, 3, m);
            fill_rect(d, 6, 3, 4, 1, 0);
            d.clear(6, 3);
            fill_rect(d, 5, 8, 6, 4, a);
            break;
        case Shape::generator:
            fill_rect(d, 2, 9, 12, 5, pal::grey);
            hline(d, 2, 13, 9, pal::grey_light);
            for (int i = 0; i < 4; ++i) hline(d, 8 - i, 7 + i, 3 + i, m);
            for (int i = 0; i < 2; ++i) hline(d, 6 + i, 9 - i, 7 + i, m);
            d.set(7, 4, a);
            break;
    }
}

platform::Painter sheet(std::vector<Picture> pics) {
    // The list is moved into the painter, which then owns it and needs nothing from the caller's
    // vector.
    return [pics = std::move(pics)](Pixmap& p, int frame) {
        // A frame outside the list leaves the cell as it was instead of reading past the end.
        if (frame < 0 || frame >= int(pics.size())) return;
        Pixmap d(kDots, kDots);
        paint_shape(d, pics[std::size_t(frame)]);
        // Shading and outline are applied to the dots before doubling, so the outline comes out
        // two pixels thick, matching the picture's grain.
        shade(d, 0.25);
        outline(d, pal::outline);
        blit(p, doubled(d));
    };
}

std::vector<Picture> gold_shop_pictures() {
    using S = Shape;
    namespace c = pal;
    // The position in this list is the frame number: the first key is 0 and the coins are 24.
    // Inserting or reordering entries changes the picture behind every later frame, so new ones
    // belong at the end.
    return {
        {S::key, c::purple, c::lilac},
        {S::key, c::cyan, c::white},
        {S::key, c::orange, c::red},
        {S::key, c::crimson, c::pink},
        {S::key, c::rust, c::gold},
        {S::key, c::lime, c::white},
        {S::goggles, c::wood, c::orange},
        {S::ring, c::gold, c::leaf},
        {S::boot, c::red, c::white},
        {S::boot, c::gold, c::wood_dark},
        {S::nugget, c::gold, c::gold_light},
        {S::gem, c::purple, c::lilac},
        {S::oil_lamp, c::gold_dark, c::orange},
        {S::head_lamp, c::grey, c::gold_light},
        {S::map, c::parchment, c::red},
        {S::book, c::grey, c::stone_light},
        {S::book, c::leaf, c::leaf_light},
        {S::book, c::red_dark, c::skin},
        {S::brain, c::pink, c::grey},
        {S::brain, c::pink, c::leaf},
        {S::brain, c::pink, c::red},
        {S::boot, c::grey_light, c::grey_dark},
        {S::gauntlet, c::grey_light, c::grey_dark},
        {S::helmet, c::grey_light, c::grey_dark},
        {S::coins, c::gold, c::gold_dark},
    };
}

std::vector<Picture> legacy_shop_pictures() {
    using S = Shape;
    namespace c = pal;
    // These 46 entries are frames 0 to 45, and the pets appended below take 46 to 58. An item
    // added at the end of this table would therefore move every pet by one frame.
    std::vector<Picture> v = {
        {S::potion, c::red, c::pink},
        {S::potion, c::orange, c::gold_light},
        {S::potion, c::leaf, c::lime},
        {S::drill, c::gold_dark, c::grey_light},
        {S::chainsaw, c::orange, c::grey},
        {S::pickaxe, c::cyan, c::white},
        {S::axe, c::lime, c::white},
        {S::sword, c::red, c::gold},
        {S::gem, c::gold, c::gold_light},
        {S::drill, c::gold, c::grey_dark},
        {S::compass, c::grey, c::red},
        {S::mask, c::red, c::outline},
        {S::statue, c::orange, c::gold_light},
        {S::eye, c::orange, c::white},
        {S::book, c::water, c::stone_light},
        {S::book, c::teal, c::leaf_light},
        {S::book, c::navy, c::skin},
        {S::chest, c::wood, c::gold},
        {S::chest, c::purple, c::gold_light},
        {S::key, c::red_dark, c::red},
        {S::key, c::teal, c::cyan},
        {S::key, c::water, c::water_light},
        {S::key, c::charcoal, c::grey},
        {S::mask, c::grey_light, c::grey_dark},
        {S::gauntlet, c::gold, c::red},
        {S::boot, c::gold, c::red},
        {S::gauntlet, c::red, c::gold},
        {S::helmet, c::purple, c::pink},
        {S::map, c::parchment, c::leaf},
        {S::map, c::parchment, c::water},
        {S::map, c::gold_light, c::purple},
        {S::pouch, c::wood, c::gold},
        {S::globe, c::leaf, c::gold},
        {S::paw, c::gold, c::wood_dark},
        {S::cap, c::red, c::white},
        {S::top_hat, c::charcoal, c::red},
        {S::knit_cap, c::water, c::white},
        {S::feather_cap, c::leaf, c::red},
        {S::viking, c::grey_light, c::parchment},
        {S::medieval, c::grey, c::red},
        {S::bandana, c::red, c::white},
        {S::unicorn, c::pink, c::gold_light},
        {S::wig, c::parchment, c::outline},
        {S::mad_wig, c::white, c::outline},
        {S::turban, c::parchment, c::red},
        {S::crown, c::gold, c::purple},
    };
    // The pets: one face in thirteen coats.
    const int coats[] = {c::water, c::pink, c::rust, c::lilac,  c::lime, c::orange, c::grey_light,
                         c::teal,  c::ice,  c::gold, c::purple, c::leaf, c::navy};
    // The accent, used for the pet's mouth, is a darker tone of its own coat, so a new coat needs
    // just one colour.
    for (int coat : coats) v.push_back({S::pet, coat, darker(coat, 0.5)});
    return v;
}

std::vector<Picture> amber_shop_pictures() {
    using S = Shape;
    namespace c = pal;
    // Nineteen pictures, frames 0 to 18, read left to right and then down. The two columns are
    // layout only.
    return {
        {S::ring, c::gold, c::purple},        {S::ring, c::gold, c::grey},
        {S::ring, c::gold, c::leaf},          {S::ring, c::gold, c::red},
        {S::paw, c::grey, c::stone},          {S::paw, c::leaf, c::leaf_dark},
        {S::paw, c::rust, c::red_dark},       {S::flame, c::red, c::gold},
        {S::statue, c::grey_light, c::white}, {S::laser, c::red, c::gold_light},
        {S::laser, c::leaf, c::lime},         {S::drill, c::red, c::grey_light},
        {S::helmet, c::gold, c::red},         {S::sword, c::cyan, c::gold},
        {S::horn, c::cyan, c::white},         {S::horn, c::orange, c::gold_light},
        {S::skull, c::parchment, c::outline}, {S::laser, c::magenta, c::pink},
        {S::book, c::pink, c::wood_dark},
    };
}

std::vector<Picture> gem_shop_pictures() {
    using S = Shape;
    namespace c = pal;
    std::vector<Picture> v;
    // The tools vary fastest, so the frame is three times the coat's index plus the tool's: the
    // charcoal axe is 1 * 3 + 1 = 4. The nine tools are followed by the bags at 9 to 11, the
    // generator at 12 and the pouch at 13.
    for (int coat : {c::lime, c::charcoal, c::cyan})
        for (S tool : {S::pickaxe, S::axe, S::sword}) v.push_back({tool, coat, lighter(coat, 0.4)});
    for (int coat : {c::grey, c::leaf, c::rust}) v.push_back({S::bag, coat, darker(coat, 0.3)});
    v.push_back({S::generator, c::cyan, c::white});
    v.push_back({S::pouch, c::purple, c::gold});
    return v;
}

void add_sheet(platform::SpriteSet& set, const char* name, std::vector<Picture> pics) {
    // The size is read before the list is moved away. Taken inside the call below, it could be
    // evaluated after the move and come out as 0.
    const int frames = int(pics.size());
    set.add(
        make_sprite(name, kIcon, kIcon, frames, kIcon / 2.0, kIcon / 2.0, sheet(std::move(pics))));
}

}  // namespace

void add_shop_sprites(platform::SpriteSet& set) {
    set.add(make_sprite("spr_shop_tausta", kBoardW, kBoardH, 1, 0, 0, shop_board));
    set.add(make_sprite("spr_retire_tausta", kBoardW, kBoardH, 1, 0, 0, retire_board));
    // The slot, the tick and the item pictures share one cell size and a centred origin, so they
    // stack exactly when drawn at one position.
    set.add(make_sprite("spr_shop_item", kIcon, kIcon, 1, kIcon / 2.0, kIcon / 2.0, slot));
    set.add(make_sprite("spr_shop_check", kIcon, kIcon, 1, kIcon / 2.0, kIcon / 2.0, check_mark));
    // The frame is 40 pixels to the icon's 32. Both are centred, so it stands out by 4 pixels on
    // every side.
    set.add(make_sprite("spr_shop_kehys", kFrame, kFrame, kFrameFrames, kFrame / 2.0, kFrame / 2.0,
                        selection_frame));
    set.add(make_sprite("spr_shop_can_buy", kMarkerW, kMarkerH, kMarkerFrames, kMarkerW / 2.0,
                        kMarkerH / 2.0, can_buy));
    set.add(make_sprite("spr_shop_arrow_right", kArrowW, kArrowH, 1, kArrowW / 2.0, kArrowH / 2.0,
                        [](Pixmap& p, int) { page_arrow(p, true); }));
    set.add(make_sprite("spr_shop_arrow_left", kArrowW, kArrowH, 1, kArrowW / 2.0, kArrowH / 2.0,
                        [](Pixmap& p, int) { page_arrow(p, false); }));
    // The origin is 16 pixels from the right edge, so the plate extends mostly to the left of its
    // position. The other purchase plates and the equip button keep the same distance, which lines
    // up their right edges at equal x.
    set.add(make_sprite("spr_shop_purchase", kButtonW, kButtonH, 1, kButtonW - 16, kButtonH / 2.0,
                        purchase_button));
    set.add(make_sprite("spr_shop_purchase_amber", kButtonW, kButtonH, 1, kButtonW - 16,
                        kButtonH / 2.0, amber_purchase_button));
    set.add(make_sprite("spr_shop_purchase_gem", kButtonW, kButtonH, 1, kButtonW - 16,
                        kButtonH / 2.0, gem_purchase_button));
    // The legacy shop's: one button per currency, the equip button and the worn hat's star.
    set.add(make_sprite("spr_shop_purchase_legacy", kButtonW, kButtonH, 1, kButtonW - 16,
                        kButtonH / 2.0,
                        [](Pixmap& p, int) { purchase_plate(p, pal::purple_dark, pal::lilac); }));
    set.add(make_sprite("spr_shop_purchase_legacy2", kButtonW, kButtonH, 1, kButtonW - 16,
                        kButtonH / 2.0,
                        [](Pixmap& p, int) { purchase_plate(p, pal::teal, pal::cyan); }));
    set.add(make_sprite("spr_shop2_equip", kEquipW, kEquipH, 1, kEquipW - 16, kEquipH / 2.0,
                        equip_button));
    set.add(make_sprite("spr_shop_star", kStar, kStar, 1, kStar / 2.0, kStar / 2.0, worn_star));
    // The frame count of each sheet comes from its list, so adding a picture needs no change here.
    add_sheet(set, "spr_shop1_items", gold_shop_pictures());
    add_sheet(set, "spr_shop2_items", legacy_shop_pictures());
    add_sheet(set, "spr_shop3_items", amber_shop_pictures());
    add_sheet(set, "spr_shop4_items", gem_shop_pictures());
}

}  // namespace art
