/*
 * Turns touches on the three crafting buttons into purchases that take ores, lumber or leather and
 * raise a level. In a frame, craft_purchases finds the selected tab's table rows, asks for the
 * touch on each button and hands a hit to buy, which tests the purchase before it changes
 * anything. The table holds pointers to GameState members, so one path serves tools and armor, and
 * the armor flag picks the few differences. The armor's price must be set before craft_purchases
 * runs, as craft_tausta::draw does; the XP added here is spent in craftskills_tausta::level_up.
 */
#include "craft/craft_buying.h"
#include "ui/cover.h"

#include <array>
#include <cmath>

#include "field/particles.h"
#include "platform/game.h"
#include "state/entries.h"
#include "state/game_state.h"
#include "state/prices.h"
#include "ui/buying.h"
#include "ui/outlined.h"

namespace {

using G = GameState;
using craft::Purchase;
using platform::HAlign;
using scene::outlined;

using Row = craft::PurchaseRow;

constexpr const char* kOre = "spr_hud_ore";
constexpr const char* kLumber = "spr_hud_lumber";
constexpr const char* kLeather = "spr_hud_leather";

// Indexed by tab 1 to 4, then button 1 (wood), 2 (handle), 3 (head). Heads are paid in
// ores, woods in lumber, handles and the armor in leather, and the XP goes to the skill of
// the currency.
const Row kRows[4][3] = {
    {{{&G::lumber, &G::material_cost_dig, &G::ukko_material_dig, &G::craft_xp_cur_2, false},
      &G::draw_material_cost_dig,
      kLumber},
     {{&G::leather, &G::speed_cost_dig, &G::ukko_speed_dig, &G::craft_xp_cur_3, false},
      &G::draw_speed_cost_dig,
      kLeather},
     {{&G::ores, &G::damage_cost_dig, &G::ukko_damage_level_dig, &G::craft_xp_cur_1, false},
      &G::draw_damage_cost_dig,
      kOre}},
    {{{&G::lumber, &G::material_cost_lumber, &G::ukko_material_lumber, &G::craft_xp_cur_2, false},
      &G::draw_material_cost_lumber,
      kLumber},
     {{&G::leather, &G::speed_cost_lumber, &G::ukko_speed_lumber, &G::craft_xp_cur_3, false},
      &G::draw_speed_cost_lumber,
      kLeather},
     {{&G::ores, &G::damage_cost_lumber, &G::ukko_damage_level_lumber, &G::craft_xp_cur_1, false},
      &G::draw_damage_cost_lumber,
      kOre}},
    {{{&G::lumber, &G::material_cost_attack, &G::ukko_material_attack, &G::craft_xp_cur_2, false},
      &G::draw_material_cost_attack,
      kLumber},
     {{&G::leather, &G::speed_cost_attack, &G::ukko_speed_attack, &G::craft_xp_cur_3, false},
      &G::draw_speed_cost_attack,
      kLeather},
     {{&G::ores, &G::damage_cost_leather, &G::ukko_damage_level_leather, &G::craft_xp_cur_1, false},
      &G::draw_damage_cost_leather,
      kOre}},
    {{{nullptr, nullptr, nullptr, nullptr, false}, nullptr, nullptr},
     {{nullptr, nullptr, nullptr, nullptr, false}, nullptr, nullptr},
     {{&G::leather, &G::armor_cost, &G::armor_level, &G::craft_xp_cur_3, true},
      &G::draw_armor_cost,
      kLeather}},
};

// Button b is at index b - 1, and the names must match those that register_craft gives the
// buttons.
constexpr const char* kButtons[] = {"craft_upgrade_1", "craft_upgrade_2", "craft_upgrade_3"};
constexpr double kArmorTop = craft::kArmorTop;
// One nearer than the glows over the buttons, which stand at depth -15.
constexpr double kDustOverGlows = -16;
constexpr double kViewDust = 4;  // up and left of the equipped view's origin
constexpr scene::HoldToBuy kPressToBuy{.buys_on_press = true};

bool can_buy(const GameState& g, const Purchase& p) {
    const double level = g.*p.level;
    // Written as a negated test so that a NaN in the stock or the price refuses the purchase.
    if (!(g.*p.stock >= g.*p.price)) return false;
    // Level 9 is the last that can buy, and that purchase makes 10. A level below 1 is tested as
    // 1.
    if (p.armor) return state::level_at_least(level, 1) <= kArmorTop - 1;
    // So far up that the levels bought would not show: nothing is taken for nothing.
    return level + g.multibuy != level;
}

void sparkle(platform::World& world, bool on_press) {
    auto& rng = world.game().services().random();
    rng.fresh_seed();
    // A press gives 5 or 6 puffs and a repeat of a hold 2 or 3. The same number appears again at
    // the equipped view if that entity exists, so a press makes 10 or 12 in all.
    const int n = on_press ? rng.irandom_range(5, 6) : rng.irandom_range(2, 3);
    const auto& in = world.input();
    field::puffs<dust_2>(world, n, in.x, in.y, kDustOverGlows);
    if (const platform::Entity* view = world.first_named("craft_current_weapon"))
        field::puffs<dust_2>(world, n, view->x - kViewDust, view->y - kViewDust, view->depth);
}

void buy(platform::World& world, GameState& g, const Purchase& p, bool on_press) {
    if (!can_buy(g, p)) return;
    sparkle(world, on_press);
    // The armor ignores the multibuy setting and goes up one tier at a time: from 0 it is first
    // set to 1 and then paid up to 2.
    const double levels = p.armor ? 1 : g.multibuy;
    // An armor tier below the first is bought as from the first, at the first's price.
    if (p.armor) g.*p.level = state::level_at_least(g.*p.level, 1);
    // The armor's price follows its level on the board's next frame.
    scene::pay_and_level_up(g, g.*p.stock, g.*p.price, g.*p.level, levels,
                            p.armor ? nullptr : scene::price_craft);
    // The XP counts levels, not the price paid: a multibuy of 10 adds 10.
    g.*p.xp += levels;
}

}  // namespace

namespace craft {

int selected_tab(const GameState& g) {
    return state::entry_number(g.craft_menu_selected, 1, 6).value_or(0);
}

const PurchaseRow* row_for(int tab, int button) {
    // The numbers start at 1, and the bounds are tested before they index the table. Tabs 5 and 6
    // have no row.
    if (tab < 1 || tab > 4 || button < 1 || button > 3) return nullptr;
    const PurchaseRow& r = kRows[tab - 1][button - 1];
    // The empty rows of the armor tab are known by their null stock pointer, so a row that buys
    // something must set it.
    return r.buys.stock ? &r : nullptr;
}

const Purchase* purchase_for(int tab, int button) {
    const Row* r = row_for(tab, button);
    return r ? &r->buys : nullptr;
}

double armor_price(double armor_level, double leatherworking_factor) {
    // At factor 100 the first tier costs 10 * 10 * 100 / 100 = 100 leather and each further tier
    // ten times more. Factor 50 halves that: tier 2 costs 500. Fractions are dropped.
    return std::floor(10 * std::pow(10.0, state::level_at_least(armor_level, 1)) *
                      leatherworking_factor / 100);
}

void craft_purchases(platform::World& world, GameState& g) {
    const int tab = selected_tab(g);
    for (int b = 1; b <= 3; ++b) {
        const Purchase* p = purchase_for(tab, b);
        if (!p) continue;
        const scene::BuyTouch t = scene::buy_touch(world, g, kButtons[b - 1], kPressToBuy);
        if (t != scene::BuyTouch::none) buy(world, g, *p, t == scene::BuyTouch::once);
    }
}

}  // namespace craft
