/*
 * Runs the retirement office, where a run is traded for prestige currency. While the panel is open
 * it recalculates the payout from the live run and the alternative universe and shows it. The
 * button, once the player has enough gold, passes that stored figure to pay_and_retire, which
 * credits it, updates the prestige level, resets the run and closes the panel; then the scene
 * changes to the main one. The payout has to be worked out before the reset, because the reset
 * wipes the levels it is computed from.
 */
#include "premium_shops/retire_office.h"
#include "ui/cover.h"

#include <array>
#include <cmath>

#include "field/room_changer.h"
#include "platform/game.h"
#include "shops/shop_pattern.h"
#include "state/display_strings.h"
#include "state/game_state.h"
#include "state/item_ids.h"
#include "state/prices.h"
#include "state/scene_ids.h"
#include "state/start_values.h"
#include "ui/field_taps.h"
#include "ui/outlined.h"
#include "ui/text_colours.h"

using platform::HAlign;
using scene::outlined;

namespace premium_shops {

namespace {

using namespace ui::text_colour;
constexpr double kIconGap = 11, kIconScale = 2;
constexpr double kPulseGrow = 1.2, kPulseSettle = 1.03;
constexpr double kChestGold = 1000000;
// Read only while open; it swells on a release and settles back by a ratio.
constexpr shops::ActionRule kRetireAction{
    "Retire", false, {.swell = true, .press = kPulseGrow, .settle = kPulseSettle, .growth = 0}};

// One string per text row, drawn from row 1. These seven leave row 8 blank; two more would run
// into the terms, which start at row 9.
constexpr const char* kOffer[] = {
    "Hello adventurer. Welcome to Rusty's Retirement Inc.",
    "We are the best and only retirement company on this",
    "island.",
    "Are you looking forward to easy living in one of our",
    "cozy villas? The cost is only 100.000 gold. This special",
    "offer is only valid for rest of your life so don't hesitate",
    "for too long.",
};
// Fills rows 9-11. The grant line is fixed at row 12, so a fourth string would be drawn over it.
constexpr const char* kTerms[] = {
    "This resets your career. You will keep prestige currency,",
    "amber and purchases bought with prestige currency",
    "and with amber.",
};

// The six factors, applied one after another in this order.
double raised(double term, const GameState& g) {
    // With both shop items owned the first two steps give 1.25 * 1.2 = 1.5, turning 300 into 450.
    // The remaining four multiply unconditionally, so their neutral value has to be 1; a 0 in one
    // of them would wipe out the whole payout.
    term *= g.shop3_item_level_[item::shop3::prestige_bonus] >= 1 ? 1.25 : 1;
    term *= g.shop2_item_level_[item::shop2::chestful_of_experience] >= 1 ? 1.2 : 1;
    term *= g.amulet_effect_prestige_bonus;
    term *= g.tome_effect_prestige_bonus;
    term *= g.hat_effect_43;
    term *= g.pet_effect_total_[pets::prestige];
    return term;
}

// What the alternative universe's copies hold above their reset values.
double universe_sum(const GameState& g) {
    // Directly after a retirement this comes to 0, though not term by term: the three power levels
    // restart at 1 and add 1 each, while the three speed levels restart at 0 and give -1 each. A
    // changed reset value in kRunResets therefore needs a matching change here.
    return (g.universal_damage_level_2 - 1) + (g.sell_level_ore_2 - 1) +
           (g.sell_level_lumber_2 - 1) + (g.sell_level_leather_2 - 1) + g.ukko_power_dig_2 +
           (g.ukko_speed_dig_2 - 1) + g.ukko_material_dig_2 + g.ukko_power_lumber_2 +
           (g.ukko_speed_lumber_2 - 1) + g.ukko_material_lumber_2 + g.ukko_power_attack_2 +
           (g.ukko_speed_attack_2 - 1) + g.ukko_material_attack_2;
}

// The live run: head damage (so Pet Mastery counts), half the wood bonus, handles and the
// levels above 1; skill and armor levels do not count.
double career_sum(const GameState& g) {
    // Speed levels count in full because they restart at 0; the universal and trading levels
    // restart at 1, hence the subtraction.
    return g.ukko_damage_effect_dig + g.ukko_damage_effect_lumber + g.ukko_damage_effect_leather +
           g.ukko_material_dig_effect / 2 + g.ukko_material_lumber_effect / 2 +
           g.ukko_material_attack_effect / 2 + g.ukko_speed_dig + g.ukko_speed_lumber +
           g.ukko_speed_attack + (g.universal_damage_level - 1) + (g.sell_level_leather - 1) +
           (g.sell_level_lumber - 1) + (g.sell_level_ore - 1);
}

// A run value in its three copies and what retiring leaves in each.
struct RunReset {
    // Pointers to members let one loop in retire write the same value to all three copies.
    double GameState::*active;
    double GameState::*alt;
    double GameState::*home;
    double value;
};

using G = GameState;
// The gold is set apart: only the active copy may get the chest's gold.
constexpr std::array<RunReset, 20> kRunResets{{
    {&G::ores, &G::ores_2, &G::ores_3, 0},
    {&G::lumber, &G::lumber_2, &G::lumber_3, 0},
    {&G::leather, &G::leather_2, &G::leather_3, 0},
    {&G::ukko_damage_level_dig, &G::ukko_damage_level_dig_2, &G::ukko_damage_level_dig_3, 0},
    {&G::ukko_damage_level_lumber, &G::ukko_damage_level_lumber_2, &G::ukko_damage_level_lumber_3,
     0},
    {&G::ukko_damage_level_leather, &G::ukko_damage_level_leather_2,
     &G::ukko_damage_level_leather_3, 0},
    {&G::ukko_speed_dig, &G::ukko_speed_dig_2, &G::ukko_speed_dig_3, 0},
    {&G::ukko_speed_lumber, &G::ukko_speed_lumber_2, &G::ukko_speed_lumber_3, 0},
    {&G::ukko_speed_attack, &G::ukko_speed_attack_2, &G::ukko_speed_attack_3, 0},
    {&G::ukko_material_dig, &G::ukko_material_dig_2, &G::ukko_material_dig_3, 0},
    {&G::ukko_material_lumber, &G::ukko_material_lumber_2, &G::ukko_material_lumber_3, 0},
    {&G::ukko_material_attack, &G::ukko_material_attack_2, &G::ukko_material_attack_3, 0},
    {&G::ukko_power_dig, &G::ukko_power_dig_2, &G::ukko_power_dig_3, 1},
    {&G::ukko_power_lumber, &G::ukko_power_lumber_2, &G::ukko_power_lumber_3, 1},
    {&G::ukko_power_attack, &G::ukko_power_attack_2, &G::ukko_power_attack_3, 1},
    {&G::sell_level_ore, &G::sell_level_ore_2, &G::sell_level_ore_3, 1},
    {&G::sell_level_lumber, &G::sell_level_lumber_2, &G::sell_level_lumber_3, 1},
    {&G::sell_level_leather, &G::sell_level_leather_2, &G::sell_level_leather_3, 1},
    {&G::universal_damage_level, &G::universal_damage_level_2, &G::universal_damage_level_3, 1},
    {&G::armor_level, &G::armor_level_2, &G::armor_level_3, 1},
}};

// Spots 9 and 10 are not listed, so retiring leaves their marks alone.
constexpr int kStrangeSpots[] = {1, 2, 3, 4, 5, 6, 7, 8, 11};
constexpr int kLastGoldItem = 24, kBuyAll = 999;

}  // namespace

// Each level of the live run is worth 60 before the factors, each one of the alternative universe
// 30. The halves are rounded down separately, so 10.6 and 10.6 pay 20, not 21.
double retire_payout(const GameState& g) {
    const double universe = std::floor(raised(universe_sum(g) * 30, g));
    const double career = std::floor(raised(career_sum(g) * 60, g));
    return career + universe;
}

std::string prestige_text(double v) {
    return state::big_number(v, state::kShortSuffixRows);
}

// Resets the run without paying for it; pay_and_retire does both. The strange minerals come back
// only if the daily flag is set, and the flag is used up with them, so a second retirement leaves
// the marks alone until something sets it again.
void retire(GameState& g) {
    g.au_guardian_killed = 0;
    if (g.daily_can_reset_SM == 1) {
        for (int spot : kStrangeSpots) g.legacy_2_collected_[spot] = 0;
        g.daily_can_reset_SM = 0;
    }
    g.times_retired += 1;
    g.money = g.shop2_item_level_[item::shop2::chestful_of_gold] >= 1 ? kChestGold : 0;
    g.money_2 = 0;
    g.money_3 = 0;
    // The array size is written out as 20. Taking a row out without lowering it would leave a row
    // of null member pointers for this loop to write through.
    for (const RunReset& r : kRunResets) {
        g.*r.active = r.value;
        g.*r.alt = r.value;
        g.*r.home = r.value;
    }
    // The per-resource switches and the auto-mine switches keep their values.
    g.auto_sell = 0;
    g.shop1_item_level_.set(1, kLastGoldItem, 0);
    // Number 999 lies far outside the range cleared above and needs its own write.
    g.shop1_item_level_[kBuyAll] = 0;
    g.automine_menu_open = 0;
    // Repricing comes last, so that whatever it reads from the state has already been reset.
    scene::price_uni_dmg(g);
    scene::price_trade(g);
    scene::price_craft(g);
}

// The spendable balance and the lifetime total grow by the same whole amount. The level is derived
// from the total, not the balance, so it has to be worked out after the addition.
void pay_and_retire(GameState& g, double payout) {
    const double p = std::floor(payout);
    g.legacy += p;
    g.prestige_currency_total += p;
    g.prestige_level = state::prestige_level_of(g.prestige_currency_total);
    retire(g);
    g.craft_menu_open_shopretire = 0;
}

// Unlike the numbered shops this definition has no entries or currency: it supplies one action and
// a function that draws the board.
const shops::ShopDef& retire_office() {
    static const shops::ShopDef kDef = [] {
        namespace p = retire_place;
        shops::ShopDef d;
        d.panel = "shop_tausta_retire";
        d.sprite = "spr_retire_tausta";
        d.flag = &GameState::craft_menu_open_shopretire;
        d.scene = scenes::rm_retire;
        d.action = kRetireAction;
        d.board = shop_tausta_retire::draw_offer;
        d.kinds = {.button = "shopretire_purchase", .marker = "shopretire_can_buy_arrow"};
        d.places = {.panel_x = p::panel_x,
                    .panel_y = p::panel_y,
                    .button_x = p::button_x,
                    .button_y = p::button_y,
                    .marker_x = p::marker_x,
                    .marker_y = p::marker_y};
        return d;
    }();
    return kDef;
}

std::vector<platform::Placement> retire_placements() {
    return shops::placements(retire_office());
}

void register_retire(platform::World& world) {
    auto& k = world.kinds();
    k.add<shop_tausta_retire>("shop_tausta_retire");
    ui::stops_field_taps(world, "shop_tausta_retire");
    k.add<shopretire_purchase>("shopretire_purchase");
    k.add<shopretire_can_buy_arrow>("shopretire_can_buy_arrow");
}

}  // namespace premium_shops

// ---- The screen ---------------------------------------------------------------------------

void shop_tausta_retire::create() {
    setup_shop(premium_shops::retire_office());
    retiremoneytocome = 0;
    draw_retiremoneytocome.clear();
    legacy_icon_ = game().sprites().find("spr_hud_legacy");
}

// A closed panel keeps its last figures and skips the calculation. The number stored here is also
// what the button pays out, so the offer on screen and the grant come from the same value.
void shop_tausta_retire::rewrite() {
    if (!open()) return;
    retiremoneytocome = premium_shops::retire_payout(g());
    // Rebuilt every frame, so a payout beyond the suffixes shows nothing rather than an
    // earlier, smaller number.
    draw_retiremoneytocome = premium_shops::prestige_text(retiremoneytocome);
}

void shop_tausta_retire::draw_offer(const shops::ShopPanel& panel, platform::Canvas& c) {
    // The office's definition hands its board only to its own panel.
    const auto& office = static_cast<const shop_tausta_retire&>(panel);
    namespace p = premium_shops::retire_place;
    // Rows count from 1, so row 1 sits exactly at text_y.
    const auto row_y = [](int row) { return p::text_y + p::row_gap * (row - 1); };
    int row = 1;
    for (const char* text : premium_shops::kOffer)
        outlined(c, p::text_x, row_y(row++), text, HAlign::center);
    row = 9;
    for (const char* text : premium_shops::kTerms)
        outlined(c, p::text_x, row_y(row++), text, HAlign::center, premium_shops::kCyan);
    const std::string grant = "Retiring now will grant you " + office.draw_retiremoneytocome + " ";
    outlined(c, p::text_x, row_y(12), grant, HAlign::center, premium_shops::kCyan);
    platform::SpriteDraw icon;
    icon.sprite = office.legacy_icon_;
    // The text is centred, so half its width reaches its right edge: a grant 200 wide puts the
    // icon at text_x + 100 + 11. The font measured here has to be the one the text is drawn in, or
    // the icon drifts.
    icon.x =
        p::text_x + c.measure(platform::FontId::fnt_small, grant).w / 2 + premium_shops::kIconGap;
    icon.y = p::icon_y;
    icon.xscale = icon.yscale = premium_shops::kIconScale;
    c.sprite(icon);
    const GameState& s = office.g();
    // The promise needs the daily flag, as in retire, and also at least one mineral collected,
    // since otherwise there is nothing to bring back.
    if (s.daily_can_reset_SM == 1 && s.strange_minerals_collected >= 1)
        outlined(c, p::text_x, row_y(13), "and respawn all strange minerals", HAlign::center,
                 premium_shops::kCyan);
}

// ---- The marker ---------------------------------------------------------------------------

void shopretire_can_buy_arrow::create() {
    setup_offer(premium_shops::retire_office().flag, false);
}

// Uses the same threshold as the button's act, so the marker appears exactly when the gold
// suffices.
bool shopretire_can_buy_arrow::shows() const {
    return g().money >= premium_shops::kRetireGold;
}

// ---- The Retire button --------------------------------------------------------------------

void shopretire_purchase::create() {
    const shops::ShopDef& d = premium_shops::retire_office();
    setup_action({d.flag, d.scene, d.action}, "spr_shop_purchase", "spr_hud_coin");
    // Emptied here and filled again by before, which show_more relies on for its text.
    g().draw_prestige_currency_total.clear();
}

void shopretire_purchase::before() {
    GameState& s = g();
    s.draw_prestige_currency_total = premium_shops::prestige_text(s.prestige_currency_total);
}

// A fixed label, separate from the kRetireGold that the marker and act compare with. A new price
// has to be changed here, in that constant and in the offer's wording.
std::optional<std::string> shopretire_purchase::price() const {
    return "100000";
}

void shopretire_purchase::show_more(platform::Canvas& c) const {
    const GameState& s = g();
    // The three lines stand to the left of the button, 10 apart, from 16 above its y to 4 below.
    const double left = x - 280;
    outlined(c, left, y - 16, "TOTAL PRESTIGE CURRENCY");
    outlined(c, left, y - 6, "COLLECTed " + s.draw_prestige_currency_total);
    outlined(c, left, y + 4, "Prestige level " + state::number_text(s.prestige_level));
}

// Does nothing when the gold falls short. The price is not subtracted anywhere, because retire
// overwrites the gold with 0 or the chest's 1,000,000 in any case. The payout is read from the
// panel before the state is reset, and counts as 0 if no panel exists.
void shopretire_purchase::act(Touch) {
    GameState& s = g();
    if (s.money < premium_shops::kRetireGold) return;
    const auto* panel = world().first<shop_tausta_retire>();
    premium_shops::pay_and_retire(s, panel ? panel->retiremoneytocome : 0);
    scene::change_scene_to(world(), scenes::rm_main);
}
