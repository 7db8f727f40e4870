// The town: houses and the buildings one enters, torches, shop keepers and their counters,
// a townsperson, the harbour and water. Painted on the nodes' grid of 4-pixel dots: small
// things as 8-dot pictures drawn at scale 4, the houses as 16 x 24 dots doubled into a 32 x 48
// picture that the layout places at scale 2.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "art/paint.h"
#include "art/palette.h"
#include "art/sets.h"

namespace art {

namespace {

using Template = std::vector<std::string_view>;

// Letters to colours for a template; '.' and unknown letters stay empty.
class Inks {
  public:
    // Every entry starts at -1, which paint reads as "no ink", so a letter left out of the table
    // is skipped like '.'.
    Inks() { ink_.fill(-1); }
    // Returns the object itself so that a palette can be written as one chain of calls. The letter
    // must be 7-bit ASCII, since the table has 128 entries and the index is not checked.
    Inks& set(char c, int colour) {
        ink_[static_cast<unsigned char>(c)] = colour;
        return *this;
    }
    int operator[](char c) const { return ink_[static_cast<unsigned char>(c)]; }

  private:
    // Indexed by character code. A negative entry means transparent, so a real colour has to be
    // zero or more.
    std::array<int, 128> ink_;
};

// Empty dots are skipped rather than cleared, so one template can be laid over another; the torch
// paints its flame and its stand this way. dx and dy move the whole template, and rows may differ
// in length.
void paint(Pixmap& p, const Template& rows, const Inks& inks, int dx = 0, int dy = 0) {
    for (int y = 0; y < int(rows.size()); ++y)
        for (int x = 0; x < int(rows[y].size()); ++x) {
            char c = rows[y][x];
            // Where char is signed, a byte above 127 arrives as a negative number and would index
            // outside the ink table.
            if (c < 0) continue;
            int colour = inks[c];
            if (colour >= 0) p.set(x + dx, y + dy, colour);
        }
}

// Each dot of the small picture becomes a k x k block of the large one.
void enlarge(const Pixmap& small, Pixmap& out, int k) {
    // With k = 2 the dot at (3, 5) fills columns 6 to 7 and rows 10 to 11. Transparent dots write
    // nothing, so out keeps what it had there. out needs k times the width and height of small.
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x)
            if (small.opaque(x, y)) fill_rect(out, x * k, y * k, k, k, small.bgr(x, y));
}

platform::SpriteDef sprite(const char* name, int w, int h, int frames, double ox, double oy,
                           platform::Painter painter) {
    // The origin is counted in the same dots as w and h. The painter may be empty: the shape entry
    // in add_houses is built that way.
    platform::SpriteDef d;
    d.name = name;
    d.width = w;
    d.height = h;
    d.frames = frames;
    d.origin_x = ox;
    d.origin_y = oy;
    d.painter = std::move(painter);
    return d;
}

// ---- Houses ------------------------------------------------------------------------------

enum class Walls { planks, stone, brick, metal, columns };
// The value picks the board over the door, and boarded also makes door() nail two crossed planks
// over the leaf.
enum class Sign { none, coin, hat, amber, flask, boarded, sunset, clock };

// add_houses fills this by position, so the order of the fields matters and a new one belongs at
// the end. To set a late field, the ones before it must be spelled out: the town hall names a
// smoke colour just to reach flag.
struct HouseLook {
    int roof;
    int wall;
    Walls walls;
    Sign sign;
    int door = pal::wood;
    bool chimney = true;
    // Read by chimney() alone, so it has no effect on a house without one.
    int smoke = pal::grey_light;
    bool flag = false;
};

constexpr int kHouseW = 16, kHouseH = 24;
constexpr int kRoofTop = 2;  // above it: room for smoke and the flag
constexpr int kEave = 9;     // the row where the roof meets the front wall

// The gable roof: two thick slopes with a little triangle of wall between them.
void roof(Pixmap& p, const HouseLook& l) {
    // The roof widens by one dot on both sides per row: row 2 covers columns 7 to 8, and row 9
    // covers 0 to 15. The clamps keep it inside the picture if the eave is moved lower.
    for (int r = kRoofTop; r <= kEave; ++r) {
        int half = r - kRoofTop + 1;
        int left = std::max(0, 8 - half), right = std::min(15, 7 + half);
        hline(p, left, right, r, l.roof);
        // From the fourth row down, the middle turns into wall and leaves three dots of roof on
        // either side. Row 5 opens columns 7 to 8, row 8 opens 4 to 11.
        if (half >= 4 && r < kEave) hline(p, left + 3, right - 3, r, darker(l.wall, 0.15));
        if (half % 2 == 0) {
            p.set(left + 1, r, darker(l.roof, 0.25));
            p.set(right - 1, r, darker(l.roof, 0.25));
        }
    }
    // Painted last because it replaces the whole bottom row of the slopes, texture dots included.
    hline(p, 0, 15, kEave, darker(l.roof, 0.3));
}

void front_wall(Pixmap& p, const HouseLook& l) {
    // Covers columns 1 to 14 and rows 10 to 22. The wall is one dot narrower than the eave on both
    // sides, and row 23 is left for the foundation.
    fill_rect(p, 1, kEave + 1, 14, kHouseH - kEave - 2, l.wall);
    int seam = darker(l.wall, 0.22);
    switch (l.walls) {
        case Walls::planks:
            for (int y = kEave + 3; y < kHouseH - 1; y += 3) hline(p, 1, 14, y, seam);
            break;
        case Walls::stone:
        case Walls::brick:
            // Courses are two rows high, with the seam in the lower one and the upright joints in
            // the upper. Joints sit at 2, 6, 10, 14 in even courses and at 4, 8, 12 in odd ones,
            // so they are staggered. Stone and brick share the pattern and differ by wall colour.
            for (int y = kEave + 2, row = 0; y < kHouseH - 1; y += 2, ++row) {
                hline(p, 1, 14, y, seam);
                for (int x = 2 + (row % 2) * 2; x < 15; x += 4) p.set(x, y - 1, seam);
            }
            break;
        case Walls::metal:
            // Upright seams at columns 3, 7 and 11 divide the sheets; the light dots down column 1
            // are rivets, five rows apart.
            for (int x = 3; x < 15; x += 4) vline(p, x, kEave + 1, kHouseH - 2, seam);
            for (int y = kEave + 2; y < kHouseH - 1; y += 5) p.set(1, y, pal::grey_light);
            break;
        case Walls::columns:
            // The shadows at 2 and 8 lie to the right of the first two shafts. The third stands on
            // the last wall column, so it gets none. The light beam comes after the shafts and
            // covers their tops.
            for (int x : {1, 7, 14}) vline(p, x, kEave + 1, kHouseH - 2, lighter(l.wall, 0.35));
            for (int x : {2, 8}) vline(p, x, kEave + 1, kHouseH - 2, seam);
            hline(p, 1, 14, kEave + 1, lighter(l.wall, 0.35));
            break;
    }
    hline(p, 0, 15, kHouseH - 1, pal::stone_dark);  // the foundation
}

void window(Pixmap& p, int frame) {
    // The lamp inside flickers now and then.
    int glass = frame == 2 ? pal::gold : pal::gold_light;
    // The glass goes first and the bars are drawn across it. The sill in row 20 is one dot wider
    // than the glass on both sides and stays clear of the door frame, which starts at column 9.
    fill_rect(p, 2, 16, 4, 4, glass);
    hline(p, 2, 5, 18, pal::wood_dark);
    vline(p, 4, 16, 19, pal::wood_dark);
    hline(p, 1, 6, 20, pal::wood_dark);
}

// The door stands in the right half: the cell the player walks into.
void door(Pixmap& p, const HouseLook& l) {
    // The dark frame is filled first, then the smaller leaf over it, which leaves one dot of frame
    // at the left, right and top. Both end in row 22, directly above the foundation.
    fill_rect(p, 9, 16, 5, 7, darker(l.door, 0.45));
    fill_rect(p, 10, 17, 3, 6, l.door);
    vline(p, 11, 17, 22, darker(l.door, 0.25));
    p.set(12, 20, pal::gold);
    if (l.sign == Sign::boarded) {
        line(p, 9, 17, 13, 21, pal::wood_light);
        line(p, 9, 21, 13, 17, pal::wood_light);
    }
}

void chimney(Pixmap& p, const HouseLook& l, int frame) {
    fill_rect(p, 4, 2, 2, 4, pal::stone);
    p.set(4, 2, pal::stone_light);
    // A wisp that climbs and fades.
    static const int kWisp[4][2][2] = {
        {{5, 1}, {-1, -1}}, {{4, 1}, {5, 0}}, {{4, 0}, {-1, -1}}, {{-1, -1}, {-1, -1}}};
    // A pair of -1 means no dot. The smoke starts at (5, 1), spreads to two dots, shrinks to one
    // at (4, 0) and is gone in the fourth frame before the loop restarts.
    for (const auto& dot : kWisp[frame % 4])
        if (dot[0] >= 0) p.set(dot[0], dot[1], l.smoke);
}

void flag(Pixmap& p, int frame) {
    // The pole uses the rows kept free above the roof and ends on the ridge, row 2.
    vline(p, 8, 0, 2, pal::grey_dark);
    int wave = frame % 2;
    // The bright and dark stripes swap rows on odd frames, which reads as a flutter. The dark
    // stripe is two dots long on even frames and three on odd ones.
    hline(p, 9, 11, wave, pal::red);
    hline(p, 9, 10 + wave, 1 - wave, pal::red_dark);
}

// The board over the door tells what the building is.
void sign(Pixmap& p, Sign s, int frame) {
    // The board spans columns 4 to 11 and rows 10 to 14, which leaves row 15 free above the window
    // and door.
    constexpr int bx = 4, by = 10;
    // Fills the entire board, so it must come before the emblem. The darker bottom row and lighter
    // top row give it thickness.
    auto plate = [&](int fill) {
        fill_rect(p, bx, by, 8, 5, fill);
        hline(p, bx, bx + 7, by + 4, darker(fill, 0.3));
        hline(p, bx, bx + 7, by, lighter(fill, 0.2));
    };
    switch (s) {
        case Sign::none:
            break;
        case Sign::boarded:
            plate(pal::wood);
            hline(p, bx + 1, bx + 6, by + 2, pal::wood_dark);
            break;
        case Sign::coin:
            plate(pal::wood_dark);
            // The centre 7.5 lies between columns 7 and 8, the middle of a board that is eight
            // dots wide.
            fill_circle(p, 7.5, 12, 2, pal::gold);
            p.set(7, 11, frame == 1 ? pal::white : pal::gold_light);
            p.set(8, 13, pal::gold_dark);
            break;
        case Sign::hat:
            plate(pal::parchment);
            fill_rect(p, 6, 10, 4, 3, pal::charcoal);
            hline(p, 5, 10, 13, pal::charcoal);
            hline(p, 6, 9, 12, pal::red);
            break;
        case Sign::amber:
            plate(pal::wood_dark);
            fill_rect(p, 7, 11, 2, 3, pal::orange);
            p.set(6, 12, pal::orange);
            p.set(9, 12, pal::gold_dark);
            p.set(7, 11, frame == 1 ? pal::white : pal::gold);
            break;
        case Sign::flask:
            plate(pal::grey_light);
            vline(p, 7, 10, 11, pal::white);
            vline(p, 8, 10, 11, pal::white);
            // The liquid changes colour between even and odd frames, and the white bubble moves
            // from column 7 to 8 along with it.
            fill_rect(p, 6, 12, 4, 2, frame % 2 ? pal::green_bright : pal::cyan);
            p.set(7 + frame % 2, 12, pal::white);
            break;
        case Sign::sunset:
            plate(pal::navy);
            // The sun is a full circle whose lower half is hidden by the next two lines. The
            // second one also restores the dark bottom edge of the plate, using the same shade.
            fill_circle(p, 7.5, 13, 2, pal::orange);
            hline(p, bx, bx + 7, 13, pal::red_dark);
            hline(p, bx, bx + 7, 14, darker(pal::navy, 0.3));
            break;
        case Sign::clock:
            // The round face takes the place of a board, so there is no plate. One hand is fixed;
            // the other is a single dot at column 8 in frames 0 and 1 and at column 9 in frames 2
            // and 3.
            fill_circle(p, 7.5, 12, 2.4, pal::white);
            vline(p, 7, 11, 12, pal::outline);
            p.set(8 + frame / 2, 12, pal::outline);
            break;
    }
}

platform::Painter house_painter(HouseLook l) {
    // The look is captured by value because the painter outlives this call. Parts go from back to
    // front on a small picture, and the outline is drawn before enlarging, so its lines come out
    // two dots thick like everything else.
    return [l](Pixmap& out, int frame) {
        Pixmap p(kHouseW, kHouseH);
        roof(p, l);
        front_wall(p, l);
        window(p, frame);
        door(p, l);
        sign(p, l.sign, frame);
        shade(p, 0.2);
        // Smoke and flag come after shade() so that they keep their plain colours, but before the
        // outline and the enlarging.
        if (l.chimney) chimney(p, l, frame);
        if (l.flag) flag(p, frame);
        outline(p, pal::outline);
        enlarge(p, out, 2);
    };
}

void add_houses(platform::SpriteSet& set) {
    constexpr int w = kHouseW * 2, h = kHouseH * 2;
    // Buildings pivot on their bottom middle; a plain house stands on its top-left corner.
    auto building = [&](const char* name, HouseLook l) {
        // For the 32 x 48 picture the origin is (16, 47), the middle of the bottom row. The four
        // frames match the smoke cycle.
        set.add(sprite(name, w, h, 4, w / 2, h - 1, house_painter(l)));
    };
    building("spr_house_shop", {pal::red, pal::wood_light, Walls::planks, Sign::coin});
    building("spr_house_shop2",
             {pal::purple, pal::parchment_dark, Walls::stone, Sign::hat, pal::purple_dark});
    building("spr_house_shop3",
             {pal::orange, pal::stone_light, Walls::stone, Sign::amber, pal::wood_dark});
    building("spr_house_shop4", {pal::teal, pal::grey_light, Walls::metal, Sign::flask,
                                 pal::grey_dark, true, pal::green_bright});
    building("spr_house_shop5",
             {pal::grey_dark, pal::wood, Walls::planks, Sign::boarded, pal::wood_dark, false});
    building("spr_house_retire",
             {pal::navy, pal::rgb(168, 78, 60), Walls::brick, Sign::sunset, pal::wood_dark});
    building("spr_house_townhall", {pal::water_dark, pal::parchment, Walls::columns, Sign::clock,
                                    pal::red_dark, false, pal::grey_light, true});
    // The look stops at the sign, so the door, chimney and smoke take their defaults and there is
    // no flag.
    set.add(sprite("spr_house", w, h, 4, 0, 0,
                   house_painter({pal::wood_dark, pal::parchment, Walls::planks, Sign::none})));

    // Every building's tap shape and footprint: the upper two thirds. The lowest row of the
    // picture is the front step, where the door cell lies.
    platform::SpriteDef shape = sprite("spr_house_shop_DEFAULT", w, h, 1, 0, 0, {});
    // Two thirds of 48 is 32, so the box is 32 x 32 and leaves out the lowest 16 rows. It is
    // measured from the top-left corner, which is this entry's origin, unlike the pivot of the
    // buildings.
    shape.box = {0, 0, double(w), double(h) * 2 / 3};
    set.add(std::move(shape));
}

// ---- Torches -----------------------------------------------------------------------------

// A post with a bowl of fire, 8 x 16 dots standing on its cell; the flame rises a cell above.
platform::Painter torch_painter(int post, int bowl, int flame_hot, int flame, int flame_edge) {
    return [=](Pixmap& p, int frame) {
        static const Template kFlames[6] = {
            {"...e....", "..ef.e..", "..ffe...", ".efhfe..", ".efhhfe.", "..fhhf.."},
            {"....e...", "..e.fe..", "...eff..", "..efhfe.", ".efhhfe.", "..fhhf.."},
            {"........", "...ef...", "..effe..", ".efhhf..", ".efhhfe.", "..fhhf.."},
            {"..e.....", "..fe.e..", "..effe..", "..fhhfe.", ".efhhfe.", "..fhhf.."},
            {"........", "....fe..", "..eff...", "..efhhe.", ".efhhfe.", "..fhhf.."},
            {".....e..", "..e.f...", "..efe...", ".efhfe..", ".efhhfe.", "..fhhf.."},
        };
        // The letters run from the edge 'e' through the body 'f' to the hot core 'h'. The bottom
        // row is the same in all six pictures, so the flame stays seated on the bowl while its
        // tips move.
        Inks inks;
        inks.set('e', flame_edge).set('f', flame).set('h', flame_hot);
        // The six flame rows land on rows 1 to 6, directly above the stand, which starts at row 7.
        // Changing the height of either template means moving one of the offsets.
        paint(p, kFlames[frame % 6], inks, 0, 1);
        static const Template kStand = {
            ".bbbbbb.",  //
            "..BBBB..",  //
            "...pP...",  //
            "...pP...",  //
            "...pP...",  //
            "...pP...",  //
            "...pP...",  //
            "..pppP..",  //
            "..pPPP..",  //
        };
        Inks stand;
        // Lower-case letters are the lit parts and capitals the darker ones, so the post is bright
        // on its left side and shaded on its right.
        stand.set('b', lighter(bowl, 0.2)).set('B', bowl).set('p', post).set('P', darker(post));
        paint(p, kStand, stand, 0, 7);
        outline(p, pal::outline);
    };
}

// ---- People and their counters -----------------------------------------------------------

struct PersonLook {
    int hair;
    int coat;
    int accent;    // apron, tie, collar
    // Zero counts as a colour, so "no hat" has to be negative. Looks are filled by position, and a
    // bareheaded person with a beard or glasses passes -1 here.
    int hat = -1;  // none when negative
    bool beard = false;
    bool glasses = false;
    int skin = pal::skin;
};

// 8 x 12 dots. Frames: 0 and 1 at rest, 2 breathing in, 3 blinking.
void person(Pixmap& p, const PersonLook& l, int frame) {
    static const Template kBody = {
        "..hhhh..",  //
        ".hhhhhh.",  //
        ".hssssh.",  //
        ".sesses.",  //
        "..ssss..",  //
        "...ss...",  //
        ".cccccc.",  //
        "cccaaccc",  //
        "cc.aa.cc",  //
        "ss.aa.ss",  //
        "..cccc..",  //
        "..c..c..",  //
    };
    Inks inks;
    inks.set('h', l.hair).set('s', l.skin).set('c', l.coat).set('a', l.accent);
    // A blink paints the eyes in a slightly darker skin tone instead of the outline colour.
    inks.set('e', frame == 3 ? darker(l.skin, 0.2) : pal::outline);
    int bob = frame == 2 ? 1 : 0;
    // The figure is first painted on its own picture so that the head can be moved separately from
    // the body.
    Pixmap body(8, 12);
    paint(body, kBody, inks);
    // Rows are copied from the feet up. When the head drops by one, the neck in row 5 lands on row
    // 6 after the shoulders were drawn and so stays in front; copying from the top down would let
    // the coat cover it.
    for (int y = 11; y >= 0; --y)
        for (int x = 0; x < 8; ++x)
            if (body.opaque(x, y)) {
                int ty = y < 6 ? y + bob : y;  // the head nods, the feet stay
                p.set(x, ty, body.bgr(x, y));
            }
    if (l.hat >= 0) {
        // Hat, beard and glasses add the same bob as the head, or they would slip off it in frame
        // 2. The hat takes rows 0 to 2, ending in a brim as wide as the picture, just above the
        // eyes.
        hline(p, 1, 6, 1 + bob, l.hat);
        fill_rect(p, 2, 0 + bob, 4, 1, l.hat);
        hline(p, 0, 7, 2 + bob, darker(l.hat, 0.3));
    }
    if (l.beard) {
        hline(p, 2, 5, 4 + bob, l.hair);
        hline(p, 3, 4, 5 + bob, l.hair);
    }
    if (l.glasses) {
        // The lenses replace the two eye dots, so the blink of frame 3 does not show on a person
        // with glasses.
        p.set(2, 3 + bob, pal::ice);
        p.set(5, 3 + bob, pal::ice);
        p.set(3, 3 + bob, pal::grey_dark);
        p.set(4, 3 + bob, pal::grey_dark);
    }
    shade(p, 0.15);
    outline(p, pal::outline);
}

platform::Painter person_painter(PersonLook l) {
    return [l](Pixmap& p, int frame) { person(p, l, frame); };
}

// A counter, 16 x 8 dots; the goods on top tell which shop it is.
enum class Goods { coins, antiques, flasks, papers, plain };

platform::Painter table_painter(int top, int front, Goods goods) {
    // The frame number is ignored, which suits the single-frame entries made from this painter.
    return [=](Pixmap& p, int) {
        // The top takes rows 3 and 4 and the front rows 5 to 7, one dot narrower on both sides.
        // Rows 0 to 2 are left for the goods.
        fill_rect(p, 0, 3, 16, 2, top);
        hline(p, 0, 15, 3, lighter(top, 0.25));
        fill_rect(p, 1, 5, 14, 3, front);
        for (int x = 3; x < 14; x += 5) vline(p, x, 5, 7, darker(front, 0.3));
        switch (goods) {
            case Goods::coins:
                fill_rect(p, 3, 1, 2, 2, pal::gold);
                fill_rect(p, 5, 2, 2, 1, pal::gold_dark);
                fill_rect(p, 10, 0, 3, 3, pal::red);
                p.set(11, 0, pal::parchment);
                break;
            case Goods::antiques:
                fill_rect(p, 3, 0, 2, 3, pal::teal);
                p.set(3, 0, pal::ice);
                vline(p, 11, 0, 2, pal::parchment);
                p.set(11, 0, pal::gold);
                fill_rect(p, 9, 2, 4, 1, pal::gold_dark);
                break;
            case Goods::flasks:
                fill_rect(p, 2, 1, 2, 2, pal::green_bright);
                p.set(2, 0, pal::white);
                fill_rect(p, 6, 0, 2, 3, pal::cyan);
                fill_rect(p, 11, 1, 3, 2, pal::magenta);
                p.set(12, 0, pal::white);
                break;
            case Goods::papers:
                fill_rect(p, 3, 2, 5, 1, pal::white);
                fill_rect(p, 4, 1, 4, 1, pal::parchment);
                line(p, 10, 0, 12, 2, pal::charcoal);
                break;
            case Goods::plain:
                fill_rect(p, 6, 1, 3, 2, pal::parchment_dark);
                break;
        }
        shade(p, 0.15);
        outline(p, pal::outline);
    };
}

// The townsperson idles: a long loop in which it shifts its weight and waves once.
void townsperson(Pixmap& p, int frame) {
    PersonLook l{pal::gold_dark, pal::water, pal::white};
    // A pose lasts eight frames, so the loop is 48 frames long: frames 8 to 15 breathe in, 32 to
    // 39 blink, 40 to 47 wave, and the rest stand still.
    int pose = (frame / 8) % 6;
    person(p, l, pose == 1 ? 2 : pose == 4 ? 3 : 0);
    if (pose == 5) {  // a wave
        // The hand at the end of the left arm is removed and put back at shoulder height. This
        // happens after person() has shaded and outlined the figure, so the new dots keep their
        // plain colours.
        p.clear(0, 9);
        p.set(0, 6, pal::skin);
        p.set(0, 7, pal::water);
    }
}

// ---- Harbour and water -------------------------------------------------------------------

// 24 x 16 dots: a plank pier across the top row of cells and a boat moored below it.
void harbour(Pixmap& p, int frame) {
    fill_rect(p, 0, 1, 24, 6, pal::wood);
    for (int x = 3; x < 24; x += 4) vline(p, x, 1, 6, pal::wood_dark);
    hline(p, 0, 23, 1, pal::wood_light);
    for (int x : {1, 11, 21}) fill_rect(p, x, 7, 2, 2, pal::wood_dark);
    int bob = frame % 2;
    // The hull, mast and sail are placed relative to y, so the boat rises and falls as one. The
    // keel reaches row 14 at the lowest, inside the 16 rows.
    int y = 10 + bob;
    fill_rect(p, 5, y, 14, 3, pal::red_dark);
    hline(p, 4, 19, y, pal::wood_light);
    hline(p, 6, 17, y + 3, darker(pal::red_dark, 0.3));
    vline(p, 12, y - 4, y - 1, pal::wood_dark);
    fill_rect(p, 13, y - 4, 3, 3, pal::parchment);
    // One end stays on the pier post while the other follows the boat, so the rope tilts with the
    // bobbing.
    line(p, 1, 8, 6, y, pal::parchment_dark);  // the mooring line
    shade(p, 0.15);
    outline(p, pal::outline);
}

// Open water: ripples drift across; the tile repeats on every side.
void water_tile(Pixmap& p, int frame) {
    fill_rect(p, 0, 0, 8, 8, pal::water);
    // The pattern moves one dot every four frames and is back at its start after eight steps,
    // which is why the sprite has 32 frames. Another speed needs another frame count, or the loop
    // will jump.
    int t = frame / 4;
    for (int i = 0; i < 2; ++i) {
        // The two ripples are half a tile apart and sit in rows 1 and 5. Taking columns modulo 8
        // brings a ripple that leaves on the right back in on the left, so neighbouring tiles join
        // up.
        int x = (t + i * 4) % 8, y = 1 + i * 4;
        p.set(x, y, pal::water_light);
        p.set((x + 1) % 8, y, pal::water_light);
        p.set((x + 5) % 8, y + 2, mix(pal::water, pal::water_light, 0.5));
    }
    for (int x = 0; x < 8; ++x)
        p.set(x, (x + t) % 8 == 0 ? 7 : 6, mix(pal::water, pal::water_dark, 0.4));
}

// Rapids: white water falling through the tile.
void rapids_tile(Pixmap& p, int frame) {
    fill_rect(p, 0, 0, 8, 8, mix(pal::water, pal::water_light, 0.3));
    for (int col = 0; col < 8; col += 3) {
        // Streaks fall one dot every two frames and wrap after eight steps, or 16 frames. The
        // offset staggers them: columns 0, 3 and 6 start at rows 0, 1 and 2.
        int y0 = (frame / 2 + col * 3) % 8;
        p.set(col, y0, pal::white);
        p.set(col, (y0 + 1) % 8, pal::ice);
        p.set(col + 1, (y0 + 4) % 8, pal::white);
    }
}

}  // namespace

// The frame counts given here must agree with the cycles inside the painters, because the painters
// work out their pose from the frame number alone.
void add_town_sprites(platform::SpriteSet& set) {
    add_houses(set);

    // Torches: 8 x 16 dots, origin one cell down so the flame stands above the torch's cell.
    set.add(
        sprite("spr_torch", 8, 16, 6, 0, 8,
               torch_painter(pal::wood, pal::grey_dark, pal::gold_light, pal::orange, pal::red)));
    // Same shape and flicker as the first torch; the colours alone differ.
    set.add(sprite("spr_torch2", 8, 16, 6, 0, 8,
                   torch_painter(pal::grey, pal::purple_dark, pal::white, pal::cyan, pal::purple)));

    // The values are hair, coat, accent, hat, beard and glasses, in that order.
    const PersonLook kMerchant{pal::wood_dark, pal::leaf, pal::parchment};
    const PersonLook kGoldSeller{pal::wood, pal::wood, pal::white, pal::red, true};
    const PersonLook kAntiquarian{
        pal::grey_light, pal::purple_dark, pal::gold, pal::purple, true, true};
    const PersonLook kScientist{pal::orange, pal::white, pal::cyan, -1, false, true};
    const PersonLook kRetiree{pal::white, pal::wood_dark, pal::red, -1, true, true};
    // Four frames cover the two at rest, the breath and the blink that person() knows.
    set.add(sprite("spr_shopkeeper", 8, 12, 4, 0, 0, person_painter(kMerchant)));
    set.add(sprite("spr_shopkeeper1", 8, 12, 4, 0, 0, person_painter(kGoldSeller)));
    set.add(sprite("spr_shopkeeper2", 8, 12, 4, 0, 0, person_painter(kAntiquarian)));
    set.add(sprite("spr_shopkeeper4", 8, 12, 4, 0, 0, person_painter(kScientist)));
    set.add(sprite("spr_shopkeeper_retire", 8, 12, 4, 0, 0, person_painter(kRetiree)));

    set.add(sprite("spr_table", 16, 8, 1, 0, 0,
                   table_painter(pal::wood_light, pal::wood, Goods::coins)));
    set.add(sprite("spr_table2", 16, 8, 1, 0, 0,
                   table_painter(pal::wood, pal::wood_dark, Goods::antiques)));
    set.add(sprite("spr_table4", 16, 8, 1, 0, 0,
                   table_painter(pal::grey_light, pal::grey, Goods::flasks)));
    set.add(sprite("spr_table_retire", 16, 8, 1, 0, 0,
                   table_painter(pal::wood, pal::crimson, Goods::papers)));

    // These last four painters take no look or colours, so the plain functions are passed
    // directly.
    set.add(sprite("spr_NPC_1", 8, 12, 48, 0, 0, townsperson));
    set.add(sprite("spr_harbor", 24, 16, 4, 0, 0, harbour));
    set.add(sprite("spr_water", 8, 8, 32, 0, 0, water_tile));
    set.add(sprite("spr_water2", 8, 8, 16, 0, 0, rapids_tile));
}

}  // namespace art
