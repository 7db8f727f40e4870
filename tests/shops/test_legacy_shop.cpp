// The legacy shop: its catalogue and live lines, the prices of the repeatable perks, the
// owned lines, purchases by tap and by hold in two currencies, pets, leaving with a save,
// the hats and the equip button, and a run from the hub with pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "field/particles.h"
#include "platform/game.h"
#include "platform/sdl_canvas.h"
#include "player/ukko.h"
#include "shops/hats.h"
#include "shops/legacy_shop.h"
#include "state/game_state.h"
#include "state/scene_ids.h"
#include "support/golden.h"
#include "support/harness.h"
#include "support/walking.h"

namespace {

using testing_support::Harness;
namespace place = shops::place;
namespace lp = shops::legacy_place;

constexpr int kComeIn = 8;  // frames the panel takes from -400 to its place, and one more
// Colours are packed with red in the low byte, then green, then blue, as the sum for kPink spells
// out. So 65535 is 255 + 255 * 256, full red and green, and 4235519 is 255 + 160 * 256 + 64 *
// 65536.
constexpr int kYellow = 65535, kGreen = 65280, kOrange = 4235519;
constexpr int kPink = 243 + 165 * 256 + 255 * 65536;
const int kShop2 = scenes::shop(2);

// Shared base of the tests. It drives the whole game through the harness, so a test acts by taps
// and frames, writes balances and levels straight into the state, and reads results from the state
// or from what the canvas recorded. With enter set to false it stops short of the shop, for the
// test that has to walk in by itself.
struct LegacyShop {
    Harness h;
    explicit LegacyShop(bool enter = true) {
        testing_support::past_tutorial_and_daily_reward(h);
        if (!enter) return;
        h.go(kShop2);
        h.run(kComeIn);
    }
    GameState& g() { return h.g(); }
    // Dereferences the panel without a check, so it may be called only while the shop scene is up.
    // The same holds for icon, select and the arrow taps, which look up entities of that scene.
    shop_tausta_2& panel() { return *h.first<shop_tausta_2>(); }
    shops::ShopIcon* icon(int entry) { return panel().icon(entry); }
    void tap_on(const platform::Entity& e) { h.tap(e.x, e.y); }
    void tap_right() { tap_on(*h.first<shop_arrow_right>()); }
    void tap_left() { tap_on(*h.first<shop_arrow_left>()); }
    void tap_button() { h.tap(place::button_x, place::button_y); }
    void tap_equip() { h.tap(lp::equip_x, lp::equip_y); }
    // Turns to the entry's page, waits for the pop-in and selects it; its texts show from
    // the next frame.
    void select(int entry) {
        // Sixteen entries to a page: entry 16 gives 15 / 16 + 1 = 1, entry 17 gives 2 and entry 34
        // gives 33 / 16 + 1 = 3.
        const int page = (entry - 1) / 16 + 1;
        // Turns to the right only and relies on the pages wrapping, so going from page 4 to page 3
        // takes three taps. An entry above 64 would ask for a page that does not exist and the
        // loop would not end.
        while (panel().page != page) {
            tap_right();
            h.run(15);
        }
        tap_on(*icon(entry));
        h.run(1);
    }

    platform::SpriteId sprite(const char* name) { return h.game().sprites().find(name); }
    // Copies of the recorded draws of one sprite, in drawing order, so the last element is the one
    // painted on top. The copies stay valid after further frames.
    std::vector<platform::SpriteDraw> drawn(const char* name) {
        std::vector<platform::SpriteDraw> out;
        for (const auto& c : h.canvas().calls())
            if (c.kind == platform::RecordingCanvas::Kind::sprite &&
                c.sprite.sprite == sprite(name))
                out.push_back(c.sprite);
        return out;
    }
    // The last frame's draw of a text in its own colour (not its outline), if any.
    const platform::TextDraw* text(const std::string& t) {
        // The loop does not stop at the first match, so the latest one drawn wins. The result
        // points into the canvas's recording and is no copy: read it before the next frame runs.
        const platform::TextDraw* found = nullptr;
        for (const auto& c : h.canvas().calls())
            if (c.kind == platform::RecordingCanvas::Kind::text && c.text.text == t &&
                c.text.colour != platform::c_black)
                found = &c.text;
        return found;
    }
    // The text lines are measured from the first icon of page 2, whichever page is showing. Icons
    // of other pages are scaled to nothing but keep their place, so this works on page 1 too.
    double anchor_y() { return icon(17)->y; }
};

// ---- Entering and the live lines --------------------------------------------------------

TEST(LegacyShop, ANewGameEntersOnTheWarriorsLegacyAtLevelZero) {
    LegacyShop s;
    EXPECT_EQ(s.g().craft_menu_open_shop2, 1);
    EXPECT_TRUE(s.h.canvas().drew_text("Amir's Antique"));
    EXPECT_TRUE(s.h.canvas().drew_text("Page 1/4"));
    EXPECT_EQ(s.panel().item_selected, 1);
    const double top = s.anchor_y();
    const struct {
        const char* text;
        // Distance below anchor_y, not a screen position.
        double dy;
        int colour;
    } lines[] = {
        {"Warrior's Legacy", 60, platform::c_white},
        {"Gain +1 Universal damage (in this universe only)", 80, platform::c_white},
        {"Total bonus: 0", 90, platform::c_white},
        {"LEVEL 0", 100, kYellow},
        {"permanent purchase!", 120, kPink},
    };
    for (const auto& l : lines) {
        const platform::TextDraw* t = s.text(l.text);
        ASSERT_NE(t, nullptr) << l.text;
        EXPECT_EQ(t->y, top + l.dy) << l.text;
        EXPECT_EQ(t->colour, l.colour) << l.text;
    }
    // A repeatable perk at level zero reads "LEVEL 0"; the "Unowned" line belongs to things bought
    // once.
    EXPECT_FALSE(s.h.canvas().drew_text("Unowned"));
    EXPECT_EQ(s.panel().item_cost(1), 40);
    EXPECT_TRUE(s.h.canvas().drew_text("40")) << "the button's price";
    EXPECT_EQ(s.drawn("spr_shop_kehys")[0].x, s.icon(1)->x);
}

TEST(LegacyShop, ThePerksArePricedByTheirOwnLevelAndTheMultibuyStep) {
    struct Case {
        double level, multibuy, price;
    };
    // One level costs 40 times the level it leads to, and a multibuy step is the sum of its
    // levels: 20 * n * (2 * level + n + 1). From level 10, ten more cost 20 * 10 * 31 = 6200. The
    // last rows go past what a 32-bit integer holds, yet they are whole numbers a double stores
    // exactly, so they can be compared with EXPECT_EQ.
    const Case cases[] = {{0, 1, 40},
                          {1, 1, 80},
                          {5, 1, 240},
                          {0, 10, 2200},
                          {10, 10, 6200},
                          {0, 100, 20.0 * 100 * 101},
                          {0, 1000000, 20.0 * 1000000 * 1000001},
                          {99999998, 1, 3999999960}};
    for (const Case& c : cases)
        EXPECT_EQ(shops::legacy_upgrade_price(c.level, c.multibuy), c.price)
            << c.level << " + " << c.multibuy;
    // In the shop each of the three reads its own level.
    LegacyShop s;
    // Perk 2 is left at level 0 on purpose: its price of 40 between two changed neighbours shows
    // that no level is read from the wrong slot.
    s.g().shop2_item_level_[1] = 5;
    s.g().shop2_item_level_[3] = 99999998;
    s.h.run(1);
    EXPECT_EQ(s.panel().item_cost(1), 240);
    EXPECT_EQ(s.panel().item_cost(2), 40);
    EXPECT_EQ(s.panel().item_cost(3), 3999999960);
}

TEST(LegacyShop, TheMultibuySwitchOnThePanelRepricesOnlyTheThreePerks) {
    LegacyShop s;
    const auto* sw = s.h.world().first_named("craft_multibuy_shop2");
    ASSERT_NE(sw, nullptr);
    EXPECT_EQ(sw->x, place::panel_x + lp::multibuy_x - place::panel_x) << "pinned to the panel";
    // Prices of entries 4 to 59 before the switch is touched; entry e sits at index e - 4.
    std::vector<double> before;
    for (int e = 4; e <= 59; ++e) before.push_back(s.panel().item_cost(e));
    // Aims a little inside the switch, since its x and y are used here as a corner. One tap moves
    // the step from 1 to 10, and the three perks at level 0 go from 40 to 20 * 10 * 11 = 2200.
    s.h.tap(sw->x + 10, sw->y + 10);
    EXPECT_EQ(s.g().multibuy, 10);
    s.h.run(1);
    EXPECT_TRUE(s.h.canvas().drew_text("X10"));
    for (int e = 1; e <= 3; ++e) EXPECT_EQ(s.panel().item_cost(e), 2200) << e;
    for (int e = 4; e <= 59; ++e)
        EXPECT_EQ(s.panel().item_cost(e), before[std::size_t(e - 4)]) << e;
}

TEST(LegacyShop, PetMasteryCostsItsLevelPlusOneUpToFive) {
    LegacyShop s;
    s.select(34);
    // Indexed by the level already owned: level 0 costs 1, level 4 costs 5, and levels 5 and 6
    // still cost 5.
    const double prices[] = {1, 2, 3, 4, 5, 5, 5};
    for (int level = 0; level <= 6; ++level) {
        s.g().shop2_item_level_[34] = level;
        s.h.run(1);
        EXPECT_EQ(s.panel().item_cost(34), prices[level]) << level;
    }
    s.g().shop2_item_level_[34] = 3;
    s.h.run(1);
    EXPECT_NE(s.text("Total bonus: 15%"), nullptr);
    EXPECT_EQ(s.text("LEVEL 3")->colour, kYellow);
}

// One row sets a perk's level and the three values that can bend its bonus, and names the line
// expected. The two trader rows differ in the boost alone: with time left on it 14 becomes 28.
struct BonusCase {
    std::string name;
    int item;
    double level;
    double universe, trader_ring, boost;
    const char* line;
};

class LegacyBonusLine : public testing::TestWithParam<BonusCase> {};

TEST_P(LegacyBonusLine, ReadsWhatTheControllerWorkedOutThisFrame) {
    const BonusCase& c = GetParam();
    LegacyShop s;
    s.select(c.item);
    // The level and the modifiers go in after the selection and a single frame follows. The line
    // must already show the new total then, so the controller has to work it out before the panel
    // draws; a bonus one frame late would fail here.
    s.g().shop2_item_level_[c.item] = c.level;
    s.g().universe = c.universe;
    s.g().shop1_item_level_[8] = c.trader_ring;
    s.g().ad_timer = c.boost;
    s.h.run(1);
    EXPECT_NE(s.text(c.line), nullptr) << c.line;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LegacyBonusLine,
    testing::Values(BonusCase{"WarriorAtHome", 1, 25, 0, 0, 0, "Total bonus: 25"},
                    BonusCase{"WarriorInTheOtherUniverse", 1, 25, 1, 0, 0, "Total bonus: 2"},
                    BonusCase{"SmithInPercent", 2, 5, 0, 0, 0, "Total bonus: 10%"},
                    BonusCase{"TraderWithRingAndBoost", 3, 7, 0, 1, 600, "Total bonus: 28"},
                    BonusCase{"TraderOnceTheBoostEnded", 3, 7, 0, 1, 0, "Total bonus: 14"}),
    [](const auto& info) { return info.param.name; });

// ---- Pages and owned lines --------------------------------------------------------------

TEST(LegacyShop, TheArrowsStepThroughFourPagesAndWrap) {
    LegacyShop s;
    // Left from page 1 wraps to page 4, and a page turn selects the first entry of the new page:
    // 16 * 3 + 1 = 49.
    s.tap_left();
    EXPECT_EQ(s.panel().page, 4);
    EXPECT_EQ(s.panel().item_selected, 49);
    s.h.run(15);
    EXPECT_TRUE(s.h.canvas().drew_text("Page 4/4"));
    EXPECT_TRUE(s.h.canvas().drew_text("Brutus (Pet)"));
    // After the wait the eleven entries of the last page stand at full scale and the other 48 at
    // exactly zero. The scales are compared exactly, so the pop-in has to end on these values, not
    // near them.
    for (int e = 49; e <= 59; ++e) EXPECT_EQ(s.icon(e)->image_xscale, 1) << e;
    for (int e = 1; e <= 48; ++e) EXPECT_EQ(s.icon(e)->image_xscale, 0) << e;
    s.tap_right();
    EXPECT_EQ(s.panel().page, 1);
    EXPECT_EQ(s.panel().item_selected, 1);
    // From here the arrows are tapped without waiting for the icons to pop in; a turn must count
    // even while the previous one is still being animated.
    for (int page = 2; page <= 3; ++page) {
        s.tap_right();
        EXPECT_EQ(s.panel().item_selected, 16 * (page - 1) + 1);
    }
    s.tap_left();
    EXPECT_EQ(s.panel().page, 2);
}

// One row sets a level and the hat worn, and gives the one status line expected. dy depends on the
// item: most lines stand at 90, and those under a longer description at 100.
struct OwnedCase {
    std::string name;
    int item;
    double level;
    double worn;
    const char* text;
    int colour;
    double dy;
};

class LegacyOwnedLine : public testing::TestWithParam<OwnedCase> {};

TEST_P(LegacyOwnedLine, TakesItsFormAndPlace) {
    const OwnedCase& c = GetParam();
    LegacyShop s;
    s.select(c.item);
    s.g().shop2_item_level_[c.item] = c.level;
    s.g().hat_equipped = c.worn;
    s.h.run(1);
    const platform::TextDraw* t = s.text(c.text);
    ASSERT_NE(t, nullptr) << c.text;
    EXPECT_EQ(t->colour, c.colour);
    EXPECT_EQ(t->y, s.anchor_y() + c.dy);
    // The three status words exclude each other. For a row that expects a level line, none of the
    // three may appear.
    for (const char* other : {"Unowned", "owned", "equipped"}) {
        if (std::string(other) != c.text) {
            EXPECT_EQ(s.text(other), nullptr) << other;
        }
    }
    // The closing line keeps its place at 120 whatever the status line above it says or where it
    // stands.
    EXPECT_EQ(s.text("permanent purchase!")->y, s.anchor_y() + 120);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LegacyOwnedLine,
    testing::Values(OwnedCase{"OneTimePerkUnowned", 4, 0, 0, "Unowned", kOrange, 100},
                    OwnedCase{"OneTimePerkOwnedInLineTwosPlace", 6, 1, 0, "owned", kGreen, 90},
                    OwnedCase{"ExcavatorOwnedInEveryGame", 10, 0, 0, "owned", kGreen, 90},
                    OwnedCase{"PerkPastItsCapStillShowsItsLevel", 2, 100000005, 0,
                              "LEVEL 100000005", kYellow, 100},
                    OwnedCase{"CapUnbought", 35, 0, 0, "Unowned", kOrange, 90},
                    OwnedCase{"CapOwned", 35, 1, 0, "owned", kGreen, 90},
                    OwnedCase{"CapWorn", 35, 1, 35, "equipped", kYellow, 90},
                    OwnedCase{"TopHatWornBelowItsTwoLines", 36, 1, 36, "equipped", kYellow, 100},
                    OwnedCase{"HelmOwnedWhileAnotherIsWorn", 40, 1, 36, "owned", kGreen, 90},
                    OwnedCase{"UnicornOwnedWithAStoredHatOutOfRange", 42, 1, 42.5, "owned", kGreen,
                              90},
                    OwnedCase{"PetUnowned", 59, 0, 0, "Unowned", kOrange, 90}),
    [](const auto& info) { return info.param.name; });

// ---- Purchases --------------------------------------------------------------------------

struct PurchaseCase {
    std::string name;
    int item;
    // The two balances: legacy is the prestige currency and legacy2 the minerals. Several rows
    // make the wrong one huge, so a button that looked at the wrong balance would buy and fail the
    // row.
    double legacy, minerals;
    bool buys;
    // Read only in rows that buy. It matches multibuy for the repeatable perks: ten levels for a
    // step of 10.
    double levels_added = 1;
    double multibuy = 1;
};

class LegacyPurchase : public testing::TestWithParam<PurchaseCase> {};

TEST_P(LegacyPurchase, PaysInTheItemsOwnCurrency) {
    const PurchaseCase& c = GetParam();
    LegacyShop s;
    s.g().multibuy = c.multibuy;
    s.select(c.item);
    s.g().legacy = c.legacy;
    s.g().legacy2 = c.minerals;
    // A frame after the balances change, so that the marker and the price are those of this row
    // before they are checked.
    s.h.run(1);
    // Taken before the tap, because a purchase raises the level and with it the price: the first
    // perk costs 40 here and 80 once bought.
    const double price = s.panel().item_cost(c.item);
    const bool minerals = shops::paid_in_minerals(c.item);
    EXPECT_EQ(s.h.first<shop2_can_buy_arrow>()->x, c.buys ? place::marker_x : -2000)
        << "the marker stands exactly when a tap would buy";
    const double level = s.g().shop2_item_level_[c.item];
    s.tap_button();
    EXPECT_EQ(s.g().shop2_item_level_[c.item], c.buys ? level + c.levels_added : level);
    // Both balances are checked in each row: the item's own currency drops by the price and the
    // other one stays as it was.
    EXPECT_EQ(s.g().legacy, c.legacy - (c.buys && !minerals ? price : 0));
    EXPECT_EQ(s.g().legacy2, c.minerals - (c.buys && minerals ? price : 0));
    // An even count, since the sparkles come in two bursts of equal size, five or six each; 11
    // would mean the bursts differed.
    const int puffs = s.h.count<dust_2>();
    if (c.buys)
        EXPECT_TRUE(puffs == 10 || puffs == 12) << puffs;
    else
        EXPECT_EQ(puffs, 0);
    EXPECT_EQ(s.g().hat_equipped, 0) << "a bought hat is not worn";
    // Beside the price, drawn as the button chose it for this pick.
    const auto icon_beside = [&](const char* sprite) {
        const auto d = s.drawn(sprite);
        return std::any_of(d.begin(), d.end(),
                           [](const auto& i) { return i.y == place::button_y + 5; });
    };
    EXPECT_EQ(icon_beside("spr_hud_legacy2"), minerals);
    EXPECT_EQ(icon_beside("spr_hud_legacy"), !minerals);
    EXPECT_EQ(s.h.first<shop2_purchase>()->sprite_index,
              s.sprite(minerals ? "spr_shop_purchase_legacy2" : "spr_shop_purchase_legacy"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LegacyPurchase,
    testing::Values(PurchaseCase{"WarriorExactly", 1, 40, 0, true},
                    PurchaseCase{"WarriorOneShort", 1, 39, 1e9, false},
                    PurchaseCase{"TraderTenLevelsAtOnce", 3, 2200, 0, true, 10, 10},
                    PurchaseCase{"DrillForPrestige", 4, 20000, 0, true},
                    PurchaseCase{"PetMasteryForMinerals", 34, 1e12, 1, true},
                    PurchaseCase{"PetMasteryNotForPrestige", 34, 1e12, 0, false},
                    PurchaseCase{"GrandCrownForMinerals", 46, 0, 25, true},
                    PurchaseCase{"GrandCrownTwoShort", 46, 1e12, 23, false},
                    PurchaseCase{"SleeperForPrestige", 59, 25e15, 1e9, true},
                    PurchaseCase{"ExcavatorNeverOffered", 10, 1e12, 1e12, false, 0}),
    [](const auto& info) { return info.param.name; });

// After a pick at its cap the button grows back by 0.6 and settles by 0.1 a frame; rounding
// must not leave it a hair below its placed scale, where it would grow again and keep
// throbbing, reaching over the equip button beside it.
TEST(LegacyShop, TheButtonSettlesForGoodAtItsPlacedScale) {
    LegacyShop s;
    s.select(10);  // owned in every game
    s.tap_on(*s.icon(4));
    std::vector<double> scales;
    for (int i = 0; i < 20; ++i) {
        s.h.run(1);
        scales.push_back(s.h.first<shop2_purchase>()->image_xscale);
    }
    // The first frame is a sum of scale steps, so a tiny tolerance is allowed. From the second
    // frame on the scale must be exactly 1, as a value just below it would start the growth again.
    EXPECT_NEAR(scales[0], 1.1, 1e-9);
    for (std::size_t i = 1; i < scales.size(); ++i) EXPECT_EQ(scales[i], 1) << "frame " << i;
}

TEST(LegacyShop, ABoughtPetIsOwnedButNotActive) {
    LegacyShop s;
    const double active = s.g().pet_id;
    s.select(52);
    s.g().legacy = 200000000000;
    s.tap_button();
    EXPECT_EQ(s.g().shop2_item_level_[52], 1);
    EXPECT_EQ(s.g().shopth_item_level_[124], 1) << "Bonnie is pet 24";
    EXPECT_EQ(s.g().pet_id, active);
    s.h.run(1);
    // Pet 1, pet 10 from the starter achievement and Bonnie.
    EXPECT_EQ(s.g().pets_owned, 3) << "counted by the controller's next update";
}

// The button held h frames (the press among them), then released over it.
struct HoldCase {
    int frames;
    int purchases;
};

TEST(LegacyShop, AHeldPerkBuysEveryFrameFromTheTenthAtEachLevelsPrice) {
    const HoldCase cases[] = {{1, 1}, {9, 1}, {10, 2}, {11, 3}, {30, 22}};
    for (const HoldCase& c : cases) {
        LegacyShop s;
        s.select(2);
        s.g().legacy = 1e12;
        s.h.run(1);
        s.h.hold(place::button_x, place::button_y, c.frames);
        const double level = s.g().shop2_item_level_[2];
        EXPECT_EQ(level, c.purchases) << c.frames << " frames";
        // Buying one level at a time adds up to 20 * n * (n + 1): three levels cost 40 + 80 + 120
        // = 240, and 22 levels cost 10120.
        EXPECT_EQ(s.g().legacy, 1e12 - 20 * level * (level + 1)) << "each level at its price";
    }
}

TEST(LegacyShop, AHoldStopsWhenThePrestigeRunsOut) {
    LegacyShop s;
    s.g().legacy = 40 + 80 + 120;  // three levels of the first perk
    s.h.run(1);
    // Forty frames would be enough for 32 purchases. The fourth level costs 160 with nothing left,
    // so neither the remaining frames nor the release may buy it or take the balance below zero.
    s.h.hold(place::button_x, place::button_y, 40);
    EXPECT_EQ(s.g().shop2_item_level_[1], 3);
    EXPECT_EQ(s.g().legacy, 0);
}

TEST(LegacyShop, AHeldOneTimePerkIsBoughtOnceInTheTenthFrame) {
    LegacyShop s;
    s.select(5);
    s.g().legacy = 1e9;
    s.h.run(1);
    // Stepped frame by frame instead of through hold, because the level has to be looked at
    // between frames. The press is frame 1.
    s.h.press(place::button_x, place::button_y);
    platform::InputSnapshot held;
    held.held = true;
    held.screen_x = place::button_x;
    held.screen_y = place::button_y;
    for (int frame = 2; frame <= 10; ++frame) {
        // Checked before the frame of that number runs, so the last pass proves that nine frames
        // bought nothing and then runs the tenth, which buys.
        EXPECT_EQ(s.g().shop2_item_level_[5], 0) << frame;
        s.h.game().frame(held, s.h.canvas());
    }
    EXPECT_EQ(s.g().shop2_item_level_[5], 1);
    // Ten more held frames and the release must not pay again; exactly one price of 20000 is gone
    // at the end.
    for (int frame = 11; frame <= 20; ++frame) s.h.game().frame(held, s.h.canvas());
    s.h.release(place::button_x, place::button_y);
    EXPECT_EQ(s.g().shop2_item_level_[5], 1);
    EXPECT_EQ(s.g().legacy, 1e9 - 20000);
}

TEST(LegacyShop, PetsMasteryAndHatsAreBoughtOnlyByARelease) {
    // One of each kind: pet mastery, a hat and a pet. Both balances are ample, so only the kind of
    // item can hold the purchase back.
    for (int item : {34, 40, 47}) {
        LegacyShop s;
        s.select(item);
        s.g().legacy = 1e12;
        s.g().legacy2 = 100;
        s.h.run(1);
        s.h.press(place::button_x, place::button_y);
        platform::InputSnapshot held;
        held.held = true;
        held.screen_x = place::button_x;
        held.screen_y = place::button_y;
        // With the press this makes 25 held frames, well past the tenth, where a perk would have
        // been bought.
        for (int frame = 2; frame <= 25; ++frame) s.h.game().frame(held, s.h.canvas());
        EXPECT_EQ(s.g().shop2_item_level_[item], 0) << item;
        EXPECT_EQ(s.g().buycounter, 25) << "held frames still count";
        s.h.release(place::button_x, place::button_y);
        EXPECT_EQ(s.g().shop2_item_level_[item], 1) << item;
    }
}

// Reads the file in binary, so line ends reach the search unchanged. A file that does not exist
// yields an empty string, which lets the check before leaving pass when nothing has been saved
// yet.
std::string file_text(const std::filesystem::path& f) {
    std::ifstream in(f, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(LegacyShop, LeavingWritesThePurchaseToTheSave) {
    LegacyShop s;
    s.select(4);
    s.g().legacy = 20000;
    s.tap_button();
    ASSERT_EQ(s.g().shop2_item_level_[4], 1);
    const auto saves = s.h.data_dir() / "saves.ini";
    EXPECT_EQ(file_text(saves).find("[shop2item4]\nlevel=1"), std::string::npos)
        << "the purchase itself saves nothing";
    // Leaving the shop is what writes the save, so the same search that failed just before must
    // now succeed.
    s.h.back();
    EXPECT_NE(file_text(saves).find("[shop2item4]\nlevel=1"), std::string::npos);
}

// ---- Hats -------------------------------------------------------------------------------

struct Hats : LegacyShop {
    Hats() {
        g().legacy2 = 100;
        for (int hat : {35, 40}) {
            select(hat);
            tap_button();
        }
        h.run(1);
    }
    const platform::SpriteDraw* star() {
        auto d = drawn("spr_shop_star");
        // Kept in a static because drawn returns a temporary list. Each call that finds a star
        // overwrites the same object, so two results cannot be compared with each other; read one
        // before asking again.
        static platform::SpriteDraw last;
        if (d.empty()) return nullptr;
        last = d.back();
        return &last;
    }
};

TEST(LegacyHats, WearSwapAndTakeOffShowInTheReleaseFrame) {
    Hats s;
    const double bare_speed = s.g().mov_speed;
    ASSERT_EQ(s.g().hat_equipped, 0);
    EXPECT_TRUE(s.h.canvas().drew_text("equip"));
    EXPECT_EQ(s.star(), nullptr);
    // Wear the helm, selected last.
    const int before = s.h.count<dust_2>();
    s.tap_equip();
    EXPECT_EQ(s.g().hat_equipped, 40);
    EXPECT_TRUE(s.h.canvas().drew_text("unequip"));
    const int made = s.h.count<dust_2>() - before;
    EXPECT_TRUE(made == 15 || made == 18) << made << ": at the touch, the player and the icon";
    ASSERT_NE(s.star(), nullptr);
    EXPECT_EQ(s.star()->x, s.icon(40)->x);
    EXPECT_EQ(s.star()->y, s.icon(40)->y - 13);
    // The star and the button change in the release frame itself, but the status line is looked
    // for one frame later.
    s.h.run(1);
    EXPECT_EQ(s.text("equipped")->colour, kYellow);
    s.h.run(1);  // the controller works the effect out, then the player's next update reads it
    EXPECT_EQ(s.h.first<ukko>()->armor, 4) << "the helm's armor";
    // Swap to the cap: the star moves with it.
    s.tap_on(*s.icon(35));
    s.h.run(1);
    s.tap_equip();
    EXPECT_EQ(s.g().hat_equipped, 35);
    EXPECT_EQ(s.star()->x, s.icon(35)->x);
    s.h.run(2);
    EXPECT_EQ(s.h.first<ukko>()->armor, 0);
    EXPECT_EQ(s.g().mov_speed, bare_speed + 1);
    // Take it off: no sparkles, no star.
    s.h.run(40);
    ASSERT_EQ(s.h.count<dust_2>(), 0);
    s.tap_equip();
    EXPECT_EQ(s.g().hat_equipped, 0);
    EXPECT_TRUE(s.h.canvas().drew_text("equip"));
    EXPECT_EQ(s.star(), nullptr);
    EXPECT_EQ(s.h.count<dust_2>(), 0);
    s.h.run(2);
    EXPECT_EQ(s.g().mov_speed, bare_speed);
}

TEST(LegacyHats, AnUnownedHatOrAnotherItemIsNeverWorn) {
    Hats s;
    s.select(36);  // not bought
    ASSERT_EQ(s.g().shop2_item_level_[36], 0);
    ASSERT_EQ(s.panel().item_selected, 36);
    s.tap_equip();
    EXPECT_EQ(s.g().hat_equipped, 0);
    EXPECT_FALSE(s.h.canvas().drew_text("equip")) << "not drawn for an unowned hat";
    EXPECT_TRUE(s.drawn("spr_shop2_equip").empty());
    s.select(52);
    // Worn by writing the state directly, so that a hat is on while a pet is selected: the tap may
    // neither take the helm off nor put the pet on.
    s.g().hat_equipped = 40;
    s.tap_equip();
    EXPECT_EQ(s.g().hat_equipped, 40) << "a pet selected: the button does nothing";
}

TEST(LegacyHats, TheStarShowsOnlyOnTheHatsPage) {
    Hats s;
    s.tap_equip();
    // Counts taps, not pages: starting from the hats page, the four taps show pages 4, 1, 2 and 3,
    // so the star has to vanish and then come back.
    for (int page = 4; page <= 7; ++page) {
        s.tap_right();
        s.h.run(1);
        EXPECT_EQ(s.star() != nullptr, s.panel().page == 3) << "page " << s.panel().page;
    }
}

TEST(LegacyHats, AStoredHatOutOfRangeWearsNothing) {
    // The entries just below and just above the hats, a fraction between two hats, a negative
    // number and NaN, which compares false with any number. Two frames are run so that the player
    // too has read the controller's result.
    for (double stored : {34.0, 35.5, 47.0, -1.0, std::nan("")}) {
        Hats s;
        s.g().hat_equipped = stored;
        s.h.run(2);
        EXPECT_EQ(s.star(), nullptr) << stored;
        EXPECT_TRUE(s.drawn("spr_hats").empty()) << stored;
        EXPECT_EQ(s.h.first<ukko>()->armor, 0) << stored;
    }
}

TEST(LegacyHats, AWornHatStaysWornAfterLeavingAndComingBack) {
    Hats s;
    s.tap_equip();
    s.h.back();
    while (s.h.world().scene_index() == kShop2) s.h.run(1);
    s.h.run(5);
    EXPECT_EQ(s.g().hat_equipped, 40);
    // On the player, and on its see-through copy over what stands in front.
    EXPECT_EQ(s.drawn("spr_hats").size(), 2u) << "worn in the hub";
    s.h.go(kShop2);
    s.h.run(kComeIn);
    // The shop opens on page 1 again, and the star is drawn only on page 3.
    s.tap_right();
    s.tap_right();
    s.h.run(1);
    ASSERT_NE(s.star(), nullptr);
    EXPECT_EQ(s.star()->x, s.icon(40)->x);
}

// ---- A run from the hub -----------------------------------------------------------------

// A player walks into the legacy shop, looks through the four pages, buys a perk and a hat,
// wears it and walks out wearing it; pictures of each step.
TEST(LegacyShopRun, FromTheHubThroughTheShopAndOutWithAHat) {
    // Stays outside the shop, since walking through the door is part of this test.
    LegacyShop s(false);
    platform::SdlCanvas pixels{s.h.game().sprites(), s.h.game().fonts(), platform::kScreenW,
                               platform::kScreenH};
    ASSERT_TRUE(pixels.ok());
    const auto picture = [&](const std::string& name) {
        // Takes the picture by running one more frame, without input, into the pixel canvas. The
        // game moves on by that frame, while the recording canvas keeps the frame before it, and
        // that is what drew_text reads afterwards.
        s.h.game().frame({}, pixels);
        const auto file = testing_support::picture_dir() / ("morvask-legacy-" + name + ".png");
        EXPECT_TRUE(pixels.save_png(file.string())) << file;
    };
    s.h.go(scenes::rm_main);
    s.h.run(4);
    s.g().legacy = 1000;
    s.g().legacy2 = 3;
    const platform::Entity* door = s.h.world().first_named("entrance_shop2");
    ASSERT_NE(door, nullptr);
    const auto tap_towards = [&](double x, double y) {
        const auto& cam = s.h.world().camera();
        // Turns a world position into a screen position and keeps it within 24 to 336 across and
        // 140 to 500 down. A door 600 to the right of the camera's edge is thus tapped at 336,
        // which still points the right way.
        s.h.tap(std::clamp(x - cam.x, 24.0, 336.0), std::clamp(y - cam.y, 140.0, 500.0));
    };
    ASSERT_TRUE(testing_support::walk_onto(s.h, *door, kShop2, tap_towards));
    s.h.run(15);
    picture("1-entered");
    EXPECT_TRUE(s.h.canvas().drew_text("Warrior's Legacy"));

    // Twelve frames are three purchases from the tenth frame on and one at the release. They cost
    // 40 + 80 + 120 + 160 = 400 of the 1000 given.
    s.h.hold(place::button_x, place::button_y, 12);  // four levels of the first perk
    EXPECT_EQ(s.g().shop2_item_level_[1], 4);
    s.h.run(2);
    picture("2-bought-perk");
    EXPECT_TRUE(s.h.canvas().drew_text("LEVEL 4"));

    for (int page = 2; page <= 4; ++page) {
        s.tap_right();
        s.h.run(15);
        // The leading number continues the two pictures already taken, so page 2 becomes
        // "3-page-2" and the files sort in the order of the run.
        picture(std::to_string(page + 1) + "-page-" + std::to_string(page));
        if (page == 3) {
            s.tap_on(*s.icon(36));
            s.h.run(1);
            s.tap_button();
            ASSERT_EQ(s.g().shop2_item_level_[36], 1);
            s.h.run(1);
            s.tap_equip();
            ASSERT_EQ(s.g().hat_equipped, 36);
            s.h.run(45);  // the sparkles gone, the star shows
            picture("4b-top-hat-worn");
            EXPECT_EQ(s.drawn("spr_shop_star").size(), 1u);
        }
    }
    EXPECT_TRUE(s.h.canvas().drew_text("Page 4/4"));

    const platform::Entity* exit = s.h.world().first_named("entrance_exit_shops");
    ASSERT_NE(exit, nullptr);
    const platform::Box door_box = exit->bbox();
    s.h.tap(door_box.x + door_box.w / 2, door_box.y + door_box.h / 2);
    // Gives the player up to 90 frames to walk to the exit and stops as soon as the scene changes;
    // the assertion after it catches a walk that never arrived.
    for (int i = 0; i < 90 && s.h.world().scene_index() == kShop2; ++i) s.h.run(1);
    ASSERT_EQ(s.h.world().scene_index(), scenes::rm_main);
    s.h.run(12);
    picture("6-hub");
    ASSERT_EQ(s.drawn("spr_hats").size(), 2u) << "the player's and its see-through copy's";
    // Item 36 is one past the first hat, item 35, and its picture is frame 1. Both draws must
    // agree, or the copy would show another hat over the player.
    EXPECT_EQ(s.drawn("spr_hats")[0].frame, 1) << "the top hat";
    EXPECT_EQ(s.drawn("spr_hats")[1].frame, 1);
}

}  // namespace
