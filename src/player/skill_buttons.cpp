/*
 * Draws the upgrade plates for the three skills, armor and universal damage, and handles buying
 * for the last. The three skill plates share one drawing routine, steered by a constant record
 * that names the picture, title and game state fields to print. Numbers are read from the state on
 * each draw, so nothing has to tell a plate about a change. The training plate does its buying in
 * step() and its drawing separately.
 */
#include "player/skill_buttons.h"

#include "field/particles.h"
#include "platform/game.h"
#include "state/display_strings.h"
#include "state/game_state.h"
#include "state/prices.h"
#include "ui/buying.h"
#include "ui/text_colours.h"

namespace {

using G = GameState;

constexpr double kButtonDepth = -10;
// The training's sparkles come one layer in front of its glow.
constexpr double kGlowDepth = -11;
// Both create() and draw() of the training plate compare tutorial_level with this, so they must
// keep using the same value.
constexpr double kTrainingStep = 4;
using namespace ui::text_colour;
// The plates' icon slot ends here, in picture pixels from the left edge.
constexpr double kPlateSlotRight = 16;
constexpr double kPlateFrame = 2;  // the plate's frame, inside its right edge

// The entries are pointers to GameState members, not values: level, damage, frames per hit and
// price, in that order. Mixing up two members of the same type would still compile and print the
// wrong number.
const skill_button::Shows kMining = {"spr_upg_power_mining", "Mining skill lvl ",
                                     &G::ukko_power_dig,     &G::damage_dig,
                                     &G::dig_counter_max,    &G::power_cost_dig};
const skill_button::Shows kLumber = {"spr_upg_power_lumber", "Lumberjack skill lvl ",
                                     &G::ukko_power_lumber,  &G::damage_lumber,
                                     &G::lumber_counter_max, &G::power_cost_lumber};
const skill_button::Shows kAttack = {"spr_upg_power_attack", "Attack skill lvl ",
                                     &G::ukko_power_attack,  &G::damage_attack,
                                     &G::attack_counter_max, &G::power_cost_attack};

// 2 or 3 sparkles a held frame, 5 or 6 for a tap.
void sparkles(platform::World& world, int lo, int hi) {
    auto& rng = world.game().services().random();
    rng.fresh_seed();
    const int n = rng.irandom_range(lo, hi);
    const auto& in = world.input();
    // The sparkles start at the pointer, not at the middle of the plate.
    field::puffs<dust_2>(world, n, in.x, in.y, kGlowDepth - 1);
}

}  // namespace

namespace player {

// Works back from the plate's origin to its left edge. With x 100, origin 10 and scale 2 the edge
// is 80, the text slot starts from 32 beyond it, and a picture 60 wide ends its lines at 80 + 58 *
// 2 = 196. With no sprite the origin counts as 0 and the right limit stays as lines_beside set it.
ButtonLines plate_lines(const platform::Entity& plate, double placed_scale) {
    const platform::SpriteDef* d = plate.game().sprites().get(plate.sprite_index);
    const double origin = d ? d->origin_x : 0;
    const double left = plate.x - origin * placed_scale;
    ButtonLines l = lines_beside(left, kPlateSlotRight * placed_scale, plate.y);
    // Lines end inside the plate's frame, whatever their numbers.
    if (d) l.right = left + (d->width - kPlateFrame) * placed_scale;
    return l;
}

}  // namespace player

void skill_button::show(const Shows& shows) {
    // Keeps the address, not a copy, so the record must outlive the button; the three constants
    // above do. draw() follows this pointer unchecked, so show() has to run first.
    shows_ = &shows;
    coin_ = game().sprites().find("spr_coin");
    setup(shows.sprite, kButtonDepth, 0);
}

void skill_button::draw(platform::Canvas& c) {
    pulse();
    pin();
    draw_self(c);
    const GameState& s = g();
    const player::ButtonLines l = player::plate_lines(*this, placed_scale);
    l.line(c, 0, shows_->title + state::number_text(s.*shows_->level));
    l.line(c, 1, player::skill_damage_line(s.*shows_->damage, s.*shows_->frames_per_hit));
    // In full digits however large: the skill prices never take a suffix.
    l.price(c, 2, coin_, state::number_text(s.*shows_->price));
}

void upg_power_mining::create() {
    show(kMining);
}
void upg_power_lumber::create() {
    show(kLumber);
}
void upg_power_attack::create() {
    show(kAttack);
}

// Shows a picture without any text or price, so it does without a Shows record.
void upg_power_armor::create() {
    setup("spr_upg_power_armor", kButtonDepth, 0);
}

void upg_power_armor::draw(platform::Canvas& c) {
    pulse();
    pin();
    draw_self(c);
}

void universal_dmg_upgrade::create() {
    coin_ = game().sprites().find("spr_coin");
    setup("spr_universal_dmg_upgrade", kButtonDepth, 0);
    // The condition is passed again on each draw, so the plate follows tutorial_level as it
    // changes after creation.
    pin(g().tutorial_level >= kTrainingStep);
}

void universal_dmg_upgrade::step() {
    GameState& s = g();
    using scene::BuyTouch;
    const BuyTouch touch =
        scene::buy_touch(world(), s, "universal_dmg_upgrade", scene::HoldToBuy{});
    // The negated comparison also turns down a NaN cost or balance. It stands before the sparkles,
    // so a touch without enough money gives no sparkle.
    if (touch == BuyTouch::none || !(s.money >= s.universal_damage_cost)) return;
    // A held button repeats, so its bursts are smaller than that of a single tap.
    if (touch == BuyTouch::repeated)
        sparkles(world(), 2, 3);
    else
        sparkles(world(), 5, 6);
    scene::pay_and_level_up(s, s.money, s.universal_damage_cost, s.universal_damage_level,
                            s.multibuy, scene::price_uni_dmg);
}

void universal_dmg_upgrade::draw(platform::Canvas& c) {
    const GameState& s = g();
    pulse();
    pin(s.tutorial_level >= kTrainingStep);
    draw_self(c);
    const player::ButtonLines l = player::plate_lines(*this, placed_scale);
    l.line(c, 0, "TRAIN strength");
    // Green while the legacy shop adds to it.
    l.line(c, 1, "Universal dmg ", state::number_text(s.total_universal_damage_effect),
           s.legacy_dmg_effect >= 1 ? kGreen : platform::c_white);
    // This price is a ready-made string from the state, unlike the skill plates, which format the
    // number themselves. It has to be refreshed wherever the cost changes.
    l.price(c, 2, coin_, s.draw_universal_damage_cost);
}
