// Automatic trading: the sell-all switch, periods, batches and the trading-level purchases.
#include <gtest/gtest.h>

#include <string>

#include "platform/game.h"
#include "scene/hud.h"
#include "scene/trading.h"
#include "scene_test_util.h"
#include "state/game_state.h"
#include "state/prices.h"
#include "state/scene_ids.h"

namespace {

using scene_test::Hub;
namespace place = scene::hud_place;

// Stands in for a button or glow of the trading panel: a 40 x 40 box from its position.
template <int N>
struct panel_part : platform::Entity {
    // A scale of 5 gives the 40 px box, so the sprite's own side is 8. N changes nothing in the
    // behaviour; it makes each part a type of its own, so that three kinds can be registered.
    void create() override {
        sprite_index = game().sprites().find("spr_pixel_block");
        image_xscale = image_yscale = 5;
        depth = -14;  // on the panel, as the buttons are
    }
};

constexpr double kButtonX = 100, kButtonY = 300;  // on the screen
// The middle of the box, (120, 320) on the screen. The ore button covers x from 100 to 140 and its
// neighbour from 160 to 200, so of the two buttons this point can hit only the first.
constexpr double kTapX = kButtonX + 20, kTapY = kButtonY + 20;

struct Shop : Hub {
    Shop() {
        // The kinds have to be known by name before the create() calls below can use them.
        auto& k = h.world().kinds();
        k.add<panel_part<1>>("sell_all_upgrade_ore");
        k.add<panel_part<2>>("upg_power_miningsell_possible");
        k.add<panel_part<3>>("sell_all_upgrade_lumber");
        h.run(4);  // past the first run of the price formulas
        // Where the panel would stand on the screen, over a view that stays put.
        const auto& cam = h.world().camera();
        h.world().create("sell_all_upgrade_ore", cam.x + kButtonX, cam.y + kButtonY);
        h.world().create("upg_power_miningsell_possible", cam.x + kButtonX, cam.y + kButtonY);
        // A neighbour that must not answer for the ore button.
        h.world().create("sell_all_upgrade_lumber", cam.x + kButtonX + 60, cam.y + kButtonY);
        g().trade_menu_open = 1;
        g().ores = 1e6;
        g().lumber = 1e6;
    }
    // The price of each of the next n purchases from the current ore level, with multibuy 1.
    double next_prices(int n) {
        // Works on a copy, so the game's own level and prices stay as they are. Each turn prices
        // the current level, adds that price and steps the level up: from level 1 with n = 2 it
        // returns the price at 1 plus the price at 2.
        GameState copy = g();
        double sum = 0;
        for (int i = 0; i < n; ++i) {
            scene::price_trade(copy);
            sum += copy.sell_level_ore_cost;
            copy.sell_level_ore += 1;
        }
        return sum;
    }
};

// Frames from the first sale to each of the next ones.
std::vector<int> sale_gaps(testing_support::Harness& h, double GameState::*sold, int sales) {
    // The field counts sales. The first one only sets last, as there is nothing before it to
    // measure from: sales in frames 30, 60 and 90 give the gaps 30 and 30. If too few sales come
    // within 400 frames the list is short, so the caller has to check its size.
    std::vector<int> gaps;
    const double start = h.g().*sold;
    int frame = 0, last = -1;
    while (int(gaps.size()) < sales && frame < 400) {
        const double before = h.g().*sold;
        h.run(1);
        ++frame;
        if (h.g().*sold == before) continue;
        if (h.g().*sold > start + 1) gaps.push_back(frame - last);
        last = frame;
    }
    return gaps;
}

TEST(SellAllSwitch, FirstSaleComesInThe30thFrameFromTheTap) {
    Hub s(scenes::rm_mine1);  // a field view: the switch follows the moved camera
    GameState& g = s.g();
    g.tutorial_level = 3;
    s.h.run(4);
    ASSERT_GT(s.h.world().camera().x + s.h.world().camera().y, 0) << "the view has moved";
    g.ores = 5;
    const double money = g.money;
    s.h.tap(place::sell_all_x, place::sell_all_y);  // the release frame is frame 1
    ASSERT_EQ(g.auto_sell, 1);
    // That makes 29 frames with the release, one short of the period; the next one sells.
    s.h.run(28);
    EXPECT_EQ(g.ores, 5);
    EXPECT_EQ(g.sold_ores, 0);
    s.h.run(1);
    EXPECT_EQ(g.ores, 4);
    EXPECT_EQ(g.money, money + 1);
    EXPECT_EQ(g.sold_ores, 1);
    // A sale puts the count back to 0, so the next period is a whole one.
    EXPECT_EQ(g.sell_counter_cur_ore, 0);

    // Switched off, the count stops and keeps its value.
    s.h.run(10);
    s.h.tap(place::sell_all_x, place::sell_all_y);
    EXPECT_EQ(g.auto_sell, 0);
    const double kept = g.sell_counter_cur_ore;
    s.h.run(40);
    EXPECT_EQ(g.sell_counter_cur_ore, kept);
    EXPECT_EQ(g.ores, 4);
}

TEST(SellAllSwitch, HiddenBeforeItsTutorialStepAndUntouchable) {
    Hub s(scenes::rm_mine1);
    s.h.run(2);
    s.h.tap(place::sell_all_x, place::sell_all_y);
    EXPECT_EQ(s.g().auto_sell, 0);
}

TEST(Sales, ABatchLargerThanTheStockSellsTheStockAndCountsOneSale) {
    Hub s;
    GameState& g = s.g();
    g.sell_level_ore = 12;
    g.ores = 5;
    g.auto_sell = 1;
    const double money = g.money;
    s.h.run(30);
    EXPECT_EQ(g.ores, 0);
    EXPECT_EQ(g.money, money + 5);
    // One sale is counted for the batch, not one for each of the five ores in it.
    EXPECT_EQ(g.sold_ores, 1);
    s.h.run(45);
    EXPECT_EQ(g.sell_counter_cur_ore, 0) << "an empty stock stops the count";
    EXPECT_EQ(g.sold_ores, 1);
}

TEST(Sales, BatchTakesEveryTradingPowerAndFactor) {
    Hub s;
    GameState& g = s.g();
    g.legacy_trade_effect = 3;  // recomputed every frame, so set on the copy only
    GameState copy = g;
    copy.oreselleffect = 4;
    copy.legacy_trade_effect = 3;
    // The added powers are 4 + 3 + 1 = 8, the 8 in the sum below. The tome's 1.5 and the amulet's
    // 1.25 each bring only their part above 1 to the factor, and the two pet effects multiply it.
    // The result of 30.8 is cut to 30; rounding would give 31.
    copy.premium_selling_power_effect = 1;
    copy.tome_effect_ore_tradingpower = 1.5;
    copy.amulet_effect_all_tradingpower = 1.25;
    copy.pet_effect_total_[9] = 2;
    copy.pet_effect_total_[12] = 1.1;
    // (1 + 0.5 + 0.25) x 2 x 1.1 = 3.85; 3.85 x 8 = 30.8
    EXPECT_EQ(scene::sale_batch(copy, scene::Resource::ore), 30);
    copy.pet_effect_total_[10] = 3;  // the lumber pet leaves ores alone
    EXPECT_EQ(scene::sale_batch(copy, scene::Resource::ore), 30);
}

struct PeriodCase {
    std::string name;
    double GameState::*stock;
    double GameState::*sold;
    std::vector<std::pair<int, int>> items;  // shop, item
    int gap;
};

class Periods : public testing::TestWithParam<PeriodCase> {};

TEST_P(Periods, SalesComeOnTheNextWholeFrame) {
    Hub s;
    GameState& g = s.g();
    for (auto [shop, item] : GetParam().items) {
        if (shop == 1) g.shop1_item_level_[item] = 1;
        if (shop == 2) g.shop2_item_level_[item] = 1;
        if (shop == 3) g.shop3_item_level_[item] = 1;
    }
    g.*GetParam().stock = 1e6;
    // This one switch is enough for the lumber and leather cases as well, because their own
    // switches are already on here.
    g.auto_sell = 1;
    const std::vector<int> gaps = sale_gaps(s.h, GetParam().sold, 4);
    ASSERT_EQ(gaps.size(), 4u);
    for (int gap : gaps) EXPECT_EQ(gap, GetParam().gap);
}

// Each item that works for the resource halves the 30 frames: 15, 7.5, 3.75. A sale comes in the
// first whole frame that reaches the period, so 7.5 gives 8 and 3.75 gives 4. As the count
// restarts at 0 after a sale, the gaps stay at 8 and do not alternate with 7. Item 9 of shop 3
// works for all three resources, while lumber's book leaves ores at 30.
INSTANTIATE_TEST_SUITE_P(
    Cases, Periods,
    testing::Values(
        PeriodCase{"OreBase", &GameState::ores, &GameState::sold_ores, {}, 30},
        PeriodCase{"OreOneBook", &GameState::ores, &GameState::sold_ores, {{1, 16}}, 15},
        PeriodCase{"OreTwoBooks", &GameState::ores, &GameState::sold_ores, {{1, 16}, {2, 15}}, 8},
        PeriodCase{
            "OreAllThree", &GameState::ores, &GameState::sold_ores, {{1, 16}, {2, 15}, {3, 9}}, 4},
        PeriodCase{"OreBookOfLumber", &GameState::ores, &GameState::sold_ores, {{1, 17}}, 30},
        PeriodCase{"LumberBooks",
                   &GameState::lumber,
                   &GameState::sold_lumber,
                   {{1, 17}, {2, 16}, {3, 9}},
                   4},
        PeriodCase{
            "LeatherBooks", &GameState::leather, &GameState::sold_leather, {{1, 18}, {2, 17}}, 8},
        PeriodCase{
            "LeatherStatueOnly", &GameState::leather, &GameState::sold_leather, {{3, 9}}, 15}),
    [](const auto& info) { return info.param.name; });

TEST(Sales, EachResourceFollowsItsOwnSwitch) {
    Hub s;
    GameState& g = s.g();
    g.ores = g.lumber = g.leather = 10;
    g.auto_sell = 1;
    g.auto_sell_lumber = 0;
    s.h.run(30);
    EXPECT_EQ(g.ores, 9);
    EXPECT_EQ(g.lumber, 10);
    EXPECT_EQ(g.leather, 9);
    // Switched off from the start, lumber does not even count towards a sale.
    EXPECT_EQ(g.sell_counter_cur_lumber, 0);
}

struct HoldCase {
    std::string name;
    int held_frames;  // press frame included; 1 is a plain tap
    int purchases;
};

class HeldPurchases : public testing::TestWithParam<HoldCase> {};

// Each held frame from the tenth on buys one, and the release buys one more. Nine frames give only
// the release's purchase; ten give 1 + 1 = 2, twelve 3 + 1 = 4 and twenty 11 + 1 = 12.
TEST_P(HeldPurchases, BuyOnEveryHeldFrameFromTheTenthAndOnRelease) {
    Shop s;
    GameState& g = s.g();
    const double ores = g.ores;
    // Worked out before the tap, because the sum starts from the level as it stands.
    const double price = s.next_prices(GetParam().purchases);
    if (GetParam().held_frames == 1)
        s.h.tap(kTapX, kTapY);
    else
        s.h.hold(kTapX, kTapY, GetParam().held_frames);
    EXPECT_EQ(g.sell_level_ore, 1 + GetParam().purchases);
    EXPECT_EQ(g.ores, ores - price);
    EXPECT_EQ(g.sell_level_lumber, 1) << "the neighbouring button is not pressed";
}

INSTANTIATE_TEST_SUITE_P(Cases, HeldPurchases,
                         testing::Values(HoldCase{"Tap", 1, 1}, HoldCase{"NineFrames", 9, 1},
                                         HoldCase{"TenFrames", 10, 2},
                                         HoldCase{"TwelveFrames", 12, 4},
                                         HoldCase{"TwentyFrames", 20, 12}),
                         [](const auto& info) { return info.param.name; });

TEST(Purchases, PanelClosedOnlyResetsTheHoldCount) {
    Shop s;
    GameState& g = s.g();
    g.trade_menu_open = 0;
    g.buycounter = 7;
    s.h.press(kTapX, kTapY);
    EXPECT_EQ(g.buycounter, 0);
    // With the panel open this hold would buy seven times, in frames 10 to 15 and on the release,
    // so an unchanged level shows that the closed panel blocks it.
    s.h.hold(kTapX, kTapY, 15);
    EXPECT_EQ(g.sell_level_ore, 1);
    EXPECT_EQ(g.ores, 1e6);
}

TEST(Purchases, StopWhenTheStockNoLongerCoversThePrice) {
    Shop s;
    GameState& g = s.g();
    // Enough for exactly two purchases.
    g.ores = s.next_prices(2);
    // The hold is long enough for seven purchases, but only two are paid for. The second takes the
    // stock to exactly 0, so a price equal to the stock still counts as covered.
    s.h.hold(kTapX, kTapY, 15);
    EXPECT_EQ(g.sell_level_ore, 3);
    EXPECT_EQ(g.ores, 0);
}

TEST(Purchases, ALevelBoughtInASaleFrameCountsFromTheNextSale) {
    Shop s;
    GameState& g = s.g();
    g.auto_sell = 1;
    // Only ores may bring in money here, or the sums below would mix in other sales.
    g.auto_sell_lumber = g.auto_sell_leather = 0;
    g.sell_counter_cur_ore = 28;  // the press frame makes 29, the release frame sells
    const double money = g.money;
    s.h.tap(kTapX, kTapY);
    EXPECT_EQ(g.sell_level_ore, 2);
    EXPECT_EQ(g.money, money + 1) << "the sale took the power of the frame's start";
    s.h.run(30);
    // The next sale has power 2, which makes 1 + 2 = 3 since the start.
    EXPECT_EQ(g.money, money + 3);
}

TEST(Purchases, GlowShowsWhileThePanelIsOpenAndThePriceIsCovered) {
    Shop s;
    GameState& g = s.g();
    platform::Entity* glow = s.h.world().first_named("upg_power_miningsell_possible");
    ASSERT_NE(glow, nullptr);
    struct {
        double open, ores;
        bool shown;
    } cases[] = {{1, 1e6, true}, {0, 1e6, false}, {1, 0, false}};
    g.sell_level_ore = 5;
    for (const auto& c : cases) {
        g.trade_menu_open = c.open;
        g.ores = c.ores;
        // Whether the glow is visible is settled during a frame, so each case needs one to take
        // effect.
        s.h.run(1);
        EXPECT_EQ(glow->visible, c.shown) << "open " << c.open << " ores " << c.ores;
    }
    // Exactly the price is enough.
    g.trade_menu_open = 1;
    s.h.run(1);
    g.ores = g.sell_level_ore_cost;
    s.h.run(1);
    EXPECT_TRUE(glow->visible);
    g.ores = g.sell_level_ore_cost - 1;
    s.h.run(1);
    EXPECT_FALSE(glow->visible);
}

}  // namespace
