/*
 * Describes shop 4 in the same way as the amber shop: a constant table, small rule functions and
 * one shared definition that sets up panel, marker and button. Everything is paid from a single
 * balance, so the currency rule ignores the entry number. No price rule by level is set here; what
 * a level changes in this code is the bonus line, which the panel's rewrite works out from the
 * percent per level.
 */
#include "premium_shops/gem_shop.h"

#include "state/display_strings.h"
#include "state/game_state.h"
#include "state/prices.h"
#include "state/scene_ids.h"
#include "ui/text_colours.h"

namespace premium_shops {

namespace {

using shops::ShopEntry;
using shops::StatusLine;

using namespace ui::text_colour;
constexpr double kPermanentDy = 120;
// Items 1-12 carry a percentage bonus and 13-14 don't; gem_bonus_per_level relies on this split.
constexpr int kItems = 14, kLastLevelled = 12;

const std::vector<ShopEntry> kTable = {
    {1, "Uranium Coated Pickaxe", "10% double dmg chance against ores", "", "", "", 5},
    {2, "Uranium Coated Axe", "10% double dmg chance against trees", "", "", "", 5},
    {3, "Uranium Coated Sword", "10% double dmg chance against enemies", "", "", "", 5},
    {4, "Weightened Pickaxe", "Gain 20% more ores in the daily mine", "", "", "", 1},
    {5, "Weightened Axe", "Gain 20% more lumber in the daily mine", "", "", "", 1},
    {6, "Weightened Sword", "Gain 20% more leather in the daily mine", "", "", "", 1},
    {7, "Sharpened Pickaxe", "10% more dmg against ores in the daily mine", "", "", "", 2},
    {8, "Sharpened Axe", "10% more dmg against trees in the daily mine", "", "", "", 2},
    {9, "Sharpened Sword", "10% more dmg against enemies in the daily mine", "", "", "", 2},
    {10, "Ore Backbag", "100% ore trading power (multiplicative)", "", "", "", 1},
    {11, "Lumber Backbag", "100% lumber trading power (multiplicative)", "", "", "", 1},
    {12, "Leather Backbag", "100% leather trading power (multiplicative)", "", "", "", 1},
    {13, "Gem generator", "Daily cave rewards +1 extra gem", "", "", "", 10},
    {14, "Amulet Bag", "Unlock +1 heirloom amulet slot", "", "", "", 75},
};

// The entry number is unused but belongs to the signature the definition's currency rule expects.
// The reference lets a purchase write to the balance.
double& gems(GameState& g, int) {
    return g.enchants;
}

// The 4 passed to at_cap here, and to the level and cap lookups in status, must match the shop
// number in the definition, or another shop's levels would be read.
bool marker_shows(const GameState& g, int entry, double price) {
    return g.enchants >= price && !shops::at_cap(g, 4, entry);
}

// Items that level up show their level, the two one-time items whether they are owned;
// every item is permanent.
std::vector<StatusLine> status(const GameState& g, const ShopEntry& e) {
    std::vector<StatusLine> lines;
    if (shops::cap_of(g, 4, e.number) > 1) {
        // Once rewrite has filled the second description of an item, its level line has to move
        // down to the first story row.
        const double dy = e.desc_2.empty() ? shops::info_dy::desc_2 : shops::info_dy::story_1;
        lines.push_back(
            {"LEVEL " + state::number_text(shops::level_of(g, 4, e.number)), kYellow, dy});
    } else {
        lines = shops::owned_line(g, 4, e);
    }
    lines.push_back({"permanent purchase!", kPink, kPermanentDy});
    return lines;
}

scene::Repeat hold(int) {
    return scene::Repeat::yes;
}

double one_level(const GameState&, int) {
    return 1;
}

// Gem prices are small: the plain number, never a suffix.
std::string plain_price(double price) {
    return state::number_text(price);
}

}  // namespace

// The narrow ranges are tested before the wide one, which would otherwise catch them: item 5 gives
// 20, item 11 gives 100, item 8 falls through to 10, and item 13 gives 0. These numbers only feed
// the displayed bonus, so they have to be kept in step with the effects the table's texts promise.
double gem_bonus_per_level(int item) {
    if (item >= 4 && item <= 6) return 20;
    if (item >= 10 && item <= kLastLevelled) return 100;
    if (item >= 1 && item <= kLastLevelled) return 10;
    return 0;
}

std::vector<ShopEntry> gem_shop_entries() {
    return kTable;
}

const shops::ShopDef& gem_shop() {
    static const shops::ShopDef kDef = [] {
        shops::ShopDef d;
        d.shop = 4;
        d.panel = "shop_tausta_4";
        d.flag = &GameState::craft_menu_open_shop4;
        d.scene = scenes::rm_shop4;
        // A single page holding slots 1-14, which is why no arrow rule is needed below.
        d.tabs = shops::one_tab({shops::slot_range(1, kItems)});
        d.anchor = 1;
        d.entries = gem_shop_entries;
        d.currency = gems;
        d.marker_shows = marker_shows;
        d.arrows = shops::ArrowRule::none;
        d.status = status;
        d.price_text = plain_price;
        d.hold = hold;
        d.levels = one_level;
        d.after_purchase = nullptr;
        d.reprice = scene::price_all;
        d.kinds = shops::shop_kinds(4);
        return d;
    }();
    return kDef;
}

}  // namespace premium_shops

void shop_tausta_4::create() {
    setup_shop(premium_shops::gem_shop());
}

// The total is percent per level times owned level: item 10 at level 3 reads 100 * 3, a bonus of
// 300%. Items 13 and 14 get 0 per level, so their second description is left as the table has it.
void shop_tausta_4::rewrite() {
    const GameState& s = g();
    for (shops::ShopEntry& e : items) {
        const double k = premium_shops::gem_bonus_per_level(e.number);
        if (k > 0)
            e.desc_2 =
                "Total bonus: " + state::number_text(k * s.shop4_item_level_[e.number]) + "%";
    }
}

void shop4_can_buy_arrow::create() {
    setup_marker(premium_shops::gem_shop());
}

void shop4_purchase::create() {
    setup_button(premium_shops::gem_shop(), "spr_hud_gem", "spr_shop_purchase_gem");
}
