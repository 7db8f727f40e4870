// Ores, trees and enemies: 8 x 8 pictures drawn four times their size, one 32-pixel cell.
// Each family shares a handful of silhouettes; a kind is a silhouette, an optional detail
// layer and its own colours. Four frames each: ores and trees glint, enemies blink and move.
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "art/paint.h"
#include "art/palette.h"
#include "art/sets.h"
#include "art/sprite_def.h"

namespace art {

namespace {

using Rows = std::array<std::string_view, 8>;

// The palette of one kind. letter_colour works out the lighter and darker shades itself, so a
// recipe names five colours at most. Recipes fill the fields by position: to give a trunk colour,
// accent2 and eye must be written out first, as Birch does with white, white before its parchment.
struct Colours {
    int body;
    // Read by the letters A, H, Q, S, 3 and 4. A shape without them, such as kRound or kPile,
    // shows nothing of this colour unless the detail layer brings one of those letters.
    int accent;
    // Read by C, G, c, 5 and 6: clothes on kHumanoid, hoops on kBarrel, the stalk on kMushroom.
    int accent2 = pal::white;
    // Read by E and Y alone. Shapes that draw their eyes with P, such as kRodent and kInvader,
    // ignore it.
    int eye = pal::white;
    // Read by T and t alone. kMushroom takes its stalk from accent2, so a trunk colour given to a
    // mushroom would not show.
    int trunk = pal::wood;
};

// Two pointers and five ints, cheap to copy. The pointers refer to the constexpr templates below,
// which live as long as the program, so a painter may keep its copy of a recipe for as long as it
// likes.
struct Recipe {
    // Must not be null: painter_of dereferences it without a test.
    const Rows* shape;
    const Rows* detail;  // painted over the shape; may be null
    Colours c;
};

// Shared by the nodes, the auras and the crown. letter_colour has the number built into its tests:
// frames 0 and 1 are the first half, 2 and 3 the second, the glint is on 2 and the blink on 3.
// Changing the count means going through those tests too, as well as the four-step walk in aura.
constexpr int kFrames = 4;

// One template letter in one frame; false when the pixel stays empty.
bool letter_colour(char ch, const Colours& c, int frame, int& out) {
    // Splits the cycle in two for the digit letters: an odd digit is there in frames 0 and 1, the
    // even one after it in frames 2 and 3. A pair of them in neighbouring dots reads as a step or
    // a wing beat.
    const bool first_half = frame < 2;
    switch (ch) {
        case 'B':
            out = c.body;
            return true;
        // The shades follow one scheme: for the body L is lit and D is in shade, with K far
        // darker; for the accent they are H and Q, for accent2 G and c. Letters are case
        // sensitive, so C and c, or T and t, are different colours.
        case 'L':
            out = lighter(c.body, 0.3);
            return true;
        case 'D':
            out = darker(c.body, 0.3);
            return true;
        case 'K':
            out = darker(c.body, 0.6);
            return true;
        case 'A':
            out = c.accent;
            return true;
        case 'H':
            out = lighter(c.accent, 0.45);
            return true;
        case 'Q':
            out = darker(c.accent, 0.35);
            return true;
        case 'C':
            out = c.accent2;
            return true;
        case 'G':
            out = lighter(c.accent2, 0.45);
            return true;
        case 'c':
            out = darker(c.accent2, 0.35);
            return true;
        case 'T':
            out = c.trunk;
            return true;
        case 't':
            out = darker(c.trunk, 0.35);
            return true;
        // The closed lid is the body colour, even where the dot sits among accent dots. On
        // kBookEyes the eyes lie on the accent-coloured page and so close to the cover's colour.
        case 'E':
            out = frame == 3 ? c.body : c.eye;
            return true;  // blinks
        case 'Y':
            out = c.eye;
            return true;  // never blinks
        // The fixed outline colour, whatever the recipe says; used for pupils, mouths and the dark
        // of kBlackHole.
        case 'P':
            out = pal::outline;
            return true;
        case 'W':
            out = pal::white;
            return true;
        // White for one frame in four, the accent otherwise. If the accent is itself white the dot
        // looks the same in all four frames.
        case 'S':
            out = frame == 2 ? pal::white : c.accent;
            return true;  // glint
        // From here on the colour is set either way and only the return value says whether the dot
        // is there. When it is false the caller paints nothing, so a digit in a detail layer lets
        // the shape show through for half the cycle.
        case '1':
            out = c.body;
            return first_half;
        case '2':
            out = c.body;
            return !first_half;
        case '3':
            out = c.accent;
            return first_half;
        case '4':
            out = c.accent;
            return !first_half;
        case '5':
            out = c.accent2;
            return first_half;
        case '6':
            out = c.accent2;
            return !first_half;
        case '7':
            out = pal::outline;
            return first_half;
        case '8':
            out = pal::outline;
            return !first_half;
        // The dot of the templates ends up here, and so does a mistyped letter, which leaves a
        // hole and reports nothing.
        default:
            return false;
    }
}

// Paints one layer without clearing anything first: an empty dot leaves what is already in the
// picture. That is what lets painter_of lay a detail over a shape.
void paint_rows(Pixmap& p, const Rows& rows, const Colours& c, int frame) {
    // The test against the row's length lets a row be shorter than eight letters; the missing dots
    // count as empty. Letters past the eighth are not read.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8 && x < int(rows[y].size()); ++x) {
            // The zero is a placeholder: colour is used only when letter_colour returns true, and
            // by then it has been written.
            int colour = 0;
            if (letter_colour(rows[y][x], c, frame, colour)) p.set(x, y, colour);
        }
}

// Turns a recipe into something the sprite set can call once per frame. The recipe is captured by
// value because callers pass temporaries, such as the crown's and the frozen ore's, which are gone
// when the registering call ends.
platform::Painter painter_of(const Recipe& r) {
    return [r](Pixmap& p, int frame) {
        paint_rows(p, *r.shape, r.c, frame);
        // The detail wins wherever both layers have a dot. Details are drawn to fit certain
        // shapes, so pairing one with another shape can leave its dots in empty space beside the
        // figure.
        if (r.detail) paint_rows(p, *r.detail, r.c, frame);
        // Comes after both layers, so that hats, fins and crowns are already in the picture when
        // the outline is drawn.
        outline(p, pal::outline);
    };
}

// The town hall book's picture of a kind: its first field frame, four times the size.
void add_book_picture(platform::SpriteSet& set, std::string name, const Recipe& r) {
    // kTimes comes to 4, so each dot of the small picture becomes a 4 x 4 square. kBook must stay
    // a multiple of 8: otherwise the division rounds down, and the loop below would read beyond
    // the small picture's last column.
    constexpr int kBook = 32, kTimes = kBook / 8;
    // The same painter the field uses, so a change to a recipe or a template shows in the book as
    // well.
    platform::Painter field = painter_of(r);
    // One frame, with its origin in the middle at (16, 16), unlike the field sprite, whose origin
    // is low in the picture. The lambda holds its own copy of field because it outlives this
    // function.
    set.add(make_sprite(name.c_str(), kBook, kBook, 1, kBook / 2.0, kBook / 2.0,
                        [field](Pixmap& p, int) {
                            // The picture is painted small and then enlarged, outline included, so
                            // the outline thickens along with the dots instead of being a thin
                            // line round big squares.
                            Pixmap small(8, 8);
                            // Frame 0 has the eyes open, no glint, and the odd digits showing: the
                            // first foot forward, the wings of kWinged up.
                            field(small, 0);
                            // Each target dot looks up its source by whole-number division: (13,
                            // 6) reads (3, 1), as do all dots with x from 12 to 15 and y from 4 to
                            // 7. Empty source dots are skipped, and the alpha is carried over
                            // along with the colour.
                            for (int y = 0; y < kBook; ++y)
                                for (int x = 0; x < kBook; ++x)
                                    if (small.opaque(x / kTimes, y / kTimes))
                                        p.set(x, y, small.bgr(x / kTimes, y / kTimes),
                                              small.alpha(x / kTimes, y / kTimes));
                        }));
}

// Registers the animated field sprite of a kind. The recipe may be a temporary, since painter_of
// copies it; the name is taken by value so that it can be moved into the definition.
void add_node(platform::SpriteSet& set, std::string name, const Recipe& r) {
    platform::SpriteDef d;
    d.name = std::move(name);
    d.width = d.height = 8;
    d.frames = kFrames;
    d.origin_x = 4;  // drawn from the cell's centre, 28 pixels below its top
    d.origin_y = 7;
    d.painter = painter_of(r);
    set.add(std::move(d));
}

// ---- Ores: a mound of rock with veins, nuggets or a gem; a few stand alone ---------------

constexpr Rows kRock = {
    "........",  //
    "...LL...",  //
    "..LBBB..",  //
    ".LBBBBB.",  //
    ".LBBBBD.",  //
    ".BBBBBD.",  //
    ".DDBDDD.",  //
    "........",
};
// A detail for kRock and kPebble. Its dots all fall inside both silhouettes, so it changes the
// colouring and leaves the outline alone.
constexpr Rows kSpecks = {
    "........",  //
    "........",  //
    "....A...",  //
    ".....S..",  //
    "..A.....",  //
    "....A...",  //
    "..A.....",  //
    "........",
};
// A diagonal streak rising to the right, lit along its upper side; the single S makes the low end
// flash.
constexpr Rows kVeins = {
    "........",  //
    "........",  //
    ".....H..",  //
    "....HA..",  //
    "...HA...",  //
    "..SA....",  //
    "..A.....",  //
    "........",
};
// Three lumps of two or more dots, each lit on the left and dark at the lower right, to agree with
// the light on kRock. Only the top one glints.
constexpr Rows kNuggets = {
    "........",  //
    "........",  //
    "...SA...",  //
    "...AQ...",  //
    ".....HA.",  //
    ".HA..AQ.",  //
    "..Q.....",  //
    "........",
};
// Stands alone, with no kRock beneath: the lower rows hold their own mound in the body letters and
// the gem is set in it in the accent. Ruby, {stone, red}, is thus a red gem in stone, and a new
// gem needs only two colours.
constexpr Rows kGem = {
    "........",  //
    "..HSAA..",  //
    ".HAAAAQ.",  //
    "..HAAQ..",  //
    ".LBAQBB.",  //
    ".BBBQBD.",  //
    ".DDDDDD.",  //
    "........",
};
// Laid over kRock, though it brings a base of its own: its two lowest rows replace the rock's with
// a flat foot in the same body colour. The tip at (6, 2) lies outside the mound, so this detail
// changes the silhouette.
constexpr Rows kCrystals = {
    "........",  //
    "...S....",  //
    "..HA..H.",  //
    "..HAQHA.",  //
    ".HAAQHA.",  //
    ".LBBBBD.",  //
    ".DDDDDD.",  //
    "........",
};
// Has no body letter at all, so the first colour of a recipe using it is never seen; only the
// accent shades and the fixed white dot are.
constexpr Rows kBigCrystal = {
    "........",  //
    "..HHAQ..",  //
    ".HWHAQQ.",  //
    ".HSAAAQ.",  //
    "..HAAQ..",  //
    "...AQ...",  //
    "........",  //
    "........",
};
// Made of accent shades only, like kBigCrystal. The two cluster crystals look different because of
// their second colour; the first has no effect.
constexpr Rows kCluster = {
    "........",  //
    "...HQ...",  //
    "...HQ...",  //
    ".H.SQ.Q.",  //
    ".H.HQ.Q.",  //
    ".HAHQAQ.",  //
    ".QQQQQQ.",  //
    "........",
};
// The accent spills over the top and runs down the middle to the lowest row, parting the rock in
// two.
constexpr Rows kPool = {
    "........",  //
    "...HA...",  //
    "..HSAQ..",  //
    ".LAAAQB.",  //
    ".LBAQBD.",  //
    ".BBAQBD.",  //
    ".DDQDDD.",  //
    "........",
};
constexpr Rows kForkVeins = {
    "........",  //
    "........",  //
    "..H..H..",  //
    "...HA...",  //
    "...A....",  //
    "..SA.HA.",  //
    "..A..A..",  //
    "........",
};
// The only ore-like shape with accent2: G, C and c make the hoops in rows 1, 3 and 5, while the
// accent is just the two dots in the middle, one of which glints.
constexpr Rows kBarrel = {
    "........",  //
    "..GCCc..",  //
    ".LBBBBD.",  //
    ".GCCCCc.",  //
    ".LBHSBD.",  //
    ".GCCCCc.",  //
    "..LBBD..",  //
    "........",
};
// Ore 12 and its frozen version share this layer over kRock; only the colours tell them apart, so
// a change here alters both.
constexpr Rows kCracks = {
    "........",  //
    "........",  //
    "....A...",  //
    "...AH...",  //
    "....AA..",  //
    "..A..S..",  //
    "..A...A.",  //
    "........",
};
// K and L are shades of the body, so the craters follow the rock's own colour. The accent is only
// the one glinting dot at (4, 2).
constexpr Rows kCraters = {
    "........",  //
    "........",  //
    "....S...",  //
    "..K...L.",  //
    "....KL..",  //
    "..K.....",  //
    ".....K..",  //
    "........",
};
// A ball with a fixed white highlight at (2, 2). The layers that go with it, kSwirl and kCore,
// keep clear of that dot.
constexpr Rows kOrb = {
    "........",  //
    "..LLBB..",  //
    ".LWLBBB.",  //
    ".LLBBBD.",  //
    ".BBBBBD.",  //
    ".BBBBDD.",  //
    "..DDDD..",  //
    "........",
};
constexpr Rows kSwirl = {
    "........",  //
    "........",  //
    "...AA...",  //
    "..A..S..",  //
    "..A.HA..",  //
    "...AA...",  //
    "........",  //
    "........",
};
constexpr Rows kCore = {
    "........",  //
    "........",  //
    "...AA...",  //
    "..AHSA..",  //
    "..AHHA..",  //
    "...AA...",  //
    "........",  //
    "........",
};
// The disc in row 3 spans all eight columns, right to both edges of the cell, while the other ore
// shapes stay off them. The hole itself is the fixed outline colour; the body shows only as a thin
// rim.
constexpr Rows kBlackHole = {
    "........",  //
    "...BB...",  //
    "..BPPB..",  //
    "HAAAASAQ",  //
    ".BPPPPB.",  //
    "..BPPB..",  //
    "...BB...",  //
    "........",
};
// A plain slab that fills columns and rows 1 to 6. The rune layers below lie wholly inside it and
// carry one S each, so a rune glints at a single dot.
constexpr Rows kRuneBlock = {
    "........",  //
    ".LLLLLB.",  //
    ".LBBBBD.",  //
    ".LBBBBD.",  //
    ".LBBBBD.",  //
    ".LBBBBD.",  //
    ".DDDDDD.",  //
    "........",
};
constexpr Rows kRuneFork = {
    "........",  //
    "........",  //
    "..A..A..",  //
    "..SAAA..",  //
    "....A...",  //
    "....A...",  //
    "........",  //
    "........",
};
constexpr Rows kRuneEye = {
    "........",  //
    "........",  //
    "...AA...",  //
    "..A..A..",  //
    "..A.SA..",  //
    "...AA...",  //
    "........",  //
    "........",
};
constexpr Rows kRuneCross = {
    "........",  //
    "........",  //
    "...A....",  //
    "..ASA...",  //
    "...A....",  //
    "...A....",  //
    "........",  //
    "........",
};
// Shades of the body only: the accent in its recipe is not seen, and with no S or digit its four
// frames are alike.
constexpr Rows kPile = {
    "........",  //
    "....L...",  //
    "...LBD..",  //
    "..LBBD..",  //
    "..LDDD..",  //
    ".LBBBBD.",  //
    ".DDDDDD.",  //
    "........",
};
constexpr Rows kTusk = {
    "........",  //
    "......H.",  //
    "......A.",  //
    ".....HA.",  //
    ".LBBHAQ.",  //
    ".BHAAQD.",  //
    ".DDDDDD.",  //
    "........",
};
constexpr Rows kStar = {
    "........",  //
    "...HA...",  //
    ".HHSAQQ.",  //
    "..HAAQ..",  //
    ".HQ..AQ.",  //
    ".LBBBBD.",  //
    ".DDDDDD.",  //
    "........",
};
// Follows the top edge of kRock dot for dot, so the moss lies on the mound without changing its
// outline. Moving the top of the rock means moving this too.
constexpr Rows kMoss = {
    "........",  //
    "...HA...",  //
    "..HAAA..",  //
    ".HA.SAQ.",  //
    "......Q.",  //
    "........",  //
    "........",  //
    "........",
};
constexpr Rows kPebble = {
    "........",  //
    "........",  //
    "..LLLB..",  //
    ".LWLBBB.",  //
    ".LBBBBD.",  //
    ".BBBBBD.",  //
    "..DDDD..",  //
    "........",
};
constexpr Rows kStars = {
    "........",  //
    "........",  //
    "........",  //
    "......S.",  //
    "...A....",  //
    "..AHA...",  //
    "...A.S..",  //
    "........",
};
// The Z floats at the upper right, its last stroke overlapping the pebble. The closed eyes are D,
// the pebble's own body colour darkened, so they need no colour of their own.
constexpr Rows kSleepZ = {
    ".....AA.",  //
    "......A.",  //
    ".....AA.",  //
    "........",  //
    "..D..D..",  //
    "........",  //
    "........",  //
    "........",
};
constexpr Rows kCoral = {
    "........",  //
    ".H..H.A.",  //
    ".HA.HAQ.",  //
    "..HAHA..",  //
    "...HS...",  //
    ".LBBBBD.",  //
    ".DDDDDD.",  //
    "........",
};
constexpr Rows kShell = {
    "........",  //
    "..LLLB..",  //
    ".LBBBBD.",  //
    ".DHWHDD.",  //
    ".BHHHBD.",  //
    ".LBBBBD.",  //
    "..DDDD..",  //
    "........",
};
// The one ore shape among the numbered kinds that uses accent2, for the two dark dots across the
// heart; a recipe that leaves it out gets white ones.
constexpr Rows kHeart = {
    "........",  //
    ".HA.AA..",  //
    ".HSAAAQ.",  //
    ".HACAAQ.",  //
    "..AACQ..",  //
    ".LBAQBD.",  //
    ".DDDDDD.",  //
    "........",
};
// The two highest bubbles lie in dots kRock leaves empty, so they seem to have left the stone.
constexpr Rows kBubbles = {
    "....H...",  //
    "......H.",  //
    "...A....",  //
    ".....A..",  //
    "..A..S..",  //
    "....A...",  //
    "........",  //
    "........",
};

// ---- Trees: canopy over trunk --------------------------------------------------------------

constexpr Rows kRound = {
    "........",  //
    "..LLBB..",  //
    ".LLBBBB.",  //
    ".LBBBBD.",  //
    ".BBBBDD.",  //
    "..DTtD..",  //
    "...Tt...",  //
    "........",
};
// Like the other tree shapes it has no S, E or digit. Any movement must come from the detail
// layer, and a tree without one shows the same picture in all four frames.
constexpr Rows kConifer = {
    "........",  //
    "...LB...",  //
    "..LBBD..",  //
    "...BD...",  //
    ".LLBBDD.",  //
    ".BBBDDD.",  //
    "...Tt...",  //
    "........",
};
constexpr Rows kTall = {
    "........",  //
    "...LB...",  //
    "..LBBD..",  //
    "..LBBD..",  //
    "..LBBD..",  //
    "...BD...",  //
    "...Tt...",  //
    "........",
};
constexpr Rows kWide = {
    "........",  //
    "..LLBB..",  //
    ".LBBBBD.",  //
    ".BBBBDD.",  //
    "..DTtD..",  //
    "...Tt...",  //
    "..TTtt..",  //
    "........",
};
// Only trunk letters: the fifth colour paints the whole tree and the body colour is not seen.
// Undead, for instance, is grey from its trunk, not dark purple from its body.
constexpr Rows kDead = {
    "........",  //
    ".T....t.",  //
    ".Tt..Tt.",  //
    "..TTTt..",  //
    "...Tt.t.",  //
    "...Tt...",  //
    "..TTtt..",  //
    "........",
};
// No trunk letters, so the trunk colour plays no part. The right-hand lobe reaches column 7, the
// edge of the cell.
constexpr Rows kBush = {
    "........",  //
    "........",  //
    "..LB.LB.",  //
    ".LBBLBBD",  //
    ".LBBBBD.",  //
    ".BBBBDD.",  //
    "..DDDD..",  //
    "........",
};
// The cap is the body, the stalk accent2 with its shades. The accent is left free for the layer on
// the cap: spots, spores or the Z.
constexpr Rows kMushroom = {
    "........",  //
    "..LLBB..",  //
    ".LBBBBD.",  //
    ".BBBBDD.",  //
    "...GC...",  //
    "...GC...",  //
    "..GCCc..",  //
    "........",
};
// Body shades only, with gaps between the strands. Kelp and golden algae are this one shape in two
// colours.
constexpr Rows kStrands = {
    "........",  //
    ".L...B..",  //
    ".LB..BD.",  //
    "..B.LB..",  //
    ".LB.BD..",  //
    "..BLB...",  //
    "..BDB...",  //
    "........",
};
constexpr Rows kGrass = {
    "........",  //
    "........",  //
    ".L..B.B.",  //
    ".LB.BLB.",  //
    "..BLBBD.",  //
    ".LBBBBD.",  //
    "........",  //
    "........",
};
constexpr Rows kFlatTop = {
    "........",  //
    ".LLBBBB.",  //
    ".BBBBDD.",  //
    "...TT...",  //
    "...Tt...",  //
    "..TTtt..",  //
    "..TTtt..",  //
    "........",
};
constexpr Rows kPyramid = {
    "........",  //
    "...LB...",  //
    "...LBD..",  //
    "..LBBD..",  //
    "..LBBBD.",  //
    ".LBBBBD.",  //
    "...Tt...",  //
    "........",
};
constexpr Rows kSmall = {
    "........",  //
    "........",  //
    "...LB...",  //
    "..LBBD..",  //
    "..BBDD..",  //
    "...Tt...",  //
    "...Tt...",  //
    "........",
};
// Carries one accent dot of its own at (6, 3), the only tree shape to do so, which is why it does
// without a detail.
constexpr Rows kVine = {
    "........",  //
    "..LB....",  //
    ".B..B...",  //
    "....B.A.",  //
    "...B..B.",  //
    "..B.BB..",  //
    "..BD....",  //
    "........",
};
constexpr Rows kFatTrunk = {
    "........",  //
    "........",  //
    "...LB...",  //
    "..LBBD..",  //
    "..BBDD..",  //
    "...TT...",  //
    "..TTtt..",  //
    "........",
};

// Tree details.
constexpr Rows kFruit = {
    "........",  //
    "........",  //
    "..A...A.",  //
    "....S...",  //
    ".A...A..",  //
    "........",  //
    "........",  //
    "........",
};
// Drawn for wide canopies. Over kFatTrunk, whose leaves start at row 2, the dot in row 1 hovers
// above the tree.
constexpr Rows kBlossom = {
    "........",  //
    "...A....",  //
    ".A...S..",  //
    "...A..A.",  //
    "..A.A...",  //
    "........",  //
    "........",  //
    "........",
};
constexpr Rows kBerries = {
    "........",  //
    "........",  //
    "........",  //
    "..A..S..",  //
    ".S..A...",  //
    "...A..A.",  //
    "........",  //
    "........",
};
// Y rather than E, so the eyes stay lit through all four frames. They sit on the two trunk dots of
// kDead in row 4, where the branches have joined.
constexpr Rows kDeadFace = {
    "........",  //
    "........",  //
    "........",  //
    "........",  //
    "...YY...",  //
    "........",  //
    "........",  //
    "........",
};
// Most of the sparks lie off the tree, in the air around it, and the one S in the middle glints.
// It works over kDead, kBush and kRound alike because it does not depend on their edges.
constexpr Rows kEmbers = {
    "......A.",  //
    ".A......",  //
    "....S...",  //
    "........",  //
    "......A.",  //
    "........",  //
    "........",  //
    "........",
};
constexpr Rows kCapSpots = {
    "........",  //
    "...A....",  //
    "..S..A..",  //
    "....A...",  //
    "........",  //
    "........",  //
    "........",  //
    "........",
};
constexpr Rows kSpores = {
    ".A....S.",  //
    "....A...",  //
    "..S..A..",  //
    "....A...",  //
    "........",  //
    "........",  //
    "........",  //
    "........",
};
constexpr Rows kTreeZ = {
    "......AA",  //
    ".......A",  //
    "......AA",  //
    "........",  //
    "........",  //
    "........",  //
    "........",  //
    "........",
};
constexpr Rows kTreeCrown = {
    "..A.A.A.",  //
    "..HSHAA.",  //
    "........",  //
    "........",  //
    "........",  //
    "........",  //
    "........",  //
    "........",
};
// Each eye is a Y with a P to its right, so the gaze is fixed to the right and does not blink. The
// mouth in row 4 covers the top of kWide's trunk.
constexpr Rows kMamaFace = {
    "........",  //
    "........",  //
    "..YP.YP.",  //
    "........",  //
    "...PPP..",  //
    "........",  //
    "........",  //
    "........",
};
constexpr Rows kEvilFace = {
    "........",  //
    "........",  //
    "........",  //
    "........",  //
    "...Y.Y..",  //
    "....P...",  //
    "........",  //
    "........",
};
// Uses both accents but no letter that changes with the frame, so the kind that wears it stands
// still.
constexpr Rows kGlitch = {
    "........",  //
    "...A....",  //
    "..A.A...",  //
    ".A.A.C..",  //
    "..C.C...",  //
    "........",  //
    "........",  //
    "........",
};
constexpr Rows kSparks = {
    "......S.",  //
    ".A......",  //
    "...A.A..",  //
    ".....S..",  //
    "..A.....",  //
    "........",  //
    "........",  //
    "........",
};
constexpr Rows kLabSpots = {
    "........",  //
    "........",  //
    "..A.....",  //
    ".....A..",  //
    "...S....",  //
    "........",  //
    "........",  //
    "........",
};
// W is white whatever the recipe says, so the beard stays white even if the accent is changed.
constexpr Rows kBeard = {
    "........",  //
    "........",  //
    "...W....",  //
    "........",  //
    "..W..W..",  //
    ".W..W...",  //
    "........",  //
    "........",
};
constexpr Rows kFacets = {
    "........",  //
    "...W....",  //
    "..W..H..",  //
    ".....H..",  //
    "..HS....",  //
    "........",  //
    "........",  //
    "........",
};
// Replaces just the two trunk rows of kRound with a chequer of trunk colour and outline, which
// gives the birch its dark marks on pale bark. The canopy is untouched.
constexpr Rows kBirchTrunk = {
    "........",  //
    "........",  //
    "........",  //
    "........",  //
    "........",  //
    "...TP...",  //
    "...PT...",  //
    "........",
};
constexpr Rows kGoldGlow = {
    "...S....",  //
    "........",  //
    "......S.",  //
    ".S......",  //
    "........",  //
    "........",  //
    "........",  //
    "........",
};

// ---- Enemies: a few body types in their own colours, with hats, horns and faces -----------

constexpr Rows kRodent = {
    "........",  //
    "........",  //
    ".LB.....",  //
    ".LPBBBB.",  //
    "ALBBBBBD",  //
    ".BBBBBDA",  //
    "..1.2.D.",  //
    "........",
};
// The legs in row 6 are a 1 and a 2: one shows in the first half of the cycle and the other in the
// second, so the animal seems to walk. The tail's tip is accent2, white when a recipe omits it.
constexpr Rows kFox = {
    "........",  //
    ".B.B....",  //
    ".LBB....",  //
    ".PBLBBB.",  //
    "PLBBBBBC",  //
    "..BBBBCC",  //
    "..1.2.D.",  //
    "........",
};
constexpr Rows kBear = {
    "........",  //
    ".B..B...",  //
    ".LBBB...",  //
    ".PBPBBB.",  //
    ".BABBBBD",  //
    ".LBBBBBD",  //
    ".1B.2B..",  //
    "........",
};
// The base of most hat and gear layers: the head fills columns 2 to 5 of rows 1 to 3, with the
// eyes at (2, 2) and (4, 2). Moving the head would put helmets, horns, beards and visors out of
// place. Skin is the body, clothes are accent2, and the accent is left to the detail.
constexpr Rows kHumanoid = {
    "........",  //
    "..LBBD..",  //
    "..EBED..",  //
    "..BBBD..",  //
    ".BCCCcB.",  //
    "..CCcc..",  //
    "..1c.2..",  //
    "........",
};
// The wing tips beat: the 3s in row 2 show in the first half of the cycle and the 4s in row 5 in
// the second, while the rest of the wing stays put. Both are in the accent colour, like the wing.
constexpr Rows kWinged = {
    "........",  //
    "........",  //
    "3..LB..3",  //
    "AA.EE.AA",  //
    ".HALBAQ.",  //
    "4..BD..4",  //
    "...B....",  //
    "........",
};
constexpr Rows kDragon = {
    "........",  //
    ".3...3..",  //
    ".AQ.LBB.",  //
    ".HAQPBE.",  //
    ".LBBBBB.",  //
    "DBBBBDD.",  //
    "..1D.2D.",  //
    "........",
};
// The hem alternates: two tatters show in the first half of the cycle, at columns 1 and 5, and one
// in the second, at column 3. The accent is used only by a detail such as the pointed hat.
constexpr Rows kGhost = {
    "........",  //
    "...LB...",  //
    "..LBBD..",  //
    "..EBED..",  //
    ".LBBBBD.",  //
    ".BBBBDD.",  //
    ".1B2B1D.",  //
    "........",
};
// The white of the eye is accent2, the iris the accent, the pupil the fixed outline colour. There
// is no E, so it stares without blinking; only the two dots below it move.
constexpr Rows kEye = {
    "........",  //
    "..LBBB..",  //
    ".LCCCCB.",  //
    ".CCAACD.",  //
    ".CCAPCD.",  //
    ".BCCCCD.",  //
    "..1DD2..",  //
    "........",
};
// The foot spreads to the left in the first half of the cycle and to the right in the second, so
// the blob seems to sway.
constexpr Rows kBlob = {
    "........",  //
    "........",  //
    "...LB...",  //
    "..LEBE..",  //
    ".LBBBBD.",  //
    ".BBBBBD.",  //
    "1DDDDDD2",  //
    "........",
};
// Six accent sparks in two sets of three, one set in each half of the cycle, so they jump about
// the ball while it stays still and blinks.
constexpr Rows kOrbCreature = {
    "...3....",  //
    "..LLB.4.",  //
    ".LWLBB..",  //
    ".LEBEBD.",  //
    ".BBBBBD.",  //
    "4.BDD..3",  //
    "..3..4..",  //
    "........",
};
// The outer legs show in the first half of the cycle, the inner pair in the second. The eyes are P
// and do not blink.
constexpr Rows kInvader = {
    "........",  //
    "..B..B..",  //
    "..LBBB..",  //
    ".LPBPBD.",  //
    "LBBBBBBD",  //
    ".B.BB.B.",  //
    "1.2..2.1",  //
    "........",
};
constexpr Rows kRaptor = {
    "........",  //
    "....LBB.",  //
    "....BPBA",  //
    "..LBBDD.",  //
    "DBBBBD..",  //
    "...BB...",  //
    "..1D.2..",  //
    "........",
};
constexpr Rows kAnky = {
    "........",  //
    "........",  //
    "..A.A.A.",  //
    ".LAAAAAA",  //
    "LPBBBBBD",  //
    ".BBBBBD.",  //
    ".1D..2D.",  //
    "........",
};
constexpr Rows kCrab = {
    "........",  //
    ".HA..HA.",  //
    ".A....A.",  //
    ".AE..EA.",  //
    ".ABBBBA.",  //
    "LBBBBBBD",  //
    ".1.2.1..",  //
    "........",
};
// No digit, E or S, so without a detail all four frames are alike.
constexpr Rows kTentacle = {
    "........",  //
    "....LB..",  //
    "...LBD..",  //
    "...BD...",  //
    "..LBD.A.",  //
    ".LBD.AB.",  //
    "..BBBD..",  //
    "........",
};
// Cap in the body colour, face and stalk in accent2. The eyes close to the cap's colour, since E
// falls back on the body.
constexpr Rows kFungus = {
    "........",  //
    "..LLBB..",  //
    ".LBABBD.",  //
    ".BBBBDD.",  //
    "..CECE..",  //
    "..CCCc..",  //
    "..1c.2..",  //
    "........",
};
// Cover in the body colour, page in the accent, the edge of the leaves in accent2. The shape
// itself does not move; its life comes from the eye layers.
constexpr Rows kBook = {
    "........",  //
    ".LBBBBC.",  //
    ".BAAABC.",  //
    ".BAHABC.",  //
    ".BAAABC.",  //
    ".BBBBBC.",  //
    ".DDDDDc.",  //
    "........",
};

// Enemy details.
constexpr Rows kMask = {
    "........",  //
    "........",  //
    ".AAA....",  //
    "........",  //
    "........",  //
    "........",  //
    ".....A.A",  //
    "........",
};
// Takes the place of the first three dots of the humanoid's top row and adds a point above,
// leaving the head's shaded right edge showing.
constexpr Rows kPointyHat = {
    "...A....",  //
    "..HAQ...",  //
    "........",  //
    "........",  //
    "........",  //
    "........",  //
    "........",  //
    "........",
};
constexpr Rows kEars = {
    "........",  //
    ".A....A.",  //
    "........",  //
    "........",  //
    "........",  //
    "........",  //
    "........",  //
    "........",
};
// In row 0, straight above the corners of a head that starts in row 1, so nothing of the figure is
// covered.
constexpr Rows kHorns = {
    "..A..A..",  //
    "........",  //
    "........",  //
    "........",  //
    "........",  //
    "........",  //
    "........",  //
    "........",
};
constexpr Rows kHelmet = {
    "........",  //
    "..HAAQ..",  //
    "........",  //
    "........",  //
    "........",  //
    "........",  //
    "........",  //
    "........",
};
// Covers the whole head, both of its blinking eyes included, and puts a single E in the middle of
// the glass. The glass is accent2, the frame the accent.
constexpr Rows kVisor = {
    "..HAAQ..",  //
    ".HGGGcQ.",  //
    ".AGEGcQ.",  //
    "..AAQQ..",  //
    "........",  //
    "........",  //
    "........",  //
    "........",
};
constexpr Rows kBeardMask = {
    "........",  //
    "........",  //
    "........",  //
    "..AAAQ..",  //
    "...AQ...",  //
    "........",  //
    "........",  //
    "........",
};
// Painted last, yet it seems to hang behind the figure, because its dots fall only where kHumanoid
// is empty. Widening the arms or body would put the cape in front of them.
constexpr Rows kCape = {
    "........",  //
    "........",  //
    "........",  //
    "........",  //
    "A......A",  //
    "AA....QA",  //
    ".A....A.",  //
    "........",
};
constexpr Rows kFins = {
    "........",  //
    "...A....",  //
    "........",  //
    ".......A",  //
    "A.......",  //
    "........",  //
    "........",  //
    "........",
};
constexpr Rows kGoggles = {
    "........",  //
    "..W.W...",  //
    "........",  //
    "........",  //
    "........",  //
    "........",  //
    "........",  //
    "........",
};
constexpr Rows kSadFace = {
    "........",  //
    "........",  //
    "..B.B...",  //
    "........",  //
    "........",  //
    "........",  //
    "........",  //
    "........",
};
constexpr Rows kSpots = {
    "........",  //
    "........",  //
    "........",  //
    "........",  //
    "..A..A..",  //
    "....A...",  //
    "........",  //
    "........",
};
constexpr Rows kCrownSmall = {
    "..A.A.A.",  //
    "..HAAAQ.",  //
    "........",  //
    "........",  //
    "........",  //
    "........",  //
    "........",  //
    "........",
};
constexpr Rows kBookEyes = {
    "........",  //
    "........",  //
    "..E.E...",  //
    "........",  //
    "........",  //
    "........",  //
    "........",  //
    "........",
};
// The same Z as kTreeZ, with eyes in P, which do not change from frame to frame. kBookEyes uses E
// instead, for a book that is awake and blinks.
constexpr Rows kBookZ = {
    "......AA",  //
    ".......A",  //
    "......AA",  //
    "........",  //
    "..P.P...",  //
    "........",  //
    "........",  //
    "........",
};
// Four extra eyes that blink on the same frame as the two kBlob already has. The upper two lie
// above the blob, in dots it leaves empty.
constexpr Rows kManyEyes = {
    "........",  //
    ".E....E.",  //
    "........",  //
    "........",  //
    "......E.",  //
    ".E......",  //
    "........",  //
    "........",
};
// Its L and B repeat the body colour, so only the middle of the patch stands out, in the accent.
constexpr Rows kBelly = {
    "........",  //
    "........",  //
    "........",  //
    "........",  //
    "..LAAB..",  //
    "..AAAQ..",  //
    "........",  //
    "........",
};

using namespace pal;

// Index 1-49 (0 unused) in each table.
const std::array<Recipe, 50>& ore_recipes() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // good. The position is the kind's number: inserting a row in the middle renumbers all that
    // follow. Dropping one still compiles, but leaves the last entry with a null shape, which
    // painter_of would dereference.
    static const std::array<Recipe, 50> r = {{
        {&kRock, nullptr, {grey, grey}},
        {&kRock, &kSpecks, {grey, stone_light}},           // 1 Granite
        {&kRock, &kNuggets, {stone, rust}},                // 2 Iron
        {&kRock, &kVeins, {grey, grey_light}},             // 3 Aluminium
        {&kRock, &kForkVeins, {grey_dark, grey_light}},    // 4 Silver
        {&kRock, &kNuggets, {stone_dark, gold}},           // 5 Gold
        {&kGem, nullptr, {stone, red}},                    // 6 Ruby
        {&kGem, nullptr, {stone, water}},                  // 7 Sapphire
        {&kGem, nullptr, {stone, green_bright}},           // 8 Emerald
        {&kGem, nullptr, {grey_dark, ice}},                // 9 Diamond
        {&kRock, &kCrystals, {stone_dark, lilac}},         // 10 Zoisite
        {&kGem, nullptr, {stone_light, charcoal}},         // 11 Black Diamond
        {&kRock, &kCracks, {charcoal, orange}},            // 12 Lava
        {&kRock, &kNuggets, {stone_light, gold_light}},    // 13 Sulphur
        {&kRock, &kCracks, {red_dark, gold}},              // 14 Fiery Rock
        {&kRock, &kCraters, {charcoal, orange}},           // 15 Meteorite
        {&kOrb, &kSwirl, {purple_dark, purple}},           // 16 Dark Matter
        {&kRock, &kNuggets, {grey_dark, green_bright}},    // 17 Uranium
        {&kTusk, nullptr, {stone, parchment}},             // 18 Mammoth Bone
        {&kRock, &kCrystals, {grey_dark, cyan}},           // 19 Energy Stone
        {&kRock, &kCraters, {grey_light, white}},          // 20 moon rock
        {&kOrb, &kSwirl, {magenta, pink}},                 // 21 plasma stone
        {&kStar, nullptr, {stone_dark, gold}},             // 22 star fragment
        {&kRock, &kSpecks, {red, red_dark}},               // 23 Red Stone
        {&kPile, nullptr, {wood, wood_light}},             // 24 Dwarf Poop
        {&kRock, &kCrystals, {ice, orange}},               // 25 Burning Ice
        {&kRock, &kBubbles, {olive, lime}},                // 26 Methane Rock
        {&kBigCrystal, nullptr, {white, ice}},             // 27 Giant Diamond
        {&kBlackHole, nullptr, {charcoal, purple}},        // 28 Black Hole
        {&kRock, &kVeins, {stone_light, grey_light}},      // 29 Platinum
        {&kPebble, nullptr, {leaf, leaf_light}},           // 30 Jade
        {&kPool, nullptr, {grey, red}},                    // 31 Liquid Ruby
        {&kCoral, nullptr, {sand, pink}},                  // 32 Coral
        {&kShell, nullptr, {sand, white}},                 // 33 Pearl
        {&kPebble, &kSpecks, {parchment_dark, grey}},      // 34 Ambergris
        {&kRock, &kCracks, {crimson, red}},                // 35 Hell Rock
        {&kGem, nullptr, {purple_dark, crimson}},          // 36 Ominous Ruby
        {&kHeart, nullptr, {charcoal, red_dark, purple}},  // 37 Heart of the evil
        {&kRuneBlock, &kRuneFork, {grey, cyan}},           // 38 Carved Stone
        {&kGem, nullptr, {stone, pink}},                   // 39 Taaffeite
        {&kRuneBlock, &kRuneCross, {parchment, gold}},     // 40 Sacred Rock
        {&kRuneBlock, &kRuneEye, {charcoal, red}},         // 41 Forbidden Stone
        {&kRock, &kMoss, {grey, leaf}},                    // 42 Mossy Stone
        {&kRock, &kSpecks, {stone, teal}},                 // 43 Moldy Stone
        {&kPebble, &kStars, {lilac, white}},               // 44 Dream Stone
        {&kPebble, &kSleepZ, {water_dark, white}},         // 45 Sleeping Stone
        {&kCluster, nullptr, {white, water_light}},        // 46 Cold Crystal
        {&kCluster, nullptr, {white, orange}},             // 47 Fiery Crystal
        {&kRock, &kCrystals, {navy, gold_light}},          // 48 Charged Crystal
        {&kOrb, &kCore, {stone_dark, orange}},             // 49 Earth Core
    }};
    return r;
}

const std::array<Recipe, 50>& tree_recipes() {
    // The same numbering as the ores. Trees whose bark is not the default wood have to spell out
    // accent2 and eye to reach the trunk colour, which is why many rows carry a run of white,
    // white in the middle.
    static const std::array<Recipe, 50> r = {{
        {&kRound, nullptr, {leaf, leaf}},
        {&kRound, nullptr, {leaf, leaf_light}},                                // 1 Basswood
        {&kConifer, nullptr, {leaf_dark, leaf}},                               // 2 Spruce
        {&kRound, &kBirchTrunk, {leaf_light, leaf, white, white, parchment}},  // 3 Birch
        {&kTall, nullptr, {lime, gold}},                                       // 4 Aspen
        {&kRound, nullptr, {orange, red}},                                     // 5 Maple
        {&kWide, nullptr, {leaf_dark, wood_light}},                            // 6 Oak
        {&kRound, &kBlossom, {leaf, white}},                                   // 7 Bird cherry
        {&kWide, &kBlossom, {parchment, leaf_light}},                          // 8 fringe tree
        {&kRound, &kBlossom, {leaf_dark, pink}},                               // 9 ancient tulip
        {&kDead, &kDeadFace, {purple_dark, grey, white, green_bright, grey}},  // 10 Undead
        {&kRound, &kFruit, {leaf, red}},                                       // 11 Apple
        {&kDead, &kEmbers, {charcoal, orange, white, white, charcoal}},        // 12 Charred
        {&kRound, nullptr, {gold, gold_light}},                                // 13 Sulphur
        {&kWide, nullptr, {water, water_light}},                               // 14 Liquid Oak
        {&kFlatTop, nullptr, {leaf, leaf_light, white, white, stone_light}},   // 15 Baobab
        {&kFatTrunk, &kBlossom, {leaf, pink, white, white, sand}},             // 16 Adenium
        {&kTall, &kBerries, {teal, purple}},                                   // 17 juniper
        {&kBush, &kBerries, {leaf_dark, red}},                                 // 18 Cranberry
        {&kRound, &kSparks, {cyan, gold_light}},                               // 19 Charged
        {&kConifer, nullptr, {grey_light, white, white, white, grey}},         // 20 Lunar Spruce
        {&kPyramid, nullptr, {sand, gold}},                                    // 21 Pyramid
        {&kRound, &kFacets, {red, white, white, white, grey_dark}},            // 22 Red Diamond
        {&kSmall, nullptr, {red, red}},                                        // 23 Red Dwarf
        {&kSmall, nullptr, {water, water}},                                    // 24 Blue Dwarf
        {&kSmall, nullptr, {gold, gold}},                                      // 25 Yellow Dwarf
        {&kBush, nullptr, {teal, cyan}},                                       // 26 Neptunian
        {&kVine, nullptr, {purple, pink}},                                     // 27 Space Vine
        {&kRound, &kGlitch, {magenta, cyan, green_bright, white, navy}},       // 28 4th dim.
        {&kTall, &kLabSpots, {lime, purple}},                                  // 29 Exp. XII
        {&kRound, &kLabSpots, {pink, green_bright}},                           // 30 Exp. XIX
        {&kWide, &kMamaFace, {purple_dark, purple, white, red}},               // 31 The Mama
        {&kStrands, nullptr, {olive, olive}},                                  // 32 Kelp
        {&kGrass, nullptr, {red, red}},                                        // 33 Red Grass
        {&kStrands, nullptr, {gold, gold}},                                    // 34 Golden Algae
        {&kBush, &kEmbers, {red_dark, orange}},                                // 35 Hell Bush
        {&kDead, &kEvilFace, {purple_dark, red, white, red, charcoal}},        // 36 Evil Tree
        {&kRound, &kTreeCrown, {leaf_dark, gold}},                             // 37 King
        {&kConifer, nullptr, {navy, water, white, white, grey_dark}},          // 38 Cave Spruce
        {&kConifer, &kBeard, {grey, white, white, white, grey_dark}},          // 39 Aged Cave
        {&kBush, &kBerries, {leaf, red}},                                      // 40 Cave Strawb.
        {&kRound, &kEmbers, {crimson, red, white, white, charcoal}},           // 41 Forbidden
        {&kMushroom, nullptr, {wood, wood_light, parchment}},                  // 42 Cave Mush.
        {&kMushroom, &kSpores, {leaf, lime, parchment}},                       // 43 Spore Spr.
        {&kMushroom, &kCapSpots, {purple, white, lilac}},                      // 44 Elder Mush.
        {&kMushroom, &kTreeZ, {water, white, ice}},                            // 45 Sleeping
        {&kConifer, &kFacets, {ice, white, white, white, water_light}},        // 46 Cryst. Spr.
        {&kTall, &kFacets, {water_light, white, white, white, ice}},           // 47 Cryst. Aspen
        {&kWide, &kFacets, {lilac, white, white, white, ice}},                 // 48 Cryst. Oak
        {&kRound, &kGoldGlow, {gold, white, white, white, wood_light}},        // 49 The Tree
    }};
    return r;
}

const std::array<Recipe, 50>& enemy_recipes() {
    // Here the third and fourth colours matter most: for kHumanoid they are clothes and eyes.
    // Zombie, {leaf, leaf, grey_dark, red}, is a green figure in dark grey with red eyes.
    // Five-colour rows are not needed, as no enemy shape or detail has trunk letters.
    static const std::array<Recipe, 50> r = {{
        {&kRodent, nullptr, {grey, pink}},
        {&kRodent, nullptr, {grey, pink}},                                  // 1 Baby rat
        {&kRodent, &kMask, {grey_light, charcoal}},                         // 2 Raccoon
        {&kRodent, nullptr, {wood, wood_dark}},                             // 3 Muskrat
        {&kHumanoid, &kEars, {leaf_light, leaf_light, wood}},               // 4 Goblin
        {&kHumanoid, nullptr, {leaf, leaf, grey_dark, red}},                // 5 Zombie
        {&kWinged, nullptr, {skin, water_light, white, water_dark}},        // 6 Fairy
        {&kHumanoid, &kPointyHat, {skin, leaf, leaf}},                      // 7 Elf
        {&kHumanoid, &kPointyHat, {skin, red, water, water_dark}},          // 8 Gnome
        {&kDragon, nullptr, {leaf, orange, white, gold}},                   // 9 Baby Dragon
        {&kHumanoid, &kCape, {grey_light, red_dark, charcoal, red}},        // 10 Vampire
        {&kGhost, nullptr, {grey_light, grey, white, charcoal}},            // 11 Wraith
        {&kEye, nullptr, {red_dark, red, white}},                           // 12 Staring eye
        {&kHumanoid, &kBeardMask, {skin, orange, grey, red}},               // 13 Enr. Dwarf
        {&kBlob, &kBelly, {pink, skin, white, charcoal}},                   // 14 Big Belly
        {&kDragon, nullptr, {charcoal, purple, white, red}},                // 15 Black Dragon
        {&kGhost, &kSadFace, {white, grey, white, white}},                  // 16 Faceless
        {&kFox, nullptr, {white, grey_light, white, charcoal}},             // 17 Arctic Fox
        {&kBear, nullptr, {wood, wood_light}},                              // 18 Brown Bear
        {&kOrbCreature, nullptr, {cyan, gold_light, white, white}},         // 19 Pure Energy
        {&kHumanoid, &kVisor, {grey_light, white, gold, green_bright}},     // 20 Astronaut
        {&kBlob, &kEars, {lime, green_bright, white, charcoal}},            // 21 Alien Pup
        {&kInvader, &kSpots, {green_bright, purple}},                       // 22 Broodmother
        {&kHumanoid, &kHelmet, {skin, grey, rust, charcoal}},               // 23 Dwarf Grunt
        {&kHumanoid, &kHorns, {skin, gold, red_dark, charcoal}},            // 24 Dwarf Capt.
        {&kInvader, &kCrownSmall, {teal, gold}},                            // 25 Alien Elder
        {&kRaptor, nullptr, {olive, gold}},                                 // 26 Velociraptor
        {&kAnky, nullptr, {sand, stone_dark}},                              // 27 Ankylosaurus
        {&kInvader, nullptr, {red, red}},                                   // 28 Red Invader
        {&kBlob, &kSpots, {lime, purple, white, red}},                      // 29 Mutated one
        {&kHumanoid, &kGoggles, {skin, white, white, charcoal}},            // 30 Scientist
        {&kBlob, &kManyEyes, {purple, pink, white, white}},                 // 31 Missing gene
        {&kCrab, nullptr, {red, orange, white, charcoal}},                  // 32 King Crab
        {&kHumanoid, &kFins, {teal, cyan, water_dark, white}},              // 33 Fishman
        {&kEye, &kFins, {navy, gold, teal}},                                // 34 The Lurker
        {&kTentacle, nullptr, {purple, pink}},                              // 35 Tentacle
        {&kHumanoid, &kHorns, {red, charcoal, red_dark, gold}},             // 36 Lesser Demon
        {&kHumanoid, &kCrownSmall, {crimson, gold, charcoal, gold_light}},  // 37 Arch Demon
        {&kBlob, &kSpots, {olive, leaf_dark, white, gold}},                 // 38 Cave Toad
        {&kWinged, nullptr, {grey_dark, grey, white, red}},                 // 39 Cave Bat
        {&kGhost, &kPointyHat, {navy, grey, white, gold}},                  // 40 Wanderer
        {&kBook, &kBookEyes, {wood, parchment, gold, red}},                 // 41 Tome Keeper
        {&kFungus, nullptr, {red, white, parchment, charcoal}},             // 42 Fungi Pred.
        {&kFungus, nullptr, {purple, lime, lilac, charcoal}},               // 43 Fungi Stalk.
        {&kFungus, &kCrownSmall, {wood_light, gold, parchment, charcoal}},  // 44 Fungi King
        {&kBook, &kBookEyes, {purple_dark, parchment, gold, cyan}},         // 45 Elder Tome
        {&kHumanoid, &kHelmet, {skin, gold, orange, charcoal}},             // 46 Core Worker
        {&kHumanoid, &kHelmet, {skin, white, water, charcoal}},             // 47 Core Foreman
        {&kHumanoid, &kHelmet, {skin, red, charcoal, charcoal}},            // 48 Core Captain
        {&kBook, &kBookZ, {navy, parchment, gold, white}},                  // 49 Sleeping Tome
    }};
    return r;
}

// A kind that goes by its full sprite name, not by a number in a table.
struct Special {
    const char* name;
    Recipe recipe;
};

// The barrel and the guardians that have a picture of their own.
const std::array<Special, 14>& special_recipes() {
    // The array's size is written in the type: adding a row means raising the 14, here and in the
    // return type. Too large a size would leave entries with a null name and shape, which the loop
    // in add_node_sprites would go on to use.
    static const std::array<Special, 14> s = {{
        {"spr_guardian_1001", {&kWinged, &kHorns, {stone, gold, white, gold}}},
        {"spr_guardian_1008", {&kEye, &kCrownSmall, {purple_dark, gold, cyan}}},
        {"spr_guardian_1009", {&kGhost, &kPointyHat, {charcoal, gold, white, cyan}}},
        {"spr_guardian_10002", {&kHumanoid, &kHorns, {grey_dark, grey_light, charcoal, red}}},
        {"spr_guardian_10003", {&kGhost, nullptr, {ice, water_light, white, water_dark}}},
        {"spr_guardian_10004", {&kBlob, &kManyEyes, {crimson, pink, white, gold}}},
        {"spr_guardian_10005", {&kBear, &kHorns, {red_dark, charcoal}}},
        {"spr_guardian_10006", {&kInvader, &kSpots, {grey_light, water}}},
        {"spr_guardian_10007", {&kBook, &kBookEyes, {stone_dark, parchment_dark, gold, gold}}},
        {"spr_guardian_10008", {&kRaptor, &kSpots, {charcoal, lime}}},
        {"spr_guardian_10009", {&kRodent, nullptr, {parchment, pink}}},
        {"spr_guardian_10010", {&kHumanoid, &kFins, {water, water_light, navy, gold}}},
        {"spr_guardian_10011", {&kHumanoid, &kCrownSmall, {charcoal, gold, purple, cyan}}},
        {"spr_amber_barrel", {&kBarrel, nullptr, {wood, orange, grey}}},
    }};
    return s;
}

// A soft ring behind a node with four sparkles that walk round it; 12 x 12 so the glow
// spills two pixels past the cell on every side.
platform::SpriteDef aura(const char* name, int colour) {
    // Fills in the definition by hand, like add_node, but with a painter of its own: the templates
    // have no way to give a dot partial alpha.
    platform::SpriteDef d;
    d.name = name;
    d.width = d.height = 12;
    d.frames = kFrames;
    d.origin_x = 6;  // lines up with the node's own origin (4, 7)
    d.origin_y = 9;
    d.painter = [colour](Pixmap& p, int frame) {
        // Brightest at the rim, fading inwards, so the node itself stays clear.
        fill_ellipse(p, 6, 6, 6, 6, colour);
        // The filled ellipse serves as a mask: its dots are repainted one at a time, and each is
        // tested before it is rewritten, so the new alpha cannot upset a later test.
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 12; ++x) {
                if (!p.opaque(x, y)) continue;
                // The half dot measures from the dot's centre, which keeps the ring symmetrical
                // about (6, 6) in a picture with an even number of dots.
                const double dx = x + 0.5 - 6, dy = y + 0.5 - 6;
                // Distance from the centre as a share of the radius, about 0 in the middle and 1
                // at the rim.
                const double r = std::sqrt(dx * dx + dy * dy) / 6;
                // Squaring keeps the middle faint and brings the alpha up quickly near the edge.
                // Dot (6, 6) has r of about 0.12 and alpha 42; dot (0, 5) has r of about 0.92 and
                // alpha 167.
                p.set(x, y, lighter(colour, 0.25 * r), int(40 + 150 * r * r));
            }
        // Listed clockwise from the upper left. Inside the painter this name hides the spotted
        // enemy layer of the same name.
        static constexpr int kSpots[4][2] = {{1, 2}, {9, 1}, {10, 9}, {2, 10}};
        // All four places are filled in every frame; what walks is the white one, i = 0, which
        // takes place 0, 1, 2, 3 in frames 0 to 3 and then starts again. The other three share one
        // tint. Painted after the fade, or the ring would cover them.
        for (int i = 0; i < 4; ++i) {
            const int* s = kSpots[(i + frame) % 4];
            const int glint = i == 0 ? pal::white : lighter(colour, 0.5);
            p.set(s[0], s[1], glint);
        }
    };
    return d;
}

// Only accent shades and two accent2 jewels in the lowest row, so the body colour given below is
// not seen. The S in the middle makes it glint once a cycle.
constexpr Rows kCrown = {
    "........",  //
    ".H.HA.Q.",  //
    ".HHSAAQ.",  //
    ".ACAACQ.",  //
    "........",  //
    "........",  //
    "........",  //
    "........",
};

}  // namespace

// Registers each numbered kind twice, as an animated field sprite and as a still for the book,
// then the sprites that have no number.
void add_node_sprites(platform::SpriteSet& set) {
    // Starts at 1 because entry 0 of each table is a filler, and ends at 49, the last index of a
    // 50-entry table. A new kind needs a larger array in all three tables as well as a higher
    // limit here.
    for (int i = 1; i <= 49; ++i) {
        add_node(set, "spr_ore_" + std::to_string(i), ore_recipes()[i]);
        add_node(set, "spr_tree_" + std::to_string(i), tree_recipes()[i]);
        add_node(set, "spr_enemy_" + std::to_string(i), enemy_recipes()[i]);
        // Book names have no underscore before the number: kind 5 is spr_ore_5 in the field and
        // spr_th_ore5 in the book.
        add_book_picture(set, "spr_th_ore" + std::to_string(i), ore_recipes()[i]);
        add_book_picture(set, "spr_th_tree" + std::to_string(i), tree_recipes()[i]);
        add_book_picture(set, "spr_th_enemy" + std::to_string(i), enemy_recipes()[i]);
    }
    // Has no book picture, and neither do the special kinds below. The temporary recipe is copied
    // into the painter before it goes away.
    add_node(set, "spr_ore_12_frozen", {&kRock, &kCracks, {water_light, white}});
    for (const Special& s : special_recipes()) add_node(set, s.name, s.recipe);
    set.add(aura("spr_aura_legendary", gold));
    set.add(aura("spr_aura_strange", purple));
    set.add(aura("spr_aura_stranger", cyan));
    // The guardians' crown sits on the top edge of the cell, over the head.
    platform::SpriteDef crown;
    crown.name = "spr_node_crown";
    crown.width = crown.height = 8;
    crown.frames = kFrames;
    crown.origin_x = 4;
    // Three more than a node's origin of 7, so at the same position and scale the crown sits three
    // dots higher: its lowest row, 3, lands on the node's row 0, and its two upper rows stand
    // above the cell.
    crown.origin_y = 10;
    crown.painter = painter_of({&kCrown, nullptr, {gold, gold, red}});
    set.add(std::move(crown));
}

}  // namespace art
