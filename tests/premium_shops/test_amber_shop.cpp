// The amber shop: three pages of numbered slots with empty ones among them, the bonus and
// status lines, prices that follow levels, two currencies, and the hold on entries 1-11.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field/particles.h"
#include "premium_shops/amber_shop.h"
#include "shop_fixture.h"
#include "state/scene_ids.h"

namespace {

using namespace premium_testing;
namespace info_dy = shops::info_dy;

// Enters the amber shop's scene through the shared fixture and adds shortcuts to its controls.
// Tests write levels and currency straight into the game state, run frames, then read back the
// state and the texts drawn in the last frame.
struct AmberShop : InShop<shop_tausta_3> {
    AmberShop() : InShop(scenes::shop(3)) {}
    // The button and its marker are parked at x -2000 when there is nothing to buy, not destroyed,
    // so these references can be taken while they are hidden.
    shop3_purchase& button() { return *h.first<shop3_purchase>(); }
    shop3_can_buy_arrow& marker() { return *h.first<shop3_can_buy_arrow>(); }
    void left() { tap_on(*h.first<shop_arrow_left>()); }
    void right() { tap_on(*h.first<shop_arrow_right>()); }
    // Turns to the entry's page, taps its icon and lets the info block catch up.
    void select(int entry) {
        // Sixteen slots to a page: entry 20 is on page 2, entry 35 on page 3. The loop below ends
        // from whichever page it starts on, because the right arrow wraps from page 3 to page 1.
        const int page = entry <= 16 ? 1 : entry <= 32 ? 2 : 3;
        while (panel().page != page) right();
        // Icons of a page that is not showing have scale 0, so the newly turned page gets some
        // frames before its icon is tapped.
        h.run(15);
        tap_icon(entry);
        h.run(1);
    }
    // The info block hangs under slot 17, which stands where slot 1 does on its own page.
    double anchor() { return icon(1)->y; }
};

// ---- Entering and pages -----------------------------------------------------------------

TEST(AmberShop, ANewGameOpensOnTheRingOfCharismaAtLevelZero) {
    AmberShop s;
    EXPECT_EQ(s.g().craft_menu_open_shop3, 1);
    EXPECT_TRUE(s.drew("Page 1/3"));
    EXPECT_EQ(s.panel().item_selected, 1);
    EXPECT_TRUE(s.drew("Ring of Charisma"));
    EXPECT_TRUE(s.drew("Increases universal trading power"));
    // The bonus line takes the desc_2 place here, which is why the level line is expected at
    // story_1.
    EXPECT_EQ(s.text("Total bonus: 0").y, s.anchor() + info_dy::desc_2);
    EXPECT_EQ(s.text("LEVEL 0").y, s.anchor() + info_dy::story_1) << "one line lower";
    EXPECT_EQ(s.text("LEVEL 0").colour, kYellow);
    EXPECT_EQ(s.text("permanent purchase!").y, s.anchor() + 120);
    EXPECT_EQ(s.text("permanent purchase!").colour, kPink);
    EXPECT_TRUE(s.drew("2")) << "priced by the button from its first frame";
    for (int e : {1, 11}) EXPECT_EQ(s.icon(e)->image_xscale, 1) << e;
    // Entries 20 and 35 belong to pages 2 and 3; their icons exist from the start but are scaled
    // to nothing while page 1 shows.
    for (int e : {20, 35}) EXPECT_EQ(s.icon(e)->image_xscale, 0) << e;
}

TEST(AmberShop, ArrowsWrapOverThreePagesAndOpenEachOnItsFirstSlotEmptyOrNot) {
    AmberShop s;
    s.g().premiummoney = 1e9;
    struct Turn {
        bool left;
        int page, selected;
    };
    // A page's first entry is 16 * (page - 1) + 1, giving 1, 17 and 33. The first left turn wraps
    // from page 1 to 3, the last right turn from 3 to 1.
    const Turn turns[] = {{true, 3, 33},  {true, 2, 17},  {true, 1, 1},
                          {false, 2, 17}, {false, 3, 33}, {false, 1, 1}};
    for (const Turn& t : turns) {
        t.left ? s.left() : s.right();
        EXPECT_EQ(s.panel().page, t.page);
        EXPECT_EQ(s.panel().item_selected, t.selected);
        s.h.run(1);
        // The frame stands on the page's first place, with or without an icon there.
        ASSERT_EQ(s.drawn("spr_shop_kehys").size(), 1u);
        // slot_x is given for a panel standing at panel_x; taking that away and adding the panel's
        // current x keeps the check right wherever the panel is at this frame.
        EXPECT_EQ(s.drawn("spr_shop_kehys")[0].x, s.panel().x + place::slot_x(1) - place::panel_x)
            << t.selected;
        EXPECT_TRUE(s.drew("Page " + std::to_string(t.page) + "/3"));
    }
}

TEST(AmberShop, PageTwoOpensOnAnEmptySlotThatShowsNothingAndSellsNothing) {
    AmberShop s;
    // Plenty of amber, so a lack of money cannot be the reason why nothing is sold.
    s.g().premiummoney = 1e9;
    s.right();
    s.h.run(2);
    EXPECT_EQ(s.panel().item_selected, 17);
    EXPECT_EQ(s.panel().item_name, "");
    for (const char* t : {"LEVEL 0", "Unowned", "owned", "permanent purchase!"})
        EXPECT_FALSE(s.drew(t)) << t;
    EXPECT_EQ(s.button().x, -2000);
    EXPECT_EQ(s.button().image_xscale, 0);
    EXPECT_EQ(s.marker().x, -2000);
    // A tap on an empty slot, or where the button stood, changes nothing.
    s.h.tap(place::slot_x(2), place::slot_y(2));
    s.tap_button();
    EXPECT_EQ(s.panel().item_selected, 17);
    EXPECT_EQ(s.g().premiummoney, 1e9);
    // Entry 20 in the fourth place can be picked; the button grows in.
    s.h.run(15);
    s.tap_icon(20);
    s.h.run(2);
    EXPECT_TRUE(s.drew("Power Drill"));
    EXPECT_EQ(s.button().x, place::button_x);
    EXPECT_EQ(s.marker().x, place::marker_x);
}

TEST(AmberShop, StatusAndPermanentLinesStandByTheEntrysOwnLines) {
    struct Case {
        int entry;
        const char* status;
        double dy;
        bool permanent;
    };
    // The offset goes with the entry, not with the wording: "Unowned" stands at desc_2 for entry 8
    // but at story_1 for entry 9. Entries 26 and 30 are the ones here without the permanent line.
    const Case cases[] = {
        {1, "LEVEL 0", info_dy::story_1, true},  {8, "Unowned", info_dy::desc_2, true},
        {9, "Unowned", info_dy::story_1, true},  {20, "LEVEL 0", info_dy::story_1, true},
        {22, "Unowned", info_dy::story_1, true}, {26, "Unowned", info_dy::desc_2, false},
        {30, "Unowned", info_dy::desc_2, false}, {35, "Unowned", info_dy::desc_2, true}};
    for (const Case& c : cases) {
        AmberShop s;
        s.select(c.entry);
        EXPECT_EQ(s.text(c.status).y, s.anchor() + c.dy) << c.entry;
        EXPECT_EQ(s.drew("permanent purchase!"), c.permanent) << c.entry;
    }
}

TEST(AmberShop, BonusLinesFollowTheDerivedEffectsEveryFrame) {
    struct Case {
        int entry;
        double level;
        bool trader_ring;  // gold shop item 8 doubles the ring of charisma
        const char* line;
    };
    // Entries 5 and 7 show ten percent per level, so level 12 reads 120%. The second row has the
    // same level 3 as the first, doubled to 6 by the gold shop item.
    const Case cases[] = {
        {1, 3, false, "Total bonus: 3"},     {1, 3, true, "Total bonus: 6"},
        {2, 4, false, "Total bonus: 4"},     {5, 3, false, "Total bonus: 30%"},
        {7, 12, false, "Total bonus: 120%"}, {20, 1, false, "Total bonus: 1 floors"}};
    for (const Case& c : cases) {
        AmberShop s;
        s.select(c.entry);
        // The level is changed after the entry was selected, so the lines must follow the state by
        // themselves, within the one frame run below, without another tap.
        s.g().shop3_item_level_[c.entry] = c.level;
        s.g().shop1_item_level_[8] = c.trader_ring ? 1 : 0;
        s.h.run(1);
        EXPECT_TRUE(s.drew(c.line)) << c.line;
        EXPECT_TRUE(s.drew("LEVEL " + std::to_string(int(c.level)))) << c.entry;
    }
}

TEST(AmberShop, OwnedEntriesSayOwnedInGreenAndTakeTheButtonAway) {
    AmberShop s;
    s.g().shop3_item_level_[21] = 1;
    s.g().premiummoney = 1e9;
    s.select(21);
    s.h.run(1);
    EXPECT_EQ(s.text("owned").colour, kGreen);
    EXPECT_EQ(s.button().x, -2000);
    EXPECT_EQ(s.marker().x, -2000);
}

// ---- Prices -----------------------------------------------------------------------------

TEST(AmberShop, LevelledPricesAreWorkedOutEveryFrameFromTheLevels) {
    struct Case {
        int entry;
        double level;
        const char* text;
    };
    // Entries 1 to 7 cost a base times (level + 1). Entry 1 at level 9 is 2 * 10 = 20, entry 6 at
    // level 4 is 20 * 5 = 100, and entry 2 at level 19999 is 50 * 20000, shown shortened as "1
    // mil".
    const Case cases[] = {{1, 0, "2"},   {2, 0, "50"},   {3, 0, "50"},        {4, 0, "50"},
                          {5, 0, "20"},  {6, 0, "20"},   {7, 0, "20"},        {1, 9, "20"},
                          {6, 4, "100"}, {8, 0, "7500"}, {2, 19999, "1 mil"}, {30, 0, "50"}};
    for (const Case& c : cases) {
        AmberShop s;
        s.g().shop3_item_level_[c.entry] = c.level;
        s.select(c.entry);
        EXPECT_TRUE(s.drew(c.text)) << c.entry << " at level " << c.level;
    }
    // With the flag down the button still prices, ready for when it shows again.
    AmberShop s;
    s.g().craft_menu_open_shop3 = 0;
    s.g().shop3_item_level_[4] = 9;
    s.h.run(1);
    // 50 * (9 + 1) = 500. Entry 1 is still the selected one, so prices are also kept for entries
    // that are not picked.
    EXPECT_EQ(s.panel().item_cost(4), 500);
}

TEST(AmberShop, ATapWithExactlyThePriceBuysAndTheNextPriceShowsFromTheNextFrame) {
    AmberShop s;
    s.g().premiummoney = 2;
    s.h.run(1);
    EXPECT_EQ(s.marker().x, place::marker_x) << "equality suffices";
    s.tap_button();
    EXPECT_EQ(s.g().shop3_item_level_[1], 1);
    EXPECT_EQ(s.g().premiummoney, 0);
    EXPECT_GT(s.h.count<dust_2>(), 0);
    // The purchase is settled within the tap, but the new price, 2 * (1 + 1) = 4, and the marker's
    // retreat are checked one frame later.
    s.h.run(1);
    EXPECT_TRUE(s.drew("4"));
    EXPECT_TRUE(s.drew("LEVEL 1"));
    EXPECT_EQ(s.marker().x, -2000);
    s.tap_button();
    EXPECT_EQ(s.g().shop3_item_level_[1], 1) << "0 amber buys nothing";
}

TEST(AmberShop, TheAmberHornIsPaidInGemsWithTheGemButtonAndIcon) {
    AmberShop s;
    // Entry 30 costs 50, so the gems match the price exactly while the amber is zero; the second
    // shop below reverses the two.
    s.g().enchants = 50;
    s.g().premiummoney = 0;
    s.select(30);
    s.h.run(1);
    EXPECT_EQ(s.marker().x, place::marker_x);
    EXPECT_FALSE(s.drawn("spr_shop_purchase_gem").empty());
    EXPECT_TRUE(s.drawn("spr_shop_purchase_amber").empty());
    EXPECT_FALSE(s.drawn("spr_hud_gem").empty());
    s.tap_button();
    EXPECT_EQ(s.g().shop3_item_level_[30], 1);
    EXPECT_EQ(s.g().enchants, 0);
    EXPECT_EQ(s.g().premiummoney, 0);
    // Amber alone never buys it.
    AmberShop t;
    t.g().premiummoney = 1e9;
    t.select(30);
    t.h.run(1);
    EXPECT_EQ(t.marker().x, -2000);
    t.tap_button();
    EXPECT_EQ(t.g().shop3_item_level_[30], 0);
    EXPECT_EQ(t.g().premiummoney, 1e9);
}

// ---- Holding ----------------------------------------------------------------------------

TEST(AmberShop, HoldsRepeatOnlyOnEntriesOneToElevenAndStopAtTheCapOrTheAmber) {
    struct Case {
        const char* what;
        int entry;
        double level, amber;
        int frames;
        double levels_after, amber_after;
    };
    // From the 10th held frame the hold buys once per frame, and the release buys once more.
    // Twenty frames give 11 purchases (frames 10 to 20) plus the release, so 12 levels for 50 * (1
    // + ... + 12) = 3900. Entry 5 pays 20 and 40 out of 70, and the 10 left cannot cover the next
    // 60.
    const Case cases[] = {
        {"20 frames on entry 2 buy 12 levels for 50 to 600", 2, 0, 1e6, 20, 12, 1e6 - 3900},
        {"a one-time entry once, at the 10th frame", 8, 0, 15000, 30, 1, 7500},
        {"the power drill only by its release", 20, 0, 1e6, 30, 1, 1e6 - 1500},
        {"a hold stops at the cap", 1, 999997, 1e9, 30, 999999, 1e9 - 2 * 999998 - 2 * 999999},
        {"and when the amber runs out", 5, 0, 70, 30, 2, 10},
        {"a tap before the 10th frame buys one", 3, 0, 1e6, 9, 1, 1e6 - 50},
    };
    for (const Case& c : cases) {
        AmberShop s;
        s.g().shop3_item_level_[c.entry] = c.level;
        s.select(c.entry);
        s.g().premiummoney = c.amber;
        s.hold_button(c.frames);
        EXPECT_EQ(s.g().shop3_item_level_[c.entry], c.levels_after) << c.what;
        EXPECT_EQ(s.g().premiummoney, c.amber_after) << c.what;
    }
}

TEST(AmberShop, APressAlwaysRestartsTheHoldCounterButOnlyEntriesOneToElevenCount) {
    AmberShop s;
    s.g().premiummoney = 1e6;
    s.select(20);
    // A leftover count above the 10-frame threshold, so that a press which failed to zero it would
    // show in the check.
    s.g().buycounter = 40;
    s.hold_button(12);
    EXPECT_EQ(s.g().buycounter, 0) << "the press zeroed it; the held frames did not count";
    s.h.run(15);
    // Turning back selects entry 1, which is in the range that counts; the same 12-frame hold now
    // gives 12, the press frame included.
    s.left();  // back to page 1
    s.h.run(15);
    s.hold_button(12);
    EXPECT_EQ(s.g().buycounter, 12);
}

TEST(AmberShop, ATouchSlidOntoTheButtonCountsOnFromTheLastHold) {
    AmberShop s;
    s.select(2);
    s.g().premiummoney = 1e6;
    s.g().buycounter = 25;  // as a long hold left it
    // No press comes with this touch, so the counter goes on from 25 instead of zero. It is
    // already past the 10th frame, and the very first held frame buys.
    s.held_on_button();
    EXPECT_EQ(s.g().buycounter, 26);
    EXPECT_EQ(s.g().shop3_item_level_[2], 1) << "bought in its first frame on the button";
    s.g().premiummoney = 0;
    s.held_on_button();
    EXPECT_EQ(s.g().shop3_item_level_[2], 1) << "still only while affordable";
    EXPECT_EQ(s.g().premiummoney, 0);
}

}  // namespace
