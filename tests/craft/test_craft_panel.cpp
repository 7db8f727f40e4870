// The crafting panel: tool-part and armor purchases on the press and held, the tabs and what
// each shows, the glows, the part locks and the multibuy switch.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "craft/craft_buying.h"
#include "craft/craft_panel.h"
#include "craft/craft_setup.h"
#include "craft/multibuy.h"
#include "field/particles.h"
#include "platform/game.h"
#include "state/game_state.h"
#include "state/prices.h"
#include "state/scene_ids.h"
#include "support/harness.h"
#include "ui/panel.h"

namespace {

using G = GameState;
using testing_support::Harness;
namespace place = craft::place;

// Screen centres of the controls, 12 x 12 and 8 x 8 pictures drawn at twice their size.
struct Point {
    double x, y;
};
// The place constants are top left corners. A 12 x 12 picture at scale 2 covers 24 pixels, so its
// centre lies 12 in.
constexpr Point kHead{place::head_x + 12, place::upgrade_y + 12};
constexpr Point kWood{place::wood_x + 12, place::upgrade_y + 12};
constexpr Point kHandle{place::handle_x + 12, place::upgrade_y + 12};
constexpr Point kCraftButton{place::craft_button_x + 48, place::craft_button_y + 20};
constexpr Point kMultibuy{place::multibuy_x + 34, place::multibuy_y + 12};
// Tabs count from 1, so tab 1 stands at tab_y itself and tab 6 five steps below it. The 8 is half
// of an 8 x 8 picture drawn at twice its size.
constexpr Point tab_point(int tab) {
    return {place::tab_x + 8, place::tab_y + place::tab_step * (tab - 1) + 8};
}
// Frames for the panel to come in from its first place, scene x -1000, whatever the view.
constexpr int kSlideIn = 40;

// A game past the tutorial in the hub, with the crafting panel open on a tab and the
// prices of the scene's first price run.
struct Workshop {
    // Owns the game that g() and the touch helpers work on, so each Workshop is a fresh game and
    // the cases of a table cannot affect each other.
    Harness h;
    explicit Workshop(int tab = 1, bool open = true) {
        // The state is written before the scene is entered, so that the scene starts with the
        // tutorial done and the tab already chosen.
        g().tutorial_level = 11;
        g().craft_menu_open = open ? 1 : 0;
        g().craft_menu_selected = tab;
        h.go(scenes::rm_main);
        h.run(kSlideIn);
    }
    GameState& g() { return h.g(); }
    void tap(Point p) { h.tap(p.x, p.y); }
    void press(Point p) { h.press(p.x, p.y); }
    // One frame with the touch down, not newly pressed, at a point.
    void held(Point p) {
        platform::InputSnapshot in;
        in.held = true;
        in.screen_x = p.x;
        in.screen_y = p.y;
        h.game().frame(in, h.canvas());
    }
    void release(Point p) { h.release(p.x, p.y); }
    // Lets a new price reach its text.
    void settle() { h.run(3); }
};

TEST(ToolPartPurchase, OnePressBuysTheLevelsOfTheMultibuyAmountForTheirSum) {
    // stock_after is what the purchase must leave, and next_price is the price shown afterwards
    // for the same multibuy amount. A next_price of -1 skips that check.
    struct Case {
        const char* name;
        double multibuy;
        double stock;
        double level_after, xp_after, stock_after, next_price;
    };
    // Level n costs n x n + 10n here: 11, 24, 39 and so on. The first ten add up to 935, which
    // leaves 65 of 1000, and levels 11 to 20 add up to 4035, the next price at X10.
    const Case cases[] = {
        {"first head", 1, 11, 1, 1, 0, 24},
        {"ten at once", 10, 1000, 10, 10, 65, 4035},
        {"a million at once", 1000000, 1e30, 1e6, 1e6, 1e30 - 333338833338500000.0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Workshop w;
        // Writing the amount does not change the prices; only a tap on the switch does. Starting
        // from 10, the first tap goes to 100 and six more come round to 10 again, with the prices
        // now made for it.
        w.g().multibuy = c.multibuy;
        w.tap(kMultibuy);  // steps once and reprices; step back round to the amount wanted
        while (w.g().multibuy != c.multibuy) w.tap(kMultibuy);
        w.g().ores = c.stock;
        w.press(kHead);
        EXPECT_EQ(w.g().ukko_damage_level_dig, c.level_after);
        EXPECT_EQ(w.g().craft_xp_cur_1, c.xp_after);
        // Compared as a ratio, because the stocks range from 65 to 1e30 and no single absolute
        // tolerance fits both. An expected stock of 0 cannot be divided by, so it is compared
        // directly.
        EXPECT_NEAR(w.g().ores / (c.stock_after == 0 ? 1 : c.stock_after),
                    c.stock_after == 0 ? 0 : 1, 1e-12);
        if (c.next_price > 0) {
            EXPECT_EQ(w.g().damage_cost_dig, c.next_price);
        }
        // Only the head: the other parts and skills are untouched.
        EXPECT_EQ(w.g().ukko_material_dig, 0);
        EXPECT_EQ(w.g().craft_xp_cur_2, 0);
        w.release(kHead);
        EXPECT_EQ(w.g().ukko_damage_level_dig, c.level_after) << "nothing on the release";
    }
}

TEST(ToolPartPurchase, EachButtonOfEachToolTabBuysItsPartWithItsCurrencyForItsSkill) {
    struct Case {
        int tab;
        Point button;
        double G::*stock;
        double G::*level;
        double G::*xp;
    };
    // The skill that gains XP follows the button and not the tab: head 1, wood 2, handle 3. In tab
    // 3 the head raises a level whose name ends in _leather, while the wood and the handle raise
    // ones ending in _attack.
    const Case cases[] = {
        {1, kHead, &G::ores, &G::ukko_damage_level_dig, &G::craft_xp_cur_1},
        {1, kWood, &G::lumber, &G::ukko_material_dig, &G::craft_xp_cur_2},
        {1, kHandle, &G::leather, &G::ukko_speed_dig, &G::craft_xp_cur_3},
        {2, kHead, &G::ores, &G::ukko_damage_level_lumber, &G::craft_xp_cur_1},
        {2, kWood, &G::lumber, &G::ukko_material_lumber, &G::craft_xp_cur_2},
        {2, kHandle, &G::leather, &G::ukko_speed_lumber, &G::craft_xp_cur_3},
        {3, kHead, &G::ores, &G::ukko_damage_level_leather, &G::craft_xp_cur_1},
        {3, kWood, &G::lumber, &G::ukko_material_attack, &G::craft_xp_cur_2},
        {3, kHandle, &G::leather, &G::ukko_speed_attack, &G::craft_xp_cur_3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "tab " << c.tab << " at " << c.button.x);
        Workshop w(c.tab);
        // All three stocks are filled, so a purchase paid from the wrong one would go through and
        // be noticed. The first level costs 11 everywhere, hence the 89 below.
        w.g().ores = w.g().lumber = w.g().leather = 100;
        w.press(c.button);
        EXPECT_EQ(w.g().*c.level, 1);
        EXPECT_EQ(w.g().*c.xp, 1);
        EXPECT_EQ(w.g().*c.stock, 89);
        for (double G::*other : {&G::ores, &G::lumber, &G::leather})
            if (other != c.stock) {
                EXPECT_EQ(w.g().*other, 100);
            }
    }
}

TEST(ToolPartPurchase, TooLittleStockOrALevelBeyondWhatMultibuyChangesTakesNothing) {
    Workshop w;
    // One short of the first level's price of 11.
    w.g().ores = 10;
    w.press(kHead);
    EXPECT_EQ(w.g().ukko_damage_level_dig, 0);
    EXPECT_EQ(w.g().ores, 10);
    w.release(kHead);

    // So far up that one more level is lost in the rounding.
    w.g().ukko_damage_level_dig = 1e17;
    // Far more than the price of about 1e34, so it is not the stock that stops the purchase.
    // Doubles near 1e17 lie 16 apart, so adding 1 to the level gives the same number back.
    w.g().ores = 1e40;
    // Seven taps in all make a full round of the amounts: multibuy ends where it began, but the
    // price now belongs to the new level.
    w.tap(kMultibuy);                              // 10 ...
    for (int i = 0; i < 6; ++i) w.tap(kMultibuy);  // ... round to 1, repriced
    ASSERT_EQ(w.g().multibuy, 1);
    // At this height n x n outweighs 10n by far, and 1e17 squared is 1e34.
    EXPECT_NEAR(w.g().damage_cost_dig / 1e34, 1, 1e-12) << "the price covers the level";
    w.press(kHead);
    EXPECT_EQ(w.g().ores, 1e40);
    EXPECT_EQ(w.g().craft_xp_cur_1, 0);
    EXPECT_EQ(w.h.count<dust_2>(), 0) << "no sparkle for nothing";
}

TEST(ToolPartPurchase, EveryPurchaseSparklesAtTheTouchAndByTheEquippedView) {
    Workshop w;
    w.g().ores = 1e9;
    w.press(kHead);
    const auto* view = w.h.first<craft_current_weapon>();
    ASSERT_NE(view, nullptr);
    int at_touch = 0, at_view = 0;
    w.h.world().each<dust_2>([&](const dust_2& d) {
        // One purchase makes two bursts of the same particle, told apart by where they start and
        // by depth. Those by the view start 4 pixels left of and above it at its own depth; those
        // at the touch have depth -16. Testing the view first keeps a particle from being counted
        // twice.
        if (d.xstart == view->x - 4 && d.ystart == view->y - 4 && d.depth == view->depth)
            ++at_view;
        else if (d.depth == -16)
            ++at_touch;
    });
    // A burst has 5 or 6 particles, so a range is checked here, but both bursts of one purchase
    // must have the same number.
    EXPECT_GE(at_touch, 5);
    EXPECT_LE(at_touch, 6);
    EXPECT_EQ(at_view, at_touch);
}

// A hand-edited tier below the first is priced and bought as the first: a held button with
// no leather buys nothing, and with the first tier's leather it buys the second tier.
TEST(ArmorPurchase, ATierBelowTheFirstCostsTheFirstTiersPrice) {
    Workshop w(4);
    w.g().armor_level = -1e9;
    w.g().leather = 0;
    // The armor's price follows the state as frames pass, with no tap on the multibuy switch
    // needed.
    w.settle();
    EXPECT_EQ(w.g().armor_cost, 100);
    w.press(kHead);
    // Well past the tenth frame, where a held touch starts to buy repeatedly, so the repeated
    // purchases are refused as well as the first.
    for (int i = 0; i < 40; ++i) w.held(kHead);
    w.release(kHead);
    EXPECT_EQ(w.g().armor_level, -1e9);
    w.g().leather = 100;
    w.press(kHead);
    w.release(kHead);
    // The tier goes to 2 and not to -1e9 + 1: the purchase counts up from the first tier, the one
    // that was paid for.
    EXPECT_EQ(w.g().armor_level, 2);
    EXPECT_EQ(w.g().leather, 0);
}

TEST(ArmorPurchase, OneLevelAndOneXpWhateverMultibuyAndNothingFromLevelTen) {
    Workshop w(4);
    w.tap(kMultibuy);  // 10: the armor ignores it
    // Covers all nine purchases, which cost about 1.1e10 together.
    w.g().leather = 1e12;
    double paid = 0;
    for (double level = 1; level <= 9; ++level) {
        // 100 at level 1, 1000 at level 2, up to 1e10 at level 9.
        EXPECT_EQ(w.g().armor_cost, std::pow(10, level + 1)) << level;
        const double before = w.g().leather;
        w.press(kHead);
        w.release(kHead);
        paid += before - w.g().leather;
        EXPECT_EQ(w.g().armor_level, level + 1);
        // The level starts at 1 and the XP at 0, so after each purchase the XP equals the level
        // bought from.
        EXPECT_EQ(w.g().craft_xp_cur_3, level);
    }
    // The sum of 1e2 to 1e10. Paid amounts are taken from the stock itself, so this also catches a
    // price shown but not charged.
    EXPECT_EQ(paid, 11111111100);
    w.settle();
    // At level 10 there is no next tier, and question marks are drawn.
    EXPECT_TRUE(w.h.canvas().drew_text("???"));
    const double left = w.g().leather;
    w.press(kHead);
    EXPECT_EQ(w.g().armor_level, 10);
    EXPECT_EQ(w.g().leather, left);
    // The hidden wood and handle buttons take no touch in this tab.
    w.release(kHead);
    w.press(kWood);
    w.press(kHandle);
    EXPECT_EQ(w.g().ukko_material_dig + w.g().ukko_speed_dig, 0);
}

TEST(HoldToBuy, StockForThreeBuysOnThePressAndOnFramesTenAndEleven) {
    Workshop w;
    w.g().ores = 11 + 24 + 39;  // three levels at factor 100
    std::vector<int> bought;
    double level = 0;
    for (int frame = 1; frame <= 20; ++frame) {
        if (frame == 1)
            w.press(kHead);
        else
            w.held(kHead);
        // A purchase is seen as a change of level between two frames, so the list holds frame
        // numbers, the press being frame 1.
        if (w.g().ukko_damage_level_dig != level) bought.push_back(frame);
        level = w.g().ukko_damage_level_dig;
    }
    // The press buys at once, frames 2 to 9 only wait, and from frame 10 on each frame buys. Frame
    // 12 finds the stock spent, since 11 + 24 + 39 was all there was.
    EXPECT_EQ(bought, (std::vector<int>{1, 10, 11}));
    EXPECT_EQ(w.g().ores, 0);
    // The counter goes up on every frame the button is down, whether or not something was bought.
    EXPECT_EQ(w.g().buycounter, 20);
}

TEST(HoldToBuy, SlidingOntoAnotherButtonKeepsCountingAndAPressElsewhereDoesNotRestart) {
    Workshop w;
    // Enough for both wood levels bought below, at 11 and 24.
    w.g().lumber = 1000;
    w.press(kHead);  // no ores: nothing bought, but the count starts
    // The press and nine held frames bring the count to 10, the point from which each frame buys.
    for (int i = 0; i < 9; ++i) w.held(kHead);
    ASSERT_EQ(w.g().buycounter, 10);
    w.held(kWood);
    EXPECT_EQ(w.g().ukko_material_dig, 1) << "the first frame on the wood buys";
    w.release(kWood);
    // A touch pressed on the board, not a button, slid onto one continues the count.
    const double before = w.g().buycounter;
    w.h.press(180, 300);
    w.held(kWood);
    EXPECT_EQ(w.g().buycounter, before + 1);
    // The count was still past 10, since neither the release nor the press on the board cleared
    // it, so the second level is bought without a new wait.
    EXPECT_EQ(w.g().ukko_material_dig, 2);
}

TEST(Prices, ASkillLevelLowersToolPricesAtTheNextPriceRunAndTheArmorAtOnce) {
    Workshop w(4);
    const double head = w.g().damage_cost_dig;
    ASSERT_EQ(w.g().armor_cost, 100);
    // 200 XP lifts a skill from level 1 to 2. Skill 1 belongs to the heads and skill 3 to the
    // armor, so both prices below should fall.
    w.g().craft_xp_cur_1 = w.g().craft_xp_cur_3 = 200;  // one level each
    w.h.run(2);
    ASSERT_EQ(w.g().craft_level_3, 2);
    // The same factor as in the head's price below: 100 x 0.7210... rounded down.
    EXPECT_EQ(w.g().armor_cost, 72);
    EXPECT_EQ(w.g().damage_cost_dig, head) << "waits for a price run";
    // The tap closes the panel too, which does not matter here because the price is read from the
    // state.
    w.tap(kCraftButton);                  // the CRAFT button runs them
    EXPECT_EQ(w.g().damage_cost_dig, 7);  // floor(11 x 0.7210...)
}

TEST(Tabs, TheTomeTabWaitsForASlotAndTheTabStaysOverClosingAndScenes) {
    Workshop w;
    w.tap(tab_point(6));
    EXPECT_EQ(w.g().craft_menu_selected, 1) << "no tome slot";
    w.g().collected_enemy_[49] = 1;  // a tome keeper beaten opens a tome slot
    w.h.run(1);
    w.tap(tab_point(6));
    EXPECT_EQ(w.g().craft_menu_selected, 6);
    w.tap(tab_point(5));
    EXPECT_EQ(w.g().craft_menu_selected, 5);
    // The panel is closed before the scene changes, so the choice of tab has to outlast both. It
    // lives in the state and not in the panel, which the new scene makes afresh.
    w.tap(kCraftButton);
    ASSERT_EQ(w.g().craft_menu_open, 0);
    w.h.go(scenes::rm_mine1);
    w.h.run(3);
    w.tap(kCraftButton);
    w.h.run(kSlideIn);
    EXPECT_EQ(w.g().craft_menu_open, 1);
    EXPECT_EQ(w.g().craft_menu_selected, 5);
    EXPECT_TRUE(w.h.canvas().drew_text("CURRENT MODS"));
    // The frame stands on the selected tab.
    const auto* frame = w.h.first<craft_kehys>();
    const auto& cam = w.h.world().camera();
    // Entities are placed in scene coordinates, so the camera is subtracted to get the place on
    // the screen.
    EXPECT_EQ(frame->x - cam.x, place::tab_x);
    // Tab 5 is four steps below the first, as in tab_point.
    EXPECT_EQ(frame->y - cam.y, place::tab_y + 4 * place::tab_step);
}

TEST(Tabs, ClosedThePanelAndEveryControlWaitOffScreen) {
    Workshop w(1, false);
    const auto& cam = w.h.world().camera();
    EXPECT_EQ(w.h.first<craft_tausta>()->x - cam.x, -460);
    w.h.world().each<craft_upgrade>([&](const craft_upgrade& b) { EXPECT_LT(b.x - cam.x, 0); });
    // Enough for the first head at 11, so the press fails only because the button is not under it.
    w.g().ores = 100;
    w.press(kHead);
    EXPECT_EQ(w.g().ukko_damage_level_dig, 0);
    EXPECT_FALSE(w.h.canvas().drew_text("CRAFTING"));
}

// Which glows show: the controller's three by the stock of the selected tab, and the
// reroll glow by its own locks and prices.
TEST(Glows, EachTabShowsOnlyItsOwn) {
    struct Case {
        const char* name;
        int tab;
        std::function<void(GameState&)> set;
        bool head, wood, handle, reroll;
    };
    // Fills every currency the glows look at, so what stays dark in these cases does so for
    // another reason than the stock.
    const auto rich = [](GameState& g) {
        g.ores = g.lumber = g.leather = g.enchants = g.legacy2 = 1e12;
    };
    const Case cases[] = {
        {"pickaxe", 1, rich, true, true, true, false},
        {"pickaxe, no ores", 1, [](GameState& g) { g.lumber = g.leather = 1e12; }, false, true,
         true, false},
        {"armor", 4, rich, true, false, false, false},
        {"armor at ten", 4,
         [&](GameState& g) {
             // Level 10 is the last tier, so there is nothing left to buy whatever the stock.
             rich(g);
             g.armor_level = 10;
         },
         false, false, false, false},
        {"amulet", 5, rich, false, false, false, true},
        {"amulet all locked", 5,
         [&](GameState& g) {
             // With all three parts locked a reroll could change nothing, so its glow stays dark
             // despite the stock.
             rich(g);
             g.craft1_locked = g.craft2_locked = g.craft3_locked = 1;
         },
         false, false, false, false},
        {"tome", 6,
         [&](GameState& g) {
             rich(g);
             g.collected_enemy_[41] = 1;
         },
         false, false, false, true},
        {"tome, one mineral short", 6,
         [](GameState& g) {
             // The same entry as in the case above, so only the stock differs: legacy2 holds 1
             // instead of 1e12, and enchants stays as the new game left it.
             g.collected_enemy_[41] = 1;
             g.ores = g.lumber = g.leather = 1e12;
             g.legacy2 = 1;
         },
         false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Workshop w(c.tab);
        c.set(w.g());
        w.h.run(2);
        const auto& cam = w.h.world().camera();
        const auto drawn = [&](const char* kind) {
            // A glow that exists but draws nothing must count as dark, so it is not enough to find
            // the entity. A sprite call with its picture at its screen place has to be among the
            // canvas's calls.
            const platform::Entity* e = w.h.world().first_named(kind);
            if (!e) return false;
            for (const auto& call : w.h.canvas().calls())
                if (call.kind == platform::RecordingCanvas::Kind::sprite &&
                    call.sprite.sprite == e->sprite_index && call.sprite.x == e->x - cam.x &&
                    call.sprite.y == e->y - cam.y)
                    return true;
            return false;
        };
        // The numbers in the names do not follow the order of the buttons: 3 is the head, 1 the
        // wood, 2 the handle.
        EXPECT_EQ(drawn("craft_possible_3"), c.head);
        EXPECT_EQ(drawn("craft_possible_1"), c.wood);
        EXPECT_EQ(drawn("craft_possible_2"), c.handle);
        EXPECT_EQ(drawn("craft_possible_4"), c.reroll);
    }
}

TEST(Locks, AReleaseFlipsThePartsLockOnceInTheAmuletAndTomeTabs) {
    struct Case {
        int tab;
        Point button;
        double G::*lock;
    };
    const Case cases[] = {
        {5, kHead, &G::craft1_locked},      {5, kWood, &G::craft2_locked},
        {5, kHandle, &G::craft3_locked},    {6, kHead, &G::craft1_locked_tome},
        {6, kWood, &G::craft2_locked_tome}, {6, kHandle, &G::craft3_locked_tome},
    };
    for (const Case& c : cases) {
        Workshop w(c.tab);
        w.g().collected_enemy_[45] = 1;
        // Enough for many tool levels, so a press that still bought here would lower the stock.
        w.g().ores = w.g().lumber = w.g().leather = 1e9;
        w.press(c.button);
        // Longer than the nine frames a held button waits in the tool tabs, so repeated buying
        // would have started by now.
        for (int i = 0; i < 12; ++i) w.held(c.button);
        EXPECT_EQ(w.g().*c.lock, 0) << "nothing while down";
        w.release(c.button);
        EXPECT_EQ(w.g().*c.lock, 1);
        w.h.run(1);
        EXPECT_TRUE(w.h.canvas().drew_text("LOCKED"));
        // A second press and release flips the lock back, so one release must flip it exactly
        // once.
        w.tap(c.button);
        EXPECT_EQ(w.g().*c.lock, 0);
        EXPECT_EQ(w.g().ores, 1e9) << "presses buy nothing here";
        EXPECT_EQ(w.g().buycounter, 0) << "nor count";
    }
}

TEST(Multibuy, SevenTapsComeBackAndEachTapRepricesAllButTheArmor) {
    Workshop w;
    // The amounts after each tap. A new game starts at 1, so the round ends with it.
    const double amounts[] = {10, 100, 1000, 5000, 50000, 1000000, 1};
    const char* labels[] = {"X10", "X100", "X1000", "X5000", "X50k", "X1mil", "X1"};
    for (int i = 0; i < 7; ++i) {
        const double armor = w.g().armor_cost;
        w.tap(kMultibuy);
        const double m = amounts[i];
        EXPECT_EQ(w.g().multibuy, m);
        // A copy is priced by scene::price_all and compared with the live state. Pricing the live
        // state instead would hide a tap that failed to do it.
        GameState want = w.g();
        scene::price_all(want);
        EXPECT_EQ(w.g().damage_cost_dig, want.damage_cost_dig);
        EXPECT_EQ(w.g().speed_cost_attack, want.speed_cost_attack);
        EXPECT_EQ(w.g().universal_damage_cost, want.universal_damage_cost);
        EXPECT_EQ(w.g().sell_level_ore_cost, want.sell_level_ore_cost);
        EXPECT_EQ(w.g().armor_cost, armor);
        w.h.run(1);
        EXPECT_TRUE(w.h.canvas().drew_text(labels[i]));
    }
    EXPECT_EQ(craft::next_multibuy(3), 3) << "outside the cycle it stays";
}

// A trading panel as the trading screen will be: parked right of the view, sliding in.
struct trade_stand_in : PanelBase {
    void create() override {
        setup_panel("spr_craft_tausta", -13, {.parked = 361, .step = -80, .start_x = {}});
    }
    // Opens and closes on the trading flag alone, whatever name it is registered under, so a test
    // slides it in by setting that flag.
    bool open() const override { return g().trade_menu_open == 1; }
};

TEST(Multibuy, WithOnlyTradingOpenTheSwitchRidesOnTheTradingPanel) {
    Workshop w(1, false);
    w.h.world().kinds().add<trade_stand_in>("trade_tausta");
    w.h.world().create("trade_tausta", 0, 110);
    const auto* sw = w.h.first<craft_multibuy>();
    const auto& cam = w.h.world().camera();
    w.h.run(2);
    EXPECT_FALSE(w.h.canvas().drew_text("X1")) << "both closed";
    w.g().trade_menu_open = 1;
    w.h.run(kSlideIn);
    // The switch has the same screen place on either panel once that panel has slid in.
    EXPECT_EQ(sw->x - cam.x, place::multibuy_x);
    EXPECT_TRUE(w.h.canvas().drew_text("X1"));
    w.tap(kMultibuy);
    EXPECT_EQ(w.g().multibuy, 10);
    // The crafting panel as well: the switch goes with it, from its first place.
    w.g().craft_menu_open = 1;
    // The switch has already changed over to the crafting panel, which has only begun to slide in
    // from the left, so it is out of view for now.
    w.h.run(1);
    EXPECT_LT(sw->x - cam.x, 0);
    w.h.run(kSlideIn);
    EXPECT_EQ(sw->x - cam.x, place::multibuy_x);
}

TEST(Multibuy, TheLegacyShopsSwitchRidesOnItsPanelAndSharesTheAmount) {
    Workshop w(1, false);
    // create returns the base entity, hence the cast. The place given here, x 40, is where the
    // switch must stand again once its panel is open.
    auto* sw =
        static_cast<craft_multibuy_shop2*>(w.h.world().create("craft_multibuy_shop2", 40, 200));
    w.h.run(1);
    EXPECT_LT(sw->x - w.h.world().camera().x, -500) << "no shop panel, parked";
    EXPECT_EQ(sw->depth, -26);
    w.h.world().kinds().add<trade_stand_in>("shop_tausta_2");
    w.h.world().create("shop_tausta_2", 0, 110);
    w.g().trade_menu_open = 1;  // the stand-in opens on the trading flag
    w.g().craft_menu_open_shop2 = 1;
    w.h.run(kSlideIn);
    EXPECT_EQ(sw->x - w.h.world().camera().x, 40);
    // Half the offsets of kMultibuy, whose switch is drawn at twice the size.
    w.h.tap(40 + 17, 200 + 6);  // made at scale 1
    // The same field that the crafting panel's switch steps, here from 1 to 10.
    EXPECT_EQ(w.g().multibuy, 10);
}

}  // namespace
