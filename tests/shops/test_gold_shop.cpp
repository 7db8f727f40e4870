// The gold shop on the shop screen pattern: entering, page turns and the pop-in, selection,
// the info block, the arrows' swell, the purchases, leaving, and a run from the hub into the
// shop with pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "field/particles.h"
#include "field/room_changer.h"
#include "platform/game.h"
#include "platform/sdl_canvas.h"
#include "player/ukko.h"
#include "shops/gold_shop.h"
#include "state/game_state.h"
#include "state/scene_ids.h"
#include "support/golden.h"
#include "support/harness.h"
#include "support/walking.h"

namespace {

using testing_support::Harness;
namespace place = shops::place;

constexpr int kComeIn = 8;  // frames the panel takes from -400 to its place, and one more
// Well below 2^53, so a double holds it exactly and a price one lower is still a different number.
constexpr double kBuyAllPrice = 21050003933400;

struct GoldShop {
    Harness h;
    // The tutorial and the daily reward are put out of the way before the shop is entered. With
    // `enter` false the game stays outside, for tests that watch the first frames of the shop or
    // walk in from the hub.
    explicit GoldShop(bool enter = true) {
        testing_support::past_tutorial_and_daily_reward(h);
        if (!enter) return;
        h.go(scenes::rm_shop1);
        h.run(kComeIn);
    }
    GameState& g() { return h.g(); }
    // Needs the shop's scene to be current, since the panel found there is dereferenced.
    shop_tausta_1& panel() { return *h.first<shop_tausta_1>(); }
    // Icons are asked for by entry number: 1 to 16 are on page 1, 17 to 24 and 999, which is Buy
    // All, on page 2.
    shops::ShopIcon* icon(int entry) { return panel().icon(entry); }
    // Taps what the entity's place on the screen is now.
    void tap_on(const platform::Entity& e) { h.tap(e.x, e.y); }
    void tap_icon(int entry) { tap_on(*icon(entry)); }
    // With two pages either arrow leads to the other page, so this also turns back from page 2.
    void tap_arrow() { tap_on(*h.first<shop_arrow_right>()); }
    void tap_button() { h.tap(place::button_x, place::button_y); }
    // Turns to page 2 and waits for its pop-in to end.
    void to_page_2() {
        tap_arrow();
        h.run(15);
    }

    platform::SpriteId sprite(const char* name) { return h.game().sprites().find(name); }
    // The draws of a sprite in the last frame.
    std::vector<platform::SpriteDraw> drawn(const char* name) {
        // The draws keep their order, so with the item pictures index 8 is entry 9. Hidden icons
        // are drawn too, at scale 0, and take up their index.
        std::vector<platform::SpriteDraw> out;
        for (const auto& c : h.canvas().calls())
            if (c.kind == platform::RecordingCanvas::Kind::sprite &&
                c.sprite.sprite == sprite(name))
                out.push_back(c.sprite);
        return out;
    }
    // The screen y where a text was drawn last frame, or NaN.
    double text_y(const std::string& text) {
        // NaN equals nothing, so a comparison with the result fails when the text was not drawn.
        // Black copies are passed over because they are the outline, whose place differs from that
        // of the text itself.
        double y = std::nan("");
        for (const auto& c : h.canvas().calls())
            if (c.kind == platform::RecordingCanvas::Kind::text && c.text.text == text &&
                c.text.colour != platform::c_black)
                y = c.text.y;
        return y;
    }
    // The mark is matched to the icon by its exact position, so it must be asked for after a frame
    // in which both were drawn at the icon's present place.
    bool check_mark_on(int entry) {
        const shops::ShopIcon* i = icon(entry);
        // Hidden pages draw theirs at scale 0 on the same places.
        for (const auto& d : drawn("spr_shop_check"))
            if (d.x == i->x && d.y == i->y && d.xscale > 0) return true;
        return false;
    }
};

// ---- Entering ---------------------------------------------------------------------------

TEST(GoldShop, ANewGameEntersOnPageOneWithTheFirstKeySelected) {
    GoldShop s;
    EXPECT_EQ(s.g().craft_menu_open_shop1, 1) << "the panel opens its own flag";
    EXPECT_EQ(s.panel().x, place::panel_x) << "slid in and snapped to its place";
    EXPECT_TRUE(s.h.canvas().drew_text("Page 1/2"));
    EXPECT_EQ(s.panel().item_selected, 1);
    EXPECT_TRUE(s.h.canvas().drew_text("Ominous Key"));
    EXPECT_TRUE(s.h.canvas().drew_text("Opens door to haunted mine"));
    // Entry 18's icon is the anchor, on page 2 in the first row like entry 1.
    const double anchor = s.icon(18)->y;
    EXPECT_EQ(s.text_y("Unowned"), anchor + shops::info_dy::desc_2) << "in line 2's place";
    // All icons exist from the start, and only their scale tells which page is shown: 1 on page 1,
    // 0 on the other.
    for (int e = 1; e <= 16; ++e) EXPECT_EQ(s.icon(e)->image_xscale, 1) << e;
    for (int e : {17, 18, 24, 999}) EXPECT_EQ(s.icon(e)->image_xscale, 0) << e;
    const shops::ShopIcon* first = s.icon(1);
    ASSERT_EQ(s.drawn("spr_shop_kehys").size(), 1u);
    EXPECT_EQ(s.drawn("spr_shop_kehys")[0].x, first->x) << "the frame on the pick";
}

// After one frame the panel has come from -400 to -340, 60 a frame. The icon must have the same
// distance to the panel as at rest, which is slot_x(1) - panel_x.
TEST(GoldShop, TheIconsArriveWithTheSlidingPanel) {
    GoldShop s(false);
    s.h.go(scenes::rm_shop1);
    s.h.run(1);
    EXPECT_EQ(s.panel().x, -340);
    EXPECT_EQ(s.icon(1)->x, -340 + place::slot_x(1) - place::panel_x);
    EXPECT_EQ(s.icon(1)->image_xscale, 1) << "page 1 keeps its size: no pop-in on entering";
}

TEST(GoldShop, ImplantsOneToThreeAreOwnedInEveryGameWithTheirMarks) {
    GoldShop s;
    // The implants are on page 2, and an icon of a hidden page cannot be selected.
    s.to_page_2();
    for (int e : {19, 20, 21}) {
        s.tap_icon(e);
        s.h.run(1);
        EXPECT_TRUE(s.h.canvas().drew_text("owned")) << e;
        // "Unowned" ends in "owned", so this second check makes sure which of the two lines was
        // drawn.
        EXPECT_FALSE(s.h.canvas().drew_text("Unowned")) << e;
        EXPECT_TRUE(s.check_mark_on(e)) << e;
    }
    for (int e : {17, 18, 22, 23, 24, 999}) EXPECT_FALSE(s.check_mark_on(e)) << e;
}

TEST(GoldShop, PageTwoOpensOnTheSecondBookWithItsOwnedLineBelowBothLines) {
    GoldShop s;
    // The tap itself selects 17, the first entry of the new page. Its texts are looked for a frame
    // later, since the info block draws before a selection made in the same frame.
    s.tap_arrow();
    EXPECT_EQ(s.panel().item_selected, 17);
    s.h.run(1);
    EXPECT_TRUE(s.h.canvas().drew_text("Page 2/2"));
    EXPECT_TRUE(s.h.canvas().drew_text("big book of trading vol 2"));
    EXPECT_EQ(s.text_y("Unowned"), s.icon(18)->y + shops::info_dy::story_1);
    EXPECT_EQ(s.drawn("spr_shop_kehys")[0].x, s.icon(17)->x);
}

// ---- Page turns and the pop-in ----------------------------------------------------------

TEST(GoldShop, AnArrowTapPopsPageTwoInTwoIconsAFrame) {
    GoldShop s;
    s.h.press(s.h.first<shop_arrow_right>()->x, place::arrow_y);
    s.h.release(s.h.first<shop_arrow_right>()->x, place::arrow_y);
    // Frame 1 of the pop-in is the release's own frame.
    const std::vector<int> page_2 = {17, 18, 19, 20, 21, 22, 23, 24, 999};
    // Entry k, counted from 0, starts in frame 1 + k / 2, so the nine entries make four pairs and
    // a last one alone.
    const int first_frame[] = {1, 1, 2, 2, 3, 3, 4, 4, 5};
    for (int frame = 1; frame <= 7; ++frame) {
        for (std::size_t k = 0; k < page_2.size(); ++k) {
            // Each icon gains 0.5 a frame and stops at 1. Entry 19 starts in frame 2, so it has 0
            // in frame 1, 0.5 in frame 2 and 1 from frame 3 on.
            const double grown = std::clamp(0.5 * (frame - first_frame[k] + 1), 0.0, 1.0);
            EXPECT_EQ(s.icon(page_2[k])->image_xscale, grown)
                << "entry " << page_2[k] << " in frame " << frame;
            EXPECT_EQ(s.icon(page_2[k])->image_yscale, grown);
        }
        for (int e = 1; e <= 16; ++e) EXPECT_EQ(s.icon(e)->image_xscale, 0) << e;
        // Run at the end of the loop, because the release above has already been frame 1.
        s.h.run(1);
    }
}

TEST(GoldShop, ASecondArrowTapRestartsThePopInOnTheOtherPage) {
    GoldShop s;
    s.tap_arrow();
    s.h.run(1);
    s.tap_arrow();  // during the pop-in, with either arrow
    EXPECT_EQ(s.panel().page, 1);
    EXPECT_EQ(s.panel().item_selected, 1);
    // The pop-in starts over with the new page: the tap's own frame has let in entries 1 and 2,
    // each at 0.5, while entry 3 waits for the next pair. Entry 17 had begun to grow and must be
    // back at 0.
    EXPECT_EQ(s.panel().popin.counter(), 2);
    EXPECT_EQ(s.icon(1)->image_xscale, 0.5);
    EXPECT_EQ(s.icon(3)->image_xscale, 0);
    EXPECT_EQ(s.icon(17)->image_xscale, 0);
    // Page 1 has sixteen icons, so the last pair starts in frame 8 and is full in frame 9. Fifteen
    // more frames cover that.
    s.h.run(15);
    EXPECT_EQ(s.icon(16)->image_xscale, 1);
    // From page 1 the left arrow goes round to page 2 and does not stop at the first page.
    s.tap_on(*s.h.first<shop_arrow_left>());
    EXPECT_EQ(s.panel().page, 2);
}

TEST(GoldShop, OnlyTheShownPagesIconsSelect) {
    GoldShop s;
    s.to_page_2();
    // Page 2 fills nine places; the sixteenth holds only page 1's hidden entry 16.
    s.h.tap(place::slot_x(16), place::slot_y(16));
    EXPECT_EQ(s.panel().item_selected, 17);
    EXPECT_EQ(s.icon(16)->image_xscale, 0) << "a hidden icon stays at 0 through a tap";
    s.tap_icon(999);
    EXPECT_EQ(s.panel().item_selected, 999);
    s.h.run(1);
    EXPECT_TRUE(s.h.canvas().drew_text("Buy All"));
    EXPECT_TRUE(s.h.canvas().drew_text("*Time is money*"));
}

TEST(GoldShop, ATappedIconPulsesAndItsTextsFollowAFrameLater) {
    GoldShop s;
    const shops::ShopIcon* sneakers = s.icon(9);
    s.h.press(sneakers->x, sneakers->y);
    s.h.release(sneakers->x, sneakers->y);
    EXPECT_EQ(s.panel().item_selected, 9);
    EXPECT_FALSE(s.h.canvas().drew_text("Swag Sneakers")) << "the info block drew first";
    EXPECT_EQ(s.drawn("spr_shop_kehys")[0].x, sneakers->x) << "the frame is already on it";
    const auto pictures = s.drawn("spr_shop1_items");
    // Twenty-five pictures are the icons of both pages together, so the index 8 used next is entry
    // 9 whichever page is shown.
    ASSERT_EQ(pictures.size(), 25u);
    EXPECT_NEAR(pictures[8].xscale, 1.1, 1e-9) << "x1.2, less 0.1 in the same frame";
    s.h.run(1);
    EXPECT_TRUE(s.h.canvas().drew_text("Swag Sneakers"));
    EXPECT_NEAR(s.drawn("spr_shop1_items")[8].xscale, 1.0, 1e-9);
}

// ---- The arrows -------------------------------------------------------------------------

TEST(GoldShop, TheArrowsSwellEveryThirtyUpdatesAndSettleInTen) {
    // The shop is entered without running frames, so frame 1 below is the first one the arrows
    // live through and the count of thirty starts with it.
    GoldShop s(false);
    s.h.go(scenes::rm_shop1);
    struct Arrow {
        const char* sprite;
        double drawn_at_swell;
    };
    std::vector<std::vector<double>> seen(2);
    const Arrow arrows[] = {{"spr_shop_arrow_right", 1.18}, {"spr_shop_arrow_left", 1.27}};
    for (int frame = 1; frame <= 70; ++frame) {
        s.h.run(1);
        for (int a = 0; a < 2; ++a) {
            const auto d = s.drawn(arrows[a].sprite);
            ASSERT_EQ(d.size(), 1u);
            seen[std::size_t(a)].push_back(d[0].xscale);
        }
    }
    for (int a = 0; a < 2; ++a) {
        const auto& v = seen[std::size_t(a)];
        for (int frame : {30, 60}) {
            // The list starts at 0, so frame 30 is v[29]. The swell is still above 1 in frame 38
            // and gone in frame 39, the tenth update counting the swell's own. The frame before
            // the swell, v[28], must be at rest.
            EXPECT_NEAR(v[std::size_t(frame - 1)], arrows[a].drawn_at_swell, 1e-9) << frame;
            EXPECT_GT(v[std::size_t(frame + 7)], 1) << frame;
            EXPECT_NEAR(v[std::size_t(frame + 8)], 1, 1e-5) << "back after 10 updates";
            EXPECT_NEAR(v[std::size_t(frame - 2)], 1, 1e-5);
        }
    }
}

// ---- Purchases --------------------------------------------------------------------------

struct PurchaseCase {
    std::string name;
    int entry;
    double gold;
    bool buys;
    bool on_sale = true;  // the button stands for it
};

class GoldShopPurchase : public testing::TestWithParam<PurchaseCase> {};

TEST_P(GoldShopPurchase, PaysTheWholePriceOnlyWhenTheGoldCoversIt) {
    const PurchaseCase& c = GetParam();
    GoldShop s;
    // Entries from 17 on are on page 2, whose icons take no tap until that page is shown.
    if (c.entry >= 17) s.to_page_2();
    s.tap_icon(c.entry);
    s.g().money = c.gold;
    // The price and the level are read before the button is tapped, because the purchase changes
    // the level and the checks need the values from before it.
    const double price = s.panel().item_cost(c.entry);
    const double level = s.g().shop1_item_level_[c.entry];
    // The button follows the selection a frame late, so it needs this frame to come into reach for
    // the entry, or to leave for one that is not for sale.
    s.h.run(1);
    s.tap_button();
    EXPECT_EQ(s.g().shop1_item_level_[c.entry], c.buys ? level + 1 : level);
    EXPECT_EQ(s.g().money, c.buys ? c.gold - price : c.gold);
    // Compares two yes-or-no values: sparkles without a purchase fail as well as a purchase
    // without sparkles.
    EXPECT_EQ(s.h.count<dust_2>() > 0, c.buys) << "sparkles only with a purchase";
    if (c.on_sale)
        EXPECT_GT(s.h.first<shop1_purchase>()->image_xscale, 0.999) << "pulsed either way";
    else
        EXPECT_EQ(s.h.first<shop1_purchase>()->image_xscale, 0) << "away, out of reach";
}

// Gold of exactly 1200 buys the first key and leaves 0, while 1199 leaves both gold and level as
// they were. The names become part of the test names, so they may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, GoldShopPurchase,
    testing::Values(PurchaseCase{"GoldEqualToThePriceLeavesNone", 1, 1200, true},
                    PurchaseCase{"OneShortOnlyPulses", 1, 1199, false},
                    PurchaseCase{"ArmorAtItsFullPrice", 22, 50000000000, true},
                    PurchaseCase{"ImplantsAreNeverForSale", 19, 1e9, false, false},
                    PurchaseCase{"BuyAllOneShort", 999, kBuyAllPrice - 1, false}),
    [](const auto& info) { return info.param.name; });

TEST(GoldShop, BuyAllCostsTheFullSumWithTwentyThreeOwnedAndMarksAllTwentyFive) {
    GoldShop s;
    // Entries 1 to 23 are owned and only 24 is left. The price must still be the full sum, with
    // nothing taken off for what is already there.
    for (int e = 1; e <= 24; ++e)
        if (e != 24) s.g().shop1_item_level_[e] = 1;
    s.to_page_2();
    s.tap_icon(999);
    s.g().money = kBuyAllPrice;
    s.h.run(1);
    EXPECT_TRUE(s.h.canvas().drew_text("21.05 tri"));
    s.tap_button();
    EXPECT_EQ(s.g().money, 0);
    // Exactly 1 for each: the items owned before must not go up to 2 when Buy All marks
    // everything.
    for (int e = 1; e <= 24; ++e) EXPECT_EQ(s.g().shop1_item_level_[e], 1) << e;
    EXPECT_EQ(s.g().shop1_item_level_[999], 1);
    s.h.run(2);
    for (int e : {17, 18, 19, 20, 21, 22, 23, 24, 999}) EXPECT_TRUE(s.check_mark_on(e)) << e;
    s.to_page_2();  // the other page: back to page 1
    for (int e = 1; e <= 16; ++e) EXPECT_TRUE(s.check_mark_on(e)) << e;
    EXPECT_LT(s.h.first<shop1_purchase>()->x, 0) << "nothing left to sell";
}

// Buy All has a level of its own, which buying the 24 items one by one does not raise. It
// therefore stays unowned at the full price, and the marker stands because the gold covers it.
TEST(GoldShop, BuyAllStaysOnSaleAfterEveryItemWasBoughtSingly) {
    GoldShop s;
    for (int e = 1; e <= 24; ++e) s.g().shop1_item_level_[e] = 1;
    s.to_page_2();
    s.tap_icon(999);
    s.g().money = kBuyAllPrice;
    s.h.run(2);
    EXPECT_TRUE(s.h.canvas().drew_text("Unowned"));
    EXPECT_FALSE(s.check_mark_on(999));
    EXPECT_EQ(s.h.first<shop1_can_buy_arrow>()->x, place::marker_x);
    EXPECT_EQ(s.panel().item_cost(999), kBuyAllPrice);
}

struct PriceCase {
    int entry;
    const char* text;
};

TEST(GoldShop, PricesReadAsTheButtonWritesThem) {
    const PriceCase cases[] = {{1, "1200"},   {9, "6000"},    {13, "5000"},      {22, "50 bil"},
                               {23, "1 tri"}, {24, "20 tri"}, {999, "21.05 tri"}};
    GoldShop s;
    for (const PriceCase& c : cases) {
        // The page is turned once, at the first entry of page 2. The rows must keep the entries of
        // page 1 first, as turning again would lead back.
        if (c.entry == 22) s.to_page_2();
        s.tap_icon(c.entry);
        s.h.run(1);
        EXPECT_TRUE(s.h.canvas().drew_text(c.text)) << c.entry << " as " << c.text;
    }
    EXPECT_EQ(shops::shop_price_text(999e27), "999 oct");
    // Beyond the last short form the number is written out in full. A double cannot hold 1e30
    // exactly, and these digits are the value it really has.
    EXPECT_EQ(shops::shop_price_text(1e30), "1000000000000000019884624838656");
}

TEST(GoldShop, AHeldTouchBuysOnceAtItsReleaseAndLeavesTheHoldCounter) {
    GoldShop s;
    // Enough for 833 keys at 1200 each, so a purchase repeated during the hold would not be
    // stopped by a lack of gold.
    s.g().money = 1e6;
    s.g().buycounter = 7;
    s.h.press(place::button_x, place::button_y);
    platform::InputSnapshot held;
    // Built by hand so that these frames report a touch that is down, with neither a new press nor
    // a release. The harness's press was frame 1, so the loop starts at 2.
    held.held = true;
    held.screen_x = place::button_x;
    held.screen_y = place::button_y;
    for (int frame = 2; frame <= 30; ++frame) {
        s.h.game().frame(held, s.h.canvas());
        ASSERT_EQ(s.g().shop1_item_level_[1], 0) << "held frame " << frame;
    }
    s.h.release(place::button_x, place::button_y);
    EXPECT_EQ(s.g().shop1_item_level_[1], 1);
    EXPECT_EQ(s.g().money, 1e6 - 1200) << "paid once";
    EXPECT_EQ(s.g().buycounter, 7) << "the gold shop never touches the hold counter";
}

TEST(GoldShop, MarkerAndButtonAnswerOneFrameLate) {
    GoldShop s;
    s.g().money = 1200;
    s.h.run(1);
    EXPECT_EQ(s.h.first<shop1_can_buy_arrow>()->x, place::marker_x);
    // Selecting an owned implant: both are drawn in place once more, then leave.
    s.to_page_2();
    // Enough gold keeps the marker in place for entry 17 after the page turn, so both draws are
    // there to be seen in the frame of the tap.
    s.g().money = 1e9;
    s.h.run(1);
    s.tap_icon(19);
    ASSERT_EQ(s.drawn("spr_shop_purchase").size(), 1u);
    EXPECT_EQ(s.drawn("spr_shop_purchase")[0].x, place::button_x);
    EXPECT_EQ(s.drawn("spr_shop_can_buy")[0].x, place::marker_x);
    s.h.run(1);
    EXPECT_EQ(s.drawn("spr_shop_purchase")[0].x, -2000);
    EXPECT_EQ(s.drawn("spr_shop_can_buy")[0].x, -2000);
    // Back on an unowned entry the button grows from 0 by 0.6 and settles by 0.1.
    s.tap_icon(22);
    // From 0 the scale goes to 0.6, then to 1.2 less 0.1, which is 1.1, then to 1.0. The gold does
    // not cover entry 22, so the button comes back for any unowned entry picked here, affordable
    // or not.
    std::vector<double> scales;
    for (int i = 0; i < 3; ++i) {
        s.h.run(1);
        scales.push_back(s.drawn("spr_shop_purchase")[0].xscale);
    }
    EXPECT_NEAR(scales[0], 0.6, 1e-9);
    EXPECT_NEAR(scales[1], 1.1, 1e-9);
    EXPECT_NEAR(scales[2], 1.0, 1e-9);
}

// ---- Leaving ----------------------------------------------------------------------------

std::string file_text(const std::filesystem::path& f) {
    // Read as binary, so the comparison is of the bytes as they are on the disk. A file that
    // cannot be opened gives an empty text.
    std::ifstream in(f, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(GoldShop, TheBackKeyTakesThePanelOutOfViewAtOnceAndSavesNothing) {
    GoldShop s;
    s.h.run(70);  // past the first autosave
    const auto saves = s.h.data_dir() / "saves.ini";
    // Taken before the purchase, so a save made by buying or by leaving would show as a difference
    // at the end.
    const std::string before = file_text(saves);
    s.g().money = 1200;
    s.tap_button();
    ASSERT_EQ(s.g().shop1_item_level_[1], 1);
    // The checks that follow look at the very frame of the key. The panel, its icons and the frame
    // on the pick are gone from view although the scene has not changed yet.
    s.h.back();
    EXPECT_EQ(s.g().craft_menu_open_shop1, 0);
    EXPECT_LT(s.panel().x, -900);
    for (int e : {1, 16, 17, 999}) EXPECT_LT(s.icon(e)->x, 0) << e;
    EXPECT_LT(s.drawn("spr_shop_kehys")[0].x, 0);
    s.h.run(1);  // the arrows follow in their next update
    for (const char* arrow : {"spr_shop_arrow_right", "spr_shop_arrow_left"})
        EXPECT_LT(s.drawn(arrow)[0].x, 0) << arrow;
    EXPECT_TRUE(s.drawn("spr_shop_tausta").empty());
    EXPECT_TRUE(s.drawn("spr_shop_purchase").empty());
    EXPECT_TRUE(s.drawn("spr_shop_can_buy").empty());
    EXPECT_NE(s.h.first<room_changer>()->targetroom, 0) << "the curtain is still to close";
    while (s.h.world().scene_index() == scenes::rm_shop1) s.h.run(1);
    EXPECT_EQ(s.h.world().scene_index(), scenes::rm_main);
    EXPECT_EQ(file_text(saves), before) << "neither the purchase nor leaving saved";
}

// ---- A run from the hub -----------------------------------------------------------------

// A player walks from the hub into the shop, looks at page 2, buys the first key and walks
// out again; pictures of each step.
TEST(GoldShopRun, FromTheHubIntoTheShopAndOut) {
    GoldShop s(false);
    // A second canvas that draws real pixels. The text checks go on reading the harness's own
    // canvas, which records calls.
    platform::SdlCanvas pixels{s.h.game().sprites(), s.h.game().fonts(), platform::kScreenW,
                               platform::kScreenH};
    ASSERT_TRUE(pixels.ok());
    const auto picture = [&](const std::string& name) {
        // Taking a picture also runs the game for one frame without input, so it counts in the
        // timing. That frame goes to the pixels only, and the recorded canvas still holds the one
        // before.
        s.h.game().frame({}, pixels);
        const auto file = testing_support::picture_dir() / ("morvask-shop-" + name + ".png");
        EXPECT_TRUE(pixels.save_png(file.string())) << file;
    };
    s.h.go(scenes::rm_main);
    s.h.run(4);
    s.g().money = 5000;
    const platform::Entity* door = s.h.world().first_named("entrance_shop");
    ASSERT_NE(door, nullptr);
    const auto tap_towards = [&](double x, double y) {
        const auto& cam = s.h.world().camera();
        // Turns a point of the scene into one on the screen and keeps it inside the view. A door
        // 900 to the right of the camera is tapped at 336, so the player walks towards it until it
        // comes into sight.
        s.h.tap(std::clamp(x - cam.x, 24.0, 336.0), std::clamp(y - cam.y, 140.0, 500.0));
    };
    ASSERT_TRUE(testing_support::walk_onto(s.h, *door, scenes::rm_shop1, tap_towards));
    s.h.run(3);
    picture("1-sliding");
    s.h.run(12);
    picture("2-entered");
    EXPECT_TRUE(s.h.canvas().drew_text("Willy's Wares"));
    EXPECT_TRUE(s.h.canvas().drew_text("Ominous Key"));

    s.tap_arrow();
    // Few enough frames that the picture catches some icons of page 2 still growing.
    s.h.run(2);
    picture("3-popping-in");
    s.h.run(14);
    s.tap_icon(24);
    s.h.run(1);
    picture("4-helmet");
    EXPECT_TRUE(s.h.canvas().drew_text("20 tri"));

    s.tap_arrow();
    // Sixteen frames let page 1 finish its pop-in and bring the button into place for the key that
    // the page turn selected.
    s.h.run(16);
    s.tap_button();  // the first key, selected on turning back
    EXPECT_EQ(s.g().shop1_item_level_[1], 1);
    EXPECT_EQ(s.g().money, 5000 - 1200);
    picture("5-bought");
    s.h.run(20);
    picture("6-owned");
    EXPECT_TRUE(s.h.canvas().drew_text("owned"));

    // Out through the door below the panel.
    const platform::Entity* exit = s.h.world().first_named("entrance_exit_shops");
    ASSERT_NE(exit, nullptr);
    const platform::Box door_box = exit->bbox();
    s.h.tap(door_box.x + door_box.w / 2, door_box.y + door_box.h / 2);
    // The limit ends the wait if the exit does not work, and the check after it then reports the
    // scene.
    for (int i = 0; i < 90 && s.h.world().scene_index() == scenes::rm_shop1; ++i) s.h.run(1);
    ASSERT_EQ(s.h.world().scene_index(), scenes::rm_main);
    // Walking out through the door closes the panel's flag just as the back key does.
    EXPECT_EQ(s.g().craft_menu_open_shop1, 0);
    s.h.run(12);
    picture("7-hub");
}

}  // namespace
