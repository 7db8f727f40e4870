/*
 * Supplies the legacy shop's 59 items and the rules that differ between them: which currency pays,
 * what can be bought again, how many levels a purchase gives and what the status lines say.
 * legacy_shop() packs these into one ShopDef shared by the panel, the marker and the purchase
 * button. The panel works on its own copy of the entries, and its two rewrite hooks replace the
 * texts and costs that depend on the game state. They find an entry at its number minus one, so
 * the table has to stay in order and without gaps.
 */
#include "shops/legacy_shop.h"

#include <algorithm>

#include "platform/game.h"
#include "state/display_strings.h"
#include "state/game_state.h"
#include "state/item_ids.h"
#include "state/prices.h"
#include "state/saved_indices.h"
#include "state/scene_ids.h"
#include "ui/text_colours.h"

namespace shops {

namespace {

using namespace legacy;

using namespace ui::text_colour;
// Fixed, unlike the row of the other status line, so this one stays put whether an item has one
// description line or two.
constexpr double kPermanentDy = 120;

// Names and lines as the shop shows them; the two live lines are written every frame.
const std::vector<ShopEntry> kTable = {
    {1, "Warrior's Legacy", "Gain +1 Universal damage (in this universe only)", "", "", "", 0},
    {2, "Smith's Legacy", "Gain +2% more resources (in this universe only)", "", "", "", 0},
    {3, "Trader's Legacy", "Gain +1 universal trading power (in this universe only)", "", "", "",
     0},
    {4, "Drill", "Mine ores one tile in each direction", "from the target.", "", "", 20000},
    {5, "Chainsaw", "Cut trees one tile in each direction", "from the target.", "", "", 20000},
    {6, "Ore seeking pick axe", "Quickly rush to targeted ore.", "", "", "", 20000},
    {7, "lumber seeking axe", "Quickly rush to targeted tree.", "", "", "", 20000},
    {8, "heart seeking sword ", "Quickly rush to targeted enemy.", "", "", "", 20000},
    {9, "wealth stone", "Generates 500 gold every 5 seconds.", "", "", "", 20000},
    {10, "excavator", "Removes stone walls in mines", "", "", "", 4000},
    {11, "gps", "Reveals location of the entrance to", "next floor.", "", "", 80000},
    {12, "berserker", "When mining, lumberjacking or fightning,",
     "gain increased damage over time.", "", "", 200000},
    {13, "Amber Statue", "Amber Barrels drop 2x amount", "", "", "", 1000000},
    {14, "Amber Eye", "Amber barrels appear in larger", "quantities", "", "", 10000000},
    {15, "big book of trading vol 4", "Increases ore trade speed",
     "Stacks with other trade speed upgrades.", "", "", 100000},
    {16, "big book of trading vol 5", "Increases lumber trade speed",
     "Stacks with other trade speed upgrades.", "", "", 100000},
    {17, "big book of trading vol 6", "Increases leather trade speed",
     "Stacks with other trade speed upgrades.", "", "", 100000},
    {18, "Chestful of Gold", "Start with 1.000.000 gold", "after retiring.", "", "", 5000000},
    {19, "Chestful of experience", "Retiring gives 20% more prestige", "currency (multiplicative)",
     "", "", 10000000},
    {20, "forbidden key", "Opens Forbidden Area", "", "", "", 50000000},
    {21, "laboratory key", "Opens Abandoned Laboratory", "", "", "", 50000000},
    {22, "sunken key", "Opens the sunken city", "", "", "", 50000000},
    {23, "dark key", "opens the dark room", "", "", "", 50000000},
    {24, "frightening mask", "Granite, Rat and Basswood always", "appear in a stack of 1.", "", "",
     50000000},
    {25, "gauntlets of power", "Deal 2x more universal dmg", "(multiplicative)", "", "", 100000000},
    {26, "boots of power", "Deal 2x more universal dmg", "(multiplicative)", "", "", 100000000},
    {27, "Guard Beater 3000", "Universal dmg is 5x more", "powerful against guards.", "", "",
     100000000},
    {28, "Mad Man's helmet", "Berserker skill deals more damage", "", "", "", 150000000},
    {29, "Treasure Map Vol II", "Gain an ability to find sizeable resources", "", "", "",
     400000000},
    {30, "Treasure Map Vol III", "gain an ability to find rich resources", "", "", "", 600000000},
    {31, "Treasure Map Vol IV", "gain an ability to find legendary resources", "", "", "",
     800000000},
    {32, "Amulet Pouch", "Unlocks +1 Heirloom amulet slot", "", "", "", 3000000000},
    {33, "Atlas of the Explorer", "gain an ability to find strange places...", "", "", "",
     10000000000},
    {34, "Pet Mastery", "Each Pet owned increases damage by +5%", "", "", "", 1},
    {35, "Baseball Cap (Cosmetic)", "More run speed if equipped", "", "", "", 3},
    {36, "Top Hat (Cosmetic)", "2x dmg against ores if equipped", "(multiplicative)", "", "", 3},
    {37, "Knit Cap (Cosmetic)", "2x dmg against trees if equipped", "(multiplicative)", "", "", 3},
    {38, "Feather Cap (Cosmetic)", "2x dmg against enemies if equipped", "(multiplicative)", "", "",
     3},
    {39, "Viking Helm (Cosmetic)", "2x dmg against guards if equipped", "(multiplicative)", "", "",
     3},
    {40, "Medieval Helm (Cosmetic)", "4 armor", "", "", "", 3},
    {41, "Bandana (Cosmetic)", "2x universal damage if equipped", "(multiplicative)", "", "", 3},
    {42, "Unicorn Hat (Cosmetic)", "treasure maps are 2 x more effective if equipped", "", "", "",
     3},
    {43, "Bald Wig (Cosmetic)", "Gain 25% more prestige currency if equipped", "(multiplicative)",
     "", "", 3},
    {44, "Mad Doctor's Wig (Cosmetic)", "x10 damage in daily mine if equipped and start at 50%",
     "of the max floor you reached during your last run", "", "", 3},
    {45, "Antique Turban (Cosmetic)", "Amber AD rewards 2x amber if equipped", "(multiplicative)",
     "", "", 15},
    {46, "Grand Crown (Cosmetic)", "Daily mine rewards 2x daily gems if equipped",
     "(multiplicative)", "", "", 25},
    {47, "Clyde (Pet)", "Passive ability greatly increases trading powers", "", "", "",
     10000000000},
    {48, "Jelly (Pet)", "Passive ability increases hit points", "regeneration", "", "",
     10000000000},
    {49, "Brutus (Pet)", "Passive ability decreases hit points", "of the resources in Daily Mine",
     "", "", 30000000000},
    {50, "Dudu (Pet)", "Passive ability increases timer", "in Daily mine", "", "", 50000000000},
    {51, "Twerkie (Pet)", "passive ability increases", "universal damage", "", "", 100000000000},
    {52, "Bonnie (Pet)", "passive ability increases prestige", "currency gained", "", "",
     200000000000},
    {53, "Gruffy (Pet)", "passive ability increases guardian's", "hit point regeneration timer", "",
     "", 500000000000},
    {54, "Albert 2.0 (Pet)", "passive ability increases effect of", "Treasure Maps", "", "",
     750000000000},
    {55, "Stephen 2.0 (Pet)", "passive ability increases bonuses of", "your equipped amulet", "",
     "", 1000000000000},
    {56, "Tesla 2.0 (Pet)", "passive ability makes your damage to splash,",
     "destroying multiple nodes at once", "", "", 2000000000000},
    {57, "Wonderer (Pet)", "passive ability makes Fabuvore pets,", "to gain more XP", "", "",
     25000000000000},
    {58, "Noxic (Pet)", "passive ability increases", "effects of the tomes", "", "",
     500000000000000},
    {59, "The Sleeper (Pet)", "Gives an ability to find very strange areas.", "", "", "",
     25000000000000000},
};

// The pets of items 47-59, in item order.
constexpr int kPets[] = {19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 36, 37, 38};

// Items 1 to 3 and Pet Mastery show a level count instead of whether they are owned. Pass a table
// number: anything below 1 would count as repeatable too.
bool repeatable(int item) {
    return item <= item::shop2::traders_legacy || item == kPetMastery;
}

bool is_hat(int item) {
    return item >= kFirstHat && item <= kLastHat;
}

// Returns the balance itself, so a price taken from it comes off the right currency: item 33 is
// paid from legacy, item 34 from legacy2.
double& currency(GameState& g, int item) {
    return paid_in_minerals(item) ? g.legacy2 : g.legacy;
}

bool marker_shows(const GameState& g, int item, double price) {
    // currency() needs a state it may change, so its choice is repeated here for a const one. The
    // two must agree, or the marker would judge by a balance the purchase doesn't use.
    const double stock = paid_in_minerals(item) ? g.legacy2 : g.legacy;
    // An item at its cap shows no marker however large the balance; below the cap, a balance equal
    // to the price is enough.
    return !at_cap(g, 2, item) && stock >= price;
}

// The level of what repeats; for a hat whether it is worn; "permanent purchase!" under all.
std::vector<StatusLine> status(const GameState& g, const ShopEntry& e) {
    // The first status line goes right under the description. Item 6 has no second line, so its
    // status takes that row; item 4 has one and its status moves a row down. Items 1 to 3 and Pet
    // Mastery get their second line from rewrite(), which moves their level down as well.
    const double dy = e.desc_2.empty() ? info_dy::desc_2 : info_dy::story_1;
    const double level = g.shop2_item_level_[e.number];
    std::vector<StatusLine> out;
    if (repeatable(e.number))
        out.push_back({"LEVEL " + state::number_text(level), kYellow, dy});
    else if (is_hat(e.number) && level >= 1 && state::worn_hat(g) == e.number)
        out.push_back({"equipped", kYellow, dy});
    else if (is_hat(e.number))
        out.push_back({level >= 1 ? "owned" : "Unowned", level >= 1 ? kGreen : kOrange, dy});
    else
        out = owned_line(g, 2, e);
    // Added after the branches because the last of them replaces the whole list.
    out.push_back({"permanent purchase!", kPink, kPermanentDy});
    return out;
}

// Item numbers below 1 fall into the second case together with those above kLastHeld.
scene::Repeat hold(int item) {
    return item >= 1 && item <= kLastHeld ? scene::Repeat::yes : scene::Repeat::counts_only;
}

// Has to match rewrite_last(), which prices items 1 to 3 for multibuy levels at once. Pet Mastery
// repeats too, but its price covers a single level, so it gets one.
double levels(const GameState& g, int item) {
    return item <= item::shop2::traders_legacy ? g.multibuy : 1;
}

// A pet item makes its pet owned; it does not make it the active pet.
void grant_pet(GameState& g, int item) {
    // For an item that is no pet the number is 0 and nothing is written. Item 47 is pet 19 and
    // sets entry 119; item 57 is pet 36 and sets entry 136.
    if (const int pet = pet_of_item(item)) g.shopth_item_level_[100 + pet] = 1;
}

// The purchase picture and the coin change together, by the same test that picks the currency, so
// the button shows what will be charged.
ButtonArt button_art(int item) {
    if (paid_in_minerals(item)) return {"spr_shop_purchase_legacy2", "spr_hud_legacy2"};
    return {"spr_shop_purchase_legacy", "spr_hud_legacy"};
}

std::string whole(double v) {
    return state::number_text(v);
}

}  // namespace

// The closed form of a sum in which level n costs 40 * n, taken over the next multibuy levels.
// From level 5 with a multibuy of 3 that is 40 * (6 + 7 + 8) = 840, and the formula gives 20 * 3 *
// (10 + 3 + 1) = 840.
double legacy_upgrade_price(double level, double multibuy) {
    return 20 * multibuy * (2 * level + multibuy + 1);
}

// Each level owned adds one to the price until the ceiling is reached; below it, level 4 makes the
// next one cost 5. The cast is there because std::min needs both arguments to have the same type.
double pet_mastery_price(double level) {
    return std::min(level + 1, double(kPetMasteryMaxPrice));
}

// 0 means no pet, so no pet may have that number.
int pet_of_item(int item) {
    if (item < kFirstPet || item > kItems) return 0;
    // The check above keeps the index inside kPets only while that array has one number for each
    // item from kFirstPet to kItems, so a new pet needs an entry in both tables. The numbers jump
    // from 28 at item 56 to 36 at item 57, so they can't be worked out from the item.
    return kPets[item - kFirstPet];
}

// One unbroken range, Pet Mastery and the hats, items 34 to 46. The currency, the marker and the
// button's pictures all ask here, so an item that changes currency is moved in this one place.
bool paid_in_minerals(int item) {
    return item >= kPetMastery && item <= kLastHat;
}

// Returned as a copy, so the panel can rewrite texts and costs while the table keeps its first
// values.
std::vector<ShopEntry> legacy_shop_entries() {
    return kTable;
}

const ShopDef& legacy_shop() {
    static const ShopDef kDef = [] {
        ShopDef d;
        d.shop = 2;
        d.panel = "shop_tausta_2";
        d.flag = &GameState::craft_menu_open_shop2;
        d.scene = scenes::shop(2);
        // One tab with four pages: 16 slots on each of the first three and 11 on the last. The
        // hats, items 35 to 46, all fall on the third page, which the equip button counts on when
        // it places its star.
        d.tabs = one_tab(
            {slot_range(1, 16), slot_range(17, 32), slot_range(33, 48), slot_range(49, kItems)});
        d.anchor = 17;
        d.entries = legacy_shop_entries;
        d.currency = currency;
        d.marker_shows = marker_shows;
        d.arrows = ArrowRule::step_and_wrap;
        d.status = status;
        d.price_text = shop_price_text;
        d.hold = hold;
        d.levels = levels;
        // Runs for every item bought here; those that are no pet pass through unchanged.
        d.after_purchase = grant_pet;
        d.reprice = scene::price_all;
        d.art = button_art;
        d.kinds = shop_kinds(2);
        return d;
    }();
    return kDef;
}

}  // namespace shops

void shop_tausta_2::create() {
    setup_shop(shops::legacy_shop());
}

// The live lines, whether the panel is shown or parked, and Pet Mastery's price.
void shop_tausta_2::rewrite() {
    const GameState& s = g();
    // Turns an item number into its entry, with item 1 at index 0. There is no range check, so
    // pass only numbers that are in the table.
    const auto at = [this](int item) -> shops::ShopEntry& { return items[std::size_t(item - 1)]; };
    // The totals of the first three items are read ready-made from the state; only Pet Mastery's
    // is worked out here.
    at(item::shop2::warriors_legacy).desc_2 = "Total bonus: " + shops::whole(s.legacy_dmg_effect);
    at(item::shop2::smiths_legacy).desc_2 =
        "Total bonus: " + shops::whole(s.legacy_amount_effect_showshop) + "%";
    at(item::shop2::traders_legacy).desc_2 = "Total bonus: " + shops::whole(s.legacy_trade_effect);
    const double mastery = s.shop2_item_level_[shops::legacy::kPetMastery];
    // Five percent a level: level 4 reads "Total bonus: 20%".
    at(shops::legacy::kPetMastery).desc_2 = "Total bonus: " + shops::whole(5 * mastery) + "%";
    // Replaces the table's cost of 1, which fits only level 0.
    at(shops::legacy::kPetMastery).cost = shops::pet_mastery_price(mastery);
}

// Each of items 1-3 by its own level and the multibuy step.
void shop_tausta_2::rewrite_last() {
    const GameState& s = g();
    // The table gives these three a cost of 0, so their price comes from here. At level 0 it is 40
    // with a multibuy of 1 and 2200 with a multibuy of 10. Since multibuy is read each time, a
    // change of step shows in the price at the next call.
    for (int item = item::shop2::warriors_legacy; item <= item::shop2::traders_legacy; ++item)
        items[std::size_t(item - 1)].cost =
            shops::legacy_upgrade_price(s.shop2_item_level_[item], s.multibuy);
}

void shop2_can_buy_arrow::create() {
    setup_marker(shops::legacy_shop());
}

void shop2_purchase::create() {
    // Goes first, so that the picture chosen below stands over one the setup may have set.
    setup_button(shops::legacy_shop(), "spr_hud_legacy");
    // Its picture follows the pick from its first draw on; until then, item 1's.
    sprite_index = game().sprites().find("spr_shop_purchase_legacy");
}
