// The settings screen: the board with its title plaque, a darker inset behind the credits and
// a groove between the switches and the right-hand buttons; and the buttons, each a small
// round or square badge drawn at twice its size.
#include <cstdlib>
#include <utility>

#include "art/paint.h"
#include "art/palette.h"
#include "art/sets.h"
#include "art/sprite_def.h"

namespace art {

namespace {

constexpr int kBoardW = 262, kBoardH = 232;
// The board reaches this far left of the screen's origin, where its captions are centred.
constexpr int kBoardLeft = 12;
constexpr int kIcon = 12;

int inset() {
    return mix(pal::wood_dark, pal::outline, 0.4);
}

void dark_inset(Pixmap& p, int x, int y, int w, int h) {
    const int in = inset();
    board(p, x, y, w, h, pal::wood_light, in, mix(in, pal::wood, 0.4), pal::outline);
}

// Two crossed pickaxes in gold, filling the corner beside the credits.
void crest(Pixmap& p, int cx, int cy) {
    for (int d = -14; d <= 14; ++d) {
        fill_rect(p, cx + d, cy + d, 2, 2, pal::wood_light);
        fill_rect(p, cx + d, cy - d, 2, 2, pal::wood_light);
    }
    for (int s : {-1, 1}) {
        const int hx = cx + s * 14, hy = cy - 14;
        for (int t = -7; t <= 7; ++t)
            fill_rect(p, hx + t, hy + std::abs(t) / 2 - s * t, 2, 2, pal::gold);
        fill_rect(p, hx, hy, 3, 3, pal::gold_dark);
    }
    fill_circle(p, cx + 0.5, cy + 0.5, 4, pal::gold_dark);
    fill_circle(p, cx + 0.5, cy + 0.5, 2.5, pal::gold);
}

void settings_board(Pixmap& p, int) {
    board(p, 0, 0, kBoardW, kBoardH, pal::outline, pal::wood, pal::wood_light, pal::wood_dark);
    // The title's plaque, centred 80 px right of the origin.
    board(p, kBoardLeft + 24, 2, 112, 17, pal::outline, pal::wood_dark, pal::gold, pal::gold_dark);
    // Behind the switches and the links, behind the buttons on the right, and behind the
    // credits, each centred where its texts are.
    dark_inset(p, 6, 22, 142, 138);
    dark_inset(p, 154, 22, 104, 134);
    dark_inset(p, 6, 162, 172, 64);
    crest(p, 218, 194);
    for (int cx : {4, kBoardW - 5})
        for (int cy : {4, kBoardH - 5}) {
            fill_rect(p, cx - 1, cy - 1, 3, 3, pal::gold_dark);
            p.set(cx - 1, cy - 1, pal::gold_light);
        }
}

// A round badge the buttons stand on.
void disc(Pixmap& p, int rim, int face) {
    fill_circle(p, 5.5, 5.5, 5.4, rim);
    fill_circle(p, 5.5, 5.5, 4.5, face);
}

void finish(Pixmap& p) {
    shade(p, 0.2);
    outline(p, pal::outline);
}

// Three-by-five letters and digits for the language and clock badges.
void glyph(Pixmap& p, char ch, int x, int y, int colour) {
    static const struct {
        char ch;
        const char* rows[5];
    } kGlyphs[] = {
        {'E', {"###", "#..", "##.", "#..", "###"}}, {'N', {"#.#", "###", "###", "#.#", "#.#"}},
        {'F', {"###", "#..", "##.", "#..", "#.."}}, {'I', {"###", ".#.", ".#.", ".#.", "###"}},
        {'1', {".#.", "##.", ".#.", ".#.", "###"}}, {'2', {"##.", "..#", ".#.", "#..", "###"}},
        {'4', {"#.#", "#.#", "###", "..#", "..#"}},
    };
    for (const auto& gl : kGlyphs) {
        if (gl.ch != ch) continue;
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 3; ++c)
                if (gl.rows[r][c] == '#') p.set(x + c, y + r, colour);
    }
}

void two_glyphs(Pixmap& p, const char* text, int colour) {
    glyph(p, text[0], 2, 3, colour);
    glyph(p, text[1], 7, 3, colour);
}

// A speaker with sound waves; struck through while the music is off.
void music(Pixmap& p, int frame) {
    disc(p, pal::wood_dark, pal::leaf);
    fill_rect(p, 2, 4, 2, 4, pal::grey_light);
    for (int i = 0; i < 3; ++i) vline(p, 4 + i, 4 - i, 7 + i, pal::grey_light);
    if (frame == 0) {
        vline(p, 8, 4, 7, pal::white);
        vline(p, 10, 3, 8, pal::white);
    } else {
        fill_circle(p, 5.5, 5.5, 4.5, pal::red_dark);
        fill_rect(p, 2, 4, 2, 4, pal::grey_light);
        for (int i = 0; i < 3; ++i) vline(p, 4 + i, 4 - i, 7 + i, pal::grey_light);
        line(p, 8, 4, 10, 6, pal::white);
        line(p, 10, 4, 8, 6, pal::white);
    }
    finish(p);
}

// Sparks flying from a point.
void particles(Pixmap& p, int) {
    disc(p, pal::wood_dark, pal::purple);
    p.set(5, 5, pal::gold_light);
    p.set(6, 6, pal::gold_light);
    for (auto [x, y] : {std::pair{3, 3}, {8, 3}, {3, 8}, {8, 8}, {5, 2}, {2, 6}, {9, 5}})
        p.set(x, y, pal::gold);
    finish(p);
}

// A floating "+" over a little number.
void dmgtext(Pixmap& p, int) {
    disc(p, pal::wood_dark, pal::red_dark);
    hline(p, 2, 4, 5, pal::gold_light);
    vline(p, 3, 4, 6, pal::gold_light);
    glyph(p, '1', 6, 3, pal::gold);
    finish(p);
}

// The language in use, EN or FI, on a blue or white badge.
void language(Pixmap& p, int frame) {
    if (frame == 0) {
        disc(p, pal::navy, pal::water);
        two_glyphs(p, "EN", pal::white);
    } else {
        disc(p, pal::water_dark, pal::white);
        two_glyphs(p, "FI", pal::water_dark);
    }
    finish(p);
}

// A clock badge reading 24, 12 or 24: the format of the hub's clock.
void clock_badge(Pixmap& p, int frame) {
    disc(p, pal::gold_dark, pal::parchment);
    for (auto [x, y] : {std::pair{5, 1}, {1, 5}, {10, 5}, {5, 10}}) p.set(x, y, pal::wood_dark);
    two_glyphs(p, frame == 1 ? "12" : "24", pal::outline);
    finish(p);
}

// A gold cup.
void leaderboards(Pixmap& p, int) {
    disc(p, pal::wood_dark, pal::navy);
    fill_rect(p, 3, 2, 6, 4, pal::gold);
    p.set(2, 3, pal::gold_dark);
    p.set(9, 3, pal::gold_dark);
    fill_rect(p, 5, 6, 2, 2, pal::gold_dark);
    fill_rect(p, 4, 8, 4, 1, pal::gold);
    p.set(4, 3, pal::gold_light);
    finish(p);
}

// A cloud with an arrow going up into it or coming down out of it.
void cloud(Pixmap& p, bool up) {
    fill_circle(p, 4, 5, 2.6, pal::white);
    fill_circle(p, 7.5, 4.5, 3, pal::white);
    fill_rect(p, 2, 5, 9, 3, pal::white);
    hline(p, 2, 10, 7, pal::ice);
    const int c = up ? pal::leaf : pal::water_dark;
    vline(p, 6, 4, 10, c);
    if (up) {
        hline(p, 5, 7, 5, c);
        hline(p, 4, 8, 6, c);
    } else {
        hline(p, 5, 7, 10, c);
        hline(p, 4, 8, 9, c);
    }
    finish(p);
}

// A rolled-up scroll of terms.
void eula(Pixmap& p, int) {
    fill_rect(p, 2, 2, 8, 8, pal::parchment);
    hline(p, 1, 10, 1, pal::parchment_dark);
    hline(p, 1, 10, 10, pal::parchment_dark);
    for (int y : {3, 5, 7}) hline(p, 3, 8, y, pal::grey);
    p.set(8, 9, pal::red);
    finish(p);
}

// The studio's page: a house badge.
void social(Pixmap& p, int) {
    disc(p, pal::water_dark, pal::water);
    for (int r = 0; r < 3; ++r) hline(p, 5 - r, 6 + r, 2 + r, pal::white);
    fill_rect(p, 3, 5, 6, 4, pal::white);
    fill_rect(p, 5, 6, 2, 3, pal::water_dark);
    finish(p);
}

// The forum: two speech bubbles.
void forum(Pixmap& p, int) {
    disc(p, pal::red_dark, pal::orange);
    fill_rect(p, 2, 3, 5, 3, pal::white);
    p.set(3, 6, pal::white);
    fill_rect(p, 5, 6, 5, 3, pal::parchment);
    p.set(8, 9, pal::parchment);
    finish(p);
}

// The chat: a headset.
void chat(Pixmap& p, int) {
    disc(p, pal::purple_dark, pal::lilac);
    hline(p, 4, 7, 2, pal::outline);
    vline(p, 3, 3, 5, pal::outline);
    vline(p, 8, 3, 5, pal::outline);
    fill_rect(p, 2, 5, 2, 3, pal::white);
    fill_rect(p, 8, 5, 2, 3, pal::white);
    line(p, 8, 8, 6, 9, pal::outline);
    finish(p);
}

}  // namespace

void add_settings_sprites(platform::SpriteSet& set) {
    set.add(make_sprite("spr_options_tausta", kBoardW, kBoardH, 1, kBoardLeft, 0, settings_board));
    // Centred a pixel low, so the two label lines beside a button sit level with it.
    const auto icon = [&](const char* name, int frames, platform::Painter painter) {
        set.add(make_sprite(name, kIcon, kIcon, frames, kIcon / 2.0, kIcon / 2.0 + 1,
                            std::move(painter)));
    };
    icon("spr_options_music", 2, music);
    icon("spr_options_particles", 1, particles);
    icon("spr_options_dmgtext", 1, dmgtext);
    icon("spr_options_language", 2, language);
    icon("spr_options_time", 3, clock_badge);
    icon("spr_options_leaderboards", 1, leaderboards);
    icon("spr_cloud_save", 1, [](Pixmap& p, int) { cloud(p, true); });
    icon("spr_cloud_load", 1, [](Pixmap& p, int) { cloud(p, false); });
    icon("spr_options_eula", 1, eula);
    icon("spr_options_fb", 1, social);
    icon("spr_options_reddit", 1, forum);
    icon("spr_options_discord", 1, chat);
}

}  // namespace art
