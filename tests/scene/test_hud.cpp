// The HUD: controls pinned to the view, their tutorial steps, the counters, titles and clock,
// and the taps on the HUD buttons.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/game.h"
#include "player/field_buttons.h"
#include "scene/daily_reward.h"
#include "scene/hud.h"
#include "scene/hud_counters.h"
#include "scene_test_util.h"
#include "state/game_state.h"
#include "state/scene_ids.h"

namespace {

using platform::RecordingCanvas;
using scene_test::Hub;
namespace place = scene::hud_place;

// Where a sprite was drawn on the screen in the last frame, if it was.
std::vector<RecordingCanvas::Call> drawn(testing_support::Harness& h, const char* sprite) {
    // The name is resolved once and calls are matched by sprite id. They keep the order they were
    // drawn in, so the first element is the lowest copy.
    const auto id = h.game().sprites().find(sprite);
    std::vector<RecordingCanvas::Call> out;
    for (const auto& c : h.canvas().calls())
        if (c.kind == RecordingCanvas::Kind::sprite && c.sprite.sprite == id) out.push_back(c);
    return out;
}

// The same, only those drawn at one place on the screen.
std::vector<RecordingCanvas::Call> drawn_at(testing_support::Harness& h, const char* sprite,
                                            double x, double y) {
    auto all = drawn(h, sprite);
    // A call is dropped if either coordinate is off. The small tolerance absorbs rounding where a
    // world position is turned into a screen position.
    std::erase_if(all, [&](const auto& c) {
        return std::abs(c.sprite.x - x) > 1e-6 || std::abs(c.sprite.y - y) > 1e-6;
    });
    return all;
}

// The topmost copy of an outlined text: the one in its own colour.
const RecordingCanvas::Call* text_call(testing_support::Harness& h, const std::string& text) {
    // The loop runs on after a match, so the last copy drawn wins and the outline copies beneath
    // it are passed over. The pointer refers into the recorded calls, so read it before running
    // another frame; null means the text was not drawn.
    const RecordingCanvas::Call* found = nullptr;
    for (const auto& c : h.canvas().calls())
        if (c.kind == RecordingCanvas::Kind::text && c.text.text == text) found = &c;
    return found;
}

struct ClockCase {
    int hour, minute;
    double format;
    std::string shown;
};

TEST(HubClock, TwelveAndTwentyFourHourForms) {
    // Hours 0 and 12 both show as 12 in the twelve-hour form, and 21 becomes 21 - 12 = 9. Minutes
    // are padded to two digits, hours are not. Only format 1 gives am and pm; 0 and 2 both give
    // the 24-hour form.
    const ClockCase cases[] = {
        {0, 30, 1, "12:30am"}, {0, 30, 0, "0:30"},     {0, 0, 1, "12:00am"}, {12, 0, 1, "12:00pm"},
        {12, 0, 0, "12:00"},   {12, 59, 1, "12:59pm"}, {13, 0, 1, "1:00pm"}, {11, 59, 1, "11:59am"},
        {21, 5, 1, "9:05pm"},  {21, 5, 0, "21:05"},    {21, 5, 2, "21:05"},  {23, 9, 1, "11:09pm"},
    };
    for (const ClockCase& c : cases)
        EXPECT_EQ(scene::hub_clock(c.hour, c.minute, c.format), c.shown)
            << c.hour << ":" << c.minute << " format " << c.format;
}

TEST(HubClock, TheHubTitleReadsTheDeviceClockEveryFrame) {
    testing_support::Harness::Options opt;
    opt.clock = "2026-03-02T21:05:00";
    testing_support::Harness h(opt);
    // The starter achievement's banner would stand over the title in the first seconds.
    testing_support::starter_achievement_won(h);
    h.g().time = 1;
    h.go(scenes::rm_main);
    h.run(1);
    EXPECT_TRUE(h.canvas().drew_text("The Village 9:05pm"));
    h.g().time = 0;
    h.run(1);
    EXPECT_TRUE(h.canvas().drew_text("The Village 21:05"));
    // The clock moves in seconds: 3 hours and 25 minutes are 12300, which carries 21:05 past
    // midnight. The title must follow without the scene being loaded again.
    h.game().services().clock().advance(60 * 60 * 3 + 25 * 60);  // 00:30 the next day
    h.run(1);
    EXPECT_TRUE(h.canvas().drew_text("The Village 0:30"));
    h.g().time = 1;
    h.run(1);
    EXPECT_TRUE(h.canvas().drew_text("The Village 12:30am"));
}

struct TitleCase {
    int scene;
    double universe, strange, stranger, floor;
    std::string title;
    int colour;
};

TEST(SceneTitles, ByScene) {
    using scene::kTitleOrange;
    using scene::kTitleWhite;
    using scene::kTitleYellow;
    // The rows also pin which rule wins. The universe flag renames the hub but not the first mine
    // or the town hall, and the strange flag renames numbered mines and early forests but not the
    // daily mine.
    const TitleCase cases[] = {
        {scenes::rm_main, 1, 0, 0, 1, "ALTERNATIVE UNIVERSE", kTitleYellow},
        {scenes::rm_mine_DAILY, 0, 0, 0, 12, "Daily Mine (Floor 12)", kTitleWhite},
        {scenes::rm_mine_DAILY, 0, 1, 0, 3, "Daily Mine (Floor 3)", kTitleWhite},
        {scenes::rm_mine1, 0, 0, 0, 7, "Silver Mine (Floor 7)", kTitleWhite},
        {scenes::rm_mine1, 1, 0, 0, 2, "Silver Mine (Floor 2)", kTitleWhite},
        {scenes::mine(5), 0, 0, 0, 1, "arctic Mine (Floor 1)", kTitleWhite},
        {scenes::mine(10), 0, 0, 0, 4, "The sunken city (Floor 4)", kTitleWhite},
        {scenes::rm_mine14, 0, 0, 0, 40, "Earth Core (Floor 40)", kTitleWhite},
        {scenes::mine(3), 0, 1, 0, 5, "WEIRD PLACE", kTitleOrange},
        {scenes::rm_mine14, 0, 0, 1, 5, "WEIRDER PLACE", kTitleYellow},
        {scenes::rm_forest1, 0, 0, 0, 1, "Vennari Forest (Floor 1)", kTitleWhite},
        {scenes::forest(3), 0, 0, 0, 2, "autumn forest (Floor 2)", kTitleWhite},
        {scenes::forest(5), 0, 1, 0, 2, "WEIRD PLACE", kTitleOrange},
        {scenes::forest(5), 0, 0, 1, 2, "WEIRDER PLACE", kTitleYellow},
        // The later forests have no strange floors, whatever the flags say.
        {scenes::forest(6), 0, 1, 0, 2, "Moon steppe (Floor 2)", kTitleWhite},
        {scenes::rm_forest8, 0, 0, 0, 9, "Neptune steppe (Floor 9)", kTitleWhite},
        {scenes::rm_shop1, 0, 0, 0, 1, "Willy's Wares", kTitleWhite},
        {scenes::shop(2), 0, 0, 0, 1, "Amir's Antique", kTitleWhite},
        {scenes::shop(3), 0, 0, 0, 1, "Adler's Relic Shop", kTitleWhite},
        {scenes::rm_shop4, 0, 0, 0, 1, "Bob's Lab supplies", kTitleWhite},
        {scenes::rm_retire, 0, 0, 0, 1, "Rusty's Retirement Inc.", kTitleWhite},
        {scenes::rm_townhall, 1, 0, 0, 1, "Mayor's House", kTitleWhite},
    };
    for (const TitleCase& c : cases) {
        // A fresh state for each row keeps one row's flags from leaking into the next.
        GameState g;
        g.universe = c.universe;
        g.strange_area = c.strange;
        g.strange_area_2 = c.stranger;
        g.cave_floor = c.floor;
        const scene::Title t = scene::scene_title(g, c.scene, 10, 0);
        EXPECT_EQ(t.text, c.title) << c.scene;
        EXPECT_EQ(t.colour, c.colour) << c.scene;
    }
}

TEST(SceneTitles, DrawnCentredAtTheTopOfTheViewInItsColour) {
    Hub s(scenes::mine(3));
    // The flag is set only after these frames, because loading the scene may itself change the
    // strange flags.
    s.h.run(3);
    s.g().strange_area = 1;
    s.h.run(1);
    const auto* c = text_call(s.h, "WEIRD PLACE");
    ASSERT_NE(c, nullptr);
    // With centre alignment, 180 is the middle of the text and not its left edge, so titles of
    // different lengths share the same x.
    EXPECT_EQ(c->text.x, 180);
    EXPECT_EQ(c->text.y, 5);
    EXPECT_EQ(c->text.colour, scene::kTitleOrange);
    EXPECT_EQ(c->text.halign, platform::HAlign::center);
    // Straight after the load the pet totals may have made the floor a stranger place.
    s.g().strange_area = s.g().strange_area_2 = 0;
    s.h.run(1);
    EXPECT_TRUE(s.h.canvas().drew_text("Glowing Mine (Floor 1)"));
    EXPECT_FALSE(s.h.canvas().drew_text("WEIRD PLACE"));
}

struct Reveal {
    const char* sprite;
    double placed_x, placed_y;
    // A pointer to member lets a row name a step held in the game state. It is read from each new
    // Hub, so the test need not know the tutorial's length.
    double GameState::*step_field;  // null: the fixed step below
    double step;
};

TEST(HiddenControls, ParkedLeftOfTheViewUntilTheirTutorialStep) {
    const Reveal controls[] = {
        {"spr_sell_all", place::sell_all_x, place::sell_all_y, nullptr, 3},
        {"spr_sell_all_icon", place::sell_all_x, place::sell_all_y, nullptr, 3},
        {"spr_options", place::options_x, place::options_y, &GameState::tutorial_level_max, 0},
    };
    for (const Reveal& r : controls) {
        Hub s(scenes::rm_forest1);       // the view has moved away from the scene's corner
        scene_test::drop_tutorial(s.h);  // it would move the step on by itself
        GameState& g = s.g();
        const double step = r.step_field ? g.*r.step_field : r.step;
        // One step short of the reveal is the last step at which the control must still be hidden.
        g.tutorial_level = step - 1;
        s.h.run(2);
        auto calls = drawn(s.h, r.sprite);
        // A parked control is still drawn once, only far off to the left. The assertion also
        // guards the indexing below.
        ASSERT_EQ(calls.size(), 1u) << r.sprite;
        EXPECT_NEAR(calls[0].sprite.x, -1000, 1e-6) << r.sprite << " parked";
        EXPECT_NEAR(calls[0].sprite.y, r.placed_y, 1e-6) << r.sprite << " keeps its height";
        // A tap on the empty place must do nothing, which shows that the touch area is parked
        // along with the picture.
        s.h.tap(r.placed_x, r.placed_y);
        EXPECT_EQ(g.auto_sell, 0);
        EXPECT_EQ(g.options_menu_open, 0);

        g.tutorial_level = step;
        // A single frame is enough to bring the control back, so there is no sliding in to wait
        // for.
        s.h.run(1);
        calls = drawn(s.h, r.sprite);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_NEAR(calls[0].sprite.x, r.placed_x, 1e-6)
            << r.sprite << " shown from its step's frame";
        EXPECT_NEAR(calls[0].sprite.y, r.placed_y, 1e-6);
    }
}

TEST(HiddenControls, SettingsButtonShowsFromStep11WhileTheTutorialRuns) {
    Hub s;
    s.g().tutorial_level_max = 11;
    // Steps 10 and 11 lie on either side of the edge, so the two checks pin the first step that
    // shows the button.
    s.g().tutorial_level = 10;
    s.h.run(1);
    EXPECT_EQ(drawn(s.h, "spr_options")[0].sprite.x, -1000);
    s.g().tutorial_level = 11;
    s.h.run(1);
    EXPECT_EQ(drawn(s.h, "spr_options")[0].sprite.x, place::options_x);
}

TEST(TradingSwitchLook, AnimatesOnlyWhileTradingRunsAndStopsAtOnce) {
    Hub s(scenes::rm_mine1);
    GameState& g = s.g();
    // At step 3 the trading switch stands in its place and can be tapped.
    g.tutorial_level = 3;
    s.h.run(3);
    EXPECT_EQ(drawn(s.h, "spr_sell_all")[0].sprite.frame, 0);
    EXPECT_EQ(drawn(s.h, "spr_sell_all_icon")[0].sprite.angle, 0);
    s.h.tap(place::sell_all_x, place::sell_all_y);
    s.h.run(2);
    // The current picture and angle are saved and compared one frame later, so the test does not
    // depend on how many frames the tap itself takes.
    const int frame = drawn(s.h, "spr_sell_all")[0].sprite.frame;
    const double angle = drawn(s.h, "spr_sell_all_icon")[0].sprite.angle;
    s.h.run(1);
    // The animation moves one picture a frame and wraps after eight, so picture 7 is followed by
    // picture 0.
    EXPECT_EQ(drawn(s.h, "spr_sell_all")[0].sprite.frame, (frame + 1) % 8);
    EXPECT_EQ(drawn(s.h, "spr_sell_all_icon")[0].sprite.angle, angle - 20) << "clockwise";
    // Off: the first picture and a straight icon in the frame of the tap.
    s.h.press(place::sell_all_x, place::sell_all_y);
    s.h.release(place::sell_all_x, place::sell_all_y);
    EXPECT_EQ(g.auto_sell, 0);
    EXPECT_EQ(drawn(s.h, "spr_sell_all")[0].sprite.frame, 0);
    EXPECT_EQ(drawn(s.h, "spr_sell_all_icon")[0].sprite.angle, 0);
}

TEST(Pulse, ATapGrowsTheControlWhichSettlesBackToItsPlacedScale) {
    Hub s;
    s.g().tutorial_level = 3;
    s.h.run(2);
    s.h.tap(place::sell_all_x, place::sell_all_y);
    // The tap multiplies the placed scale of 2 by 1.2, giving 2.4.
    EXPECT_DOUBLE_EQ(drawn(s.h, "spr_sell_all")[0].sprite.xscale, 2 * 1.2);
    s.h.run(1);
    // Each frame divides the scale by 1.03, so 2.4 becomes about 2.33.
    EXPECT_DOUBLE_EQ(drawn(s.h, "spr_sell_all")[0].sprite.xscale, 2 * 1.2 / 1.03);
    // Seven divisions are enough to undo the growth, since 1.03 to the seventh is about 1.23. The
    // remaining frames show that the scale stops at exactly 2 and does not go on shrinking.
    s.h.run(30);
    EXPECT_DOUBLE_EQ(drawn(s.h, "spr_sell_all")[0].sprite.xscale, 2);
}

TEST(Counters, BesideTheirIconsWithTheDisplayStrings) {
    Hub s(scenes::rm_mine1);
    GameState& g = s.g();
    g.money = 2500000;
    g.ores = 12;
    s.h.run(10);  // the display strings are rebuilt every 2 frames
    const auto* gold = text_call(s.h, "2.50 mil");
    ASSERT_NE(gold, nullptr);
    // The text starts 15 to the right of its icon's x and 9 above its y. Row 0 holds gold and row
    // 1 holds ores.
    EXPECT_EQ(gold->text.x, place::icon_left_x + 15);
    EXPECT_EQ(gold->text.y, place::icon_row_y[0] - 9);
    EXPECT_EQ(gold->text.colour, scene::kTitleWhite);
    const auto* ores = text_call(s.h, "12");
    ASSERT_NE(ores, nullptr);
    EXPECT_EQ(ores->text.y, place::icon_row_y[1] - 9);
}

TEST(Counters, StrangeMineralsOnlyWhenHeldAndAsAPlainNumber) {
    Hub s;
    GameState& g = s.g();
    s.h.run(3);
    EXPECT_TRUE(drawn(s.h, "spr_hud_legacy2").empty());
    // The same size of number would be shortened for gold, as in "2.50 mil", but here all the
    // digits must appear.
    g.legacy2 = 1500000;
    s.h.run(1);
    EXPECT_FALSE(drawn(s.h, "spr_hud_legacy2").empty());
    const auto* count = text_call(s.h, "1500000");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->text.x, place::icon_right_x + 15);
}

TEST(Counters, GemIconAndCountComeAndGoTogether) {
    Hub s;
    GameState& g = s.g();
    g.enchants = 1;
    s.h.run(4);
    EXPECT_EQ(drawn(s.h, "spr_hud_gem").size(), 1u);
    EXPECT_TRUE(s.h.canvas().drew_text(g.draw_enchants));
    g.enchants = 0;
    s.h.run(1);
    EXPECT_TRUE(drawn(s.h, "spr_hud_gem").empty());
    const auto* beside_gem = text_call(s.h, g.draw_enchants);
    // Another counter may happen to show the same string, so a match counts as a failure only when
    // it stands on the gem's row. The null test comes first to guard the access.
    EXPECT_TRUE(beside_gem == nullptr || beside_gem->text.y != place::icon_row_y[3] - 9);
    g.enchants = 3;
    s.h.run(1);
    EXPECT_EQ(drawn(s.h, "spr_hud_gem").size(), 1u);
}

TEST(LoyaltyLine, OnlyWithABonus) {
    Hub s;
    s.h.run(1);
    // Every text is searched for the word, so a line reading 0% would fail as well.
    for (const auto& t : s.h.canvas().texts()) EXPECT_EQ(t.find("Loyalty"), std::string::npos) << t;
    s.g().daily_reward_effect = 20;
    s.h.run(1);
    const auto* line = text_call(s.h, "Loyalty bonus: 20%");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text.font, platform::FontId::fnt_small);
    EXPECT_EQ(line->text.x, 180);
    EXPECT_EQ(line->text.y, 21);
}

TEST(WealthLevel, CubeRootOfGoldNeverBelowOne) {
    // The expected levels match a power of 0.3333 and not an exact third: 1000 gives 9.9977, and a
    // true cube root of 10 would miss the tolerance of 0.001. Gold of 0.5 would give about 0.79
    // and is raised to 1, as are zero and negative amounts.
    const struct {
        double money, level;
    } cases[] = {{0, 1}, {0.5, 1}, {-20, 1}, {1000, 9.9977}, {1e6, 99.954}};
    for (const auto& c : cases) {
        Hub s;
        s.g().money = c.money;
        s.h.run(1);
        EXPECT_NEAR(s.g().wealth_level, c.level, 0.001) << c.money;
    }
}

// Stands in for the buttons drawn by other parts of the game.
template <int N>
struct stand_in : platform::Entity {
    void create() override {
        sprite_index = game().sprites().find("spr_pixel_block");
        // The block is enlarged so that it covers the point Buttons::tap touches, 20 right of and
        // below where it is created.
        image_xscale = image_yscale = 5;
    }
};

TEST(ArmorCaption, FourFixedLinesBesideTheArmorIcon) {
    Hub s;
    s.h.run(1);
    const char* lines[] = {"Miner's Shirt", "Lvl 1 (Common)", "Armor 0", "Hit points 0"};
    for (int i = 0; i < 4; ++i) {
        const auto* c = text_call(s.h, lines[i]);
        ASSERT_NE(c, nullptr) << lines[i];
        EXPECT_EQ(c->text.x, player::button_place::armor_x + 34);
        // The lines are 10 apart, so the fourth stands 30 below the first.
        EXPECT_EQ(c->text.y, player::button_place::armor_y + 10 * i);
        EXPECT_EQ(c->text.font, platform::FontId::fnt_small);
    }
}

TEST(UniversalDamageGlow, FromStepFourWhileTheGoldCoversThePrice) {
    Hub s;
    scene_test::drop_tutorial(s.h);  // the gold held would pass step 3
    GameState& g = s.g();
    s.h.run(4);
    // Gold is given relative to the price, so the cases hold whatever the price is. Exactly the
    // price is enough, and one less is not.
    const struct {
        double step, money_over_price;
        bool shown;
    } cases[] = {{3, 100, false}, {4, 100, true}, {4, 0, true}, {4, -1, false}, {9, 5, true}};
    for (const auto& c : cases) {
        g.tutorial_level = c.step;
        g.money = g.universal_damage_cost + c.money_over_price;
        s.h.run(1);
        // The glow is counted only at this button's place, so the same sprite drawn elsewhere does
        // not affect the result.
        EXPECT_EQ(drawn_at(s.h, "spr_button_glow", place::unipower_x, place::unipower_y).size(),
                  c.shown ? 1u : 0u)
            << "step " << c.step << " gold over price " << c.money_over_price;
    }
}

struct Buttons : Hub {
    Buttons() {
        auto& k = h.world().kinds();
        // Each number makes a separate type, so every name is registered with a kind of its own.
        // This must come before the entities are created by name below.
        k.add<stand_in<3>>("GUI_button_craft");
        k.add<stand_in<4>>("GUI_button_trade");
        k.add<stand_in<5>>("pet_menu");
        k.add<stand_in<6>>("craft_tome");
        k.add<stand_in<7>>("craft_armor");
        h.run(4);
        const auto& cam = h.world().camera();
        const char* names[] = {"GUI_button_craft", "GUI_button_trade", "pet_menu", "craft_tome",
                               "craft_armor"};
        // Along the bottom edge, where no panel opens over them.
        for (int i = 0; i < 5; ++i) h.world().create(names[i], cam.x + 20 + 50 * i, cam.y + 600);
        // The last tutorial step puts the settings button in its place, which the panel tests tap.
        g().tutorial_level = g().tutorial_level_max;
        h.run(1);
    }
    // The index follows the order of the names in the constructor: 0 crafting, 1 trading, 2 pets,
    // 3 tome, 4 armor.
    void tap(int i) { h.tap(40 + 50 * i, 620); }
};

TEST(SkillTaps, OneLevelPerTapWhileTheGoldCoversIt) {
    Buttons b;
    GameState& g = b.g();
    const double x = place::skill_x[0], y = place::skill_y[0];
    // The first level costs 11, so 10 is one short and the tap must change neither level nor gold.
    g.money = 10;
    b.h.tap(x, y);
    EXPECT_EQ(g.ukko_power_dig, 1);
    EXPECT_EQ(g.money, 10);
    // This pays for two levels with 5 left over: 40 - 11 = 29 after the tap, then 29 - 24 = 5
    // after the hold.
    g.money = 11 + 24 + 5;
    b.h.tap(x, y);
    EXPECT_EQ(g.ukko_power_dig, 2);
    EXPECT_EQ(g.money, 29);
    b.h.hold(x, y, 20);  // holding buys nothing more than the release
    EXPECT_EQ(g.ukko_power_dig, 3);
    EXPECT_EQ(g.money, 5);
}

TEST(PanelTaps, CraftingAndTradingPanelsToggleIndependently) {
    Buttons b;
    GameState& g = b.g();
    b.tap(0);
    EXPECT_EQ(g.craft_menu_open, 1);
    b.tap(1);
    EXPECT_EQ(g.trade_menu_open, 1);
    EXPECT_EQ(g.craft_menu_open, 1);
    b.tap(0);
    EXPECT_EQ(g.craft_menu_open, 0);
    EXPECT_EQ(g.trade_menu_open, 1);
}

TEST(PanelTaps, ThePricesAreBroughtUpToDateBeforeThePanelOpens) {
    Buttons b;
    GameState& g = b.g();
    g.sell_level_ore = 40;
    // The price is cleared while the level is 40, so a value above zero can only come from a
    // recalculation.
    g.sell_level_ore_cost = 0;
    b.tap(1);
    EXPECT_GT(g.sell_level_ore_cost, 0);
}

TEST(PanelTaps, SettingsAndPetPanelsCloseEachOtherAndWaitForTheDailyPanel) {
    Buttons b;
    GameState& g = b.g();
    // Today's reward taken, so the daily panel is out of the way.
    b.h.run(14);
    b.h.tap(field::daily_place::yes_screen_x, field::daily_place::yes_screen_y);
    ASSERT_EQ(g.daily_reward_claimed, 1);
    g.pet_menu_open = 1;
    b.h.tap(place::options_x, place::options_y);
    EXPECT_EQ(g.options_menu_open, 1);
    EXPECT_EQ(g.pet_menu_open, 0);
    b.tap(2);
    EXPECT_EQ(g.pet_menu_open, 1);
    EXPECT_EQ(g.options_menu_open, 0);
    // The next day brings the panel back.
    b.h.game().services().clock().advance(86400);
    b.h.run(2);
    ASSERT_EQ(g.daily_menu_open, 1);
    b.h.tap(place::options_x, place::options_y);
    b.tap(2);
    // Both values are as they were before the two taps, so neither tap acted while the daily panel
    // was open.
    EXPECT_EQ(g.options_menu_open, 0);
    EXPECT_EQ(g.pet_menu_open, 1);
}

TEST(PanelTaps, TheTomeTabWaitsForATomeSlot) {
    Buttons b;
    GameState& g = b.g();
    b.tap(4);
    EXPECT_EQ(g.craft_menu_selected, 4);
    // Without a tome slot the tap is ignored and the armor tab, 4, stays selected. Once there is a
    // slot, the same tap selects 6.
    b.tap(3);
    EXPECT_EQ(g.craft_menu_selected, 4);
    g.collected_enemy_[49] = 1;  // a tome keeper beaten opens a tome slot
    b.h.run(1);
    b.tap(3);
    EXPECT_EQ(g.craft_menu_selected, 6);
}

}  // namespace
