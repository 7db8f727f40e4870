// The skill buttons, the armor icon and the strength training: what they read, where their
// lines stand, and what taps and holds buy.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "field/nodes.h"
#include "field/particles.h"
#include "platform/game.h"
#include "player/field_buttons.h"
#include "player/skill_buttons.h"
#include "player/ukko.h"
#include "scene/hud.h"
#include "state/display_strings.h"
#include "state/game_state.h"
#include "state/item_ids.h"
#include "state/prices.h"
#include "state/scene_ids.h"
#include "support/harness.h"

namespace {

using platform::RecordingCanvas;
using testing_support::Harness;
namespace hud = scene::hud_place;

// Drives the running game through scripted touches and checks both the state that changes and the
// draw calls recorded in the last frame. Field settles a scene until its prices and texts are
// ready. The text and sprite finders read the canvas's recording, and the box helpers turn
// recorded draws and world entities into screen rectangles that can be compared. Touches and
// recorded draws use screen coordinates while entities and over_control use world coordinates, so
// the camera offset is added or taken away in between. Each test, and each case within a looped
// one, starts from a fresh Field, because gold, levels and the hold counter would carry over.
constexpr int kGreen = 65280;

// A new game settled in a play scene, its tutorial skipped unless the case says otherwise.
struct Field {
    Harness h;
    // The order matters: tutorial_level_max is filled in during the first frame, so copying it any
    // earlier would not end the tutorial. The nine frames after it let prices and then their texts
    // settle, and the tests read both straight after construction.
    explicit Field(int scene = scenes::rm_mine1, bool skip_tutorial = true) {
        h.go(scene);
        h.run(1);  // the tutorial panel sets the step it ends at
        if (skip_tutorial) g().tutorial_level = g().tutorial_level_max;  // as SKIP does
        h.run(9);  // prices three frames in, display strings every second frame
    }
    GameState& g() { return h.g(); }
    // One frame with the touch down, pressed in an earlier frame.
    void held(double x, double y) {
        // Only the held flag is set, so this continues a touch and does not begin one. A press()
        // has to come first, as in the loops below that count the press as frame 1.
        platform::InputSnapshot in;
        in.held = true;
        in.screen_x = x;
        in.screen_y = y;
        h.game().frame(in, h.canvas());
    }
};

// The topmost copy of an outlined text in the last frame: the one in its own colour.
const RecordingCanvas::Call* text_call(Harness& h, const std::string& text) {
    // An outlined text is recorded several times, and later draws cover earlier ones, so the loop
    // keeps overwriting its result and the last match wins. Null means the text was not drawn. The
    // pointer leads into the canvas's own recording, so read it before running another frame.
    const RecordingCanvas::Call* found = nullptr;
    for (const auto& c : h.canvas().calls())
        if (c.kind == RecordingCanvas::Kind::text && c.text.text == text) found = &c;
    return found;
}

// The same on one line: the screen-space bars below write numbers of their own.
const RecordingCanvas::Call* text_call_on_line(Harness& h, const std::string& text, double y) {
    // The exact comparison of y works because callers pass the y of another recorded call from the
    // same frame, not a computed position.
    const RecordingCanvas::Call* found = nullptr;
    for (const auto& c : h.canvas().calls())
        if (c.kind == RecordingCanvas::Kind::text && c.text.text == text && c.text.y == y)
            found = &c;
    return found;
}

// Returns copies, in drawing order, so the result does not depend on the recording staying
// unchanged. It is empty when the sprite was not drawn, so callers that index [0] rely on the draw
// being there.
std::vector<RecordingCanvas::Call> drawn(Harness& h, const char* sprite) {
    const auto id = h.game().sprites().find(sprite);
    std::vector<RecordingCanvas::Call> out;
    for (const auto& c : h.canvas().calls())
        if (c.kind == RecordingCanvas::Kind::sprite && c.sprite.sprite == id) out.push_back(c);
    return out;
}

// One row for each skill button, so the same checks can run on all three. The member pointer picks
// the level field in GameState, x and y are the screen point to tap, and title ends in a space so
// that the level can be appended.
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

// The price at a level is level squared plus ten times the level: 1 + 10 = 11 at level 1 and 4 +
// 20 = 24 at level 2.
TEST(SkillButtons, ANewGameShowsLevelOneForElevenAndElevenGoldBuysLevelTwoForTwentyFour) {
    for (const Skill& k : kSkills) {
        Field f;
        const std::string title = k.title;
        ASSERT_NE(text_call(f.h, title + "1"), nullptr) << k.kind;
        const auto* price = text_call(f.h, "11");
        ASSERT_NE(price, nullptr) << k.kind;
        // Exactly the price, so a remainder of 0 shows that the full 11 was taken and that having
        // just enough is sufficient.
        f.g().money = 11;
        f.h.tap(k.x, k.y);
        EXPECT_EQ(f.g().*k.level, 2) << k.kind;
        EXPECT_EQ(f.g().money, 0) << k.kind;
        f.h.run(1);
        EXPECT_NE(text_call(f.h, title + "2"), nullptr) << k.kind;
        EXPECT_NE(text_call(f.h, "24"), nullptr) << k.kind;
    }
}

// The lines stand 10 px apart: title at y, damage at y + 10, price at y + 20. Everything is
// measured from the title, so moving the whole button does not break the test.
TEST(SkillButtons, ThreeLinesBesideTheIconThePriceAfterACoin) {
    Field f;
    const auto* title = text_call(f.h, "Mining skill lvl 1");
    ASSERT_NE(title, nullptr);
    // All three tools read the same in a new game: the mining button's is the one below.
    const RecordingCanvas::Call* damage = nullptr;
    // rfind with position 0 is a starts-with test. The x and y conditions are what single out the
    // mining button among three identical damage lines.
    for (const auto& c : f.h.canvas().calls())
        if (c.kind == RecordingCanvas::Kind::text && c.text.colour == platform::c_white &&
            c.text.text.rfind("dmg ", 0) == 0 && c.text.x == title->text.x &&
            c.text.y == title->text.y + 10)
            damage = &c;
    ASSERT_NE(damage, nullptr);
    // The expected text is built from the live damage and frame count, so this checks that the
    // mining button reads the mining fields. The format itself is covered by the damage line test
    // below.
    EXPECT_EQ(damage->text.text,
              player::skill_damage_line(f.g().damage_dig, f.g().dig_counter_max));
    const auto* icon = f.h.world().first_named("upg_power_mining");
    const platform::Box plate = icon->bbox();
    // The bounding box is in world coordinates and the recorded text in screen coordinates, so the
    // camera offset is removed before comparing.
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
    // A recorded sprite position is that of its origin, so origin_x is subtracted to get the left
    // edge, which must line up with the title. The y range accepts any position within the third
    // line's 10 px.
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
    // Prices are recomputed after multibuy changes, because the tap must meet the state a player
    // would have. The skill price has to stay 11 even so.
    scene::price_all(f.g());  // as the multibuy switch leaves it
    f.g().money = 1e9;
    f.h.tap(hud::skill_x[0], hud::skill_y[0]);
    EXPECT_EQ(f.g().ukko_power_dig, 2);
    // Whole numbers of this size are exact in a double, so plain equality is fine. A purchase of
    // several levels would have taken more than 11.
    EXPECT_EQ(f.g().money, 1e9 - 11);
}

// The rate is damage * 30 / frames: 3 * 30 / 20 = 4.50 and 1.5 * 30 / 45 = 1. Whole results print
// without decimals and others with two, so 2/3 damage over 27 frames gives 0.67 and 0.74. The last
// case shows that large numbers keep all their digits and that a frame count below 1 works.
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
    // Confirms the divisor before any text is searched, so that a wrong damage value is not
    // mistaken for a formatting failure.
    ASSERT_NEAR(f.g().damage_dig, 1 / 1.5, 1e-12);
    bool shown = false;
    for (const auto& t : f.h.canvas().texts())
        if (t.rfind("dmg 0.67 (total dps ", 0) == 0) {
            shown = true;
            // The matched prefix is 20 characters long and the line ends in one bracket, so taking
            // size - 21 characters from position 20 leaves just the rate. A dot and two digits
            // make the 3 expected below.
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
    // The training price is computed at once here. The three frames that follow bring the skill
    // price and the drawn texts up to date.
    scene::price_uni_dmg(g);
    f.h.run(3);
    ASSERT_EQ(g.power_cost_dig, 1001976);
    ASSERT_EQ(g.universal_damage_cost, 1001976);
    EXPECT_NE(text_call(f.h, "1001976"), nullptr);
    EXPECT_NE(text_call(f.h, "1.00 mil"), nullptr);
    // Both prices are the same number, so the position proves which button shortens it: the
    // suffixed text must be on the third line of the training button, 20 px under its title.
    EXPECT_EQ(text_call(f.h, "1.00 mil")->text.y, text_call(f.h, "TRAIN strength")->text.y + 20);
}

// The icon reacts to a tap without claiming it: over_control is false at that point, so the field
// still receives the touch.
TEST(ArmorIcon, PulsesOnATapThatStillWalks) {
    Field f;
    const double x = player::button_place::armor_x + 16, y = player::button_place::armor_y + 16;
    EXPECT_FALSE(
        player::over_control(f.h.world(), f.h.world().camera().x + x, f.h.world().camera().y + y));
    f.h.tap(x, y);
    const auto calls = drawn(f.h, "spr_upg_power_armor");
    ASSERT_EQ(calls.size(), 1u);
    // The resting scale is 2 and the pulse multiplies it by 1.2. The x position stays at the
    // icon's place while it grows.
    EXPECT_DOUBLE_EQ(calls[0].sprite.xscale, 2 * 1.2);
    EXPECT_EQ(calls[0].sprite.x, player::button_place::armor_x);
}

// over_control takes world coordinates, so the camera offset is added to each button's screen
// position.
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

// A held touch buys once a frame from frame 10 on, and the release buys once more. Twelve frames
// therefore give purchases on 10, 11 and 12 plus the release, four in all, which takes the level
// from 1 to 5 with a multibuy of 1 or to 41 with 10.
TEST(Training, ATwelveFrameHoldAndItsReleaseBuyFourTimes) {
    for (double multibuy : {1.0, 10.0}) {
        Field f;
        GameState& g = f.g();
        g.multibuy = multibuy;
        scene::price_all(g);
        g.money = 1e9;
        double paid = 0;
        for (int i = 0; i < 4; ++i) {
            // Works out the expected cost on a copy, so the running game keeps its level and
            // price. Each purchase is priced from the level it starts at: with a multibuy of 10
            // those are 1, 11, 21 and 31.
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

// 35 gold covers level 1 for 11 and level 2 for 24. Frame 10 spends the 11 and frame 11 the 24,
// and from then on the hold continues with nothing to spend.
TEST(Training, GoldForTwoBuysOnHeldFramesTenAndElevenOnly) {
    Field f;
    GameState& g = f.g();
    g.money = 11 + 24;
    std::vector<double> levels;
    f.h.press(kTrainX, kTrainY);
    // The press is itself held frame 1, so the level after frame n is stored at index n - 1 and
    // the loop below starts at 2.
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
    // The counter rises on each held frame, whether or not that frame buys: one for the press and
    // nineteen from the loop. The release leaves it standing.
    EXPECT_EQ(g.buycounter, 20);
}

// Ten levels cost the sum of their single prices: for levels 1 to 10 the squares add up to 385 and
// the tens to 550, so 935. With 934 the tap buys none of the ten, not the nine it could pay for,
// and with 1000 the change is 65.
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

// The gold covers exactly one level, so the dust counted after the tap belongs to a single
// purchase.
TEST(Training, SparklesAtTheTouchInFrontOfTheGlow) {
    Field f;
    GameState& g = f.g();
    g.money = 11;
    // A smaller depth is drawn in front, so the dust has to lie one step below the glow's depth.
    const double depth = f.h.world().first_named("upg_unipower_possible")->depth - 1;
    // Touches off the button's own position, so the start points checked below can tell the touch
    // from the button. They are checked before the hold, which sprinkles dust at a different
    // place.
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
    // With the press this makes nine held frames, one short of the first purchase, so the next
    // single frame is the first that buys and its dust can be counted alone.
    for (int i = 2; i <= 9; ++i) f.held(kTrainX, kTrainY);
    const int before = f.h.count<dust_2>();
    f.held(kTrainX, kTrainY);
    EXPECT_GE(f.h.count<dust_2>() - before, 2);
    EXPECT_LE(f.h.count<dust_2>() - before, 3);
    g.money = 0;
    const int broke = f.h.count<dust_2>();
    f.held(kTrainX, kTrainY);
    // Older dust may expire during the frame, so the count may fall but must not rise.
    EXPECT_LE(f.h.count<dust_2>(), broke);
}

// While the tutorial is below the needed step the button is parked at x = -1000 with its y
// unchanged, so touches at its usual place find nothing. One frame at step 4 brings it back.
TEST(Training, OutOfReachBeforeTutorialStepFour) {
    Field f(scenes::rm_mine1, false);
    GameState& g = f.g();
    g.tutorial_level = 2;  // waits for a stronger pickaxe, whatever the gold
    g.money = 1e9;
    // A marker value: a press that reached the button would change the counter, so finding 25
    // afterwards shows that none did.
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

// One level of the legacy item raises the shown value from 1 to 2 and turns it green. Without the
// item the value stays white like its label.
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
        // A lone digit also appears in other places on the screen, so the value is looked up on
        // the label's own line.
        const auto* value = text_call_on_line(f.h, warrior > 0 ? "2" : "1", label->text.y);
        ASSERT_NE(value, nullptr) << warrior;
        EXPECT_EQ(value->text.y, label->text.y);
        EXPECT_GT(value->text.x, label->text.x + 60) << "after the label";
        EXPECT_EQ(value->text.colour, warrior > 0 ? kGreen : platform::c_white);
        EXPECT_NE(text_call(f.h, "11"), nullptr);
    }
}

// ---- The bottom of the screen -------------------------------------------------------------

// Where a recorded picture or text covers the screen.
platform::Box drawn_box(Harness& h, const RecordingCanvas::Call& c) {
    // Text is measured unscaled, multiplied by its scale and then shifted by its alignment: a
    // centred text 40 px wide at x = 180 covers 160 to 200. Sprites are shifted by their scaled
    // origin instead. The result is meant for positive scales, since a mirrored sprite would get a
    // negative width.
    if (c.kind == RecordingCanvas::Kind::text) {
        const platform::TextDraw& t = c.text;
        const platform::TextSize size = h.canvas().measure(t.font, t.text);
        const double w = size.w * t.xscale, ht = size.h * t.yscale;
        const double x = t.halign == platform::HAlign::center  ? t.x - w / 2
                         : t.halign == platform::HAlign::right ? t.x - w
                                                               : t.x;
        const double y = t.valign == platform::VAlign::middle   ? t.y - ht / 2
                         : t.valign == platform::VAlign::bottom ? t.y - ht
                                                                : t.y;
        return {x, y, w, ht};
    }
    const platform::SpriteDef* d = h.game().sprites().get(c.sprite.sprite);
    if (!d) return {};
    const platform::SpriteDraw& s = c.sprite;
    return {s.x - d->origin_x * s.xscale, s.y - d->origin_y * s.yscale, d->width * s.xscale,
            d->height * s.yscale};
}

// Makes an entity's world box comparable with what drawn_box returns.
platform::Box on_screen(Harness& h, const platform::Entity& e) {
    platform::Box b = e.bbox();
    b.x -= h.world().camera().x;
    b.y -= h.world().camera().y;
    return b;
}

// Shared edges count as inside, so a button may end exactly where its dock does.
bool inside(const platform::Box& in, const platform::Box& out) {
    return in.x >= out.x && in.y >= out.y && in.x + in.w <= out.x + out.w &&
           in.y + in.h <= out.y + out.h;
}

// Rounds to whole pixels. The glow test compares these strings, so differences too small to change
// the rounded values do not count there.
std::string box_text(const platform::Box& b) {
    return fmt::format("({:.0f},{:.0f} {:.0f}x{:.0f})", b.x, b.y, b.w, b.h);
}

const char* const kBottomButtons[] = {"upg_power_mining", "upg_power_lumber", "upg_power_attack",
                                      "universal_dmg_upgrade"};

// A mine past the tutorial with an ore picked as the target, so the target's bars show too.
struct Working : Field {
    // Picks the ore nearest the player within a window of the screen, because the tap has to land
    // on the open field and not on the controls. Without a player or a suitable ore it returns
    // with no target, and the test's first assertions report that.
    Working() {
        const ukko* p = h.first<ukko>();
        const auto& cam = h.world().camera();
        const ore_1* ore = nullptr;
        double best = 1e9;
        h.world().each<ore_1>([&](const ore_1& o) {
            const double sy = o.y - cam.y, sx = o.x - cam.x;
            if (!p || sy < 120 || sy > 440 || sx < 20 || sx > 300) return;
            const double d = std::hypot(o.x - p->x, o.y - p->y);
            if (d < best) {
                best = d;
                ore = &o;
            }
        });
        if (!ore) return;
        h.tap(ore->x + 16 - cam.x, ore->y + 16 - cam.y);
        // Waits for the player to reach the ore and for its hit points to be known, for at most
        // 300 frames. Running out is not reported here, so a user of this fixture must check the
        // target itself.
        for (int f = 0; f < 300 && !(g().target_selected == 1 && g().hp_cur_enemy > 0); ++f)
            h.run(1);
    }
};

TEST(BottomOfTheScreen, TheBarsTheButtonsAndTheArmorCaptionKeepApart) {
    Working w;
    ASSERT_EQ(w.g().target_selected, 1) << "an ore is the target";
    ASSERT_GT(w.g().hp_cur_enemy, 0);
    Harness& h = w.h;
    std::vector<std::pair<std::string, platform::Box>> buttons;
    for (const char* k : kBottomButtons) {
        const platform::Entity* e = h.world().first_named(k);
        ASSERT_NE(e, nullptr) << k;
        buttons.emplace_back(k, on_screen(h, *e));
    }
    // The bars and their texts, as the controller draws them along the bottom edge.
    const ukko* p = h.first<ukko>();
    ASSERT_NE(p, nullptr);
    const std::string bar_texts[] = {
        w.g().target_name, fmt::format("X{}", state::number_text(w.g().target_amount)),
        fmt::format("{}/{}", state::number_text(p->hp_cur), state::number_text(p->hp_max)),
        state::number_text(p->armor)};
    const char* bar_sprites[] = {
        "spr_hud_bar_hp",          "spr_hud_bar_target", "spr_hud_bar_frame", "spr_hud_bar_armor",
        "spr_hud_bar_frame_small", "spr_hud_heart",      "spr_hud_armor"};
    std::vector<std::pair<std::string, platform::Box>> bars, caption;
    for (const char* s : bar_sprites)
        for (const auto& c : drawn(h, s)) bars.emplace_back(s, drawn_box(h, c));
    const char* caption_lines[] = {"Miner's Shirt", "Lvl 1 (Common)", "Armor 0", "Hit points 0"};
    for (const auto& c : h.canvas().calls()) {
        if (c.kind != RecordingCanvas::Kind::text) continue;
        // The same numbers may be written elsewhere, so only texts centred on x = 180, the middle
        // of the screen, count as bar texts.
        for (const std::string& t : bar_texts)
            if (c.text.text == t && c.text.halign == platform::HAlign::center && c.text.x == 180)
                bars.emplace_back(t, drawn_box(h, c));
        // Black copies are outlines. Leaving them out gives one entry for each caption line, which
        // the exact count of 4 below depends on.
        for (const char* t : caption_lines)
            if (c.text.text == t && c.text.colour != platform::c_black)
                caption.emplace_back(t, drawn_box(h, c));
    }
    auto shown = [&bars](const std::string& part) {
        return std::any_of(bars.begin(), bars.end(),
                           [&](const auto& b) { return b.first == part; });
    };
    for (const char* s : bar_sprites) EXPECT_TRUE(shown(s)) << s;
    // The amount line may be missing when the target is a single one, so its absence is accepted
    // only then.
    for (const std::string& t : bar_texts)
        EXPECT_TRUE(shown(t) || (t == bar_texts[1] && w.g().target_amount <= 1)) << t;
    ASSERT_EQ(caption.size(), 4u);
    // The icon joins the caption after the count of 4 has been checked, and from here on it must
    // keep clear of the buttons and bars too.
    for (const auto& c : drawn(h, "spr_upg_power_armor"))
        caption.emplace_back("armor icon", drawn_box(h, c));

    for (size_t i = 0; i < buttons.size(); ++i) {
        const auto& [name, box] = buttons[i];
        EXPECT_GE(box.y, 0);
        EXPECT_LE(box.y + box.h, platform::kScreenH) << name;
        // Starting at i + 1 compares each pair of buttons once and no button with itself.
        for (size_t j = i + 1; j < buttons.size(); ++j)
            EXPECT_FALSE(box.overlaps(buttons[j].second)) << name << " and " << buttons[j].first;
        for (const auto& [part, b] : bars)
            EXPECT_FALSE(box.overlaps(b))
                << name << " " << box_text(box) << " covers " << part << " " << box_text(b);
        for (const auto& [line, b] : caption)
            EXPECT_FALSE(box.overlaps(b))
                << name << " " << box_text(box) << " meets " << line << " " << box_text(b);
        // Every line the button writes, the price's coin too, stays on the plate.
        int lines = 0;
        for (const auto& c : h.canvas().calls()) {
            const bool coin = c.kind == RecordingCanvas::Kind::sprite &&
                              c.sprite.sprite == h.game().sprites().find("spr_coin");
            if (c.kind != RecordingCanvas::Kind::text && !coin) continue;
            const platform::Box b = drawn_box(h, c);
            // A draw belongs to this button if a point 2 px inside its top left corner lies on the
            // plate. It must then fit completely, so a line that starts on the plate and runs over
            // the edge is caught.
            if (!box.contains(b.x + 2, b.y + 2)) continue;
            lines += c.kind == RecordingCanvas::Kind::text && c.text.colour != platform::c_black;
            EXPECT_TRUE(inside(b, box))
                << name << " " << box_text(box) << " lets " << (coin ? "its coin" : c.text.text)
                << " out " << box_text(b);
        }
        // Keeps the containment check from passing on an empty plate: at least three lines,
        // outlines not counted, must have been found there.
        EXPECT_GE(lines, 3) << name;
    }
    for (const auto& [line, b] : caption)
        for (const auto& [part, bar] : bars) EXPECT_FALSE(b.overlaps(bar)) << line << " " << part;
}

TEST(BottomOfTheScreen, GlowsFrameTheirButtonsAndTheDockHoldsThemAll) {
    Field f;
    Harness& h = f.h;
    const std::pair<const char*, const char*> glows[] = {
        {"upg_power_mining", "upg_power_mining_possible"},
        {"upg_power_lumber", "upg_power_lumber_possible"},
        {"upg_power_attack", "upg_power_attack_possible"},
        {"universal_dmg_upgrade", "upg_unipower_possible"},
    };
    const platform::Entity* dock = h.world().first_named("upg_speed");
    ASSERT_NE(dock, nullptr);
    // The dock is compared on the screen, where it has to span the full width and end at the
    // bottom edge. Each button must then lie within it.
    const platform::Box d = on_screen(h, *dock);
    EXPECT_EQ(d.x, 0);
    EXPECT_EQ(d.w, platform::kScreenW);
    EXPECT_EQ(d.y + d.h, platform::kScreenH) << "down to the bottom edge, under the bars";
    for (const auto& [button, glow] : glows) {
        const platform::Entity* b = h.world().first_named(button);
        const platform::Entity* l = h.world().first_named(glow);
        ASSERT_NE(b, nullptr) << button;
        ASSERT_NE(l, nullptr) << glow;
        const platform::Box bb = on_screen(h, *b), lb = on_screen(h, *l);
        EXPECT_EQ(box_text(lb), box_text(bb)) << glow;
        EXPECT_TRUE(inside(bb, d)) << button << " " << box_text(bb) << " off the dock";
    }
}

}  // namespace
