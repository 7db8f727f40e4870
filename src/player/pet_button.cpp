// The HUD pet button.
#include "platform/game.h"
#include "player/pet_levels.h"
#include "player/pet_screen.h"
#include "state/game_state.h"

namespace {

constexpr double kStepGrow = 1.1;  // the update's share of a tap's pulse
constexpr double kDrawGrow = 1.2;  // and the draw's, seen on the pet
constexpr double kSettle = 1.03;
constexpr double kBarBelow = 16;
constexpr double kBarXScale = 2, kBarYScale = 1;

bool released_over(const platform::Entity& e) {
    const auto& in = e.world().input();
    return in.released && e.bbox().contains(in.x, in.y);
}

void set_scale(platform::Entity& e, double s) {
    e.image_xscale = e.image_yscale = s;
}

}  // namespace

bool pet_menu::revealed() const {
    return g().tutorial_level >= g().tutorial_level_max;
}

void pet_menu::create() {
    setup("spr_pet_menu", -10, 0);
    pin(revealed());
}

// Eases the pulse down each step, held between the placed scale and 1.1 times it. With a placed
// scale of 1, a tap gives 1.1 / 1.03, about 1.07.
void pet_menu::step() {
    double s = image_xscale;
    if (released_over(*this)) s *= kStepGrow;
    if (s > placed_scale) s /= kSettle;
    if (s > placed_scale * kStepGrow) s = placed_scale * kStepGrow;
    if (s <= placed_scale) s = placed_scale;
    set_scale(*this, s);
}

void pet_menu::draw(platform::Canvas& c) {
    // Asked again each draw, so the button appears once the tutorial level reaches its maximum.
    pin(revealed());
    draw_self(c);
    // The button is already drawn, so this second pulse shows on the pet: 1.07 * 1.2 / 1.03 is
    // about 1.24, which the next step cuts back to 1.1.
    double s = image_xscale;
    if (released_over(*this)) s *= kDrawGrow;
    s = s > placed_scale ? s / kSettle : placed_scale;
    set_scale(*this, s);

    const GameState& st = g();
    const int pet = player::shown_pet(st);
    draw_sprite(c, game().sprites().find(player::pet_idle_sprite(pet)), 0, x, y);
    const platform::SpriteDef* own = game().sprites().get(sprite_index);
    // Half this width left of x is the button's left edge when its origin is centred; without a
    // sprite the bar starts at x.
    const double width = own ? own->width * image_xscale : 0;
    player::draw_xp_bar(c, *this, x - width / 2, y + kBarBelow, kBarXScale, kBarYScale,
                        player::xp_fraction(st, pet));
}
