// The pets and their screen: 39 pets from a handful of body shapes (critters, blobs, little
// folk, floaters, bats, robots and a few odd ones) in the game's colours, each standing,
// walking and seated; the HUD button, the panel board, the card's frame, the XP bar and the
// arrows.
#include <array>
#include <string>
#include <string_view>

#include "art/paint.h"
#include "art/palette.h"
#include "art/sets.h"
#include "art/sprite_def.h"

namespace art {

namespace {

using Rows = std::array<std::string_view, 8>;

struct Colours {
    int body;
    int accent;
    int accent2 = pal::white;
    int eye = pal::outline;
};

struct Pet {
    const Rows* shape;
    const Rows* detail;  // painted over the shape; may be null
    Colours c;
};

// Standing still: it breathes (the half-frame letters) and blinks once a round.
constexpr int kFrames = 16;
constexpr int kHalf = 8;

bool blinking(int frame) {
    return frame == 13 || frame == 14;
}

// One template letter in one frame; false when the pixel stays empty.
bool letter_colour(char ch, const Colours& c, int frame, int& out) {
    const bool first = frame < kHalf;
    switch (ch) {
        case 'B':
            out = c.body;
            return true;
        case 'L':
            out = lighter(c.body, 0.3);
            return true;
        case 'D':
            out = darker(c.body, 0.3);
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
        case 'c':
            out = darker(c.accent2, 0.35);
            return true;
        case 'E':
            out = blinking(frame) ? darker(c.body, 0.3) : c.eye;
            return true;
        case 'P':
            out = pal::outline;
            return true;
        case 'W':
            out = pal::white;
            return true;
        case '1':
            out = c.body;
            return first;
        case '2':
            out = c.body;
            return !first;
        case '3':
            out = c.accent;
            return first;
        case '4':
            out = c.accent;
            return !first;
        case '5':
            out = c.accent2;
            return first;
        case '6':
            out = c.accent2;
            return !first;
        default:
            return false;
    }
}

// Where a template lands in a picture, and how the pose bends it.
struct Pose {
    int ox = 0, oy = 0;  // the template's top-left corner in the picture
    int tucked = -1;     // a row left out, the rows above it one lower: legs folded under
    int feet = -1;       // a row moved sideways by `stride`: a step
    int stride = 0;
    bool dozing = false;  // eyes shut
};

// The templates face right; the pets are painted facing left, so that at the follower's
// plain scale, standing right of the player, they look at them.
void paint_rows(Pixmap& p, const Rows& rows, const Colours& c, int frame, const Pose& pose) {
    for (int y = 0; y < 8; ++y) {
        if (y == pose.tucked) continue;
        const int ty = pose.oy + y + (y < pose.tucked ? 1 : 0);
        const int shift = y == pose.feet ? pose.stride : 0;
        for (int x = 0; x < 8 && x < int(rows[y].size()); ++x) {
            int colour = 0;
            char ch = rows[y][x];
            if (!letter_colour(ch, c, frame, colour)) continue;
            if (ch == 'E' && pose.dozing) colour = darker(c.body, 0.3);
            p.set(pose.ox + 7 - x + shift, ty, colour);
        }
    }
}

// The lowest row of a shape with anything in it: its feet, or what it rests on.
int lowest_row(const Rows& rows) {
    for (int y = 7; y >= 0; --y)
        if (rows[y].find_first_not_of('.') != std::string_view::npos) return y;
    return 7;
}

// ---- Body shapes, facing right ------------------------------------------------------------

// A small four-legged critter with a tail that flicks.
constexpr Rows kCritter = {
    "........",  //
    "........",  //
    "....LBB.",  //
    "1..BBBEB",  //
    "2BBBBBBB",  //
    ".BBBBBD.",  //
    ".D.D.D..",  //
    "........",
};
// A rat: round ear, long snout, a tail that flicks.
constexpr Rows kRat = {
    "........",  //
    "....HA..",  //
    "...LAAB.",  //
    "..LBBEBB",  //
    "3BBBBBBA",  //
    "4BBBBBD.",  //
    "..D..D..",  //
    "........",
};
// A dome of slime that swells and settles.
constexpr Rows kBlob = {
    "........",  //
    "........",  //
    "..1LL1..",  //
    ".2LBBB2.",  //
    ".LBEBEB.",  //
    ".BBBBBB.",  //
    "DDDDDDDD",  //
    "........",
};
// Little folk: a big head over a small body.
constexpr Rows kFolk = {
    "........",  //
    "..LBBB..",  //
    ".LBBEBE.",  //
    ".BBBBBB.",  //
    "..DAAA2.",  //
    ".BAAAA1.",  //
    "..A..A..",  //
    "..D..D..",
};
// A round floater that bobs.
constexpr Rows kFloater = {
    "...11...",  //
    "..2LLB..",  //
    ".LLBBBB.",  //
    ".LBBBBD.",  //
    ".BBBBBD.",  //
    "..BBDD..",  //
    "...1....",  //
    "........",
};
// A bat, wings up and down.
constexpr Rows kBat = {
    "........",  //
    "1.B..B.1",  //
    "11BBBB11",  //
    "2BBEBEB2",  //
    "22BBBB22",  //
    "2..BB..2",  //
    "........",  //
    "........",
};
// A boxy robot on short legs.
constexpr Rows kRobot = {
    "....A...",  //
    "..LLLB..",  //
    "..LEBE..",  //
    "..BBBD..",  //
    ".LAAAAD.",  //
    ".BABBAD.",  //
    "..B..B..",  //
    "..D..D..",
};
// A ghost with a rippling hem.
constexpr Rows kGhost = {
    "........",  //
    "..LLBB..",  //
    ".LBEBEB.",  //
    ".LBBBBB.",  //
    ".BBBBBB.",  //
    ".BBBBBD.",  //
    ".1B2B1D.",  //
    ".2.1.2..",
};
// A frog, squat and wide-eyed.
constexpr Rows kFrog = {
    "........",  //
    "........",  //
    "..WE.WE.",  //
    ".LBBBBB.",  //
    ".BAAAAB.",  //
    "BBBBBBBB",  //
    "D.D..D.D",  //
    "........",
};
// A mushroom: a wide cap over a stalk.
constexpr Rows kMushroom = {
    "........",  //
    "..LBBB..",  //
    ".LBBBBB.",  //
    "LBBBBBBD",  //
    "..CCCC..",  //
    "..CECE..",  //
    "..CCCC..",  //
    "..cccc..",
};
// A cactus with arms.
constexpr Rows kCactus = {
    "...LB...",  //
    "...BB...",  //
    "L..BE.B.",  //
    "B.LBBEB.",  //
    "BBLBBBD.",  //
    "...BBD..",  //
    "..AAAA..",  //
    "..QQQQ..",
};
// An open book that looks about.
constexpr Rows kBook = {
    "........",  //
    "........",  //
    ".AA..AA.",  //
    "ABBAABBA",  //
    "ABEAAEBA",  //
    "ABBAABBA",  //
    "AAAAAAAA",  //
    "........",
};
// A big toe standing on its own.
constexpr Rows kToe = {
    "........",  //
    "...LBB..",  //
    "..LCCBB.",  //
    "..LCCBB.",  //
    "..LBEBE.",  //
    "..LBBBB.",  //
    ".LBBBBBD",  //
    ".DDDDDDD",
};
// A sleeping stone, its breath going up and down.
constexpr Rows kStone = {
    "........",  //
    "........",  //
    "...LBB..",  //
    "..LBBBB.",  //
    ".LBPBPBD",  //
    ".BBBBBBD",  //
    "DDDDDDDD",  //
    "........",
};

// ---- Details painted over a shape -----------------------------------------------------

constexpr Rows kSpikes = {
    "........",  //
    "..A.A...",  //
    ".A.A....",  //
    "........",  //
    "........",  //
    "........",  //
    "........",  //
    "........",
};
constexpr Rows kWings = {
    "........",  //
    ".3......",  //
    "33A.....",  //
    "4AA.....",  //
    "44......",  //
    "........",  //
    "........",  //
    "........",
};
constexpr Rows kFloppyEar = {
    "........",  //
    "........",  //
    "....A...",  //
    "....A...",  //
    ".......P",  //
    "........",  //
    "........",  //
    "........",
};
constexpr Rows kPointyEars = {
    "........",  //
    "A......A",  //
    ".A....A.",  //
    "........",  //
    "........",  //
    "........",  //
    "........",  //
    "........",
};
constexpr Rows kAntenna = {
    "..C..C..",  //
    "...A.A..",  //
    "........",  //
    "........",  //
    "........",  //
    "........",  //
    "........",  //
    "........",
};
constexpr Rows kHorns = {
    ".Q....Q.",  //
    ".A....A.",  //
    "........",  //
    "........",  //
    "........",  //
    "........",  //
    "........",  //
    "........",
};
constexpr Rows kShades = {
    "........",  //
    "........",  //
    ".PPPPPP.",  //
    "........",  //
    "........",  //
    "........",  //
    "........",  //
    "........",
};
constexpr Rows kCap = {
    "........",  //
    ".AAAAA..",  //
    "...AAAA.",  //
    "........",  //
    "........",  //
    "........",  //
    "........",  //
    "........",
};
constexpr Rows kTopHat = {
    "..PPPP..",  //
    ".PPPPPP.",  //
    "........",  //
    "........",  //
    "........",  //
    "........",  //
    "........",  //
    "........",
};
constexpr Rows kBrow = {
    "........",  //
    "........",  //
    ".QQQQQQ.",  //
    "........",  //
    "........",  //
    "........",  //
    "........",  //
    "........",
};
constexpr Rows kShell = {
    "........",  //
    "..HAA...",  //
    ".HAQAQ..",  //
    ".AQAQA..",  //
    ".QQQQQ..",  //
    "........",  //
    "........",  //
    "........",
};
constexpr Rows kBunnyEars = {
    ".L...L..",  //
    ".LA..LA.",  //
    "........",  //
    "........",  //
    "........",  //
    "........",  //
    "........",  //
    "........",
};
constexpr Rows kHood = {
    "..QQQ...",  //
    ".QAAAQ..",  //
    ".Q....Q.",  //
    "........",  //
    "........",  //
    "........",  //
    "........",  //
    "C.......",
};
constexpr Rows kTwoEyesHigh = {
    "........",  //
    "........",  //
    "........",  //
    "..E..E..",  //
    "........",  //
    "........",  //
    "........",  //
    "........",
};
constexpr Rows kBigMouth = {
    "........",  //
    "........",  //
    "........",  //
    "..E..E..",  //
    "..PPPP..",  //
    "..WPPW..",  //
    "........",  //
    "........",
};
constexpr Rows kStalkEyes = {
    ".W...W..",  //
    ".E...E..",  //
    "..1.1...",  //
    "........",  //
    "........",  //
    "........",  //
    "........",  //
    "........",
};
constexpr Rows kBubbles = {
    "5......6",  //
    "........",  //
    "........",  //
    "........",  //
    "........",  //
    "........",  //
    "........",  //
    "........",
};
constexpr Rows kEyeball = {
    "........",  //
    "........",  //
    "...AA...",  //
    "..AEEA..",  //
    "...AA...",  //
    "........",  //
    "........",  //
    "........",
};
constexpr Rows kBalloon = {
    "........",  //
    "........",  //
    "........",  //
    "..E..E..",  //
    "...PP...",  //
    "........",  //
    "...A....",  //
    "....A...",
};
constexpr Rows kMask = {
    "........",  //
    "........",  //
    "..C..C..",  //
    ".CPC.PC.",  //
    "..C..C..",  //
    "...AA...",  //
    "........",  //
    "........",
};
constexpr Rows kFaces = {
    "........",  //
    "...E.E..",  //
    "...PPP..",  //
    ".E.E....",  //
    ".PPP.E.E",  //
    ".....PPP",  //
    "........",  //
    "........",
};
constexpr Rows kFangs = {
    "........",  //
    "........",  //
    "........",  //
    "........",  //
    "...W.W..",  //
    "........",  //
    "........",  //
    "........",
};
constexpr Rows kCape = {
    "........",  //
    "........",  //
    "........",  //
    "........",  //
    "..AWWA..",  //
    "..AAAA..",  //
    "..A..A..",  //
    "........",
};
constexpr Rows kDome = {
    "..HHHA..",  //
    ".H....A.",  //
    "........",  //
    "........",  //
    "........",  //
    "........",  //
    "........",  //
    "........",
};
constexpr Rows kCoil = {
    "...3C4..",  //
    "....A...",  //
    "........",  //
    "........",  //
    "........",  //
    "........",  //
    "........",  //
    "........",
};
constexpr Rows kCapSpots = {
    "........",  //
    "....W...",  //
    "..W...W.",  //
    "....W...",  //
    "........",  //
    "........",  //
    "........",  //
    "........",
};
constexpr Rows kFlower = {
    "...AH...",  //
    "........",  //
    "........",  //
    "........",  //
    "........",  //
    "........",  //
    "........",  //
    "........",
};
constexpr Rows kSnooze = {
    ".....CC.",  //
    "......C.",  //
    "......5.",  //
    "........",  //
    "........",  //
    "........",  //
    "........",  //
    "........",
};
constexpr Rows kBow = {
    "..A.A...",  //
    "...H....",  //
    "........",  //
    "........",  //
    "........",  //
    "........",  //
    "........",  //
    "........",
};

// ---- The 39 pets, by id -----------------------------------------------------------------

const std::array<Pet, 39>& pets() {
    static const std::array<Pet, 39> kPets = {{
        {&kRat, nullptr, {pal::grey_light, pal::pink}},                            // Ratty
        {&kBlob, nullptr, {pal::pink, pal::pink}},                                 // Pinkie
        {&kFolk, &kPointyEars, {pal::leaf, pal::wood, pal::white}},                // Goblin
        {&kCritter, &kWings, {pal::pink, pal::magenta}},                           // Dragon
        {&kBat, &kCape, {pal::purple, pal::red, pal::white, pal::gold}},           // Vlad
        {&kFloater, &kEyeball, {pal::white, pal::red, pal::white, pal::outline}},  // Red Eye
        {&kFloater, &kBalloon, {pal::lime, pal::olive}},                           // Bladder
        {&kFloater, &kMask, {pal::wood, pal::red, pal::parchment}},                // Maskie
        {&kFolk, &kAntenna, {pal::lime, pal::purple, pal::cyan}},                  // Alien
        {&kCritter, &kSpikes, {pal::leaf_light, pal::orange}},                     // Dino
        {&kBlob, nullptr, {pal::leaf, pal::leaf}},                                 // Blob
        {&kBlob, &kStalkEyes, {pal::purple, pal::purple, pal::white}},             // Lurky
        {&kFolk, &kHorns, {pal::red, pal::outline}},                               // Demon
        {&kGhost, nullptr, {pal::ice, pal::ice}},                                  // Spooky
        {&kBlob, &kBigMouth, {pal::orange, pal::orange}},                          // Belly
        {&kFolk, &kAntenna, {pal::water, pal::navy, pal::ice}},                    // Neptunian
        {&kFolk, &kShades, {pal::skin, pal::water, pal::white}},                   // Chad
        {&kFolk, &kCap, {pal::sand, pal::red}},                                    // Bob
        {&kFolk, &kTopHat, {pal::skin, pal::gold_dark}},                           // Clyde
        {&kBlob, &kTwoEyesHigh, {pal::cyan, pal::cyan}},                           // Jelly
        {&kFolk, &kBrow, {pal::stone_light, pal::stone_dark}},                     // Brutus
        {&kCritter, &kShell, {pal::olive, pal::leaf}},                             // Dudu
        {&kFolk, &kBow, {pal::pink, pal::magenta}},                                // Twerkie
        {&kFolk, &kBunnyEars, {pal::parchment, pal::gold}},                        // Bonnie
        {&kCritter, &kFloppyEar, {pal::wood, pal::wood_dark}},                     // Gruffy
        {&kRobot, nullptr, {pal::grey_light, pal::water}},                         // Albert
        {&kRobot, &kDome, {pal::water_light, pal::purple}},                        // Stephen
        {&kRobot, &kCoil, {pal::gold, pal::grey_dark, pal::cyan}},                 // Tesla
        {&kFrog, nullptr, {pal::leaf, pal::lime}},                                 // Froggy
        {&kToe, nullptr, {pal::skin, pal::red, pal::pink}},                        // Big Toe
        {&kFloater, &kBigMouth, {pal::crimson, pal::crimson}},                     // Hungry
        {&kBat, &kFangs, {pal::wood_light, pal::wood}},                            // He-Bat
        {&kMushroom, &kCapSpots, {pal::rust, pal::rust, pal::parchment}},          // Bolete
        {&kFloater, &kFaces, {pal::lilac, pal::lilac}},                            // Faceful
        {&kBook, nullptr, {pal::parchment, pal::red_dark}},                        // Librarian
        {&kFolk, &kHood, {pal::skin, pal::purple_dark, pal::gold}},                // Wonderer
        {&kBlob, &kBubbles, {pal::lime, pal::lime, pal::green_bright}},            // Noxic
        {&kStone, &kSnooze, {pal::stone, pal::stone, pal::white}},                 // Sleeper
        {&kCactus, &kFlower, {pal::ice, pal::pink}},                               // Cactus
    }};
    return kPets;
}

void paint_pet(Pixmap& p, const Pet& pet, int frame, const Pose& pose) {
    paint_rows(p, *pet.shape, pet.c, frame, pose);
    if (pet.detail) paint_rows(p, *pet.detail, pet.c, frame, pose);
    shade(p, 0.15);
    outline(p, pal::outline);
}

platform::Painter pet_painter(const Pet& pet) {
    return [pet](Pixmap& p, int frame) { paint_pet(p, pet, frame, Pose{}); };
}

// Walking and seated pictures have a pixel of room all round, for the hop and the outline;
// the template sits where it does in the standing picture.
constexpr int kPoseSize = 10;
constexpr int kWalkFrames = 12;
constexpr int kStepFrames = 3;  // a quarter of the walk: down, up on one foot, down, up
constexpr int kSitFrames = 16;
constexpr int kDozeFrom = 6;  // seated, the eyes close for the rest of the round

platform::Painter walk_painter(const Pet& pet) {
    return [pet](Pixmap& p, int frame) {
        const int quarter = frame / kStepFrames;
        Pose pose;
        pose.ox = 1;
        pose.oy = quarter % 2 == 1 ? 0 : 1;
        pose.feet = lowest_row(*pet.shape);
        pose.stride = quarter == 1 ? -1 : quarter == 3 ? 1 : 0;
        // Tails and wings flap with the steps; no blinking on the move.
        paint_pet(p, pet, quarter % 2 == 0 ? 0 : kHalf, pose);
    };
}

platform::Painter sit_painter(const Pet& pet) {
    return [pet](Pixmap& p, int frame) {
        Pose pose;
        pose.ox = 1;
        pose.oy = 1;
        pose.tucked = lowest_row(*pet.shape);
        pose.dozing = frame >= kDozeFrom;
        // Breathing slowly, on the standing picture's rhythm but never blinking.
        paint_pet(p, pet, frame < kSitFrames / 2 ? 0 : kHalf, pose);
    };
}

// ---- The screen -----------------------------------------------------------------------

// A round wooden board for the HUD button.
void button(Pixmap& p, int) {
    fill_circle(p, 6, 6, 5.9, pal::wood_dark);
    fill_circle(p, 6, 6, 5, pal::wood);
    fill_circle(p, 6, 6, 4, mix(pal::wood_dark, pal::outline, 0.3));
    shade(p, 0.25);
    outline(p, pal::outline);
}

constexpr int kPanelW = 280, kPanelH = 256;
constexpr int kPanelMid = 140;  // where the title stands

void panel(Pixmap& p, int) {
    board(p, 0, 0, kPanelW, kPanelH, pal::outline, pal::wood, pal::wood_light, pal::wood_dark);
    // The plaque under "PET".
    board(p, kPanelMid - 34, 2, 68, 17, pal::outline, pal::wood_dark, pal::wood, pal::outline);
    // A dark inset behind the card's lines, so white outlined text reads.
    const int inset = mix(pal::wood_dark, pal::outline, 0.45);
    board(p, 8, 22, kPanelW - 16, 180, pal::wood_light, inset,
          mix(pal::wood_dark, pal::outline, 0.2), pal::outline);
    // And one low on the board behind the level, the XP and the bar.
    board(p, kPanelMid - 60, 204, 120, 44, pal::wood_light, inset,
          mix(pal::wood_dark, pal::outline, 0.2), pal::outline);
    for (int cx : {6, kPanelW - 7})
        for (int cy : {6, kPanelH - 7}) {
            fill_rect(p, cx - 1, cy - 1, 3, 3, pal::gold_dark);
            p.set(cx - 1, cy - 1, pal::gold_light);
        }
}

// The card's frame: a gilt square on a parchment ground behind the pet.
void card_frame(Pixmap& p, int) {
    board(p, 0, 0, p.width(), p.height(), pal::outline, pal::parchment_dark, pal::gold_light,
          pal::gold_dark);
    fill_rect(p, 3, 3, p.width() - 6, p.height() - 6, pal::parchment);
}

void xp_back(Pixmap& p, int) {
    fill_rect(p, 0, 0, p.width(), p.height(), pal::grey_dark);
}

void xp_fill(Pixmap& p, int) {
    fill_rect(p, 0, 0, p.width(), p.height(), pal::leaf);
    hline(p, 0, p.width() - 1, 0, pal::leaf_light);
}

void xp_frame(Pixmap& p, int) {
    const int w = p.width(), h = p.height();
    hline(p, 0, w - 1, 0, pal::outline);
    hline(p, 0, w - 1, h - 1, pal::outline);
    vline(p, 0, 0, h - 1, pal::outline);
    vline(p, w - 1, 0, h - 1, pal::outline);
}

// A gold arrow pointing right; the left one is its mirror.
void arrow(Pixmap& p, bool left) {
    Pixmap right(p.width(), p.height());
    fill_rect(right, 2, 4, 4, 4, pal::gold);
    for (int i = 0; i < 5; ++i) vline(right, 6 + i, 1 + i, 10 - i, pal::gold);
    hline(right, 2, 5, 4, pal::gold_light);
    shade(right, 0.25);
    outline(right, pal::outline);
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) {
            const int sx = left ? p.width() - 1 - x : x;
            if (right.opaque(sx, y)) p.set(x, y, right.bgr(sx, y), right.alpha(sx, y));
        }
}

}  // namespace

void add_pet_sprites(platform::SpriteSet& set) {
    for (int id = 1; id <= 39; ++id) {
        const Pet& pet = pets()[static_cast<std::size_t>(id - 1)];
        const std::string name = "spr_pet" + std::to_string(id);
        set.add(make_sprite((name + "_idle").c_str(), 8, 8, kFrames, 4, 4, pet_painter(pet)));
        const double mid = kPoseSize / 2.0;
        set.add(make_sprite((name + "_move").c_str(), kPoseSize, kPoseSize, kWalkFrames, mid, mid,
                            walk_painter(pet)));
        set.add(make_sprite((name + "_sit").c_str(), kPoseSize, kPoseSize, kSitFrames, mid, mid,
                            sit_painter(pet)));
    }
    set.add(make_sprite("spr_pet_menu", 12, 12, 1, 6, 6, button));
    set.add(make_sprite("spr_pet_menu_tausta", kPanelW, kPanelH, 1, kPanelMid - 80, 0, panel));
    set.add(make_sprite("spr_pet_card_frame", 46, 46, 1, 23, 23, card_frame));
    set.add(make_sprite("spr_pet_xp_back", 24, 4, 1, 0, 0, xp_back));
    set.add(make_sprite("spr_pet_xp_fill", 24, 4, 1, 0, 0, xp_fill));
    set.add(make_sprite("spr_pet_xp_frame", 24, 4, 1, 0, 0, xp_frame));
    set.add(
        make_sprite("spr_pet_arrow_left", 12, 12, 1, 6, 6, [](Pixmap& p, int) { arrow(p, true); }));
    set.add(make_sprite("spr_pet_arrow_right", 12, 12, 1, 6, 6,
                        [](Pixmap& p, int) { arrow(p, false); }));
}

}  // namespace art
