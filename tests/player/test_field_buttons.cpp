// The skill buttons, the armor icon and the strength training: what they read, where their
// lines stand, and what taps and holds buy.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "field/particles.h"
#include "platform/game.h"
#include "player/field_buttons.h"
#include "player/skill_buttons.h"
#include "player/ukko.h"
#include "scene/hud.h"
#include "scene/prices.h"
#include "state/game_state.h"
#include "state/item_ids.h"
#include "state/scene_ids.h"
#include "support/harness.h"

namespace {

using platform::RecordingCanvas;
using testing_support::Harness;
namespace hud = scene::hud_place;

constexpr int kGreen = 65280;

// A new game settled in a play scene, its tutorial skipped unless the case says otherwise.
struct Field {
    Harness h;
    explicit Field(int scene = scenes::rm_mine1, bool skip_tutorial = true) {
        h.go(scene);
        h.run(1);  // the tutorial panel sets the step it ends at
        if (skip_tutorial) g().tutorial_level = g().tutorial_level_max;  // as SKIP does
        h.run(9);  // prices three frames in, display strings every second frame
    }
    GameState& g() { return h.g(); }
    // One frame with the touch down, pressed in an earlier frame.
    void held(double x, double y) {
        platform::InputSnapshot in;
        in.held = true;
        in.screen_x = x;
        in.screen_y = y;
        h.game().frame(in, h.canvas());
    }
};

// The topmost copy of an outlined text in the last frame: the one in its own colour.
const RecordingCanvas::Call* text_call(Harness& h, const std::string& text) {
    const RecordingCanvas::Call* found = nullptr;
    for (const auto& c : h.canvas().calls())
        if (c.kind == RecordingCanvas::Kind::text && c.text.text == text) found = &c;
    return found;
}

// The same on one line: the screen-space bars below write numbers of their own.
const RecordingCanvas::Call* text_call_on_line(Harness& h, const std::string& text, double y) {
    const RecordingCanvas::Call* found = nullptr;
    for (const auto& c : h.canvas().calls())
        if (c.kind == RecordingCanvas::Kind::text && c.text.text == text && c.text.y == y)
            found = &c;
    return found;
}

std::vector<RecordingCanvas::Call> drawn(Harness& h, const char* sprite) {
    const auto id = h.game().sprites().find(sprite);
    std::vector<RecordingCanvas::Call> out;
    for (const auto& c : h.canvas().calls())
        if (c.kind == RecordingCanvas::Kind::sprite && c.sprite.sprite == id) out.push_back(c);
    return out;
}

struct Skill {
    const char* kind;
    const char* title;
    double GameState::*level;
    double x, y;
};

const Skill kSkills[] = {
    {"upg_power_mining", "Mining skill lvl ", &GameState::ukko_power_dig, hud::skill_x[0],
     hud::skill_y[0]},
    {"upg_power_lumber", "Lumberjack skill lvl ", &GameState::ukko_power_lumber, hud::skill_x[1],
     hud::skill_y[1]},
    {"upg_power_attack", "Attack skill lvl ", &GameState::ukko_power_attack, hud::skill_x[2],
     hud::skill_y[2]},
};

TEST(SkillButtons, ANewGameShowsLevelOneForElevenAndElevenGoldBuysLevelTwoForTwentyFour) {
    for (const Skill& k : kSkills) {
        Field f;
        const std::string title = k.title;
        ASSERT_NE(text_call(f.h, title + "1"), nullptr) << k.kind;
        const auto* price = text_call(f.h, "11");
        ASSERT_NE(price, nullptr) << k.kind;
        f.g().money = 11;
        f.h.tap(k.x, k.y);
        EXPECT_EQ(f.g().*k.level, 2) << k.kind;
        EXPECT_EQ(f.g().money, 0) << k.kind;
        f.h.run(1);
        EXPECT_NE(text_call(f.h, title + "2"), nullptr) << k.kind;
        EXPECT_NE(text_call(f.h, "24"), nullptr) << k.kind;
    }
}

TEST(SkillButtons, ThreeLinesBesideTheIconThePriceAfterACoin) {
    Field f;
    const auto* title = text_call(f.h, "Mining skill lvl 1");
    ASSERT_NE(title, nullptr);
    // All three tools read the same in a new game: the mining button's is the one below.
    const RecordingCanvas::Call* damage = nullptr;
    for (const auto& c : f.h.canvas().calls())
        if (c.kind == RecordingCanvas::Kind::text && c.text.colour == platform::c_white &&
            c.text.text.rfind("dmg ", 0) == 0 && c.text.x == title->text.x &&
            c.text.y == title->text.y + 10)
            damage = &c;
    ASSERT_NE(damage, nullptr);
    EXPECT_EQ(damage->text.text,
              player::skill_damage_line(f.g().damage_dig, f.g().dig_counter_max));
    const auto* icon = f.h.world().first_named("upg_power_mining");
    const platform::Box plate = icon->bbox();
    const double left = plate.x - f.h.world().camera().x;
    // Right of the icon's slot, inside the plate.
    EXPECT_GT(title->text.x, left + 32);
    EXPECT_LT(title->text.x, left + 40);
    EXPECT_EQ(title->text.font, platform::FontId::fnt_small);
    EXPECT_EQ(title->text.halign, platform::HAlign::left);
    EXPECT_EQ(title->text.colour, platform::c_white);
    // The coin stands at the start of the third line and the price 4 px past it.
    const auto* coin = f.h.game().sprites().get(f.h.game().sprites().find("spr_coin"));
    ASSERT_NE(coin, nullptr);
    bool coin_on_line = false;
    for (const auto& c : drawn(f.h, "spr_coin"))
        if (c.sprite.x - coin->origin_x == title->text.x && c.sprite.y > title->text.y + 20 &&
            c.sprite.y < title->text.y + 30)
            coin_on_line = true;
    EXPECT_TRUE(coin_on_line);
    bool price_after_coin = false;
    for (const auto& c : f.h.canvas().calls())
        if (c.kind == RecordingCanvas::Kind::text && c.text.text == "11" &&
            c.text.colour == platform::c_white && c.text.y == title->text.y + 20 &&
            c.text.x == title->text.x + coin->width + 4)
            price_after_coin = true;
    EXPECT_TRUE(price_after_coin);
}

TEST(SkillButtons, MultibuyNeverBuysMoreThanOneSkillLevel) {
    Field f;
    f.g().multibuy = 100;
    scene::price_all(f.g());  // as the multibuy switch leaves it
    f.g().money = 1e9;
    f.h.tap(hud::skill_x[0], hud::skill_y[0]);
    EXPECT_EQ(f.g().ukko_power_dig, 2);
    EXPECT_EQ(f.g().money, 1e9 - 11);
}

TEST(SkillButtons, DamageLineWithTheDamagePerSecond) {
    const struct {
        double damage, frames;
        std::string line;
    } cases[] = {
        {3, 20, "dmg 3 (total dps 4.50)"},
        {1, 30, "dmg 1 (total dps 1)"},
        {1.5, 45, "dmg 1.50 (total dps 1)"},
        {2.0 / 3, 27, "dmg 0.67 (total dps 0.74)"},
        {1e6, 0.5, "dmg 1000000 (total dps 60000000)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(player::skill_damage_line(c.damage, c.frames), c.line) << c.damage;
}

TEST(SkillButtons, FractionalDamageWhileAutoMiningShowsTwoDecimals) {
    Field f;
    f.g().automineore = 1;  // the implant's divisor of 1.5 applies to every tool
    f.h.run(1);
    ASSERT_NEAR(f.g().damage_dig, 1 / 1.5, 1e-12);
    bool shown = false;
    for (const auto& t : f.h.canvas().texts())
        if (t.rfind("dmg 0.67 (total dps ", 0) == 0) {
            shown = true;
            const std::string dps = t.substr(20, t.size() - 21);
            EXPECT_EQ(dps.size() - dps.find('.'), 3u) << t;
        }
    EXPECT_TRUE(shown);
}

TEST(SkillButtons, SkillPricesInFullDigitsWhileTheTrainingPriceTakesItsSuffix) {
    Field f;
    GameState& g = f.g();
    g.ukko_power_dig = 996;  // 996^2 + 9960
    g.universal_damage_level = 996;
    scene::price_uni_dmg(g);
    f.h.run(3);
    ASSERT_EQ(g.power_cost_dig, 1001976);
    ASSERT_EQ(g.universal_damage_cost, 1001976);
    EXPECT_NE(text_call(f.h, "1001976"), nullptr);
    EXPECT_NE(text_call(f.h, "1.00 mil"), nullptr);
    EXPECT_EQ(text_call(f.h, "1.00 mil")->text.y, text_call(f.h, "TRAIN strength")->text.y + 20);
}

TEST(ArmorIcon, PulsesOnATapThatStillWalks) {
    Field f;
    const double x = player::button_place::armor_x + 16, y = player::button_place::armor_y + 16;
    EXPECT_FALSE(
        player::over_control(f.h.world(), f.h.world().camera().x + x, f.h.world().camera().y + y));
    f.h.tap(x, y);
    const auto calls = drawn(f.h, "spr_upg_power_armor");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_DOUBLE_EQ(calls[0].sprite.xscale, 2 * 1.2);
    EXPECT_EQ(calls[0].sprite.x, player::button_place::armor_x);
}

TEST(FieldButtons, TheSkillAndTrainingButtonsKeepTapsOffTheField) {
    Field f;
    const auto& cam = f.h.world().camera();
    for (const Skill& k : kSkills)
        EXPECT_TRUE(player::over_control(f.h.world(), cam.x + k.x, cam.y + k.y)) << k.kind;
    EXPECT_TRUE(
        player::over_control(f.h.world(), cam.x + hud::unipower_x, cam.y + hud::unipower_y));
}

// ---- Strength training --------------------------------------------------------------------

constexpr double kTrainX = hud::unipower_x, kTrainY = hud::unipower_y;

TEST(Training, ATwelveFrameHoldAndItsReleaseBuyFourTimes) {
    for (double multibuy : {1.0, 10.0}) {
        Field f;
        GameState& g = f.g();
        g.multibuy = multibuy;
        scene::price_all(g);
        g.money = 1e9;
        double paid = 0;
        for (int i = 0; i < 4; ++i) {
            GameState at = g;
            at.universal_damage_level = 1 + i * multibuy;
            scene::price_uni_dmg(at);
            paid += at.universal_damage_cost;
        }
        f.h.hold(kTrainX, kTrainY, 12);
        EXPECT_EQ(g.universal_damage_level, 1 + 4 * multibuy) << multibuy;
        EXPECT_EQ(g.money, 1e9 - paid) << multibuy;
    }
}

TEST(Training, GoldForTwoBuysOnHeldFramesTenAndElevenOnly) {
    Field f;
    GameState& g = f.g();
    g.money = 11 + 24;
    std::vector<double> levels;
    f.h.press(kTrainX, kTrainY);
    levels.push_back(g.universal_damage_level);
    for (int i = 2; i <= 20; ++i) {
        f.held(kTrainX, kTrainY);
        levels.push_back(g.universal_damage_level);
    }
    f.h.release(kTrainX, kTrainY);
    for (int frame = 1; frame <= 20; ++frame) {
        const double want = frame < 10 ? 1 : frame == 10 ? 2 : 3;
        EXPECT_EQ(levels[frame - 1], want) << "held frame " << frame;
    }
    EXPECT_EQ(g.universal_damage_level, 3) << "the release buys nothing";
    EXPECT_EQ(g.money, 0);
    EXPECT_EQ(g.buycounter, 20);
}

TEST(Training, ElevenGoldForOneLevelAndNineHundredThirtyFiveForTen) {
    const struct {
        double multibuy, money, level, money_after;
    } cases[] = {
        {1, 10, 1, 10}, {1, 11, 2, 0}, {10, 934, 1, 934}, {10, 935, 11, 0}, {10, 1000, 11, 65},
    };
    for (const auto& c : cases) {
        Field f;
        GameState& g = f.g();
        g.multibuy = c.multibuy;
        scene::price_all(g);
        g.money = c.money;
        f.h.tap(kTrainX, kTrainY);
        EXPECT_EQ(g.universal_damage_level, c.level) << c.multibuy << " " << c.money;
        EXPECT_EQ(g.money, c.money_after) << c.multibuy << " " << c.money;
        // The tap pulses either way.
        EXPECT_DOUBLE_EQ(drawn(f.h, "spr_universal_dmg_upgrade")[0].sprite.xscale, 2 * 1.2);
    }
}

TEST(Training, SparklesAtTheTouchInFrontOfTheGlow) {
    Field f;
    GameState& g = f.g();
    g.money = 11;
    const double depth = f.h.world().first_named("upg_unipower_possible")->depth - 1;
    f.h.tap(kTrainX + 20, kTrainY - 5);
    const int tap = f.h.count<dust_2>();
    EXPECT_GE(tap, 5);
    EXPECT_LE(tap, 6);
    const auto& cam = f.h.world().camera();
    f.h.world().each<dust_2>([&](dust_2& d) {
        EXPECT_EQ(d.depth, depth);
        EXPECT_EQ(d.xstart, cam.x + kTrainX + 20);
        EXPECT_EQ(d.ystart, cam.y + kTrainY - 5);
    });
    // Held purchases: 2 or 3 a frame; none while the gold falls short.
    g.money = 1e9;
    f.h.press(kTrainX, kTrainY);
    for (int i = 2; i <= 9; ++i) f.held(kTrainX, kTrainY);
    const int before = f.h.count<dust_2>();
    f.held(kTrainX, kTrainY);
    EXPECT_GE(f.h.count<dust_2>() - before, 2);
    EXPECT_LE(f.h.count<dust_2>() - before, 3);
    g.money = 0;
    const int broke = f.h.count<dust_2>();
    f.held(kTrainX, kTrainY);
    EXPECT_LE(f.h.count<dust_2>(), broke);
}

TEST(Training, OutOfReachBeforeTutorialStepFour) {
    Field f(scenes::rm_mine1, false);
    GameState& g = f.g();
    g.tutorial_level = 2;  // waits for a stronger pickaxe, whatever the gold
    g.money = 1e9;
    g.buycounter = 25;
    f.h.run(1);
    EXPECT_EQ(drawn(f.h, "spr_universal_dmg_upgrade")[0].sprite.x, -1000);
    EXPECT_EQ(drawn(f.h, "spr_universal_dmg_upgrade")[0].sprite.y, kTrainY);
    f.h.hold(kTrainX, kTrainY, 20);
    EXPECT_EQ(g.tutorial_level, 2);
    EXPECT_EQ(g.universal_damage_level, 1);
    EXPECT_EQ(g.buycounter, 25) << "no press reached it";
    g.tutorial_level = 4;
    f.h.run(1);
    EXPECT_EQ(drawn(f.h, "spr_universal_dmg_upgrade")[0].sprite.x, kTrainX);
    f.h.tap(kTrainX, kTrainY);
    EXPECT_EQ(g.universal_damage_level, 2);
}

TEST(Training, LinesWithTheUniversalDamageGreenWhileTheLegacyShopAddsToIt) {
    for (double warrior : {0.0, 1.0}) {
        Field f;
        GameState& g = f.g();
        g.shop2_item_level_[item::shop2::warriors_legacy] = warrior;
        f.h.run(3);
        ASSERT_NE(text_call(f.h, "TRAIN strength"), nullptr);
        const auto* label = text_call(f.h, "Universal dmg ");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text.colour, platform::c_white);
        const auto* value = text_call_on_line(f.h, warrior > 0 ? "2" : "1", label->text.y);
        ASSERT_NE(value, nullptr) << warrior;
        EXPECT_EQ(value->text.y, label->text.y);
        EXPECT_GT(value->text.x, label->text.x + 60) << "after the label";
        EXPECT_EQ(value->text.colour, warrior > 0 ? kGreen : platform::c_white);
        EXPECT_NE(text_call(f.h, "11"), nullptr);
    }
}

}  // namespace
