/*
 * Sets up the HUD's buttons, currency icons and skill glows, and lists where a play scene puts
 * them. A create picks the sprite; the draws written here first bring pulse and pin up to date,
 * then adjust picture or angle from the game state, and paint last. register_hud ties kind names
 * to classes, while hud_placements repeats those names as plain text, so a renamed kind has to
 * change in both.
 */
#include "scene/hud.h"
#include "ui/cover.h"

#include "craft/craft_setup.h"
#include "platform/game.h"
#include "player/field_aids.h"
#include "scene/trading_panel.h"
#include "scene/tutorial.h"
#include "state/game_state.h"
#include "ui/field_taps.h"

namespace {

constexpr double kIconTurn = 20;  // degrees a frame, clockwise

// Each row becomes a kind of its own in register_hud and also tells the counter code which text to
// write beside the icon. The table has static storage, so pointers and spans into it stay good for
// the whole run.
const scene::CurrencyIconDef kCurrencyIcons[] = {
    {"coin_icon", "spr_hud_coin", 0, &GameState::draw_money},
    {"ore_icon", "spr_hud_ore", 0, &GameState::draw_ores},
    {"lumber_icon", "spr_hud_lumber", 0, &GameState::draw_lumber},
    {"leather_icon", "spr_hud_leather", 0, &GameState::draw_leather},
    {"legacy_icon", "spr_hud_legacy", 0, &GameState::draw_legacy},
    {"amber_icon", "spr_hud_amber", 0.5, &GameState::draw_premiummoney},
    {"enchant_icon", "spr_hud_gem", 0, &GameState::draw_enchants},
};

}  // namespace

void GUI_button_craft::create() {
    setup("spr_GUI_button_craft", -10, 0);
}

void GUI_button_craft::draw(platform::Canvas& c) {
    pulse();
    pin(scene::tutorial_shows(g(), "GUI_button_craft"));
    draw_self(c);
    const platform::SpriteDef* d = game().sprites().get(sprite_index);
    platform::TextDraw t;
    t.font = platform::FontId::fnt_small;
    // Moves from the sprite's origin to its middle, in scaled pixels: a width of 40 with origin 0
    // at scale 2 puts the label 40 to the right of x. Without a sprite the label falls back to the
    // entity's own position.
    t.x = x + (d ? (d->width / 2.0 - d->origin_x) * image_xscale : 0);
    t.y = y + (d ? (d->height / 2.0 - d->origin_y) * image_yscale : 0);
    t.text = "CRAFT";
    t.halign = platform::HAlign::center;
    t.valign = platform::VAlign::middle;
    // The label grows only by the pulse, not by the placed size: placed at 2 and pulsing at 2.6,
    // the text is drawn at 1.3. A placed scale of 0 would divide by zero, so it gives 1.
    t.xscale = t.yscale = placed_scale > 0 ? image_xscale / placed_scale : 1;
    platform::draw_text_outlined(c, t);
}

void options::create() {
    setup("spr_options", -10, 0);
}

void options::draw(platform::Canvas& c) {
    pulse();
    pin(scene::tutorial_shows(g(), "options"));
    draw_self(c);
}

void sell_all::create() {
    setup("spr_sell_all", -10, 0);
}

void sell_all::draw(platform::Canvas& c) {
    pulse();
    pin(scene::tutorial_shows(g(), "sell_all"));
    // Switched off, the switch stops on its first picture at once.
    if (g().auto_sell == 1) {
        image_speed = 1;
    } else {
        image_speed = 0;
        image_index = 0;
    }
    draw_self(c);
}

void sell_all_icon::create() {
    setup("spr_sell_all_icon", -11, 0);
}

void sell_all_icon::step() {
    // At 20 degrees a step the icon makes a full turn in 18 steps.
    if (g().auto_sell == 1) image_angle -= kIconTurn;
}

void sell_all_icon::draw(platform::Canvas& c) {
    pulse();
    pin(scene::tutorial_shows(g(), "sell_all_icon"));
    // step only ever subtracts, so this is what brings the icon upright again once trading is off.
    if (g().auto_sell != 1) image_angle = 0;
    draw_self(c);
}

void currency_icon::create() {
    // Without a table row there is no sprite to choose, and the entity is left as it was
    // constructed.
    if (row) setup(row->sprite, -10, row->anim);
}

void legacy2_icon::create() {
    setup("spr_hud_legacy2", -10, 0.5);
}

void legacy2_icon::draw(platform::Canvas& c) {
    pin();
    // A count of zero or less skips only the drawing; the pinning above has already been done.
    if (g().legacy2 > 0) draw_self(c);
}

void upg_power_mining_possible::create() {
    setup("spr_button_glow", -11, 1);
}
void upg_power_lumber_possible::create() {
    setup("spr_button_glow", -11, 1);
}
void upg_power_attack_possible::create() {
    setup("spr_button_glow", -11, 1);
}

void upg_unipower_possible::create() {
    setup("spr_button_glow", -11, 1);
}

void upg_unipower_possible::draw(platform::Canvas& c) {
    pin();
    const GameState& s = g();
    // Exactly enough money counts: at a cost of 50 the glow shows with 50 and not with 49. The
    // tutorial has to allow the glow as well.
    if (scene::tutorial_shows(s, "upg_unipower_possible") && s.money >= s.universal_damage_cost)
        draw_self(c);
}

void upg_speed::create() {
    setup("spr_hud_dock", -10, 0);
}

namespace scene {

std::span<const CurrencyIconDef> currency_icons() {
    return kCurrencyIcons;
}

std::vector<platform::Placement> hud_placements() {
    namespace p = hud_place;
    // The last two numbers are the horizontal and vertical scale. sell_all and sell_all_icon share
    // one position on purpose, since the icon turns on top of the switch; move them together.
    std::vector<platform::Placement> out = {
        {"upg_speed", 180, p::dock_y, 2, 2},
        {"coin_icon", p::icon_left_x, p::icon_row_y[0], 2, 2},
        {"ore_icon", p::icon_left_x, p::icon_row_y[1], 2, 2},
        {"lumber_icon", p::icon_left_x, p::icon_row_y[2], 2, 2},
        {"leather_icon", p::icon_left_x, p::icon_row_y[3], 2, 2},
        {"legacy_icon", p::icon_right_x, p::icon_row_y[0], 2, 2},
        {"amber_icon", p::icon_right_x, p::icon_row_y[1], 2, 2},
        {"legacy2_icon", p::icon_right_x, p::icon_row_y[2], 2, 2},
        {"enchant_icon", p::icon_right_x, p::icon_row_y[3], 2, 2},
        {"options", p::options_x, p::options_y, 2, 2},
        {"sell_all", p::sell_all_x, p::sell_all_y, 2, 2},
        {"sell_all_icon", p::sell_all_x, p::sell_all_y, 2, 2},
        {"upg_power_mining_possible", p::skill_x[0], p::skill_y[0], p::glow_xscale, p::glow_yscale},
        {"upg_power_lumber_possible", p::skill_x[1], p::skill_y[1], p::glow_xscale, p::glow_yscale},
        {"upg_power_attack_possible", p::skill_x[2], p::skill_y[2], p::glow_xscale, p::glow_yscale},
        {"upg_unipower_possible", p::unipower_x, p::unipower_y, p::glow_xscale, p::glow_yscale},
    };
    // These loops move the entries out of the lists they walk, so the three functions have to hand
    // back a fresh list, not a shared one.
    for (platform::Placement& c : craft::craft_placements()) out.push_back(std::move(c));
    for (platform::Placement& c : player::field_aid_placements()) out.push_back(std::move(c));
    for (platform::Placement& c : trading_panel_placements()) out.push_back(std::move(c));
    return out;
}

void register_hud(platform::World& world) {
    auto& k = world.kinds();
    k.add<options>("options");
    ui::stops_field_taps(world, "options");
    k.add<sell_all>("sell_all");
    ui::stops_field_taps(world, "sell_all");
    k.add<sell_all_icon>("sell_all_icon");
    // Makes one kind per table row, all of class currency_icon, with row telling them apart. A new
    // currency icon needs a table row and a placement, but no class.
    k.add_rows<currency_icon>(kCurrencyIcons, &currency_icon::row);
    k.add<legacy2_icon>("legacy2_icon");
    k.add<upg_power_mining_possible>("upg_power_mining_possible");
    k.add<upg_power_lumber_possible>("upg_power_lumber_possible");
    k.add<upg_power_attack_possible>("upg_power_attack_possible");
    k.add<upg_unipower_possible>("upg_unipower_possible");
    k.add<upg_speed>("upg_speed");
    k.add<GUI_button_craft>("GUI_button_craft");
    ui::stops_field_taps(world, "GUI_button_craft");
}

}  // namespace scene
