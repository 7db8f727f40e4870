/*
 * Lays out, registers and draws the trading screen. A table with one row per resource supplies the
 * kind names, texts and state fields, and each control receives a pointer to its row when it is
 * made. The controls follow the board wherever it slides and show only while trade_menu_open is 1.
 * Drawing mostly reads GameState, except that the per-resource switch also handles its tap there.
 */
#include "scene/trading_panel.h"
#include "ui/cover.h"

#include "platform/game.h"
#include "scene/tutorial.h"
#include "state/display_strings.h"
#include "state/game_state.h"
#include "ui/field_taps.h"
#include "ui/hud_input.h"
#include "ui/outlined.h"
#include "ui/text_colours.h"

namespace {

using platform::HAlign;
using scene::outlined;
using G = GameState;

// Parked just past the screen's right edge; a new scene's panel comes in from scene x 1000.
constexpr PanelSlide kSlide{.parked = 361, .step = -80, .start_x = 1000};
constexpr double kTitleDx = 80, kTitleDy = 6;
constexpr double kLabelDy = 6;
constexpr double kLineGap = 10;
constexpr double kTextGap = 4;    // between a button and the right end of its texts
constexpr double kPriceGap = 10;  // the price ends this much further left, for its icon
using namespace ui::text_colour;

// The row order decides the place on the board through row_y. The button and glow names must match
// those in the trade table of trading.cpp, which finds the same controls by name to sell levels
// and show glows.
const scene::TradeRowDef kRows[] = {
    {"sell_all_upgrade_ore", "upg_power_miningsell_possible", "sell_all_disable_ore", 0,
     "Ore sell lvl ", &G::sell_level_ore, &G::draw_oreselleffect, &G::draw_sell_level_ore_cost,
     "spr_hud_ore", &G::auto_sell_ores},
    {"sell_all_upgrade_lumber", "upg_power_lumbersell_possible", "sell_all_disable_lumber", 1,
     "lumber sell lvl ", &G::sell_level_lumber, &G::draw_lumberselleffect,
     &G::draw_sell_level_lumber_cost, "spr_hud_lumber", &G::auto_sell_lumber},
    {"sell_all_upgrade_leather", "upg_power_leathersell_possible", "sell_all_disable_leather", 2,
     "leather sell lvl ", &G::sell_level_leather, &G::draw_leatherselleffect,
     &G::draw_sell_level_leather_cost, "spr_hud_leather", &G::auto_sell_leather},
};

using scene::released_on;

}  // namespace

namespace scene {

// A sum below 1 gives an empty string, which callers take as "no bonus": 0.5 shows nothing, 3
// shows " +" and the number.
std::string trade_bonus_text(const GameState& g) {
    const double b = g.legacy_trade_effect + g.premium_selling_power_effect;
    return b >= 1 ? " +" + state::number_text(b) : std::string();
}

std::vector<platform::Placement> trading_panel_placements() {
    namespace p = trade_place;
    std::vector<platform::Placement> out = {
        {"GUI_button_trade", p::button_x, p::button_y, 2, 2},
        {"trade_tausta", p::panel_x, p::panel_y},
    };
    // Button and glow share one spot, so the glow lies exactly over its button. The switches sit 4
    // lower than their rows, at 292, 342 and 392.
    for (int i = 0; i < 3; ++i) {
        const TradeRowDef& r = kRows[i];
        out.push_back({r.button, p::upgrade_x, p::row_y[i], 2, 2});
        out.push_back({r.glow, p::upgrade_x, p::row_y[i], 2, 2});
        out.push_back({r.toggle, p::switch_x, p::row_y[i] + p::switch_dy, 2, 2});
    }
    return out;
}

void register_trading_panel(platform::World& world) {
    auto& k = world.kinds();
    k.add<GUI_button_trade>("GUI_button_trade");
    ui::stops_field_taps(world, "GUI_button_trade");
    k.add<trade_tausta>("trade_tausta");
    ui::stops_field_taps(world, "trade_tausta");
    // The lambdas keep the address of the table row. That holds because kRows has static storage
    // and outlives every control made from it.
    for (const TradeRowDef& r : kRows) {
        k.add<sell_all_upgrade>(r.button, [&r](sell_all_upgrade& e) { e.row = &r; });
        k.add<sell_all_possible>(r.glow, [&r](sell_all_possible& e) { e.row = &r; });
        k.add<sell_all_disable>(r.toggle, [&r](sell_all_disable& e) { e.row = &r; });
    }
}

}  // namespace scene

void GUI_button_trade::create() {
    setup("spr_GUI_button_trade", -10, 0);
}

void GUI_button_trade::draw(platform::Canvas& c) {
    pulse();
    pin(scene::tutorial_shows(g(), "GUI_button_trade"));
    draw_self(c);
    platform::TextDraw t;
    t.font = platform::FontId::fnt_small;
    t.x = x;
    t.y = y + kLabelDy;
    t.text = "TRADE";
    t.halign = HAlign::center;
    // The label grows with the pulsing button: placed at scale 2 and now at 2.5, the text is drawn
    // at 1.25. A placed scale of 0 falls back to 1 instead of dividing by it.
    t.xscale = t.yscale = placed_scale > 0 ? image_xscale / placed_scale : 1;
    platform::draw_text_outlined(c, t);
}

void trade_tausta::create() {
    setup_panel("spr_trade_tausta", -13, kSlide);
}

bool trade_tausta::open() const {
    return g().trade_menu_open == 1;
}

void trade_tausta::draw(platform::Canvas& c) {
    PanelBase::draw(c);
    // Open or not: parked, the title is off the screen with the board.
    outlined(c, x + kTitleDx, y + kTitleDy, "TRADING SKILLS", HAlign::center);
}

bool trade_control::ride_open() {
    // The ride is done before the open flag is tested, and not skipped by it, so a control keeps
    // its place on the board while the panel is closed. Without a board to ride on the result is
    // false.
    const bool stands = ride_on<trade_tausta>();
    return stands && g().trade_menu_open == 1;
}

void sell_all_upgrade::create() {
    setup("spr_sell_all_upgrade", -14, 0);
    if (row) image_index = row->frame;
}

void sell_all_upgrade::draw(platform::Canvas& c) {
    const bool shown = ride_open();
    // Bought or not: the controller makes the purchase.
    pulse();
    // The return comes after the ride and the pulse, so both stay current while the button is
    // hidden.
    if (!shown || !row) return;
    draw_self(c);
    texts(c);
}

void sell_all_upgrade::texts(platform::Canvas& c) const {
    const GameState& s = g();
    const double right = x - kTextGap;
    outlined(c, right, y, row->level_text + state::number_text(s.*row->level), HAlign::right);
    // The bonus follows the power on one line: the power moves left by the bonus's width.
    const std::string bonus = scene::trade_bonus_text(s);
    // With right at 228 and a bonus 18 wide, the power ends at 210 and the bonus fills 210 to 228,
    // keeping the line flush with the others.
    const double power_right =
        bonus.empty() ? right : right - c.measure(platform::FontId::fnt_small, bonus).w;
    const double power_y = y + kLineGap;
    outlined(c, power_right, power_y, "power " + s.*row->power, HAlign::right);
    if (!bonus.empty()) outlined(c, power_right, power_y, bonus, HAlign::left, kGreen);
    // Boosted, the number itself shows green.
    if (s.ad_timer > 0) outlined(c, power_right, power_y, s.*row->power, HAlign::right, kGreen);
    const double price_right = right - kPriceGap;
    const double price_y = y + 2 * kLineGap;
    outlined(c, price_right, price_y, s.*row->price, HAlign::right);
    const platform::SpriteId id = game().sprites().find(row->icon);
    const platform::SpriteDef* icon = game().sprites().get(id);
    // If the sprite is not found, the price stands without its icon.
    if (!icon) return;
    platform::SpriteDraw d;
    d.sprite = id;
    // Centred in the gap, on the middle of the price's line.
    d.x = price_right + kPriceGap / 2 - icon->width / 2.0 + icon->origin_x;
    // Adding the origin cancels the offset at which a sprite is drawn. An icon 12 high with origin
    // 0 gets price_y + 6 - 6, so its middle lies 6 below the line's y.
    d.y = price_y + 6 - icon->height / 2.0 + icon->origin_y;
    c.sprite(d);
}

void sell_all_possible::create() {
    setup("spr_sell_all_possible", -15, 1);
}

// Two conditions meet here: the controller decides visibility by what the player can afford, and
// the panel must also be open.
void sell_all_possible::draw(platform::Canvas& c) {
    if (ride_open()) draw_self(c);
}

void sell_all_disable::create() {
    setup("spr_sell_all_disable", -14, 0);
}

void sell_all_disable::draw(platform::Canvas& c) {
    const bool shown = ride_open();
    GameState& s = g();
    // Requiring shown keeps a parked switch from reacting. The tap is handled before the picture
    // is chosen, so the new state appears in the same frame.
    if (row && shown && released_on(*this)) {
        double& on = s.*row->own_switch;
        on = on == 1 ? 0 : 1;
    }
    pulse();
    if (!row) return;
    // Picture 1 stands for off and 0 for on. Being on is not enough to sell: the sales also need
    // the general auto_sell switch at 1.
    image_index = s.*row->own_switch == 0 ? 1 : 0;
    if (shown) draw_self(c);
}
