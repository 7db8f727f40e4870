/*
 * Sells ores, lumber and leather for money and lets the player pay with each resource for its own
 * selling level. One table of member pointers describes the three trades, so the same functions
 * serve them all and only the row differs. Each update settles purchases first, then refreshes the
 * periods, then reads the sell-all switch, and sells last. Everything that lasts between frames,
 * such as counters, periods and switches, lives in GameState.
 */
#include "scene/trading.h"

#include <array>
#include <cmath>

#include "field/particles.h"
#include "platform/game.h"
#include "state/game_state.h"
#include "state/item_ids.h"
#include "state/prices.h"
#include "ui/buying.h"
#include "ui/hud_input.h"

namespace scene {

namespace {

using F = double GameState::*;

// Holds no amounts, only where to find them: g.*t.stock reads the field of GameState that the row
// names. A new resource therefore needs a row, not new logic.
struct Trade {
    F stock, own_switch, level, cost;
    F counter, period, base, sold;
    F power, tome, amulet;
    int pet;
    int book_shop1, book_shop2;  // the item that halves this resource's period in each shop
    const char* button;
    const char* glow;
};

// The rows must stay in the order of the Resource enum, since trade_of uses the enum value as the
// index: leather is 2 and picks the third row.
constexpr Trade kTrades[] = {
    {&GameState::ores, &GameState::auto_sell_ores, &GameState::sell_level_ore,
     &GameState::sell_level_ore_cost, &GameState::sell_counter_cur_ore,
     &GameState::sell_counter_max_ore, &GameState::sell_counter_max_base_ore, &GameState::sold_ores,
     &GameState::oreselleffect, &GameState::tome_effect_ore_tradingpower,
     &GameState::amulet_effect_ore_tradingpower, pets::ore_trading, item::shop1::trading_book_1,
     item::shop2::trading_book_4, "sell_all_upgrade_ore", "upg_power_miningsell_possible"},
    {&GameState::lumber, &GameState::auto_sell_lumber, &GameState::sell_level_lumber,
     &GameState::sell_level_lumber_cost, &GameState::sell_counter_cur_lumber,
     &GameState::sell_counter_max_lumber, &GameState::sell_counter_max_base_lumber,
     &GameState::sold_lumber, &GameState::lumberselleffect,
     &GameState::tome_effect_lumber_tradingpower, &GameState::amulet_effect_lumber_tradingpower,
     pets::lumber_trading, item::shop1::trading_book_2, item::shop2::trading_book_5,
     "sell_all_upgrade_lumber", "upg_power_lumbersell_possible"},
    {&GameState::leather, &GameState::auto_sell_leather, &GameState::sell_level_leather,
     &GameState::sell_level_leather_cost, &GameState::sell_counter_cur_leather,
     &GameState::sell_counter_max_leather, &GameState::sell_counter_max_base_leather,
     &GameState::sold_leather, &GameState::leatherselleffect,
     &GameState::tome_effect_leather_tradingpower, &GameState::amulet_effect_leather_tradingpower,
     pets::leather_trading, item::shop1::trading_book_3, item::shop2::trading_book_6,
     "sell_all_upgrade_leather", "upg_power_leathersell_possible"},
};

// A short touch buys on its release.
constexpr HoldToBuy kSellLevelButtons{};

using item::owned;

const Trade& trade_of(Resource r) {
    return kTrades[static_cast<int>(r)];
}

bool affordable(const GameState& g, const Trade& t) {
    return g.*t.stock >= g.*t.cost;
}

// The resource being sold is also the currency. When the payment is refused nothing else happens,
// so dust appears only for a real purchase. A puffs_lo of 5 asks for 5 or 6 puffs at the touch.
void buy_level(platform::World& world, GameState& g, const Trade& t, int puffs_lo) {
    if (!pay_and_level_up(g, g.*t.stock, g.*t.cost, g.*t.level, g.multibuy, price_trade)) return;
    const auto& in = world.input();
    const int n = world.game().services().random().irandom_range(puffs_lo, puffs_lo + 1);
    field::puffs<dust_2>(world, n, in.x, in.y, -1000);
}

// The trading controls' ids, held once per game; the trades' in the order of their table.
struct TradeKinds {
    bool held = false;
    std::array<platform::KindId, std::size(kTrades)> buttons{}, glows{};
    platform::KindId sell_all{};
};

// The ids are looked up on the first call and kept with the game; held is set last and turns later
// calls into a plain return.
const TradeKinds& trade_kinds(const platform::World& world) {
    auto& k = world.game().extension<TradeKinds>();
    if (k.held) return k;
    auto& kinds = world.game().world().kinds();
    for (size_t i = 0; i < std::size(kTrades); ++i) {
        k.buttons[i] = kinds.hold(kTrades[i].button);
        k.glows[i] = kinds.hold(kTrades[i].glow);
    }
    k.sell_all = kinds.hold("sell_all");
    k.held = true;
    return k;
}

void glows(const platform::World& world, const GameState& g) {
    const TradeKinds& k = trade_kinds(world);
    for (size_t i = 0; i < std::size(kTrades); ++i)
        show_every(world, k.glows[i], g.trade_menu_open == 1 && affordable(g, kTrades[i]));
}

// The buttons are polled with the menu closed too, and buy_touch is told whether it is open.
// Repeats from a held button throw fewer puffs than a first purchase, 2 or 3 instead of 5 or 6.
void purchases(platform::World& world, GameState& g) {
    const TradeKinds& k = trade_kinds(world);
    for (size_t i = 0; i < std::size(kTrades); ++i) {
        const Trade& t = kTrades[i];
        const BuyTouch touch = buy_touch(world, g, k.buttons[i], kSellLevelButtons, Repeat::yes,
                                         g.trade_menu_open == 1);
        if (touch != BuyTouch::none) buy_level(world, g, t, touch == BuyTouch::repeated ? 2 : 5);
    }
}

void periods(GameState& g) {
    for (Resource r : {Resource::ore, Resource::lumber, Resource::leather})
        g.*trade_of(r).period = trading_period(g, r);
}

void sell_all_switch(const platform::World& world, GameState& g) {
    if (released_over(world, trade_kinds(world).sell_all)) g.auto_sell = g.auto_sell == 0 ? 1 : 0;
}

void sales(GameState& g) {
    if (g.auto_sell != 1) return;
    for (Resource r : {Resource::ore, Resource::lumber, Resource::leather}) {
        const Trade& t = trade_of(r);
        // A trade that is switched off or has less than one unit keeps its counter where it
        // stands, so it resumes part way through its period.
        if (g.*t.own_switch != 1 || g.*t.stock < 1) continue;
        g.*t.counter += 1;
        // With a period of 7.5 the counter passes the test at 8, so a fractional period rounds up
        // to whole frames.
        if (g.*t.counter < g.*t.period) continue;
        // The cap keeps the stock from going negative: a batch of 50 with 12 in stock sells 12 for
        // 12 money and leaves 0.
        const double n = std::min(sale_batch(g, r), g.*t.stock);
        g.*t.stock -= n;
        g.money += n;
        g.*t.counter = 0;
        // Counts sales, not units: a batch of 50 adds 1.
        g.*t.sold += 1;
    }
}

}  // namespace

// Owned items stack by division. A base of 600 with two of the three items gives 600 / 2 / 2 / 1 =
// 150 frames.
double trading_period(const GameState& g, Resource r) {
    const Trade& t = trade_of(r);
    const double h1 = owned(g.shop1_item_level_[t.book_shop1]) ? 2 : 1;
    const double h2 = owned(g.shop2_item_level_[t.book_shop2]) ? 2 : 1;
    const double h3 = owned(g.shop3_item_level_[item::shop3::silver_tongue]) ? 2 : 1;
    return g.*t.base / h1 / h2 / h3;
}

// Tome and amulet multipliers add their parts above 1, while the pets multiply the result. Tome
// 1.5 and amulet 1.25, with the general ones at 1, make 1.75; a pet total of 2 makes 3.5. With
// power 5 and no flat bonus that is 17.5, floored to 17.
double sale_batch(const GameState& g, Resource r) {
    const Trade& t = trade_of(r);
    const double q =
        (1 + (g.*t.tome - 1) + (g.*t.amulet - 1) + (g.tome_effect_all_tradingpower - 1) +
         (g.amulet_effect_all_tradingpower - 1)) *
        g.pet_effect_total_[t.pet] * g.pet_effect_total_[pets::all_trading];
    return std::floor(q * (g.*t.power + g.legacy_trade_effect + g.premium_selling_power_effect));
}

// The switch is read before the sales, so a tap on it takes effect in the same frame. Purchases
// also come before sales and have first claim on the stock.
void run_trading(platform::World& world, GameState& g) {
    glows(world, g);
    purchases(world, g);
    periods(g);
    sell_all_switch(world, g);
    sales(g);
}

}  // namespace scene
