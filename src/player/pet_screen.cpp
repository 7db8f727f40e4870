/*
 * Supplies what the pet screen's parts share: sprite names, the choice of pet to show, their
 * places, their registration and the XP bar. Card and panel both ask shown_pet, as does the
 * follower, so they agree on the pet. The follower's kind is registered here too, although the
 * placements do not include it.
 */
#include "player/pet_screen.h"

#include <algorithm>

#include "platform/game.h"
#include "player/pet_follower.h"
#include "state/game_state.h"
#include "state/pet_catalogue.h"
#include "state/saved_indices.h"
#include "ui/field_taps.h"

namespace player {

std::string pet_idle_sprite(int pet) {
    return "spr_pet" + std::to_string(pet) + "_idle";
}

int shown_pet(const GameState& g) {
    return state::active_pet(g).value_or(1);
}

std::vector<platform::Placement> pet_placements() {
    namespace p = pet_place;
    // Riders are given as panel place plus offset, so moving the panel moves them along: the right
    // arrow starts at 100 + 190 = 290, 176 + 224 = 400.
    return {
        {"pet_menu", p::button_x, p::button_y, p::button_scale, p::button_scale},
        {"pet_menu_tausta", p::panel_x, p::panel_y},
        {"pet_menu_pet", p::panel_x + p::card_dx, p::panel_y + p::card_dy, p::card_scale,
         p::card_scale},
        {"pet_arrow_left", p::panel_x + p::arrow_left_dx, p::panel_y + p::arrow_dy, p::arrow_scale,
         p::arrow_scale},
        {"pet_arrow_right", p::panel_x + p::arrow_right_dx, p::panel_y + p::arrow_dy,
         p::arrow_scale, p::arrow_scale},
    };
}

void register_pets(platform::World& world) {
    auto& k = world.kinds();
    k.add<pet_menu>("pet_menu");
    ui::stops_field_taps(world, "pet_menu");
    k.add<pet_menu_tausta>("pet_menu_tausta");
    ui::stops_field_taps(world, "pet_menu_tausta");
    k.add<pet_menu_pet>("pet_menu_pet");
    k.add<pet_arrow_left>("pet_arrow_left");
    k.add<pet_arrow_right>("pet_arrow_right");
    k.add<pet>("pet");
}

}  // namespace player

namespace player {

void draw_xp_bar(platform::Canvas& c, const platform::Entity& owner, double left, double top,
                 double xscale, double yscale, double fraction) {
    const platform::SpriteSet& sprites = owner.game().sprites();
    // A gain waits one frame for its level-up; the bar never runs past its ends.
    const double shown = fraction > 0 ? std::min(fraction, 1.0) : 0;
    // Painted in array order, so the frame covers the edges of the fill. A share of 0.25 at scale
    // 2 draws the fill at 0.5 wide, while its height stays full.
    const struct {
        const char* sprite;
        double xscale;
    } parts[] = {{"spr_pet_xp_back", xscale},
                 {"spr_pet_xp_fill", xscale * shown},
                 {"spr_pet_xp_frame", xscale}};
    for (const auto& part : parts) {
        platform::SpriteDraw d;
        d.sprite = sprites.find(part.sprite);
        d.x = left;
        d.y = top;
        d.xscale = part.xscale;
        d.yscale = yscale;
        c.sprite(d);
    }
}

}  // namespace player
