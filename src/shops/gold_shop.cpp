/*
 * Defines the gold shop as an item table and a few small rules for the shared shop code.
 * gold_shop() gathers them into one ShopDef, and the panel, the marker and the purchase button
 * each hand that same definition to their setup, so a change to it reaches all three. What is
 * owned is kept in shop1_item_level_ by item number, with "Buy All" at 999, apart from items 1 to
 * 24.
 */
#include "shops/gold_shop.h"

#include "state/game_state.h"
#include "state/prices.h"
#include "state/scene_ids.h"

namespace shops {

namespace {

// The second page and the fill in buy_all both end here, so an item added to the table has to move
// it.
constexpr int kLastItem = 24;

// The last value of a row is its cost in gold. These costs are also summed for "Buy All", so a new
// row raises that price as well.
const std::vector<ShopEntry> kTable = {
    {1, "Ominous Key", "Opens door to haunted mine", "", "", "", 1200},
    {2, "Valuable Key", "Opens door to glowing mine", "", "", "", 35000},
    {3, "Fireproof Key", "opens door to voltaic mine", "", "", "", 150000},
    {4, "Cursed Key", "opens door to haunted forest", "", "", "", 1200},
    {5, "Autumn Key", "opens door to autumn forest", "", "", "", 35000},
    {6, "enchanted Key", "opens door to enchanted forest", "", "", "", 150000},
    {7, "Amber Goggles", "Grants you an amber vision. Spots hidden ambers",
     "on the ground quite often.", "", "", 500000},
    {8, "Ring of the Trader", "Doubles your trading power!", "", "", "", 500000},
    {9, "Swag Sneakers", "Increases movement speed. Stacks with other", "movement speed upgrades.",
     "", "", 6000},
    {10, "Swaggier Boots", "Increases movement speed. Stacks with other",
     "movement speed upgrades.", "", "", 110000},
    {11, "Gold Nugget", "Generates 200 gold every 5 seconds.", "", "", "", 15000},
    {12, "Magic Stone", "Generates 300 gold every 5 seconds.", "", "", "", 150000},
    {13, "Oil Lamp", "Provides weak light in caves and in other", "areas without sunlight.", "", "",
     5000},
    {14, "Head Lamp", "Provides bright light in caves and in other", "areas without sunlight.", "",
     "", 50000},
    {15, "Treasure Map", "Shows location of the most valuable",
     "resource in the area if it exists.", "", "", 500000},
    {16, "Big Book of trading vol 1", "Increases ore trade speed",
     "stacks with other trade speed upgrades", "", "", 75000},
    {17, "big book of trading vol 2", "Increases lumber sell speed",
     "stacks with other trade speed upgrades", "", "", 75000},
    {18, "big book of trading vol 3", "Increases leather sell speed",
     "stacks with other trade speed upgrades", "", "", 75000},
    {19, "Miner's Brain Implant I", "Auto-mine ores! Speed: slow", "", "", "", 500000},
    {20, "Lumberjack's Brain Implant I", "Auto-chop trees! Speed: slow", "", "", "", 500000},
    {21, "Hunter's Brain Implant I", "Auto-hunt enemies! Speed: slow", "", "", "", 500000},
    {22, "Boots of the explorer", "Gain 4 armor", "", "", "", 50000000000},
    {23, "Gauntlets of the explorer", "Gain 4 armor", "", "", "", 1000000000000},
    {24, "Helmet of the explorer", "Gain 4 armor", "", "", "", 20000000000000},
};

// Returns the balance itself, so a price can be taken from what was just compared. The item makes
// no difference here.
double& gold(GameState& g, int) {
    return g.money;
}

// A balance equal to the price is enough: 1200 gold shows the marker for the Ominous Key. An owned
// item doesn't show it, however much gold there is.
bool marker_shows(const GameState& g, int entry, double price) {
    return g.money >= price && g.shop1_item_level_[entry] == 0;
}

std::vector<StatusLine> status(const GameState& g, const ShopEntry& e) {
    return owned_line(g, 1, e);
}

double one_level(const GameState&, int) {
    return 1;
}

// Owning "Buy All" leaves every item owned after any purchase.
void buy_all(GameState& g, int) {
    // The test reads the level of "Buy All", not the item just bought, so an ordinary purchase
    // without it gives nothing extra. Once it is owned, later runs write the same ones again.
    if (g.shop1_item_level_[kBuyAll] >= 1) g.shop1_item_level_.set(1, kLastItem, 1);
}

}  // namespace

std::vector<ShopEntry> gold_shop_entries() {
    std::vector<ShopEntry> out = kTable;
    // Summed once: the price stays whole however many items are owned.
    double sum = 0;
    // With the costs above this comes to 21,050,003,933,400, a whole number that a double holds
    // exactly.
    for (const ShopEntry& e : kTable) sum += e.cost;
    out.push_back({kBuyAll, "Buy All", "Buys everything at once!", "*Time is money*", "", "", sum});
    return out;
}

const ShopDef& gold_shop() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for whoever stores it.
    static const ShopDef kDef = [] {
        ShopDef d;
        d.shop = 1;
        d.panel = "shop_tausta_1";
        d.flag = &GameState::craft_menu_open_shop1;
        d.scene = scenes::rm_shop1;
        std::vector<int> second = slot_range(17, kLastItem);
        // 999 lies outside the item range, so it is added by hand: the second page holds 17 to 24
        // and then "Buy All", nine entries.
        second.push_back(kBuyAll);
        d.tabs = one_tab({slot_range(1, 16), second});
        d.anchor = 18;
        d.entries = gold_shop_entries;
        d.currency = gold;
        d.marker_shows = marker_shows;
        d.arrows = ArrowRule::other_page;
        d.status = status;
        d.price_text = shop_price_text;
        d.hold = nullptr;
        d.levels = one_level;
        d.after_purchase = buy_all;
        d.reprice = scene::price_all;
        d.kinds = shop_kinds(1);
        return d;
    }();
    return kDef;
}

}  // namespace shops

void shop_tausta_1::create() {
    setup_shop(shops::gold_shop());
}

void shop1_can_buy_arrow::create() {
    setup_marker(shops::gold_shop());
}

void shop1_purchase::create() {
    setup_button(shops::gold_shop(), "spr_hud_coin");
}
