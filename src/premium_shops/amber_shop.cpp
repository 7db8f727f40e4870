/*
 * Describes shop 3 as a table of entries plus small rule functions, bundled by amber_shop() into
 * one definition from which the panel, the marker and the button are all set up. The rules receive
 * the entry number and look up its level, cap or currency in the game state. The table itself
 * stays constant: level_prices puts the current price of entries 1-7 on the list it is given, and
 * the panel's rewrite puts the running bonuses on the panel's own entries.
 */
#include "premium_shops/amber_shop.h"

#include "state/display_strings.h"
#include "state/game_state.h"
#include "state/item_ids.h"
#include "state/prices.h"
#include "state/scene_ids.h"
#include "ui/text_colours.h"

namespace premium_shops {

namespace {

using shops::ShopEntry;
using shops::StatusLine;

using namespace ui::text_colour;
constexpr double kPermanentDy = 120;
constexpr int kLastLevelled = 7;    // entries 1-7 are priced by level
constexpr int kLastRepeating = 11;  // entries 1-11 repeat while held
constexpr int kPowerDrill = 20, kGemHorn = 26;

// Entries 1-7 carry 5 until the button prices them by their levels.
const std::vector<ShopEntry> kTable = {
    {1, "Ring of Charisma", "Increases universal trading power", "", "", "", 5},
    {2, "Ring of the prospector", "Ores appears in greater quantities", "", "", "", 5},
    {3, "Ring of the lumberjack", "Trees appears in greater quantities", "", "", "", 5},
    {4, "Ring of the hunter", "Enemies appears in greater quantities", "", "", "", 5},
    {5, "Pet's ore sniffing training", "Increases amount of ores you gain", "", "", "", 5},
    {6, "Pet's tree sniffing training", "Increases amount of lumber you gain", "", "", "", 5},
    {7, "Pet's leather sniffing training", "Increases amount of leather you gain", "", "", "", 5},
    {8, "Way of the dragon", "Small chance of dealing huge amount of dmg", "", "", "", 7500},
    {9, "Statue of the silver tongue", "Super fast Trading speed",
     "stacks with other trade speed upgrades", "", "", 500},
    {10, "Ore Laser", "Mine forward X 5 tiles", "", "", "", 2500},
    {11, "Tree laser", "Chop trees forward X 5 tiles", "", "", "", 2500},
    {20, "Power Drill", "brain implants descends +1 floor", "", "", "", 1500},
    {21, "Helmet of power", "2 x universal damage (multiplicative)", "", "", "", 4000},
    {22, "Dual Wield", "hunt enemies one tile in each", "direction from the target.", "", "", 7500},
    {26, "Gem Horn", "Daily mine rewards +2 extra gems", "", "", "", 2500},
    {30, "amber horn", "3 x amber from daily rewards", "", "", "", 50},
    {33, "And Stay dead", "Alternative Universe Guardian stays dead when",
     "killed in current prestige.", "", "", 3000},
    {34, "Piercing Strikes", "Your damage splashes, destroying up to",
     "10 resources in the same spot.", "", "", 7500},
    {35, "Pet Encyclopedia", "All pets gains +50% more experience", "", "", "", 10000},
};

// The one place that decides an entry's currency. Payment, the marker and the button art all ask
// here, so another entry sold for gems needs a change in this test only.
bool in_gems(int entry) {
    return entry == item::shop3::amber_horn;
}

// Returns a reference into the game state, so a write through it changes the balance itself;
// stock_of is the read-only twin and has to pick the same field.
double& paid_with(GameState& g, int entry) {
    return in_gems(entry) ? g.enchants : g.premiummoney;
}

double stock_of(const GameState& g, int entry) {
    return in_gems(entry) ? g.enchants : g.premiummoney;
}

// The cap counts as well as the balance: an entry at its cap gets no marker, however much the
// player holds.
bool marker_shows(const GameState& g, int entry, double price) {
    return !shops::at_cap(g, 3, entry) && stock_of(g, entry) >= price;
}

// Entries that level up show their level; the gem horn and the amber horn are not called
// permanent.
std::vector<StatusLine> status(const GameState& g, const ShopEntry& e) {
    std::vector<StatusLine> lines;
    // A cap above 1 marks an entry that levels up. Its level takes the row of the second
    // description when that is empty, and otherwise moves to the first story row so that the two
    // lines don't overlap.
    if (shops::cap_of(g, 3, e.number) > 1) {
        const double dy = e.desc_2.empty() ? shops::info_dy::desc_2 : shops::info_dy::story_1;
        lines.push_back(
            {"LEVEL " + state::number_text(shops::level_of(g, 3, e.number)), kYellow, dy});
    } else {
        lines = shops::owned_line(g, 3, e);
    }
    if (e.number != kGemHorn && e.number != item::shop3::amber_horn)
        lines.push_back({"permanent purchase!", kPink, kPermanentDy});
    return lines;
}

scene::Repeat hold(int entry) {
    return entry >= 1 && entry <= kLastRepeating ? scene::Repeat::yes : scene::Repeat::no;
}

double one_level(const GameState&, int) {
    return 1;
}

// Changes only the list passed in. The level used is the one already owned, so the result is the
// cost of the next one; entries from 8 up keep their table cost.
void level_prices(const GameState& g, std::vector<ShopEntry>& items) {
    for (ShopEntry& e : items)
        if (e.number >= 1 && e.number <= kLastLevelled)
            e.cost = amber_level_price(e.number, g.shop3_item_level_[e.number]);
}

shops::ButtonArt art(int entry) {
    if (in_gems(entry)) return {"spr_shop_purchase_gem", "spr_hud_gem"};
    return {"spr_shop_purchase_amber", "spr_hud_amber"};
}

}  // namespace

// The price grows linearly with the owned level: the ring of charisma costs 2 at level 0, a ring
// of quantity 50 * (3 + 1) = 200 at level 3, a sniffing training 20 * (4 + 1) = 100 at level 4.
// The charisma test must come first, because the second test is a plain upper bound. Numbers above
// 7 would also get the step of 20, so callers have to keep to 1-7.
double amber_level_price(int entry, double level) {
    const double step = entry == item::shop3::ring_of_charisma ? 2
                        : entry <= item::shop3::hunter_ring    ? 50
                                                               : 20;
    return step * (level + 1);
}

std::vector<ShopEntry> amber_shop_entries() {
    return kTable;
}

const shops::ShopDef& amber_shop() {
    // Built once, on the first call; later calls return the same object, so references to it stay
    // valid.
    static const shops::ShopDef kDef = [] {
        shops::ShopDef d;
        d.shop = 3;
        d.panel = "shop_tausta_3";
        d.flag = &GameState::craft_menu_open_shop3;
        d.scene = scenes::shop(3);
        // Three pages of 16, 16 and 4 slots. Slot numbers without a table entry, such as 12-19,
        // still take up their place.
        d.tabs = shops::one_tab(
            {shops::slot_range(1, 16), shops::slot_range(17, 32), shops::slot_range(33, 36)});
        d.anchor = 17;
        d.entries = amber_shop_entries;
        d.currency = paid_with;
        d.marker_shows = marker_shows;
        d.arrows = shops::ArrowRule::step_and_wrap;
        d.status = status;
        d.price_text = shops::shop_price_text;
        d.hold = hold;
        d.levels = one_level;
        d.after_purchase = nullptr;
        d.reprice = scene::price_all;
        d.button_prices = level_prices;
        d.art = art;
        d.kinds = shops::shop_kinds(3);
        return d;
    }();
    return kDef;
}

}  // namespace premium_shops

void shop_tausta_3::create() {
    setup_shop(premium_shops::amber_shop());
}

void shop_tausta_3::rewrite() {
    const GameState& s = g();
    // Finds the entry by its number, not its position, since the numbering has gaps after 11. It
    // overwrites the second description, so an entry listed below can't keep a text of its own
    // there.
    const auto bonus = [&](int entry, double value, const char* unit) {
        for (shops::ShopEntry& e : items)
            if (e.number == entry) e.desc_2 = "Total bonus: " + state::number_text(value) + unit;
    };
    namespace i3 = item::shop3;
    bonus(i3::ring_of_charisma, s.premium_selling_power_effect, "");
    bonus(i3::prospector_ring, s.premium_oreamountperclaim_effect, "");
    bonus(i3::lumberjack_ring, s.premium_lumberamountperclaim_effect, "");
    bonus(i3::hunter_ring, s.premium_leatheramountperclaim_effect, "");
    bonus(i3::ore_sniffing, s.premium_oreamount_effect, "%");
    bonus(i3::tree_sniffing, s.premium_lumberamount_effect, "%");
    bonus(i3::leather_sniffing, s.premium_leatheramount_effect, "%");
    bonus(premium_shops::kPowerDrill, s.shop3_item_level_[premium_shops::kPowerDrill], " floors");
}

void shop3_can_buy_arrow::create() {
    setup_marker(premium_shops::amber_shop());
}

void shop3_purchase::create() {
    setup_button(premium_shops::amber_shop(), "spr_hud_amber", "spr_shop_purchase_amber");
}
