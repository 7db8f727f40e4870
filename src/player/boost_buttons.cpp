#include "player/boost_buttons.h"
#include "ui/cover.h"

#include <algorithm>
#include <cmath>

#include "field/popups.h"
#include "field/room_changer.h"
#include "platform/game.h"
#include "state/display_strings.h"
#include "state/game_state.h"
#include "state/prices.h"
#include "ui/hud_input.h"

namespace {

constexpr double kButtonDepth = -10;
constexpr int kSecond = 30;           // frames
constexpr double kIconsInFront = 10;  // depth units in front of the player
constexpr double kBonusBase = 20;     // amber

using scene::released_on;

// Both boosts wait for the end of the tutorial, their clocks running meanwhile.
bool tutorial_over(const GameState& g) {
    return g.tutorial_level >= g.tutorial_level_max;
}

std::string advert_state(const platform::Entity& e) {
    return e.services().adverts().video_ready() ? "" : "(Loading...)";
}

double toward(double v, double target, double step) {
    return v < target ? std::min(target, v + step) : std::max(target, v - step);
}

}  // namespace

namespace player {

double bonus_amber(const GameState& g) {
    return (kBonusBase + g.amulet_effect_AD_bonus) * g.hat_effect_45;
}

}  // namespace player

void wiggling_badge::settle_angle() {
    image_angle = toward(image_angle, placed_angle, kReturn);
}

void wiggling_badge::wiggle() {
    if (++wiggle_counter < kWiggleEvery) return;
    wiggle_counter = 0;
    tilt = -tilt;
    image_xscale *= kStretch;
    // Angles turn counter-clockwise, so the first tilt, clockwise, goes below the placed one.
    image_angle = placed_angle + kTilt * tilt;
}

player::ButtonLines wiggling_badge::lines() const {
    const platform::SpriteDef* d = game().sprites().get(sprite_index);
    if (!d) return player::lines_beside(x, 0, y);
    return player::lines_beside(x - d->origin_x * placed_scale, d->width * placed_scale, y);
}

// ---- AD BOOST ----------------------------------------------------------------------------

void AD::create() {
    placed_angle = image_angle;
    setup("spr_AD", kButtonDepth, 0);
    pin(tutorial_over(g()));
    set_alarm(kCountdown, kSecond);
}

void AD::step() {
    GameState& s = g();
    // During a boost a tap only pulses: it neither restarts nor lengthens it.
    if (!released_on(*this) || s.ad_timer > 0) return;
    s.ad_timer = kBoostSeconds;
    scene::price_all(s);
}

void AD::alarm(int i) {
    if (i != kCountdown) return;
    set_alarm(kCountdown, kSecond);
    GameState& s = g();
    if (!(s.ad_timer > 0)) return;
    s.ad_timer -= 1;
    // The halved seconds per hit go with the doubled selling. A damaged save may hold a
    // fraction, which this step takes below 0.
    if (s.ad_timer <= 0) scene::price_all(s);
}

void AD::draw(platform::Canvas& c) {
    const GameState& s = g();
    pulse();
    settle_angle();
    if (!(s.ad_timer > 0)) wiggle();
    pin(tutorial_over(s));
    draw_self(c);
    const player::ButtonLines l = lines();
    l.line(c, 0, "AD BOOST " + advert_state(*this));
    l.line(c, 1, "Watch an AD for 2 X speed");
    l.line(c, 2, "AND TRADE BOOST " + player::boost_time_line(s.ad_timer));
}

// ---- BONUS AD ----------------------------------------------------------------------------

void AD2::create() {
    setup("spr_AD2", kButtonDepth, 0);
    pin(tutorial_over(g()));
    image_xscale = image_yscale = 0;
    set_alarm(kClock, kSecond);
}

void AD2::step() {
    if (!shown() || !released_on(*this)) return;
    GameState& s = g();
    const double amber = player::bonus_amber(s);
    s.premiummoney += amber;
    timer = 0;
    platform::World& w = world();
    const platform::Entity* p = scene::player(w);
    if (!p) return;
    // As every burst, at most kMaxBurst icons fly, however much is paid.
    const double icons = std::min(amber, double(player::kMaxBurst));
    for (int i = 0; i < icons; ++i) {
        auto* icon = w.create<money_text_amber>(p->x, p->y);
        icon->depth = p->depth - kIconsInFront;
    }
}

void AD2::alarm(int i) {
    if (i != kClock) return;
    set_alarm(kClock, kSecond);
    timer += 1;
}

void AD2::grow_in() {
    image_xscale = toward(image_xscale, placed_scale, kGrow);
    image_yscale = toward(image_yscale, placed_scale, kGrow);
}

void AD2::draw(platform::Canvas& c) {
    pin(tutorial_over(g()));
    if (!shown()) {
        // Nothing of it shows and its shape takes no touch.
        image_xscale = image_yscale = 0;
        return;
    }
    grow_in();
    settle_angle();
    wiggle();
    draw_self(c);
    const player::ButtonLines l = lines();
    l.line(c, 0, "BONUS AD! " + advert_state(*this));
    l.line(c, 1, "Watch short AD to get");
    l.line(c, 2, state::number_text(player::bonus_amber(g())) + " amber");
}
