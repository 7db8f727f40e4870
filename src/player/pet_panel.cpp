// The pet panel, which levels the active pet, and the arrows that ride on it.
#include <algorithm>
#include <string>

#include "field/particles.h"
#include "platform/game.h"
#include "player/pet_levels.h"
#include "player/pet_screen.h"
#include "state/display_strings.h"
#include "state/game_state.h"
#include "ui/cover.h"
#include "ui/outlined.h"

namespace {

namespace place = player::pet_place;

constexpr double kParkedRight = 661;  // beyond the right edge of the 360-pixel view
constexpr double kSlide = -80;
constexpr double kStartX = 1000;
constexpr double kBarScale = 2;
constexpr double kBarHalfWidth = 24;  // half the bar's 48 pixels at twice its size
constexpr int kPulseEvery = 30;
constexpr int kPuffs = 15;

std::string level_line(double level) {
    std::string text = "LEVEL " + state::number_text(level);
    if (level >= player::kPetMaxLevel) text += " (MAX)";
    return text;
}

std::string xp_line(const GameState& g, int pet) {
    return state::number_text(g.pet_xp_cur_[pet]) + "/" +
           state::number_text(player::xp_need(g.pet_level_[pet]));
}

}  // namespace

void pet_menu_tausta::create() {
    setup_panel("spr_pet_menu_tausta", -13,
                {.parked = kParkedRight, .step = kSlide, .start_x = kStartX});
}

bool pet_menu_tausta::open() const {
    return g().pet_menu_open == 1;
}

// The texts go off screen with the panel while it is closed; the level-up never stops.
void pet_menu_tausta::draw(platform::Canvas& c) {
    PanelBase::draw(c);
    const double mid = x + place::title_dx;
    scene::outlined(c, mid, y + place::title_dy, "PET", platform::HAlign::center);
    GameState& s = g();
    player::level_up_active_pet(s);
    const int pet = player::shown_pet(s);
    scene::outlined(c, mid, y + place::level_dy, level_line(s.pet_level_[pet]),
                    platform::HAlign::center);
    scene::outlined(c, mid, y + place::xp_dy, xp_line(s, pet), platform::HAlign::center);
    player::draw_xp_bar(c, *this, mid - kBarHalfWidth, y + place::bar_dy, kBarScale, kBarScale,
                        player::xp_fraction(s, pet));
}

void PetArrow::setup_arrow(const Setup& s) {
    arrow_ = s;
    setup(s.sprite, -14, 0);
    ride_on<pet_menu_tausta>();
}

// Closed, the arrows wait off screen with the panel; only before their first draw can they
// stand anywhere else, so a closed screen is never tapped through.
void PetArrow::step() {
    pulse_arrow();
    const GameState& s = g();
    if (s.pet_menu_open == 1 && s.pets_owned >= 2 && ui::released_on(*this)) turn_pet();
}

void PetArrow::pulse_arrow() {
    if (++counter >= kPulseEvery) {
        counter = 0;
        image_xscale *= arrow_.grow;
        image_yscale *= arrow_.grow;
    }
    image_xscale = std::max(placed_scale, image_xscale - arrow_.shrink);
    image_yscale = std::max(placed_scale, image_yscale - arrow_.shrink);
}

void PetArrow::turn_pet() {
    GameState& s = g();
    if (auto pet = player::next_owned_pet(s, arrow_.step)) s.pet_id = *pet;
    // Sparkles over the pet.
    if (const platform::Entity* at = world().first_named("pet"))
        field::puffs<dust_2>(world(), kPuffs, at->x, at->y, at->depth - 1);
}

void PetArrow::draw(platform::Canvas& c) {
    ride_on<pet_menu_tausta>();
    if (g().pet_menu_open == 1 && g().pets_owned >= 2) draw_self(c);
}

void pet_arrow_left::create() {
    setup_arrow({"spr_pet_arrow_left", -1, 1.3, 0.03});
}

void pet_arrow_right::create() {
    setup_arrow({"spr_pet_arrow_right", +1, 1.2, 0.02});
}
