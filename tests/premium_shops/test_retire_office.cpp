// The retirement office: the payout and its text, the offer, the marker, the Retire tap and
// the reset it runs, and a run from the hub through the office and back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "field/particles.h"
#include "field/room_changer.h"
#include "platform/game.h"
#include "platform/ini_store.h"
#include "platform/sdl_canvas.h"
#include "player/ukko.h"
#include "premium_shops/retire_office.h"
#include "state/display_strings.h"
#include "state/game_state.h"
#include "state/item_ids.h"
#include "state/prices.h"
#include "state/saved_fields.h"
#include "state/scene_ids.h"
#include "support/golden.h"
#include "support/harness.h"
#include "support/walking.h"

namespace {

using testing_support::Harness;
namespace place = premium_shops::retire_place;

constexpr int kComeIn = 8;      // frames the board takes from -400 to its place, and one more
constexpr int kPetTotals = 16;  // the pet card works out its totals 15 frames into a scene
// In hex this is FFFF00; with red in the lowest byte that is full green and full blue.
constexpr int kCyan = 16776960;

// Brings a game into the office and leaves it at a frame where the payout and the texts are
// settled. Each test builds its own, so no state carries over from one test to the next.
struct Office {
    Harness h;
    // The state is set up in the hub, as a player would bring it; entering runs the price
    // formulas and the pet card as every scene start does.
    explicit Office(const std::function<void(GameState&)>& setup = {}) {
        // Comes before the setup, so that whatever a test sets has the last word over this
        // preparation.
        testing_support::past_tutorial_and_daily_reward(h);
        // A default-constructed std::function throws when called, and cases without a setup pass
        // exactly that.
        if (setup) setup(h.g());
        h.go(scenes::rm_retire);
        h.run(kPetTotals);
    }
    GameState& g() { return h.g(); }
    shop_tausta_retire& panel() { return *h.first<shop_tausta_retire>(); }
    shopretire_purchase& button() { return *h.first<shopretire_purchase>(); }
    void tap_retire() { h.tap(place::button_x, place::button_y); }

    platform::SpriteId sprite(const char* name) { return h.game().sprites().find(name); }
    // Returns copies of the recorded draws, so the result stays usable after more frames have run.
    // An empty vector means the sprite was not drawn.
    std::vector<platform::SpriteDraw> drawn(const char* name) {
        std::vector<platform::SpriteDraw> out;
        for (const auto& c : h.canvas().calls())
            if (c.kind == platform::RecordingCanvas::Kind::sprite &&
                c.sprite.sprite == sprite(name))
                out.push_back(c.sprite);
        return out;
    }
    // The coloured (not the outline's) draw of a text last frame, if any.
    const platform::TextDraw* text(const std::string& t) {
        // The loop does not stop at a match, so the last one drawn wins. The pointer leads into
        // the canvas's recorded calls: read it before running another frame. Null means the text
        // was not drawn in any colour but black.
        const platform::TextDraw* found = nullptr;
        for (const auto& c : h.canvas().calls())
            if (c.kind == platform::RecordingCanvas::Kind::text && c.text.text == t &&
                c.text.colour != platform::c_black)
                found = &c.text;
        return found;
    }
    void picture(const std::string& name) {
        platform::SdlCanvas pixels{h.game().sprites(), h.game().fonts(), platform::kScreenW,
                                   platform::kScreenH};
        ASSERT_TRUE(pixels.ok());
        // Taking a picture runs a real game frame with no input, so it moves the game on by one.
        // That frame goes to the pixel canvas and not to the recording one, so text() and drawn()
        // do not see it.
        h.game().frame({}, pixels);
        const auto file = testing_support::picture_dir() / ("morvask-retire-" + name + ".png");
        EXPECT_TRUE(pixels.save_png(file.string())) << file;
    }
};

// The trailing space belongs to the drawn row; text() compares whole strings, so it would find
// nothing without it.
std::string grant(const std::string& amount) {
    return "Retiring now will grant you " + amount + " ";
}

// ---- The payout -------------------------------------------------------------------------

struct PayoutCase {
    // Becomes the last part of the test's name, so it must be unique and hold only letters and
    // digits.
    std::string name;
    std::function<void(GameState&)> setup;
    double payout;
};

// Empty because the office can only be built once the parameter's setup is known, which happens in
// the test body.
class RetirePayout : public testing::TestWithParam<PayoutCase> {};

TEST_P(RetirePayout, FollowsTheRunsLevelsAndTheSixFactors) {
    const PayoutCase& c = GetParam();
    Office s(c.setup);
    EXPECT_EQ(s.panel().retiremoneytocome, c.payout);
    const std::string row = grant(state::number_text(c.payout));
    const platform::TextDraw* t = s.text(row);
    // An assert and not an expect, since the lines after it dereference the pointer.
    ASSERT_NE(t, nullptr) << row;
    EXPECT_EQ(t->colour, kCyan);
    // Rows stand 10 apart with row 1 at text_y, so this is row 12.
    EXPECT_EQ(t->y, place::text_y + 110);
    EXPECT_EQ(t->x, place::text_x);
    EXPECT_EQ(t->halign, platform::HAlign::center);
}

// The base of several cases: 10 levels x 60 x 1.25 = 750, which the other factors then multiply.
void pickaxe_10(GameState& g) {
    g.ukko_damage_level_dig = 10;
}

// In the unsuffixed fields a counted level is worth 60, in the _2 fields 30, and the sum is
// multiplied by 1.25. Levels that start at 1 count only from there: a universal_damage_level_2 of
// 11 pays 10 x 30 x 1.25 = 375, and a ukko_power_dig_2 of 3 pays 2 x 30 x 1.25 = 75.
INSTANTIATE_TEST_SUITE_P(
    Cases, RetirePayout,
    testing::Values(
        PayoutCase{"AResetRunPaysNothing", {}, 0},
        PayoutCase{"PickaxeHeadTenWithTheAmberShopsBonus", pickaxe_10, 750},
        PayoutCase{"PetMasteryRaisesTheHeadDamage",
                   [](GameState& g) {
                       pickaxe_10(g);
                       // Ten levels with the two pets of a new game (the starter achievement
                       // brings pet 10): x2.
                       g.shop2_item_level_[item::shop2::pet_mastery] = 10;
                   },
                   1500},
        PayoutCase{"ChestfulOfExperienceToo",
                   [](GameState& g) {
                       pickaxe_10(g);
                       // One level of this item is a factor of 1.2: 750 x 1.2 = 900.
                       g.shop2_item_level_[item::shop2::chestful_of_experience] = 1;
                   },
                   900},
        PayoutCase{"TheAlternativeUniversesDamageAlone",
                   [](GameState& g) { g.universal_damage_level_2 = 11; }, 375},
        PayoutCase{"ItsSkillLevelsCountThere", [](GameState& g) { g.ukko_power_dig_2 = 3; }, 75},
        PayoutCase{"TheLiveSkillAndArmorLevelsAddNothing",
                   [](GameState& g) {
                       // The unsuffixed skill levels pay nothing however high they are, while
                       // their _2 copies do pay in the case above.
                       g.ukko_power_dig = g.ukko_power_lumber = g.ukko_power_attack = 40;
                       g.armor_level = 10;
                       g.ukko_damage_level_dig_2 = 50;  // the _2 heads do not count either
                   },
                   0},
        PayoutCase{"WoodsHandlesAndSellLevels",
                   [](GameState& g) {
                       // Wood 4 is a bonus of 8, counted halved; handle 3; sell levels above 1.
                       g.ukko_material_lumber = 4;
                       // Together with the halved 4 from the wood this makes 4 + 3 + 1 + 2 = 10
                       // levels, the 10 in the expected value.
                       g.ukko_speed_attack = 3;
                       g.sell_level_ore = 2;
                       g.sell_level_leather = 3;
                   },
                   std::floor(10 * 60 * 1.25)},
        PayoutCase{"TheBaldWig",
                   [](GameState& g) {
                       pickaxe_10(g);
                       // The item is both owned and set as the hat. Its 1.25 comes on top of the
                       // other one: 750 x 1.25 = 937.5, floored to 937.
                       g.shop2_item_level_[43] = 1;
                       g.hat_equipped = 43;
                   },
                   std::floor(10 * 60 * 1.25 * 1.25)},
        PayoutCase{"ThePrestigePetAndAnAmulet",
                   [](GameState& g) {
                       pickaxe_10(g);
                       // With the amulet's 1.1 the product is 750 x 1.1 x 1.125 = 928.125, floored
                       // to 928.
                       g.pet_level_[pets::prestige] = 51;  // 1 + 50 x 0.2 x 1.25 / 100
                       g.amulet_slots = 1;
                       g.amulet_slot_selected = 1;
                       g.amulet_chain_[1] = 20;  // x prestige currency, rarity 5: 1.1
                       g.amulet_chain_rarity_[1] = 5;
                   },
                   std::floor(10 * 60 * 1.25 * 1.1 * 1.125)},
        PayoutCase{"InTheOtherUniverseCopiesAtThirtyTheLiveRunAtSixty",
                   [](GameState& g) {
                       // The universe does not swap the rates: the unsuffixed fields still pay 60
                       // a level and the _2 fields 30, for 1125 in total.
                       g.universe = 1;
                       pickaxe_10(g);
                       g.universal_damage_level_2 = 11;
                       g.ukko_damage_level_dig_3 = 99;  // the parked home run does not count
                       g.universal_damage_level_3 = 99;
                   },
                   750 + 375}),
    [](const auto& info) { return info.param.name; });

TEST(RetireOffice, EachTermIsFlooredByItself) {
    // Wood 1 halved is 1: 60 x 1.25 x 1.02 = 76.5 and 30 x 1.25 x 1.02 = 38.25 give 76 + 38,
    // where flooring the sum would give 114 as well; 3 handles and 1 skill tip it: 229.5 and
    // 38.25 floor to 229 + 38 = 267, the sum's floor would be 268.
    Office s([](GameState& g) {
        g.ukko_speed_dig = 3;
        g.ukko_power_dig_2 = 2;
        g.pet_level_[pets::prestige] = 11;  // x1.02
    });
    EXPECT_EQ(s.panel().retiremoneytocome, 229 + 38);
}

TEST(RetireOffice, ThePayoutFollowsItsInputsWithinTheFrame) {
    Office s;
    // Written after the scene start and with no price formula run by the test, so the panel's own
    // frame has to pick it up. Level 5 counts as 4: 4 x 60 x 1.25 = 300.
    s.g().universal_damage_level = 5;
    s.h.run(1);
    EXPECT_EQ(s.panel().retiremoneytocome, std::floor(4 * 60 * 1.25));
    EXPECT_NE(s.text(grant("300")), nullptr);
}

// ---- Texts ------------------------------------------------------------------------------

TEST(RetireOffice, PrestigeTextsEndWithTheQuidRow) {
    // Below a million the digits are plain. Above it a whole multiple drops its decimals and any
    // other shows two, as 1 mil and 2.50 mil do. The suffix quad serves both 1e15 and 1e45, and
    // from 1e51 on the text is empty.
    const std::pair<double, const char*> cases[] = {
        {999999, "999999"}, {1e6, "1 mil"},   {2.5e6, "2.50 mil"}, {1e15, "1 quad"},
        {1e45, "1 quad"},   {1e48, "1 quid"}, {1e51, ""},          {1e60, ""},
    };
    for (const auto& [v, text] : cases) EXPECT_EQ(premium_shops::prestige_text(v), text) << v;
}

TEST(RetireOffice, APayoutPastTheSuffixesShowsNothingRatherThanAnOldNumber) {
    // A million counted levels at 60 x 1.25 pay 75 million. The later 1e50 pays about 7.5e51,
    // which is past the last suffix.
    Office s([](GameState& g) { g.universal_damage_level = 1e6 + 1; });
    EXPECT_EQ(s.panel().draw_retiremoneytocome, "75 mil");
    s.g().universal_damage_level = 1e50;
    s.h.run(1);
    EXPECT_EQ(s.panel().draw_retiremoneytocome, "");
    // The row itself is still drawn, with nothing where the number would be.
    EXPECT_NE(s.text(grant("")), nullptr);
}

TEST(RetireOffice, TheOfferStandsAtItsFixedRowsInItsColours) {
    Office s;
    // Row numbers count from 1. Rows up to 7 are white and the later ones cyan, which the loop
    // below checks from the number alone.
    const std::pair<int, const char*> rows[] = {
        {1, "Hello adventurer. Welcome to Rusty's Retirement Inc."},
        {5, "cozy villas? The cost is only 100.000 gold. This special"},
        {6, "offer is only valid for rest of your life so don't hesitate"},
        {7, "for too long."},
        {9, "This resets your career. You will keep prestige currency,"},
        {11, "and with amber."},
    };
    for (const auto& [row, text] : rows) {
        const platform::TextDraw* t = s.text(text);
        ASSERT_NE(t, nullptr) << text;
        EXPECT_EQ(t->y, place::text_y + 10 * (row - 1)) << text;
        EXPECT_EQ(t->colour, row <= 7 ? platform::c_white : kCyan) << text;
        EXPECT_EQ(t->font, platform::FontId::fnt_small);
    }
    // The prestige icon 11 pixels past the end of row 12.
    const double w = s.h.game().fonts().measure(platform::FontId::fnt_small, grant("0")).w;
    const auto icons = s.drawn("spr_hud_legacy");
    // Picks the icon by its height, so another draw of the same sprite elsewhere in the frame
    // cannot be mistaken for it.
    const auto at_row = std::find_if(icons.begin(), icons.end(),
                                     [](const auto& d) { return d.y == place::icon_y; });
    ASSERT_NE(at_row, icons.end());
    // The row is centred on text_x, so its right end lies half its width away. The width is
    // measured with a payout of 0, which is what a new run shows.
    EXPECT_EQ(at_row->x, place::text_x + w / 2 + 11);
}

TEST(RetireOffice, TheRespawnLineNeedsADailyClaimAndAMineralEverTaken) {
    struct Case {
        double can_reset, collected;
        bool shown;
    };
    // Each condition is left out once, and the last case uses the smallest values that satisfy
    // both.
    for (const Case c : {Case{0, 5, false}, Case{1, 0, false}, Case{1, 1, true}}) {
        Office s([&](GameState& g) {
            g.daily_can_reset_SM = c.can_reset;
            g.strange_minerals_collected = c.collected;
        });
        const platform::TextDraw* t = s.text("and respawn all strange minerals");
        EXPECT_EQ(t != nullptr, c.shown) << c.can_reset << " " << c.collected;
        if (t) {
            // Row 13, right below the payout row.
            EXPECT_EQ(t->y, place::text_y + 120);
        }
    }
}

TEST(RetireOffice, TheButtonShowsTheTotalAndTheLevel) {
    Office s([](GameState& g) {
        // The largest total still shown in plain digits; one more turns it into 1 mil further
        // down.
        g.prestige_currency_total = 999999;
        g.prestige_level = 9;
    });
    EXPECT_NE(s.text("COLLECTed 999999"), nullptr);
    EXPECT_NE(s.text("Prestige level 9"), nullptr);
    const platform::TextDraw* caption = s.text("TOTAL PRESTIGE CURRENCY");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->x, place::button_x - 280);
    EXPECT_EQ(caption->y, place::button_y - 16);
    const platform::TextDraw* retire = s.text("Retire");
    ASSERT_NE(retire, nullptr);
    EXPECT_EQ(retire->halign, platform::HAlign::right);
    // The caption is right-aligned, so this x is where the word ends and not where it starts.
    EXPECT_EQ(retire->x, place::button_x - 18);
    EXPECT_NE(s.text("100000"), nullptr);
    s.g().prestige_currency_total = 1e6;
    s.h.run(1);
    EXPECT_NE(s.text("COLLECTed 1 mil"), nullptr);
    // The shortened text is also kept in the state, and a single frame brings it up to date with
    // the total.
    EXPECT_EQ(s.g().draw_prestige_currency_total, "1 mil");
}

TEST(RetireOffice, TheMarkerStandsFromAHundredThousandGold) {
    // One gold short of the price; the exact price set below must be enough.
    Office s([](GameState& g) { g.money = 99999; });
    EXPECT_EQ(s.h.first<shopretire_can_buy_arrow>()->x, -2000);
    s.g().money = 100000;
    s.h.run(1);
    EXPECT_EQ(s.h.first<shopretire_can_buy_arrow>()->x, place::marker_x);
    ASSERT_EQ(s.drawn("spr_shop_can_buy").size(), 1u);
    EXPECT_EQ(s.drawn("spr_shop_can_buy")[0].x, place::marker_x);
}

TEST(RetireOffice, TheBoardSlidesInAndTheButtonStaysPut) {
    // Uses the bare harness because Office runs 16 frames on entry, and the slide would be over
    // before the first check.
    Harness h;
    testing_support::past_tutorial_and_daily_reward(h);
    h.go(scenes::rm_retire);
    h.run(1);
    const auto* panel = h.first<shop_tausta_retire>();
    // The first frame moves the board 60 pixels in from -400.
    EXPECT_EQ(panel->x, -340);
    EXPECT_EQ(h.g().craft_menu_open_shopretire, 1);
    EXPECT_EQ(h.first<shopretire_purchase>()->x, place::button_x);
    h.run(kComeIn - 1);
    EXPECT_EQ(panel->x, place::panel_x);
    EXPECT_EQ(panel->y, place::panel_y);
}

TEST(RetireOffice, TheBackKeyClosesTheScreenAndThePayoutKeepsItsLastValue) {
    Office s([](GameState& g) {
        g.money = 100000;
        pickaxe_10(g);
    });
    s.h.back();
    EXPECT_EQ(s.g().craft_menu_open_shopretire, 0);
    s.g().ukko_damage_level_dig = 0;
    // With the level at 0 and the formula run again, a payout worked out now would be 0. Seeing
    // 750 therefore proves that the closed panel left the value alone.
    scene::price_craft(s.g());
    s.h.run(1);
    EXPECT_LT(s.panel().x, -900);
    EXPECT_EQ(s.panel().retiremoneytocome, 750) << "not worked out while closed";
    EXPECT_TRUE(s.drawn("spr_shop_can_buy").empty());
    EXPECT_EQ(s.text("for too long."), nullptr);
    // The gold is still enough for a retirement, so only the closed screen can be what stops this
    // tap.
    s.tap_retire();
    EXPECT_EQ(s.g().times_retired, 0) << "a closed screen's button does not retire";
    EXPECT_EQ(s.g().money, 100000);
}

// ---- The Retire tap ---------------------------------------------------------------------

TEST(RetireTap, ShortOfTheGoldItOnlyPulses) {
    Office s([](GameState& g) {
        g.money = 99999;
        pickaxe_10(g);
    });
    // A full copy of the state, so the later checks compare with values from before the tap.
    const GameState before = s.g();
    s.h.press(place::button_x, place::button_y);
    s.h.release(place::button_x, place::button_y);
    EXPECT_NEAR(s.button().image_xscale, 1.2, 1e-9);
    EXPECT_EQ(s.g().times_retired, 0);
    EXPECT_EQ(s.g().legacy, before.legacy);
    EXPECT_EQ(s.g().ukko_damage_level_dig, 10);
    EXPECT_EQ(s.g().craft_menu_open_shopretire, 1);
    // A target of 0 means that no change of scene was asked for.
    EXPECT_EQ(s.h.first<room_changer>()->targetroom, 0);
    s.h.run(1);
    // The pulse shrinks by a factor of 1.03 a frame. From 1.2 that takes 7 frames to reach the
    // placed scale, so the 30 frames below would overshoot if it were not held at 1.
    EXPECT_NEAR(s.button().image_xscale, 1.2 / 1.03, 1e-9);
    s.h.run(30);
    EXPECT_EQ(s.button().image_xscale, 1) << "back at its placed scale, never below";
}

TEST(RetireTap, PaysOnceResetsAndHeadsForTheHub) {
    Office s([](GameState& g) {
        g.money = 100000;
        g.legacy = 40;
        g.prestige_currency_total = 500;
        pickaxe_10(g);
    });
    ASSERT_EQ(s.panel().retiremoneytocome, 750);
    s.tap_retire();
    // 40 from before plus the payout of 750; the lifetime total likewise goes from 500 to 1250.
    EXPECT_EQ(s.g().legacy, 790);
    EXPECT_EQ(s.g().prestige_currency_total, 1250);
    // Taken from the total with the payout already in it: 0.3594 x 1250 = 449.25, and that to the
    // power 0.1773 is about 2.95, so the level is 2.
    EXPECT_EQ(s.g().prestige_level, std::floor(std::pow(0.3594 * 1250, 0.1773)));
    EXPECT_EQ(s.g().money, 0) << "the gold is not paid, it is reset";
    EXPECT_EQ(s.g().ukko_damage_level_dig, 0);
    EXPECT_EQ(s.g().ukko_damage_effect_dig, 0) << "the prices ran";
    EXPECT_EQ(s.g().times_retired, 1);
    EXPECT_EQ(s.g().craft_menu_open_shopretire, 0);
    EXPECT_EQ(s.h.first<room_changer>()->targetroom, scenes::rm_main);
    EXPECT_EQ(s.h.count<dust_2>(), 0) << "no sparkles";
    s.h.run(1);
    EXPECT_LT(s.panel().x, -900) << "the board jumps away";
    EXPECT_TRUE(s.drawn("spr_shop_can_buy").empty());
    EXPECT_TRUE(s.drawn("spr_shop_purchase").empty());
    EXPECT_EQ(s.text("Hello adventurer. Welcome to Rusty's Retirement Inc."), nullptr);
    // Another tap while the curtain closes, with gold in hand again.
    s.g().money = 5e6;
    // The scene is still the office and the gold would be enough many times over. The screen
    // closed by the first tap is what keeps a second payout and reset from happening.
    s.tap_retire();
    EXPECT_EQ(s.g().legacy, 790);
    EXPECT_EQ(s.g().times_retired, 1);
    EXPECT_EQ(s.g().money, 5e6);
    while (s.h.world().scene_index() == scenes::rm_retire) s.h.run(1);
    EXPECT_EQ(s.h.world().scene_index(), scenes::rm_main);
}

TEST(RetireTap, TheChestfulOfGoldRefillsOnlyTheActiveCopy) {
    Office s([](GameState& g) {
        // Well above the refill, so ending on 1e6 shows that the old gold is dropped and the
        // refill is not added to it.
        g.money = 3e6;
        g.money_2 = 7;
        g.money_3 = 9;
        g.shop2_item_level_[item::shop2::chestful_of_gold] = 1;
    });
    s.tap_retire();
    EXPECT_EQ(s.g().money, 1e6);
    EXPECT_EQ(s.g().money_2, 0);
    EXPECT_EQ(s.g().money_3, 0);
    EXPECT_EQ(s.g().times_retired, 1) << "a payout of 0 still retires";
    EXPECT_EQ(s.g().legacy, 0);
}

TEST(RetireTap, ThePrestigeLevelStepsAtThreeAndAtOneHundredThirtyNine) {
    // The run pays nothing, so the total stays as given. At 138 the formula gives about 1.998 and
    // floors to 1; at 139 it gives about 2.001 and floors to 2.
    const std::pair<double, double> cases[] = {{2, 0}, {3, 1}, {138, 1}, {139, 2}};
    for (const auto& [total, level] : cases) {
        Office s([&](GameState& g) {
            g.money = 100000;
            g.prestige_currency_total = total;
        });
        s.tap_retire();
        EXPECT_EQ(s.g().prestige_level, level) << total;
    }
}

// ---- The reset --------------------------------------------------------------------------

// A run some way in, in the alternative universe, with a bit of everything that stays.
void a_long_run(GameState& g) {
    // The unsuffixed fields and their _2 and _3 copies get values of their own, away from what the
    // reset leaves behind, so a field it misses shows up in the comparison.
    g.money = 4e6;
    g.ores = 120;
    g.lumber = 30;
    g.leather = 7;
    g.ukko_damage_level_dig = 12;
    g.ukko_material_lumber = 5;
    g.ukko_speed_attack = 4;
    g.ukko_power_dig = 9;
    g.sell_level_ore = 6;
    g.universal_damage_level = 20;
    g.armor_level = 4;
    g.money_2 = 55;
    g.ores_2 = 3;
    g.ukko_damage_level_lumber_2 = 7;
    g.ukko_power_attack_2 = 5;
    g.sell_level_leather_2 = 3;
    g.universal_damage_level_2 = 8;
    g.armor_level_2 = 3;
    g.money_3 = 66;
    g.leather_3 = 8;
    g.ukko_material_dig_3 = 6;
    g.ukko_speed_lumber_3 = 2;
    g.sell_level_lumber_3 = 4;
    g.armor_level_3 = 5;
    g.universe = 1;
    g.premiummoney = 300;
    g.enchants = 12;
    g.legacy = 80;
    g.legacy2 = 4;
    g.prestige_currency_total = 400;
    // These four shop1 items go back to 0 in the reset. The shop2, shop3, shop4 and pet levels
    // that follow must come through unchanged.
    g.shop1_item_level_[1] = 1;
    g.shop1_item_level_[8] = 1;
    g.shop1_item_level_[24] = 1;
    g.shop1_item_level_[999] = 1;
    g.shop2_item_level_[1] = 5;
    g.shop2_item_level_[43] = 1;
    g.hat_equipped = 43;
    g.shop3_item_level_[1] = 3;
    g.shop4_item_level_[2] = 2;
    g.pet_level_[1] = 12;
    // Only this switch is turned off by the reset; the two per-material ones below it stay on.
    g.auto_sell = 1;
    g.auto_sell_ores = 1;
    g.auto_sell_leather = 1;
    g.automine_menu_open = 1;
    g.automineore = 1;
    g.autofloors_left = 3;
    g.multibuy = 100;
    g.ad_timer = 200;
    g.au_guardian_killed = 1;
    // Makes the reset bring back the collected spots set two lines below; without it they would
    // stay collected.
    g.daily_can_reset_SM = 1;
    g.strange_minerals_collected = 6;
    for (int spot : {1, 2, 5, 11}) g.legacy_2_collected_[spot] = 1;
    g.collected_ore_[3] = 40;
    g.craft_level_1 = 7;
}

// The saved fields that differ, by section and key, for a readable failure.
std::string saved_differences(const GameState& a, const GameState& b) {
    std::ostringstream out;
    // Walks the table of saved fields, so a field added there is compared without a change here.
    // An empty result means that no saved field differs; fields outside the table are not seen.
    for (const state::SavedField& f : state::saved_fields())
        if (f.get(a) != f.get(b))
            out << "[" << f.section << "] " << f.key << ": " << f.get(a) << " vs " << f.get(b)
                << "\n";
    return out.str();
}

TEST(RetireReset, ChangesOnlyWhatItNamesAndTheFormulasResults) {
    Office s(a_long_run);
    GameState& g = s.g();
    // A copy, while g is a reference to the live state that the call below changes.
    const GameState before = g;
    const double payout = s.panel().retiremoneytocome;
    ASSERT_GT(payout, 0);
    // Called directly, with no tap and no frame. A frame would change more than the reset does,
    // for instance by giving back items 19 to 21, and the exact comparison would fail.
    premium_shops::pay_and_retire(g, payout);

    // The expected state starts from the old one and changes field by field, so whatever is not
    // named below is required to stay as it was.
    GameState expected = before;
    expected.legacy += payout;
    expected.prestige_currency_total += payout;
    expected.prestige_level =
        std::floor(std::pow(0.3594 * expected.prestige_currency_total, 0.1773));
    expected.au_guardian_killed = 0;
    for (int spot : {1, 2, 5, 11}) expected.legacy_2_collected_[spot] = 0;
    expected.daily_can_reset_SM = 0;
    expected.times_retired += 1;
    for (double GameState::*f : {&GameState::money, &GameState::money_2, &GameState::money_3})
        expected.*f = 0;
    // Each entry names one value in its three copies, and all three go to 0 whichever universe is
    // active.
    for (const state::RunValue& r : state::run_values())
        for (double GameState::*f : {r.active, r.alt, r.home}) expected.*f = 0;
    // These levels begin at 1 and not at 0, in all three copies. The payout counts the skill, sell
    // and universal damage levels from there, so a reset run starts with nothing to be paid for.
    for (double GameState::*f :
         {&GameState::ukko_power_dig,           &GameState::ukko_power_lumber,
          &GameState::ukko_power_attack,        &GameState::sell_level_ore,
          &GameState::sell_level_lumber,        &GameState::sell_level_leather,
          &GameState::universal_damage_level,   &GameState::armor_level,
          &GameState::ukko_power_dig_2,         &GameState::ukko_power_lumber_2,
          &GameState::ukko_power_attack_2,      &GameState::sell_level_ore_2,
          &GameState::sell_level_lumber_2,      &GameState::sell_level_leather_2,
          &GameState::universal_damage_level_2, &GameState::armor_level_2,
          &GameState::ukko_power_dig_3,         &GameState::ukko_power_lumber_3,
          &GameState::ukko_power_attack_3,      &GameState::sell_level_ore_3,
          &GameState::sell_level_lumber_3,      &GameState::sell_level_leather_3,
          &GameState::universal_damage_level_3, &GameState::armor_level_3})
        expected.*f = 1;
    expected.auto_sell = 0;
    for (int e : {1, 8, 24, 999}) expected.shop1_item_level_[e] = 0;
    // Cleared by the reset too, although the setup never sets them: the frames run in the office
    // may have given them already.
    expected.shop1_item_level_[19] = expected.shop1_item_level_[20] =
        expected.shop1_item_level_[21] = 0;
    expected.automine_menu_open = 0;
    expected.craft_menu_open_shopretire = 0;
    // The formulas come last because they derive their results from the levels. Run before the
    // resets above, they would leave the old run's prices in the expected state.
    scene::price_uni_dmg(expected);
    scene::price_trade(expected);
    scene::price_craft(expected);

    // Checked ahead of the full comparison because it names the fields that differ, where the
    // equality can only say that something does.
    EXPECT_EQ(saved_differences(g, expected), "");
    EXPECT_TRUE(g == expected) << "an unsaved field changed as well";
    // And what a player would check by hand.
    EXPECT_EQ(g.universe, 1);
    EXPECT_EQ(g.auto_sell_ores, 1);
    EXPECT_EQ(g.hat_equipped, 43);
    EXPECT_EQ(g.premiummoney, 300);
    EXPECT_EQ(g.shop2_item_level_[1], 5);
}

TEST(RetireReset, StrangeMineralsComeBackOnlyAfterADailyClaim) {
    Office s([](GameState& g) {
        g.daily_can_reset_SM = 1;
        for (int spot : {1, 2, 3, 4, 5, 6, 7, 8, 11}) g.legacy_2_collected_[spot] = 1;
    });
    // Uses up the claim along with clearing the spots, which is why the second call below leaves
    // spot 3 collected.
    premium_shops::retire(s.g());
    for (int spot : {1, 2, 3, 4, 5, 6, 7, 8, 11}) EXPECT_EQ(s.g().legacy_2_collected_[spot], 0);
    EXPECT_EQ(s.g().daily_can_reset_SM, 0);
    s.g().legacy_2_collected_[3] = 1;  // picked up again
    premium_shops::retire(s.g());
    EXPECT_EQ(s.g().legacy_2_collected_[3], 1) << "no claim since the last respawn";
}

TEST(RetireReset, TheImplantsAreOwnedAgainAFrameLater) {
    Office s([](GameState& g) { g.money = 100000; });
    s.tap_retire();
    // Read straight after the tap, before another frame can run and set them to 1 again.
    for (int e : {19, 20, 21}) EXPECT_EQ(s.g().shop1_item_level_[e], 0) << e;
    s.h.run(1);
    for (int e : {19, 20, 21}) EXPECT_EQ(s.g().shop1_item_level_[e], 1) << e;
    EXPECT_EQ(s.g().shop1_item_level_[1], 0);
}

// ---- A run from the hub -----------------------------------------------------------------

// A player with a run behind them walks into the office, reads the offer, retires and lands
// at the hub's start; the next autosave holds the payout and the reset run.
TEST(RetireRun, FromTheHubThroughTheOfficeAndBack) {
    // The office is entered first only for the preparation its constructor does; the run itself
    // starts with the move to the hub.
    Office s;
    s.h.go(scenes::rm_main);
    s.h.run(4);
    GameState& g = s.g();
    g.money = 250000;
    g.ukko_damage_level_dig = 10;
    g.universal_damage_level = 3;
    // The level was written by hand, so the formula has to run for the head's damage to follow it.
    scene::price_craft(g);
    const platform::Entity* door = s.h.world().first_named("entrance_retire");
    ASSERT_NE(door, nullptr);
    const auto tap_towards = [&](double x, double y) {
        // Turns a world position into a screen position and clamps it to a tappable area. A door
        // far off screen gives a tap at the edge nearest to it: a target 1000 right of the
        // camera's left side is tapped at 336.
        const auto& cam = s.h.world().camera();
        s.h.tap(std::clamp(x - cam.x, 24.0, 336.0), std::clamp(y - cam.y, 140.0, 500.0));
    };
    ASSERT_TRUE(testing_support::walk_onto(s.h, *door, scenes::rm_retire, tap_towards));
    s.h.run(3);
    s.picture("1-sliding");
    s.h.run(10);
    s.picture("2-offer");
    // Ten head levels and two universal ones, since level 3 counts from 1: 12 x 75 = 900, the
    // number in the row checked below.
    const double payout = std::floor((10 + 2) * 60 * 1.25);
    EXPECT_EQ(s.panel().retiremoneytocome, payout);
    EXPECT_NE(s.text(grant("900")), nullptr);
    EXPECT_NE(s.text("Rusty's Retirement Inc."), nullptr);

    s.tap_retire();
    s.picture("3-retired");
    while (s.h.world().scene_index() == scenes::rm_retire) s.h.run(1);
    ASSERT_EQ(s.h.world().scene_index(), scenes::rm_main);
    const platform::SceneDef* hub = s.h.world().scene_def(scenes::rm_main);
    // The player has to arrive where the hub's definition places it, and not at the office door it
    // went in by.
    const auto start = std::find_if(hub->placements.begin(), hub->placements.end(),
                                    [](const auto& p) { return p.kind == "ukko"; });
    ASSERT_NE(start, hub->placements.end());
    const ukko* player = s.h.first<ukko>();
    EXPECT_EQ(player->x, start->x);
    EXPECT_EQ(player->y, start->y);
    s.h.run(12);
    s.picture("4-hub");

    s.h.run(60);  // past the hub's first autosave
    // Read back from disk through a store of its own. The fallback of -1 matches none of the
    // expected values, so a missing key fails the check.
    platform::IniStore saved;
    saved.open(s.h.data_dir() / "saves.ini");
    // Both this and the total below equal the payout alone, because a new game starts them at 0.
    EXPECT_EQ(saved.read("legacy", "money", -1), payout);
    EXPECT_EQ(saved.read("prestige", "curtotal", -1), payout);
    EXPECT_EQ(saved.read("times", "retired", -1), 1);
    EXPECT_EQ(saved.read("global", "money", -1), g.money) << "no more than the passive gold";
    // Far below the 250000 brought along, so the reset has reached the gold and what is there came
    // in afterwards.
    EXPECT_LT(g.money, 1000);
    EXPECT_EQ(saved.read("global", "autosell", -1), 0);
    EXPECT_EQ(saved.read("universal", "dmglvl", -1), 1);
}

}  // namespace
