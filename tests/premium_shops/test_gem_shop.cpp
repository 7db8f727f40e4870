// The gem shop: one page of 14 items, bonus and status lines, plain gem prices, and holds on
// every item that stop at the cap or when the gems run out.
#include <gtest/gtest.h>

#include <string>

#include "field/particles.h"
#include "premium_shops/gem_shop.h"
#include "shop_fixture.h"
#include "state/scene_ids.h"

namespace {

using namespace premium_testing;
namespace info_dy = shops::info_dy;

// Shop fixture for the gem shop scene. The two accessors dereference what the harness finds, so
// they may be used only while the scene holds a button and a marker.
struct GemShop : InShop<shop_tausta_4> {
    GemShop() : InShop(scenes::rm_shop4) {}
    shop4_purchase& button() { return *h.first<shop4_purchase>(); }
    shop4_can_buy_arrow& marker() { return *h.first<shop4_can_buy_arrow>(); }
    // Runs one frame after the tap, because the tests read the texts and positions of the frame
    // drawn last and the pick has to be in it.
    void select(int item) {
        tap_icon(item);
        h.run(1);
    }
    // Row checks are measured from the first icon instead of the screen, so they hold wherever the
    // board has come to rest.
    double anchor() { return icon(1)->y; }
};

TEST(GemShop, ANewGameOpensOnTheUraniumPickaxeAtLevelZero) {
    GemShop s;
    EXPECT_EQ(s.g().craft_menu_open_shop4, 1);
    EXPECT_TRUE(s.drew("Page 1/1"));
    EXPECT_TRUE(s.drew("Uranium Coated Pickaxe"));
    EXPECT_EQ(s.text("Total bonus: 0%").y, s.anchor() + info_dy::desc_2);
    EXPECT_EQ(s.text("LEVEL 0").y, s.anchor() + info_dy::story_1);
    EXPECT_EQ(s.text("LEVEL 0").colour, kYellow);
    EXPECT_EQ(s.text("permanent purchase!").y, s.anchor() + 120);
    EXPECT_TRUE(s.drew("5"));
    EXPECT_FALSE(s.drawn("spr_shop_purchase_gem").empty());
    EXPECT_FALSE(s.drawn("spr_hud_gem").empty());
    for (int i = 1; i <= 14; ++i) EXPECT_EQ(s.icon(i)->image_xscale, 1) << i;
}

TEST(GemShop, ArrowTapsChangeNeitherThePageNorThePickNorThePopIn) {
    GemShop s;
    s.select(9);
    s.h.run(20);
    for (int i = 0; i < 2; ++i) {
        s.tap_on(*s.h.first<shop_arrow_right>());
        s.tap_on(*s.h.first<shop_arrow_left>());
    }
    EXPECT_EQ(s.panel().page, 1);
    EXPECT_EQ(s.panel().item_selected, 9);
    EXPECT_EQ(s.panel().popin.counter(), 30) << "never reset in this shop";
    s.h.run(1);
    EXPECT_TRUE(s.drew("Page 1/1"));
    EXPECT_TRUE(s.drew("Sharpened Sword"));
}

TEST(GemShop, BonusLinesAreTheLevelTimesTheItemsPercent) {
    struct Case {
        int item;
        double level;
        const char* line;
    };
    // The percent per level differs by item: 4 x 10 for item 3, 2 x 20 for item 4, 3 x 100 for
    // item 10. The case of 999999 x 20 = 19999980 pins that a long bonus is printed in full
    // digits, without a suffix.
    const Case cases[] = {{1, 10, "Total bonus: 100%"}, {3, 4, "Total bonus: 40%"},
                          {4, 2, "Total bonus: 40%"},   {6, 999999, "Total bonus: 19999980%"},
                          {8, 7, "Total bonus: 70%"},   {10, 3, "Total bonus: 300%"},
                          {12, 1, "Total bonus: 100%"}};
    for (const Case& c : cases) {
        GemShop s;
        // The level is written before the pick, so the frame that select runs already draws it.
        s.g().shop4_item_level_[c.item] = c.level;
        s.select(c.item);
        EXPECT_TRUE(s.drew(c.line)) << c.item;
        EXPECT_TRUE(s.drew("LEVEL " + std::to_string(int(c.level)))) << c.item;
    }
}

TEST(GemShop, TheOneTimeItemsSayUnownedThenOwnedOneLineHigher) {
    GemShop s;
    // Enough for item 14 at 75 with 10 left over. The loop ends on item 14, so that is the one the
    // tap below buys.
    s.g().enchants = 85;
    for (int item : {13, 14}) {
        s.select(item);
        EXPECT_EQ(s.text("Unowned").y, s.anchor() + info_dy::desc_2) << item;
        EXPECT_EQ(s.text("Unowned").colour, kOrange);
        EXPECT_TRUE(s.drew("permanent purchase!"));
        EXPECT_FALSE(s.drew("Total bonus: 0%"));
    }
    s.h.run(1);
    EXPECT_TRUE(s.drew("75")) << "the plain number, no suffix";
    s.tap_button();
    EXPECT_EQ(s.g().shop4_item_level_[14], 1);
    EXPECT_EQ(s.g().enchants, 10);
    // The label, the button and the marker follow the new level only when the next frame runs;
    // -2000 is where the shop parks what it hides.
    s.h.run(1);
    EXPECT_EQ(s.text("owned").colour, kGreen);
    EXPECT_EQ(s.button().x, -2000);
    EXPECT_EQ(s.marker().x, -2000);
}

TEST(GemShop, ExactlyTheGemsBuyAndOneShortBuysNothing) {
    struct Case {
        int item;
        double gems;
        bool buys;
    };
    // Item 1 costs 5 and item 14 costs 75; each is tried at its exact price and at one gem less.
    const Case cases[] = {{1, 4, false}, {1, 5, true}, {14, 75, true}, {14, 74, false}};
    for (const Case& c : cases) {
        GemShop s;
        s.select(c.item);
        s.g().enchants = c.gems;
        // The gems change after the pick, so a frame must pass before the marker can answer to
        // them.
        s.h.run(1);
        EXPECT_EQ(s.marker().x, c.buys ? place::marker_x : -2000) << c.item << " " << c.gems;
        s.tap_button();
        EXPECT_EQ(s.g().shop4_item_level_[c.item], c.buys ? 1 : 0) << c.item << " " << c.gems;
        EXPECT_EQ(s.g().enchants, c.buys ? c.gems - s.panel().item_cost(c.item) : c.gems);
        EXPECT_EQ(s.h.count<dust_2>() > 0, c.buys);
    }
}

TEST(GemShop, HoldsRepeatOnEveryItemUntilTheCapOrTheGemsEnd) {
    struct Case {
        const char* what;
        int item;
        double level, gems;
        int frames;
        double level_after, gems_after;
    };
    // The frame count leaves room for more purchases than happen in the first four cases, so the
    // cap or the gems must be what ends them. Item 1 goes from 8 to 10 for 2 x 5 gems. In the last
    // case neither limit is reached: 25 frames buy 17 levels at one gem each.
    const Case cases[] = {
        {"a one-time item once", 13, 0, 100, 30, 1, 90},
        {"the amulet bag once", 14, 0, 1000, 30, 1, 925},
        {"item 4 spends all 30 gems", 4, 0, 30, 60, 30, 0},
        {"item 1 stops at its cap of 10", 1, 8, 100, 30, 10, 90},
        {"a hold of h frames buys h - 8", 11, 0, 1000, 25, 17, 983},
    };
    for (const Case& c : cases) {
        GemShop s;
        s.g().shop4_item_level_[c.item] = c.level;
        s.select(c.item);
        s.g().enchants = c.gems;
        s.hold_button(c.frames);
        EXPECT_EQ(s.g().shop4_item_level_[c.item], c.level_after) << c.what;
        EXPECT_EQ(s.g().enchants, c.gems_after) << c.what;
    }
}

TEST(GemShop, AHoldBuysFromItsTenthHeldFrameAndTheReleaseBuysNothingWhenTheGemsAreGone) {
    GemShop s;
    s.select(4);
    s.g().enchants = 30;
    s.h.press(place::button_x, place::button_y);
    // The press counts as held frame 1, so the loop starts at 2.
    for (int frame = 2; frame <= 60; ++frame) {
        s.held_on_button();
        // Nothing is bought through frame 9, then one level a frame: frame 10 gives 1, frame 39
        // gives 30, and from there on the 30 gems are spent.
        const double expected = frame < 10 ? 0 : frame <= 39 ? frame - 9 : 30;
        ASSERT_EQ(s.g().shop4_item_level_[4], expected) << "held frame " << frame;
    }
    s.h.release(place::button_x, place::button_y);
    EXPECT_EQ(s.g().shop4_item_level_[4], 30);
    EXPECT_EQ(s.g().enchants, 0);
}

}  // namespace
