// The developer's debug button: a red button with a bug on it.
#include <iterator>
#include <string_view>

#include "art/paint.h"
#include "art/palette.h"
#include "art/sets.h"
#include "art/sprite_def.h"

namespace art {

namespace {

// R the dark edge, r the button, b the bug (feelers, head, body and six legs), h a glint.
constexpr std::string_view kButton[] = {
    "....RRRR....",  //
    "..RRhhrrRR..",  //
    ".RhrbrrbrrR.",  //
    ".RrrrbbrrrR.",  //
    "RrbrbbbbrbrR",  //
    "RrrbbbbbbrrR",  //
    "RrrrbbbbrrrR",  //
    "RrbbbbbbbbrR",  //
    ".RrrbbbbrrR.",  //
    ".RrbrbbrbrR.",  //
    "..RRrrrrRR..",  //
    "....RRRR....",
};

void debug_button(Pixmap& p, int) {
    for (int y = 0; y < int(std::size(kButton)); ++y)
        for (int x = 0; x < int(kButton[y].size()); ++x) {
            switch (kButton[y][x]) {
                case 'R':
                case 'b':
                    p.set(x, y, pal::outline);
                    break;
                case 'r':
                    p.set(x, y, pal::red);
                    break;
                case 'h':
                    p.set(x, y, lighter(pal::red, 0.45));
                    break;
                default:
                    break;
            }
        }
    // The lower right of the button in shadow.
    for (int y = 6; y < 11; ++y)
        for (int x = 6; x < 11; ++x)
            if (kButton[y][x] == 'r' && x + y >= 14) p.set(x, y, pal::red_dark);
}

}  // namespace

void add_debug_sprites(platform::SpriteSet& set) {
    set.add(make_sprite("spr_cheat", 12, 12, 1, 6, 6, debug_button));
}

}  // namespace art
