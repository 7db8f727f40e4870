// The trading screen and the screen-space bars: the TRADE button's step, the board sliding
// in, the texts of the sell-level buttons, the per-resource switches, the multibuy switch on
// the board, the pending gems, the target, player and trading-progress bars, and pictures.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "craft/multibuy.h"
#include "field/nodes.h"
#include "platform/game.h"
#include "platform/sdl_canvas.h"
#include "player/field_buttons.h"
#include "player/ukko.h"
#include "scene/hud_bars.h"
#include "scene/rm_main_controller.h"
#include "scene/trading_panel.h"
#include "state/game_state.h"
#include "state/item_ids.h"
#include "state/prices.h"
#include "state/scene_ids.h"
#include "support/golden.h"
#include "support/harness.h"

namespace {

using platform::RecordingCanvas;
using testing_support::Harness;
namespace place = scene::trade_place;

// 65280 is 255 * 256, so the middle byte alone is full: pure green whether red or blue comes
// first.
constexpr int kGreen = 65280;
// The tap point lies 12 below the button's own y, inside the button and not on its top edge.
constexpr double kTradeX = place::button_x, kTradeY = place::button_y + 12;
// Scene pixels the board moves left in one open frame. Parked at screen x 361, it stands at 281
// after the first.
constexpr double kSlide = 80;
// The ore button and switch on the screen, once the board stands.
constexpr double kOreButtonX = place::upgrade_x + 16, kOreButtonY = place::row_y[0] + 16;
// The switch sits switch_dy below the top of its row, and 12 more in both directions puts the tap
// inside it.
constexpr double kOreSwitchX = place::switch_x + 12,
                 kOreSwitchY = place::row_y[0] + place::switch_dy + 12;
constexpr double kMultibuyX = 8 + 34, kMultibuyY = 312 + 12;  // the switch's middle

// Returns copies in drawing order, so a result stays usable after later frames have been run. The
// exact counts in the tests rely on the recording holding a single frame: the board is expected
// once even after fifteen open frames.
std::vector<RecordingCanvas::Call> drawn(Harness& h, const char* sprite) {
    const auto id = h.game().sprites().find(sprite);
    std::vector<RecordingCanvas::Call> out;
    for (const auto& c : h.canvas().calls())
        if (c.kind == RecordingCanvas::Kind::sprite && c.sprite.sprite == id) out.push_back(c);
    return out;
}

// Narrows drawn() to one screen position. Positions can come from scene coordinates minus the
// camera, so a difference up to 1e-6 still counts as equal. The filter works on the copy and
// leaves the recording untouched.
std::vector<RecordingCanvas::Call> drawn_at(Harness& h, const char* sprite, double x, double y) {
    auto all = drawn(h, sprite);
    std::erase_if(all, [&](const auto& c) {
        return std::abs(c.sprite.x - x) > 1e-6 || std::abs(c.sprite.y - y) > 1e-6;
    });
    return all;
}

// The topmost copy of a text: the one in its own colour, drawn after its outline.
const RecordingCanvas::Call* text_call(Harness& h, const std::string& text) {
    // Keeps overwriting the match, so the last one drawn wins; null means the text was not drawn.
    // The pointer leads into the canvas's own recording: read it before running another frame.
    const RecordingCanvas::Call* found = nullptr;
    for (const auto& c : h.canvas().calls())
        if (c.kind == RecordingCanvas::Kind::text && c.text.text == text) found = &c;
    return found;
}

// The same, on one line of the screen.
const RecordingCanvas::Call* text_on_line(Harness& h, const std::string& text, double y) {
    // The y is compared exactly, unlike in drawn_at(), and the whole text must match: "power 5" is
    // not found when asking for "5". As in text_call(), the last match wins and the pointer is
    // good for the current frame's recording.
    const RecordingCanvas::Call* found = nullptr;
    for (const auto& c : h.canvas().calls())
        if (c.kind == RecordingCanvas::Kind::text && c.text.text == text && c.text.y == y)
            found = &c;
    return found;
}

// A text beginning so on one line: the multibuy label starts with "X" too.
bool drew_text_starting(Harness& h, const std::string& start, double y) {
    // rfind with position 0 tries a match at the very start alone, so comparing with 0 is a prefix
    // test.
    for (const auto& c : h.canvas().calls())
        if (c.kind == RecordingCanvas::Kind::text && c.text.y == y &&
            c.text.text.rfind(start, 0) == 0)
            return true;
    return false;
}

// A game past its tutorial in a play scene, the trading panel closed.
struct Trader {
    Harness h;
    // The tutorial state is set before the scene is entered, so the scene already starts with the
    // TRADE button in reach. Tests that change prices or resources do so after the four frames
    // here.
    explicit Trader(int scene = scenes::rm_main) {
        testing_support::past_tutorial_and_daily_reward(h);
        h.go(scene);
        h.run(4);  // past the scene's first price formulas
    }
    GameState& g() { return h.g(); }
    trade_tausta* panel() { return h.first<trade_tausta>(); }
    // Entities hold scene coordinates, while taps and the trade_place constants are screen
    // coordinates. Subtracting the camera turns the first into the second.
    double view_x(const platform::Entity& e) { return e.x - h.world().camera().x; }
    // The tap toggles the panel, so calling this on an open one would close it and fail the check.
    // ASSERT_EQ needs a void function and leaves just this helper: the calling test runs on after
    // a failure.
    void open() {
        h.tap(kTradeX, kTradeY);
        h.run(8);  // slid in from scene x 1000 by now
        ASSERT_EQ(g().trade_menu_open, 1);
    }
    // The sell-level buttons share one class, so the ore one is told apart by the state field its
    // row points to. A button without a row is skipped. The result is null if none matches, and it
    // belongs to the current scene.
    const sell_all_upgrade* ore_button() {
        const sell_all_upgrade* found = nullptr;
        h.world().each<sell_all_upgrade>([&](const sell_all_upgrade& b) {
            if (b.row && b.row->level == &GameState::sell_level_ore) found = &b;
        });
        return found;
    }
};

TEST(TradeButton, HiddenBelowTheFifthStepAndOpensThePanelFromIt) {
    // 4 and 5 stand on either side of the threshold, 0 and 11 well away from it. A new Harness for
    // each value keeps an opened panel from leaking into the next round.
    for (double level : {0.0, 4.0, 5.0, 11.0}) {
        Harness h;
        h.g().tutorial_level = level;
        h.go(scenes::rm_mine1);
        h.run(2);
        const auto* b = h.first<GUI_button_trade>();
        ASSERT_NE(b, nullptr);
        const auto& cam = h.world().camera();
        const bool shown = level >= 5;
        // Hiding moves the button in x alone, 1000 to the left of the view. The tap below goes to
        // the same screen point in both cases, so it also proves that a hidden button cannot be
        // hit.
        EXPECT_EQ(b->x - cam.x, shown ? kTradeX : -1000) << level;
        EXPECT_EQ(b->y - cam.y, place::button_y) << "y follows the view at step " << level;
        h.tap(kTradeX, kTradeY);
        EXPECT_EQ(h.g().trade_menu_open, shown ? 1 : 0) << level;
        if (shown) {
            EXPECT_GT(b->image_xscale, b->placed_scale) << "it pulses";
        }
    }
}

TEST(TradeButton, TheLabelGrowsWithThePulse) {
    Trader t;
    // The label is read right after the tap, with no further frame, because the pulse starts there
    // and shrinks again afterwards.
    t.h.tap(kTradeX, kTradeY);
    const auto* label = text_call(t.h, "TRADE");
    ASSERT_NE(label, nullptr);
    EXPECT_DOUBLE_EQ(label->text.xscale, 1.2);
    EXPECT_EQ(label->text.x, kTradeX);
    EXPECT_EQ(label->text.y, place::button_y + 6);
    t.h.tap(kTradeX, kTradeY);  // closed again
}

TEST(TradePanel, SlidesInSnapsStaysOpenThroughASceneChangeAndJumpsBackOnClosing) {
    Trader t;
    trade_tausta* p = t.panel();
    ASSERT_NE(p, nullptr);
    const auto& cam = t.h.world().camera();
    EXPECT_EQ(t.view_x(*p), 361) << "parked just past the right edge";
    // The parked board's sprite is not drawn at all, although its title still is. A count of
    // sprites therefore tells open from closed, which a search for the title would not.
    EXPECT_FALSE(drawn(t.h, "spr_trade_tausta").size());
    EXPECT_TRUE(t.h.canvas().drew_text("TRADING SKILLS")) << "the title goes with it, parked";
    t.h.tap(kTradeX, kTradeY);
    // From its parked place, each open frame takes it 80 further left.
    double expect = cam.x + 361 - kSlide;
    const double target = cam.x + place::panel_x;
    // The expected place keeps falling by 80 while max() holds it at the target: screen x 281,
    // 201, 121 and so on, until the next step would pass the resting place. There the board must
    // snap and not overshoot.
    EXPECT_EQ(p->x, std::max(expect, target));
    // With the tap's frame this makes 15 steps of 80, or 1200 pixels, far more than the way from
    // 361. The loop thus covers both the slide and the frames at rest.
    for (int i = 0; i < 14; ++i) {
        t.h.run(1);
        expect -= kSlide;
        EXPECT_EQ(p->x, std::max(expect, target)) << i;
    }
    EXPECT_EQ(p->y - cam.y, place::panel_y);
    EXPECT_EQ(drawn(t.h, "spr_trade_tausta").size(), 1u);
    const auto* title = text_call(t.h, "TRADING SKILLS");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text.x, place::panel_x + 80);
    EXPECT_EQ(title->text.y, place::panel_y + 6);

    // The next scene's panel begins at scene x 1000 and slides in again from there.
    t.h.go(scenes::rm_mine1);
    EXPECT_EQ(t.g().trade_menu_open, 1) << "a scene change keeps it open";
    // The new scene has a panel of its own, so the pointer from the old scene must be replaced
    // before it is used.
    p = t.panel();
    t.h.run(1);
    const double mine_target = t.h.world().camera().x + place::panel_x;
    // One step from 1000 gives 920. Where the camera stands so far right that the target lies
    // beyond that, the board is at its target already after this frame.
    EXPECT_EQ(p->x, mine_target >= 1000 ? mine_target : std::max(1000 - kSlide, mine_target));
    t.h.run(14);
    EXPECT_EQ(t.view_x(*p), place::panel_x);

    // The same button closes the panel. Opening slides, but closing has no slide, so no frame is
    // run before the check.
    t.h.tap(kTradeX, kTradeY);
    EXPECT_EQ(t.view_x(*p), 361) << "closing jumps back in the same frame";
    EXPECT_FALSE(drawn(t.h, "spr_trade_tausta").size());
}

TEST(TradePanel, TheControlsRideOnTheBoardAndShowOnlyWhileItIsOpen) {
    Trader t;
    const auto* b = t.ore_button();
    ASSERT_NE(b, nullptr);
    // The closed state is checked first; otherwise labels that show all the time would pass the
    // checks after open().
    EXPECT_FALSE(t.h.canvas().drew_text("Ore sell lvl 1"));
    EXPECT_FALSE(drawn(t.h, "spr_sell_all_disable").size());
    t.open();
    EXPECT_EQ(t.view_x(*b), place::upgrade_x);
    EXPECT_TRUE(t.h.canvas().drew_text("Ore sell lvl 1"));
    EXPECT_TRUE(t.h.canvas().drew_text("lumber sell lvl 1"));
    EXPECT_TRUE(t.h.canvas().drew_text("leather sell lvl 1"));
    EXPECT_EQ(drawn(t.h, "spr_sell_all_disable").size(), 3u);
    EXPECT_EQ(drawn(t.h, "spr_sell_all_upgrade").size(), 3u);
    // Every control stands inside the board, so only the board need stop a field tap.
    const platform::Box board = t.panel()->bbox();
    for (const char* sprite :
         {"spr_sell_all_upgrade", "spr_sell_all_disable", "spr_craft_multibuy"})
        for (const auto& c : drawn(t.h, sprite)) {
            // Recorded sprites are in screen coordinates and the board's box is in scene
            // coordinates, so the camera is taken off the box. The left edge is compared here and
            // the bottom edge below, with 32 as the height of a control.
            EXPECT_GE(c.sprite.x, board.x - t.h.world().camera().x) << sprite;
            EXPECT_LE(c.sprite.y + 32, board.y + board.h - t.h.world().camera().y) << sprite;
        }
}

TEST(TradePanel, ABuyButtonPulsesOnATapBoughtOrNot) {
    Trader t;
    t.open();
    const auto* b = t.ore_button();
    // Ores are emptied after the panel is open, so the tap meets a price that cannot be paid. The
    // pulse must answer the tap itself, not the purchase.
    t.g().ores = 0;
    t.h.tap(kOreButtonX, kOreButtonY);
    EXPECT_EQ(t.g().sell_level_ore, 1) << "not affordable";
    EXPECT_GT(b->image_xscale, b->placed_scale);
    // Forty frames let the first pulse die out completely. Without that rest, the last check could
    // pass on what is left of the first tap.
    t.h.run(40);
    EXPECT_EQ(b->image_xscale, b->placed_scale);
    // Enough for the step from level 1 to 2. The level must rise by exactly one, since multibuy is
    // still at its starting value.
    t.g().ores = 1000;
    t.h.tap(kOreButtonX, kOreButtonY);
    EXPECT_EQ(t.g().sell_level_ore, 2);
    EXPECT_GT(b->image_xscale, b->placed_scale);
}

TEST(SellSwitch, AReleaseFlipsItsResourceOnlyWhileThePanelIsOpen) {
    Trader t;
    EXPECT_EQ(t.g().auto_sell_ores, 1);
    // The switch's screen place is tapped while the board is parked, so the state must stay at 1.
    // The same tap flips it once the board is open.
    t.h.tap(kOreSwitchX, kOreSwitchY);
    EXPECT_EQ(t.g().auto_sell_ores, 1) << "closed, a release over its place changes nothing";
    t.open();
    const auto on =
        drawn_at(t.h, "spr_sell_all_disable", place::switch_x, place::row_y[0] + place::switch_dy);
    ASSERT_EQ(on.size(), 1u);
    // Frame 0 means the resource is being sold and frame 1 that it is not. The sprite stays the
    // same for both.
    EXPECT_EQ(on[0].sprite.frame, 0);
    t.h.tap(kOreSwitchX, kOreSwitchY);
    EXPECT_EQ(t.g().auto_sell_ores, 0);
    // The other two resources are checked as well, since a switch wired to the wrong field would
    // otherwise go unnoticed.
    EXPECT_EQ(t.g().auto_sell_lumber, 1);
    EXPECT_EQ(t.g().auto_sell_leather, 1);
    const auto off = drawn(t.h, "spr_sell_all_disable");
    ASSERT_EQ(off.size(), 3u);
    // Index 0 is the ore switch because drawn() keeps the drawing order and the ore row is drawn
    // first. A change of that order would break this check.
    EXPECT_EQ(off[0].sprite.frame, 1) << "the same frame shows it off";
    t.h.tap(kOreSwitchX, kOreSwitchY);
    EXPECT_EQ(t.g().auto_sell_ores, 1);
}

// The power line of the ore button, where it ends and what follows it.
struct PowerLine {
    // Null when the text was not drawn, as with a bonus of zero. Both pointers lead into the
    // current recording, so a PowerLine must be used before the next frame.
    const RecordingCanvas::Call* power = nullptr;
    const RecordingCanvas::Call* bonus = nullptr;
    double right = 0;  // where the level line ends
};

PowerLine power_line(Trader& t) {
    PowerLine out;
    // The expected text is built from the state as it is now, so it matches as long as the state
    // has not been changed since the last frame was drawn.
    out.power = text_on_line(t.h, "power " + t.g().draw_oreselleffect, place::row_y[0] + 10);
    for (const auto& c : t.h.canvas().calls())
        if (c.kind == RecordingCanvas::Kind::text && c.text.text.rfind(" +", 0) == 0 &&
            c.text.y == place::row_y[0] + 10)
            out.bonus = &c;
    // The level line ends 4 left of the upgrade button. A bonus pushes the power text left of this
    // point, so it is worked out from the layout and not read from the drawn text.
    out.right = place::upgrade_x - 4;
    return out;
}

TEST(TradePanel, ThePowerLineCarriesTheTradeBonusAsOneLine) {
    // No legacy level must give no bonus text at all, not " +0". Two levels give " +2", whose
    // leading space is part of the text and so part of its width.
    const struct {
        double traders_legacy;
        const char* bonus;
    } cases[] = {{0, nullptr}, {2, " +2"}};
    for (const auto& k : cases) {
        Trader t;
        // Set before open(), so that the frames run there have drawn the line with this bonus.
        t.g().shop2_item_level_[item::shop2::traders_legacy] = k.traders_legacy;
        t.open();
        const PowerLine line = power_line(t);
        ASSERT_NE(line.power, nullptr) << k.traders_legacy;
        EXPECT_EQ(line.power->text.halign, platform::HAlign::right);
        EXPECT_EQ(line.power->text.colour, platform::c_white);
        if (!k.bonus) {
            EXPECT_EQ(line.bonus, nullptr);
            EXPECT_EQ(line.power->text.x, line.right) << "unshifted";
            continue;
        }
        ASSERT_NE(line.bonus, nullptr);
        EXPECT_EQ(line.bonus->text.text, k.bonus);
        EXPECT_EQ(line.bonus->text.colour, kGreen);
        // The shift equals the measured width of the bonus. If it measured 14, the white text
        // would end 14 left of the level line's end, the green one would start there, and the pair
        // would end where the unshifted line does.
        const double w = t.h.canvas().measure(platform::FontId::fnt_small, k.bonus).w;
        EXPECT_GT(w, 0);
        EXPECT_EQ(line.power->text.x, line.right - w) << "moved left by the bonus";
        EXPECT_EQ(line.bonus->text.x, line.power->text.x) << "the bonus starts where it ends";
    }
}

TEST(TradePanel, ThePowerNumberShowsGreenWhileTheBoostRuns) {
    Trader t;
    t.open();
    const std::string before = t.g().draw_oreselleffect;
    const auto* plain = text_on_line(t.h, before, place::row_y[0] + 10);
    // Without the boost the bare number need not be drawn as a text of its own, as it is part of
    // "power N". Null is therefore fine, and so is another colour.
    EXPECT_TRUE(plain == nullptr || plain->text.colour != kGreen);
    // A tap on the boost grants it at once in a new game.
    t.h.tap(player::button_place::boost_x, player::button_place::boost_y);
    ASSERT_GT(t.g().ad_timer, 0);
    t.h.run(3);
    const PowerLine line = power_line(t);
    ASSERT_NE(line.power, nullptr);
    // Asking for the bare number skips the white "power N", since whole texts are compared. What
    // is found is the second copy, laid over the digits at the end of the white line, so both must
    // share x and y.
    const auto* green = text_on_line(t.h, t.g().draw_oreselleffect, place::row_y[0] + 10);
    ASSERT_NE(green, nullptr);
    EXPECT_EQ(green->text.colour, kGreen);
    EXPECT_EQ(green->text.x, line.power->text.x) << "over the white number";
    EXPECT_EQ(green->text.y, line.power->text.y);
}

TEST(TradePanel, ThePriceEndsTenPixelsFurtherLeftWithItsIconAfterIt) {
    Trader t;
    t.open();
    const auto* price = text_on_line(t.h, t.g().draw_sell_level_ore_cost, place::row_y[0] + 20);
    ASSERT_NE(price, nullptr);
    // An empty price would make the search above look for an empty text, so finding a call is not
    // enough.
    ASSERT_FALSE(t.g().draw_sell_level_ore_cost.empty());
    EXPECT_EQ(price->text.x, place::upgrade_x - 4 - 10);
    EXPECT_EQ(price->text.y, place::row_y[0] + 20);
    // The price ends 14 left of the upgrade button: the usual 4 plus 10 to make room. The ore icon
    // must begin inside that gap.
    bool icon = false;
    for (const auto& c : drawn(t.h, "spr_hud_ore"))
        icon = icon || (c.sprite.x > price->text.x && c.sprite.x < place::upgrade_x);
    EXPECT_TRUE(icon);
}

TEST(TradePanel, SevenMultibuyTapsOnTheBoardComeBackToTheStart) {
    Trader t;
    t.open();
    // The crafting menu is closed, so the taps below are answered on the trading board.
    ASSERT_EQ(t.g().craft_menu_open, 0);
    const double start = t.g().multibuy;
    for (int i = 0; i < 7; ++i) {
        t.h.tap(kMultibuyX, kMultibuyY);
        // The copy is priced afresh with the new multibuy value and compared with the live state.
        // Equal costs mean the game had already repriced by the end of the tap, without waiting
        // for a later frame.
        GameState want = t.g();
        scene::price_trade(want);
        EXPECT_EQ(t.g().sell_level_ore_cost, want.sell_level_ore_cost) << i;
        // The first six taps must all land on a value other than the start. Together with the
        // check after the loop this makes the cycle exactly seven long, not a shorter one that
        // happens to fit.
        if (i < 6) {
            EXPECT_NE(t.g().multibuy, start) << i;
        }
    }
    EXPECT_EQ(t.g().multibuy, start);
    EXPECT_EQ(t.g().trade_menu_open, 1) << "the taps stayed on the board";
}

TEST(HudBars, BarRatiosStayWithinTheirFrame) {
    // The ratio is clamped to 0..1: -20 of 100 gives 0 and 150 of 100 gives 1. A maximum of zero
    // or less gives 0 and no division, and so does NAN on either side, since it would otherwise
    // end up as a sprite scale.
    const struct {
        double cur, max, ratio;
    } cases[] = {{50, 100, 0.5}, {100, 100, 1}, {-20, 100, 0}, {150, 100, 1}, {5, 0, 0},
                 {0, 0, 0},      {5, -3, 0},    {NAN, 100, 0}, {5, NAN, 0},   {1, 3, 1.0 / 3}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(scene::bar_ratio(c.cur, c.max), c.ratio) << c.cur << "/" << c.max;
}

TEST(HudBars, ThePlayersBarsAndCountsStandAtTheirPlaces) {
    Trader t(scenes::rm_mine1);
    const ukko* p = t.h.first<ukko>();
    ASSERT_NE(p, nullptr);
    // The fill and its frame are drawn at the same point, so the frame fits round the bar. A full
    // bar has an xscale of 2, not 1.
    const auto hp = drawn_at(t.h, "spr_hud_bar_hp", 148, 623);
    ASSERT_EQ(hp.size(), 1u);
    EXPECT_EQ(hp[0].sprite.xscale, 2) << "full";
    EXPECT_EQ(drawn_at(t.h, "spr_hud_bar_frame", 148, 623).size(), 1u);
    EXPECT_EQ(drawn_at(t.h, "spr_hud_bar_armor", 164, 612).size(), 1u);
    EXPECT_EQ(drawn_at(t.h, "spr_hud_bar_frame_small", 164, 612).size(), 1u);
    EXPECT_EQ(drawn_at(t.h, "spr_hud_heart", 130, 623).size(), 1u);
    EXPECT_EQ(drawn_at(t.h, "spr_hud_armor", 130, 612).size(), 1u);
    EXPECT_TRUE(drawn(t.h, "spr_hud_bar_flash").empty()) << "no flash at rest";
    const auto* count = text_call(t.h, "100/100");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->text.x, 180);
    EXPECT_EQ(count->text.y, 622);
}

TEST(HudBars, PendingGemsWaitOutTheDailyMineAndSwellWithEachGemElsewhere) {
    Trader t(scenes::rm_mine_DAILY);
    // The later checks compare with this number, so they do not depend on how many gems a new game
    // has.
    const double gems = t.g().enchants;
    // Longer than the 20 frames a first gem takes elsewhere, so a wait that ran on in the daily
    // mine would show up as a gem paid too early.
    t.h.run(40);
    t.g().dailycavereward = 3;  // what three floors of the daily mine leave
    t.h.run(1);
    EXPECT_EQ(t.g().enchants, gems);
    EXPECT_TRUE(drawn_at(t.h, "spr_hud_gem", 20, 220).empty())
        << "the daily mine shows its own count";
    t.h.go(scenes::rm_main);
    t.h.run(1);
    const auto* count = text_call(t.h, "3");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->text.font, platform::FontId::fnt_large);
    EXPECT_EQ(count->text.x, 40);
    EXPECT_EQ(count->text.y, 220);
    EXPECT_EQ(count->text.valign, platform::VAlign::middle);
    // Counts the black copies exactly one pixel right, at (41, 220), and one pixel down, at (40,
    // 221). A "3" drawn anywhere else on the screen does not count.
    int shadows = 0;
    for (const auto& c : t.h.canvas().calls())
        if (c.kind == RecordingCanvas::Kind::text && c.text.text == "3" &&
            c.text.colour == platform::c_black)
            shadows += (c.text.x == 41 && c.text.y == 220) || (c.text.x == 40 && c.text.y == 221);
    EXPECT_EQ(shadows, 2) << "a shadow right and down, not the outline";

    // The first gem comes 20 frames in: the count swells to 1.3 and settles in 6 frames.
    t.h.run(19);
    // One frame was run after entering the hub and 19 here, which makes 20. The gem moves from the
    // pending count to the player, so the text falls from 3 to 2 in the same frame.
    ASSERT_EQ(t.g().enchants, gems + 1);
    const auto* swollen = text_call(t.h, "2");
    ASSERT_NE(swollen, nullptr);
    EXPECT_DOUBLE_EQ(swollen->text.xscale, 1.3);
    const auto gem = drawn_at(t.h, "spr_hud_gem", 20, 220);
    ASSERT_EQ(gem.size(), 1u);
    // The icon is drawn at twice its size and swells with the count: 2 * 1.3 = 2.6.
    EXPECT_DOUBLE_EQ(gem[0].sprite.xscale, 2.6);
    const auto* c = t.h.first<rm_main_controller>();
    // Four frames after the gem the scale is still above 1, and the fifth brings it to exactly 1.
    // The two checks pin the length from both sides.
    t.h.run(4);
    EXPECT_GT(c->scale1, 1);
    t.h.run(1);
    EXPECT_EQ(c->scale1, 1) << "the gem's frame and 5 more";
    // This is frame 25 since the hub was entered. Running on to frame 85 leaves time for the two
    // remaining gems, which at the first one's pace come at 40 and 60.
    t.h.run(60);
    EXPECT_EQ(t.g().enchants, gems + 3);
    EXPECT_TRUE(drawn_at(t.h, "spr_hud_gem", 20, 220).empty()) << "nothing left to show";
}

TEST(HudBars, TheTargetShowsItsBarWhileItsUnitHasHitPointsAndItsCountFromTwo) {
    Trader t(scenes::rm_mine1);
    // Work the ore nearest to the player, in reach of a tap above the skill buttons.
    const ukko* p = t.h.first<ukko>();
    ASSERT_NE(p, nullptr);
    const auto& cam = t.h.world().camera();
    const ore_1* ore = nullptr;
    double best = 1e9;
    t.h.world().each<ore_1>([&](const ore_1& o) {
        const double sy = o.y - cam.y, sx = o.x - cam.x;
        // Ores too near the screen's edges are passed over, since a tap there could miss the field
        // or hit the bars and buttons.
        if (sy < 120 || sy > 440 || sx < 20 || sx > 300) return;
        const double d = std::hypot(o.x - p->x, o.y - p->y);
        if (d < best) {
            best = d;
            ore = &o;
        }
    });
    ASSERT_NE(ore, nullptr);
    // The ore leaves the world once its last unit is broken, so the loop looks it up by id and
    // does not touch the pointer again after the tap.
    const platform::EntityId id = ore->id();
    t.h.tap(ore->x + 16 - cam.x, ore->y + 16 - cam.y);
    // These count how often each situation was met. If the player never reached the ore, the
    // checks inside the loop would not run at all, and the test would pass without proving
    // anything.
    int spent = 0, single = 0, working = 0;
    // Ends when the ore is gone; the 4000 frames are a limit in case it never is.
    for (int f = 0; f < 4000 && t.h.world().find(id); ++f) {
        t.h.run(1);
        const GameState& g = t.g();
        // Frames in which the player is still walking, or has no target, say nothing about the
        // bar.
        if (g.target_selected != 1) continue;
        ++working;
        const bool bar = !drawn_at(t.h, "spr_hud_bar_target", 148, 601).empty();
        EXPECT_EQ(bar, g.hp_cur_enemy > 0) << f;
        EXPECT_EQ(text_call(t.h, g.target_name) != nullptr, true) << f;
        const bool x_count = drew_text_starting(t.h, "X", 600);
        EXPECT_EQ(x_count, g.target_amount > 1) << f;
        spent += g.hp_cur_enemy <= 0;
        single += g.target_amount == 1;
    }
    EXPECT_GT(working, 0);
    EXPECT_GT(spent, 0) << "every broken unit leaves a frame without hit points";
    EXPECT_GT(single, 0) << "the last unit stands alone";
}

TEST(HudBars, AProgressBarWithItsOwnSwitchOffShowsAndStandsStill) {
    Trader t(scenes::rm_mine1);
    // Leather is left alone, so the third bar must stay away while the first two show.
    t.g().ores = 500;
    t.g().lumber = 500;
    t.g().auto_sell = 1;
    t.open();
    t.h.tap(kOreSwitchX, kOreSwitchY);
    ASSERT_EQ(t.g().auto_sell_ores, 0);
    t.h.tap(kTradeX, kTradeY);  // closed: the bars still show
    // Returns the fill's xscale, or -1 when no bar is drawn. A scale is not negative, so an empty
    // bar at 0 stays distinct from a missing one. For y = 60 it looks at (8, 66), the same point
    // as the frame checked below.
    auto fill = [&](double y) {
        const auto bars = drawn_at(t.h, "spr_hud_bar_target", 16 - 8, y + 6);
        return bars.empty() ? -1.0 : bars[0].sprite.xscale;
    };
    t.h.run(3);
    const double ore = fill(60), lumber = fill(80);
    EXPECT_GE(ore, 0) << "shown while the master switch is on and ores are held";
    EXPECT_EQ(drawn_at(t.h, "spr_hud_bar_frame", 8, 66).size(), 1u);
    EXPECT_EQ(drawn_at(t.h, "spr_hud_bar_frame", 8, 86).size(), 1u);
    EXPECT_LT(fill(100), 0) << "no leather, no bar";
    // Three frames are enough to tell the bars apart: ore must keep exactly the same scale while
    // lumber must have changed.
    t.h.run(3);
    EXPECT_EQ(fill(60), ore) << "stands still";
    EXPECT_NE(fill(80), lumber) << "the lumber bar moves";
    EXPECT_LE(fill(80), 0.5) << "at most half its width";
}

TEST(HudBars, ShowInTheShopsAndTheTownHall) {
    // A new Trader for each scene keeps the state of one building out of the next. The ores and
    // the master switch are set so that the trading bar has a reason to show beside the player's
    // own bars.
    for (int scene : {scenes::rm_shop1, scenes::shop(2), scenes::shop(3), scenes::rm_shop4,
                      scenes::rm_retire, scenes::rm_townhall}) {
        Trader t(scene);
        t.g().ores = 50;
        t.g().auto_sell = 1;
        t.h.run(5);
        EXPECT_EQ(drawn_at(t.h, "spr_hud_bar_hp", 148, 623).size(), 1u) << scene;
        EXPECT_EQ(drawn_at(t.h, "spr_hud_bar_frame", 8, 66).size(), 1u) << scene;
        EXPECT_TRUE(t.h.canvas().drew_text("100/100")) << scene;
    }
}

// Pictures of the board open in a mine while the player works an ore and trading runs,
// without and with the boost.
TEST(TradePanelPictures, OpenInAMineWhileWorkingAndTrading) {
    Trader t(scenes::rm_mine1);
    // A second canvas that draws real pixels, using the game's own sprites and fonts. The
    // harness's recording canvas goes on serving the other frames.
    platform::SdlCanvas pixels{t.h.game().sprites(), t.h.game().fonts(), platform::kScreenW,
                               platform::kScreenH};
    GameState& g = t.g();
    // Numbers of different lengths show how the texts fit, and the legacy level of 2 adds the
    // green bonus to the power lines.
    g.ores = 12345;
    g.lumber = 678;
    g.leather = 90;
    g.auto_sell = 1;
    g.shop2_item_level_[item::shop2::traders_legacy] = 2;
    const ukko* p = t.h.first<ukko>();
    ASSERT_NE(p, nullptr);
    const auto& cam = t.h.world().camera();
    const ore_1* ore = nullptr;
    double best = 1e9;
    t.h.world().each<ore_1>([&](const ore_1& o) {
        const double sy = o.y - cam.y, sx = o.x - cam.x;
        if (sy < 120 || sy > 440 || sx < 20 || sx > 300) return;
        const double d = std::hypot(o.x - p->x, o.y - p->y);
        if (d < best) {
            best = d;
            ore = &o;
        }
    });
    ASSERT_NE(ore, nullptr);
    // The ore is tapped before the panel opens, because the open board stops taps on the field.
    // Forty frames give the player time to walk there and start working.
    t.h.tap(ore->x + 16 - cam.x, ore->y + 16 - cam.y);
    t.h.run(40);
    t.open();
    auto picture = [&](const std::string& name) {
        // Runs one frame without input and draws it on the pixel canvas. The test checks that the
        // file could be saved, not how the picture looks.
        t.h.game().frame({}, pixels);
        const auto file = testing_support::picture_dir() / ("morvask-trade-" + name + ".png");
        EXPECT_TRUE(pixels.save_png(file.string())) << file;
    };
    EXPECT_EQ(g.target_selected, 1);
    picture("open");
    t.h.tap(player::button_place::boost_x, player::button_place::boost_y);
    t.h.run(3);
    picture("boosted");
}

}  // namespace
