/*
 * Builds the consent scene: a board that pops up to full size, two buttons that open web pages,
 * and an agree button that records the consent and moves on to the main scene. The work is done in
 * the draw methods, which advance the animations and, for the buttons, also test for a tap. Each
 * button counts its own draws, so none depends on another or on the board having finished growing.
 * Outside the scene only the player's consent and the login answer are kept, both in the game
 * state.
 */
#include "scene/agreement.h"

#include <array>
#include <string>

#include "platform/game.h"
#include "state/game_state.h"
#include "state/scene_ids.h"

namespace {

using platform::HAlign;
using platform::TextDraw;
using platform::VAlign;

constexpr int kButtonDelay = 10;  // draws before a button shows and reacts

struct Line {
    const char* text;
    // Offset from the board's y. It is not scaled, so the lines stand at their final places while
    // their letters grow.
    double dy;
};
constexpr std::array<Line, 10> kPanelText = {{
    {"Agreement", -133},
    {"This game utilizes third party advertising", -63},
    {"and analytics services. These services require", -51},
    {"the use of an advertising identifier to show", -39},
    {"you ads. They also track in game behavior so", -27},
    {"we can improve the game for you. For more information", -15},
    {"please reade our privacy policy and end user", -3},
    {"licence agreement and be sure you agree to all", 9},
    {"policies before continuing.", 21},
    {"", 33},
}};

// Two outlined lines: the first one's top 11 pixels above y, the second's at y.
void draw_label(platform::Canvas& c, double x, double y, HAlign align, const char* l1,
                const char* l2) {
    TextDraw t;
    t.font = platform::FontId::fnt_small;
    t.halign = align;
    t.valign = VAlign::top;
    t.x = x;
    t.y = y - 11;
    t.text = l1;
    platform::draw_text_outlined(c, t);
    t.y = y;
    t.text = l2;
    platform::draw_text_outlined(c, t);
}

bool released_over(const platform::Entity& e) {
    const platform::InputSnapshot& in = e.world().input();
    return in.released && e.bbox().contains(in.x, in.y);
}

// The path is appended as it stands, so it has to bring its own leading slash.
void open_page(platform::Entity& e, const char* path) {
    auto& s = e.services();
    s.device().open_url(s.settings().publisher_site + path);
}

}  // namespace

void eula_tausta::create() {
    sprite_index = game().sprites().find("spr_eula_tausta");
    depth = -10;
    image_speed = 0;
    // The placed scale is kept before it is overwritten below, as it is the size the board grows
    // back to.
    xscaleorig = image_xscale;
    yscaleorig = image_yscale;
    image_xscale = image_yscale = 0.5;
}

void eula_tausta::async(const platform::AsyncEvent& ev) {
    // A failed login leaves the flag as it was.
    if (ev.type == platform::AsyncEvent::Type::games_login && ev.status == 0)
        g().PlayerConnected = 1;
}

void eula_tausta::draw(platform::Canvas& c) {
    draw_self(c);
    // Toward a scale of 1 this runs 0.5, 0.6, 0.72, 0.864, and the fourth step, 1.0368, is cut to
    // 1.
    auto grow = [](double& scale, double orig) {
        if (scale < orig) scale *= 1.2;
        if (scale >= orig) scale = orig;
    };
    grow(image_xscale, xscaleorig);
    grow(image_yscale, yscaleorig);
    // The exact comparison works because grow assigns the target itself once it is reached. The
    // text then needs five draws to reach full size.
    if (image_xscale == xscaleorig) {
        if (textscale < 1) textscale += 0.2;
        if (textscale >= 1) textscale = 1;
    }
    for (const Line& l : kPanelText) {
        TextDraw t;
        t.font = platform::FontId::fnt_small;
        t.halign = HAlign::center;
        t.valign = VAlign::middle;
        t.x = x;
        t.y = y + l.dy;
        t.xscale = t.yscale = textscale;
        t.angle = image_angle;
        t.text = l.text;
        platform::draw_text_outlined(c, t);
    }
}

void EULA_EULA::create() {
    sprite_index = game().sprites().find("spr_eula_eula");
    depth = -20;
    image_speed = 0;
}

void EULA_EULA::draw(platform::Canvas& c) {
    // Returning here holds back both the picture and the tap, so an unseen button cannot open its
    // page.
    if (++counter < kButtonDelay) return;
    draw_self(c);
    draw_label(c, x + 18, y, HAlign::left, "End User Licence", "Agreement");
    if (released_over(*this)) open_page(*this, "/eula");
}

void EULA_PP::create() {
    sprite_index = game().sprites().find("spr_eula_pp");
    depth = -20;
    image_speed = 0;
}

void EULA_PP::draw(platform::Canvas& c) {
    if (++counter < kButtonDelay) return;
    draw_self(c);
    draw_label(c, x - 18, y, HAlign::right, "Privacy", "Policy");
    if (released_over(*this)) open_page(*this, "/privacy-policy");
}

void EULA_AGREE::create() {
    sprite_index = game().sprites().find("spr_eula_agree");
    depth = -20;
    image_speed = 0;
    // The rest angle that every swing starts from and returns to.
    image_angle_orig = image_angle;
}

// counter2 holds the button back, while counter times the swing and runs from the first draw, even
// while the button is hidden.
void EULA_AGREE::draw(platform::Canvas& c) {
    if (++counter2 >= kButtonDelay) {
        draw_self(c);
        draw_label(c, x - 30, y, HAlign::right, "I agree to all terms and",
                   "policies and start the game");
        if (released_over(*this)) {
            g().eula_accepted = 1;
            world().goto_scene(scenes::rm_main);
        }
    }
    if (++counter >= 20) {
        dir = dir == 0 ? 1 : 0;
        // The first swing goes to -10, since dir turns to 1 first, and the next to +10.
        image_angle = image_angle_orig + (dir == 0 ? 10 : -10);
        counter = 0;
    }
    // One degree a draw brings the button to rest after ten draws, halfway to the next swing. The
    // swing has to stay a whole number of these steps, or the angle would jitter around its rest
    // without meeting it.
    if (image_angle > image_angle_orig)
        image_angle -= 1;
    else if (image_angle < image_angle_orig)
        image_angle += 1;
}

namespace state {

// The kinds are added under the same names the placements below use, so a name has to change in
// both.
void register_agreement(platform::World& world) {
    auto& k = world.kinds();
    k.add<eula_tausta>("eula_tausta");
    k.add<EULA_EULA>("EULA_EULA");
    k.add<EULA_PP>("EULA_PP");
    k.add<EULA_AGREE>("EULA_AGREE");

    platform::SceneDef s;
    s.index = scenes::rm_EULA;
    s.name = "rm_EULA";
    s.background = 0x2A1E16;
    s.placements = {
        {"eula_tausta", 180, 300},          {"EULA_EULA", 44, 400, 2, 2},
        {"EULA_PP", 316, 400, 2, 2},        {"EULA_AGREE", 300, 462, 2, 2},
        {"draw_lightdarkblur_shade", 0, 0},
    };
    world.add_scene(std::move(s));
}

}  // namespace state
