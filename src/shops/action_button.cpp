/*
 * Runs a catalogue screen's action button and its can-buy marker from their draw calls. The setup
 * call records the placed position and scale, which every later frame measures against; until it
 * has run, draw does nothing. A button first draws what the last frame left, then works out its
 * new place, reads the tap there and settles its scale. Button and marker both withdraw by moving
 * to x -2000 rather than by being removed.
 */
#include "shops/action_button.h"

#include <algorithm>
#include <cmath>

#include "platform/game.h"
#include "shops/shop_pattern.h"
#include "state/game_state.h"
#include "ui/hud_input.h"
#include "ui/outlined.h"

namespace shops {

namespace {

constexpr double kHidden = -2000;
constexpr double kCoinScale = 2;
constexpr double kMarkerSpeed = 2;

}  // namespace

// Call it while the position and scale are still the placed ones: place() overwrites both later,
// and these copies are the only way back. A null coin leaves coin_ at kNoSprite, and show() then
// draws none.
void ActionButton::setup_action(const Rule& rule, const char* button, const char* coin) {
    rule_ = rule;
    xorig = x;
    yorig = y;
    xscaleorig = image_xscale;
    yscaleorig = image_yscale;
    sprite_index = game().sprites().find(button);
    if (coin) coin_ = game().sprites().find(coin);
    image_speed = 0;
    image_index = 0;
    depth = layer::controls;
}

bool ActionButton::up() const {
    return g().*rule_->flag == 1 && world().scene_index() == rule_->scene;
}

void ActionButton::draw(platform::Canvas& c) {
    if (!rule_ || !ready()) return;
    before();
    if (up()) {
        show(c);
        place();
    } else if (!rule_->action.acts_closed) {
        // Closed, such a button stops with its scale as it is; one that acts closed goes on from
        // where its last open frame put it.
        return;
    }
    const Touch t = touch();
    if (t == Touch::once) press();
    // A touch other than once, which an override of touch() can return, acts without a press.
    if (t != Touch::none) act(t);
    // A swelling button settles only on the frames it is not pressed.
    if (!(rule_->action.pulse.swell && t == Touch::once)) settle();
}

void ActionButton::show(platform::Canvas& c) {
    using platform::HAlign;
    draw_self(c);
    scene::outlined(c, x - 18, y - 16, rule_->action.label, HAlign::right);
    if (const std::optional<std::string> p = price())
        scene::outlined(c, x - 28, y - 6, *p, HAlign::right);
    // The picture shows from the next frame, the coin at once.
    restyle();
    if (coin_ != platform::kNoSprite) {
        platform::SpriteDraw coin;
        coin.sprite = coin_;
        coin.x = x - 19;
        coin.y = y + 5;  // beside the price, clear of the title above it
        coin.xscale = coin.yscale = kCoinScale;
        c.sprite(coin);
    }
    show_more(c);
}

void ActionButton::place() {
    x = kHidden;
    if (!offered()) {
        image_xscale = image_yscale = 0;
        return;
    }
    x = xorig;
    y = yorig;
    const ButtonPulse& p = rule_->action.pulse;
    // With kPurchase and a placed scale of 1, a button offered again goes from 0 to 0.6, then to
    // 1.2, which settle() takes to 1.1 in that frame and to 1 in the next.
    if (image_xscale < xscaleorig - p.tolerance) image_xscale += p.growth;
    if (image_yscale < yscaleorig - p.tolerance) image_yscale += p.growth;
}

ActionButton::Touch ActionButton::touch() {
    return scene::released_on(*this) ? Touch::once : Touch::none;
}

void ActionButton::press() {
    const ButtonPulse& p = rule_->action.pulse;
    if (p.swell) {
        image_xscale *= p.press;
        image_yscale *= p.press;
        return;
    }
    // A scale still above the placed one is left alone, so quick releases don't add up as they do
    // for a swelling button.
    if (image_xscale <= xscaleorig + p.tolerance) image_xscale = p.press * xscaleorig;
    if (image_yscale <= yscaleorig + p.tolerance) image_yscale = p.press * yscaleorig;
}

void ActionButton::settle() {
    const ButtonPulse& p = rule_->action.pulse;
    if (p.swell) {
        image_xscale = std::max(xscaleorig, image_xscale / p.settle);
        image_yscale = std::max(yscaleorig, image_yscale / p.settle);
        return;
    }
    // Steps of 0.1 and 0.6 are not exact in binary: a scale that lands a hair off its placed
    // one is at it, or the next frame would grow it again or shrink it past.
    const auto back = [&](double& scale, double placed) {
        if (scale > placed + p.tolerance) scale -= p.settle;
        if (std::abs(scale - placed) < p.snap) scale = placed;
    };
    back(image_xscale, xscaleorig);
    back(image_yscale, yscaleorig);
}

void OfferMarker::setup_offer(double GameState::*flag, bool late) {
    flag_ = flag;
    late_ = late;
    xorig = x;
    yorig = y;
    depth = layer::top;
    sprite_index = game().sprites().find("spr_shop_can_buy");
    image_speed = kMarkerSpeed;
}

void OfferMarker::draw(platform::Canvas& c) {
    if (!flag_ || !ready()) return;
    const bool open = g().*flag_ == 1;
    if (late_ && open) draw_self(c);
    // Parked first and brought back only if shows() agrees, so nothing has to be undone when the
    // pick changes. This runs while the screen is closed too.
    x = kHidden;
    if (shows()) {
        x = xorig;
        y = yorig;
    }
    if (!late_ && open) draw_self(c);
}

}  // namespace shops
