// The daily reward: the day cases over the device clock, when the panel shows and what it
// blocks, one claim a day, the save of a claim, and the panel's texts where they are drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "field/particles.h"
#include "field/popups.h"
#include "platform/game.h"
#include "platform/sdl_canvas.h"
#include "scene/daily_reward.h"
#include "scene/hud.h"
#include "scene/tutorial.h"
#include "state/game_state.h"
#include "state/save_file.h"
#include "state/scene_ids.h"
#include "support/golden.h"
#include "support/harness.h"

namespace {

using platform::RecordingCanvas;
using testing_support::Harness;
namespace dp = field::daily_place;
namespace tp = scene::tutorial_place;

// Frames from the flag turning to the panel standing in its place, with one to spare.
constexpr int kComeIn = 15;

// A new game in the hub, with the tutorial skipped by its SKIP button.
struct Daily {
    Harness h;
    // The clock text goes into the harness options, so the device clock already reads it when the
    // hub starts. The default is noon on a Monday, and the tests that turn the clock measure their
    // hours from it.
    explicit Daily(const char* clock = "2026-03-02T12:00:00")
        : h(Harness::Options{.clock = clock}) {
        h.go(scenes::rm_main);
        h.run(2);
        h.press(tp::panel_x + tp::no_dx, tp::panel_y + tp::no_dy);
        h.run(2);
    }
    GameState& g() { return h.g(); }
    platform::Clock& clock() { return h.game().services().clock(); }
    // ASSERT_TRUE returns from this helper alone, so after a bad clock text the calling test still
    // goes on, with a failure recorded.
    void set_clock(const char* text) { ASSERT_TRUE(clock().set_from_text(text)) << text; }
    // Null in a scene that has no panel, such as a shop, so panel_screen_x may be called only
    // where the panel has been placed.
    daily_tausta* panel() { return h.first<daily_tausta>(); }
    double panel_screen_x() { return panel()->x - h.world().camera().x; }
    // Taps a fixed screen point whether or not the button stands there, which lets the same call
    // show that a tap pays nothing.
    void tap_collect() { h.tap(dp::yes_screen_x, dp::yes_screen_y); }
    // Lets the panel come in and taps COLLECT REWARDS; true when that paid.
    bool claim() {
        // The amber is read after the panel has had time to come in and before the tap, so a rise
        // can be put down to the tap. Whether 25 or 75 was paid makes no difference here, and with
        // the panel hidden the amount stays and the result is false.
        h.run(kComeIn);
        const double amber = g().premiummoney;
        tap_collect();
        h.run(1);
        return g().premiummoney > amber;
    }
};

// Looks for the exact text and keeps going after a match, so the last one drawn is returned, or
// null when there is none. The pointer leads into the canvas's own list of calls; use it before
// running another frame.
const RecordingCanvas::Call* text_call(Harness& h, const std::string& text) {
    const RecordingCanvas::Call* found = nullptr;
    for (const auto& c : h.canvas().calls())
        if (c.kind == RecordingCanvas::Kind::text && c.text.text == text) found = &c;
    return found;
}

TEST(DailyReward, ANewGameClaimsAsSoonAsTheTutorialEnds) {
    Daily d;
    EXPECT_EQ(d.g().tutorial_level, d.g().tutorial_level_max);
    // The flag is already up two frames after SKIP, while the panel still needs the frames below
    // to reach its place.
    EXPECT_EQ(d.g().daily_menu_open, 1);
    d.h.run(kComeIn);
    EXPECT_EQ(d.panel_screen_x(), dp::panel_x) << "came in and stays";
    EXPECT_NE(text_call(d.h, "AMBER REWARDS (DAY1)"), nullptr);
    EXPECT_NE(text_call(d.h, "bonus resets. Current: 0%"), nullptr);
    const double amber = d.g().premiummoney;
    // Read before the tap because the claim stamps timenow with the clock. The tolerance further
    // down leaves room for the clock moving on during the tap.
    const double now = d.clock().now_seconds();
    d.tap_collect();
    EXPECT_EQ(d.g().premiummoney, amber + 25);
    // daily_reward holds the day to be claimed next: it stood at 1 for the caption above and goes
    // to 2 with the claim. The bonus follows the new day, (2 - 1) * 10 = 10 percent.
    EXPECT_EQ(d.g().daily_reward, 2);
    EXPECT_EQ(d.g().daily_reward_effect, 10);
    EXPECT_EQ(d.g().daily_reward_claimed, 1);
    // The weekday of the claim is kept, and a different weekday later is what opens the next one.
    EXPECT_EQ(d.g().daily_reward_claimed_last_time, 1) << "2026-03-02 is a Monday";
    EXPECT_NEAR(d.g().timenow, now, 0.1);
    EXPECT_EQ(d.g().DAILY_mine_open, 1);
    EXPECT_EQ(d.g().daily_can_reset_SM, 1);
    d.h.run(1);
    EXPECT_EQ(d.g().daily_menu_open, 0);
    EXPECT_EQ(d.panel_screen_x(), -1000) << "parked from the next frame on";
}

// One claim at `first`, then a jump of the clock to `second`, with what the panel should make of
// it.
struct DayCase {
    const char* name;
    const char* first;   // the first claim
    const char* second;  // the clock afterwards
    bool opens;          // the reward can be claimed again
    double day_shown;    // the streak day the captions show then
};

// Two rules meet here: another weekday opens the claim, and 48 hours or more since the last one
// put the streak back to day 1. Monday 23:30 to Wednesday 22:30 is 47 hours, so day 2 holds
// although Tuesday was skipped. Seven days later it is Monday again, yet the claim opens, because
// a broken streak also forgets the stored weekday. A clock turned back breaks no streak: Tuesday
// to Monday opens the claim, an hour back on the same Monday does not.
const DayCase kDays[] = {
    {"MidnightTwoMinutesApart", "2026-03-02T23:59:00", "2026-03-03T00:01:00", true, 2},
    {"SameDayLater", "2026-03-02T08:00:00", "2026-03-02T23:00:00", false, 2},
    {"FortySevenHoursADaySkipped", "2026-03-02T23:30:00", "2026-03-04T22:30:00", true, 2},
    {"JustUnderFortyEightHours", "2026-03-02T12:00:00", "2026-03-04T11:59:50", true, 2},
    {"JustOverFortyEightHours", "2026-03-02T12:00:00", "2026-03-04T12:00:02", true, 1},
    {"ExactlySevenDays", "2026-03-02T12:00:00", "2026-03-09T12:00:00", true, 1},
    {"ClockTurnedBackADay", "2026-03-03T12:00:00", "2026-03-02T12:00:00", true, 2},
    {"ClockTurnedBackAnHour", "2026-03-02T12:00:00", "2026-03-02T11:00:00", false, 2},
};

class DayCases : public testing::TestWithParam<DayCase> {};

TEST_P(DayCases, TheWeekdayOpensTheClaimAndTwoDaysBreakTheStreak) {
    const DayCase& c = GetParam();
    Daily d(c.first);
    ASSERT_TRUE(d.claim());
    // The first claim moves the streak to day 2, so a 1 further down can only come from the break.
    ASSERT_EQ(d.g().daily_reward, 2);
    d.set_clock(c.second);
    // Gives the game time to see the new clock and, where the claim opens, to bring the panel in
    // so that its captions are drawn.
    d.h.run(kComeIn);
    EXPECT_EQ(d.g().daily_menu_open, c.opens ? 1 : 0);
    EXPECT_EQ(d.g().daily_reward, c.day_shown);
    if (c.opens) {
        // The day is a double; without the cast std::to_string would give "2.000000" and match no
        // caption.
        const std::string day = "(DAY" + std::to_string(int(c.day_shown)) + ")";
        EXPECT_NE(text_call(d.h, "AMBER REWARDS " + day), nullptr);
        EXPECT_NE(text_call(d.h, "LOYALTY BONUS " + day), nullptr);
    }
    // Where the day has not changed this tap has to leave the amber alone, so false is the
    // expected answer. Where it pays, the streak goes on from the day shown: 2 becomes 3, and a
    // broken streak at 1 becomes 2.
    EXPECT_EQ(d.claim(), c.opens);
    EXPECT_EQ(d.g().daily_reward, c.opens ? c.day_shown + 1 : c.day_shown);
}

// The case names become part of the test names, where GoogleTest takes letters, digits and
// underscores but no spaces.
INSTANTIATE_TEST_SUITE_P(Clock, DayCases, testing::ValuesIn(kDays),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DailyReward, TheStreakBreaksWhileThePanelWaitsNotOnlyAtTheStart) {
    Daily d;
    ASSERT_TRUE(d.claim());
    // Noon on the 2nd to 11:59 on the 4th is 47 hours 59 minutes, one minute short of the break.
    d.set_clock("2026-03-04T11:59:00");
    d.h.run(kComeIn);
    EXPECT_EQ(d.g().daily_reward, 2) << "47:59 and the streak holds";
    // Two more minutes make 48 hours and 1 minute. No scene is started in between, so the break
    // has to be noticed by the panel while it stands open.
    d.clock().advance(120);
    d.h.run(1);
    EXPECT_EQ(d.g().daily_reward, 1);
    // No weekday matches -1, so after a break the claim stays open even on the weekday of the last
    // claim.
    EXPECT_EQ(d.g().daily_reward_claimed_last_time, -1);
}

struct BonusCase {
    double day;
    const char* last_line;
};

// The bonus is (day - 1) * 10 percent, cut off at 10000. Day 1000 gives 9990 and day 1001 is the
// first to reach the cap and show (MAX); day 5000 would come to 49990 without it.
TEST(DailyReward, TheLoyaltyBonusStopsAtItsCapWithMax) {
    const BonusCase cases[] = {
        {1, "bonus resets. Current: 0%"},
        {2, "bonus resets. Current: 10%"},
        {1000, "bonus resets. Current: 9990%"},
        {1001, "bonus resets. Current: 10000%(MAX)"},
        {5000, "bonus resets. Current: 10000%(MAX)"},
    };
    for (const BonusCase& c : cases) {
        SCOPED_TRACE(c.day);
        // A fresh game for each case, so that text drawn for an earlier day cannot satisfy the
        // search.
        Daily d;
        d.g().daily_reward = c.day;
        d.h.run(kComeIn);
        EXPECT_NE(text_call(d.h, c.last_line), nullptr);
        // The cap has to hold for the stored effect as well, not just for the text on the panel.
        EXPECT_LE(d.g().daily_reward_effect, 10000);
    }
}

TEST(DailyReward, TheAmberHornPaysSeventyFive) {
    Daily d;
    // Owning this item triples the reward from 25. It is set before the panel comes in, so the
    // caption and the payment are both checked against it.
    d.g().shop3_item_level_[30] = 1;
    d.h.run(kComeIn);
    EXPECT_NE(text_call(d.h, "+75 AMBER"), nullptr);
    const double amber = d.g().premiummoney;
    d.tap_collect();
    EXPECT_EQ(d.g().premiummoney, amber + 75);
}

TEST(DailyReward, TheClaimShowsAmberAndPuffsAtThePlayer) {
    Daily d;
    d.h.run(kComeIn);
    const platform::Entity* p = d.h.world().first_named("ukko");
    ASSERT_NE(p, nullptr);
    // Counted before the tap, so that what was already in the world does not enter the sums: 25
    // icons for 25 amber, and 35 puffs.
    const int icons = d.h.count<money_text_amber>(), puffs = d.h.count<dust_4>();
    d.tap_collect();
    EXPECT_EQ(d.h.count<money_text_amber>(), icons + 25);
    EXPECT_EQ(d.h.count<dust_4>(), puffs + 35);
    // Visits the puffs of the whole world, so a puff from some other source would fail here too.
    // The start height is fixed at 6 px above the player, while the x may spread up to 15 px to
    // either side.
    d.h.world().each<dust_4>([&](const dust_4& puff) {
        EXPECT_EQ(puff.depth, -14);
        EXPECT_EQ(puff.ystart, p->y - 6);
        EXPECT_LE(std::abs(puff.xstart - p->x), 15);
    });
}

TEST(DailyReward, HiddenWhileTheSettingsAreOpenAtTheChangeOfDay) {
    Daily d;
    // Today's claim has to be out of the way first, since the settings button takes no tap while
    // the panel is shown.
    ASSERT_TRUE(d.claim());
    namespace hp = scene::hud_place;
    d.h.tap(hp::options_x, hp::options_y);
    ASSERT_EQ(d.g().options_menu_open, 1);
    // Tuesday, 21 hours after the claim: without the open settings this would bring the panel in.
    d.set_clock("2026-03-03T09:00:00");
    d.h.run(kComeIn);
    EXPECT_EQ(d.g().daily_menu_open, 0);
    EXPECT_EQ(d.panel_screen_x(), -1000);
    // The same button closes the settings again.
    d.h.tap(hp::options_x, hp::options_y);
    ASSERT_EQ(d.g().options_menu_open, 0);
    EXPECT_TRUE(d.claim()) << "comes in once the settings close";
}

TEST(DailyReward, WhileShownTheSettingsButtonAndTheFieldTakeNoTaps) {
    Daily d;
    d.h.run(kComeIn);
    namespace hp = scene::hud_place;
    d.h.tap(hp::options_x, hp::options_y);
    EXPECT_EQ(d.g().options_menu_open, 0);
    const platform::Entity* p = d.h.world().first_named("ukko");
    ASSERT_NE(p, nullptr);
    const double x = p->x, y = p->y;
    // A point over the panel with the field behind it, so a tap that leaked through would send the
    // player walking.
    const double over_panel_x = dp::panel_x + 100, over_panel_y = dp::panel_y + 120;
    d.h.tap(over_panel_x, over_panel_y);
    // Long enough for a walk to show; the second half of the test gives the same tap the same 30
    // frames.
    d.h.run(30);
    EXPECT_EQ(p->x, x);
    EXPECT_EQ(p->y, y);
    // The claim takes the panel away. Repeating the tap afterwards proves that the point can be
    // walked to, and so that it was the panel that held the player still before.
    ASSERT_TRUE(d.claim());
    d.h.tap(over_panel_x, over_panel_y);
    d.h.run(30);
    EXPECT_TRUE(p->x != x || p->y != y) << "the same tap walks once the panel has gone";
    d.h.tap(hp::options_x, hp::options_y);
    EXPECT_EQ(d.g().options_menu_open, 1);
}

TEST(DailyReward, OneClaimADayEvenRightAfterItAndInAScenesFirstFrame) {
    Daily d;
    d.h.run(kComeIn);
    d.tap_collect();
    ASSERT_EQ(d.g().daily_reward_claimed, 1);
    // Taken after the payment, so each later tap in this test has to leave it unchanged.
    const double amber = d.g().premiummoney;
    // A second release at once, while the button still stands where it was.
    d.h.release(dp::yes_screen_x, dp::yes_screen_y);
    d.tap_collect();
    EXPECT_EQ(d.g().premiummoney, amber);
    // A new scene makes the button at its placed point; a release in the first frame there.
    for (int scene : {scenes::mine(1), scenes::rm_main}) {
        // No frame is run between entering the scene and the release, which puts the release in
        // the scene's first frame, before the button has been moved away.
        d.h.go(scene);
        d.h.release(dp::yes_screen_x, dp::yes_screen_y);
        d.h.tap(dp::yes_screen_x, dp::yes_screen_y);
    }
    EXPECT_EQ(d.g().premiummoney, amber);
    EXPECT_EQ(d.g().daily_reward, 2);
}

TEST(DailyReward, AnUnclaimedDayIsNotTakenByAReleaseInAScenesFirstFrame) {
    Daily d;
    // The reward is still open here and its flag is up, so a stray release would really pay.
    const double amber = d.g().premiummoney;
    for (int scene : {scenes::forest(1), scenes::mine(3), scenes::rm_main}) {
        d.h.go(scene);
        // Both where the button stands on the screen and at the scene point it was placed at.
        const auto& cam = d.h.world().camera();
        // A scene point shows on the screen at its own coordinates less the camera's. Subtracting
        // the camera therefore hits a button still standing at its placed scene point, before it
        // is moved to follow the view.
        d.h.release(dp::yes_screen_x - cam.x, dp::yes_screen_y - cam.y);
        // The scene is entered again so that the second release also falls in a first frame.
        d.h.go(scene);
        d.h.release(dp::yes_screen_x, dp::yes_screen_y);
    }
    EXPECT_EQ(d.g().premiummoney, amber);
    EXPECT_TRUE(d.claim()) << "the panel came in after all";
}

TEST(DailyReward, StandsInThePlayScenesAndWhereItDoesNotItsFlagIsDown) {
    Daily d;
    d.h.run(kComeIn);
    ASSERT_EQ(d.g().daily_menu_open, 1);
    // The reward stays unclaimed throughout, so the flag should be up in each of these scenes
    // after one frame.
    for (int scene : {scenes::rm_mine_DAILY, scenes::mine(14), scenes::forest(8)}) {
        d.h.go(scene);
        d.h.run(1);
        EXPECT_NE(d.panel(), nullptr) << scene;
        EXPECT_EQ(d.g().daily_menu_open, 1) << scene;
    }
    // The flag is up when the shop is entered. There is no panel there to lower it, so the test
    // checks that it drops all the same.
    d.h.go(scenes::shop(1));
    d.h.run(1);
    EXPECT_EQ(d.panel(), nullptr);
    EXPECT_EQ(d.g().daily_menu_open, 0) << "nothing in a building holds the settings dead";
}

// What the player has when claiming, and which saves should follow: `saved_at_once` is about the
// local file, `uploaded` about the cloud.
struct SaveCase {
    const char* name;
    int pets;
    bool network;
    bool saved_at_once;
    bool uploaded;
};

TEST(DailyReward, WithThreePetsTheClaimIsSavedAtOnce) {
    const SaveCase cases[] = {
        // Pets 1 and 10 come with every game.
        {"two pets", 2, true, false, false},
        {"three pets", 3, true, true, true},
        {"three pets offline", 3, false, true, false},
        {"four pets", 4, true, true, true},
    };
    for (const SaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        Daily d;
        auto& games = d.h.game().services().games();
        // Logged in for all cases, which leaves the network and the number of pets to decide about
        // the upload.
        games.set_logged_in(true);
        d.h.game().services().device().set_network_up(c.network);
        // Adds pets from number 2 upward to the two a game starts with: nothing for 2, pet 2 for
        // 3, pets 2 and 3 for 4.
        for (int pet = 2; pet <= c.pets - 1; ++pet) d.g().shopth_item_level_[100 + pet] = 1;
        // These frames also bring pets_owned up to date, and the autosave puts an unclaimed state
        // on disk to compare with.
        d.h.run(70);  // past the first autosave
        ASSERT_EQ(d.g().pets_owned, c.pets);
        const double upload_before = d.g().cloud_save_id;
        ASSERT_TRUE(d.claim());
        // Loaded from disk into a separate state, so it shows what was written and not what the
        // running game holds. Without a save at once the file still has the day unclaimed and the
        // streak at 1.
        GameState read;
        state::load(read, d.h.data_dir(), 0);
        EXPECT_EQ(read.daily_reward_claimed, c.saved_at_once ? 1 : 0);
        EXPECT_EQ(read.daily_reward, c.saved_at_once ? 2 : 1);
        // A changed id is the sign that an upload was made; offline with three pets the local save
        // happens without it.
        EXPECT_EQ(d.g().cloud_save_id != upload_before, c.uploaded);
        // Leaves the upload a few frames to arrive before the cloud's text is compared with the
        // current state.
        d.h.run(3);
        if (c.uploaded) {
            EXPECT_EQ(games.cloud_description(), "General save game data");
            EXPECT_EQ(games.cloud_text(), state::save_text(d.g()));
        }
        // The autosave every 900 frames brings the claim in either way.
        d.h.run(900);
        state::load(read, d.h.data_dir(), 0);
        EXPECT_EQ(read.daily_reward_claimed, 1);
        EXPECT_EQ(read.DAILY_mine_open, 1);
    }
}

struct LinesCase {
    const char* kind;
    std::vector<std::string> lines;
};

// Each rider draws its lines 11 px above itself and 10 apart: the captions left-aligned 18 px
// right of their picture with a green first line, the button right-aligned 18 px left of it.
TEST(DailyReward, TheTextsStandBesideTheirPictures) {
    Daily d;
    d.h.run(kComeIn);
    const LinesCase cases[] = {
        {"daily_reward1", {"AMBER REWARDS (DAY1)", "+25 AMBER"}},
        {"daily_reward2",
         {"LOYALTY BONUS (DAY1)", "gain 10% more ores/lumber/leather",
          "per day. If you miss the day, the", "bonus resets. Current: 0%"}},
        {"daily_reward3", {"DAILY MINE IS OPEN", "Riches Awaits!"}},
        {"daily_yes", {"COLLECT", "REWARDS"}},
    };
    const RecordingCanvas::Call* title = text_call(d.h, "DAILY REWARDS");
    ASSERT_NE(title, nullptr);
    // The canvas keeps what it was given in view coordinates.
    const auto& cam = d.h.world().camera();
    // The title is centred on a point 80 px right of the panel's x. The camera is subtracted
    // because entities hold scene coordinates.
    EXPECT_EQ(title->text.x, d.panel()->x - cam.x + 80);
    EXPECT_EQ(title->text.y, d.panel()->y - cam.y + 6);
    EXPECT_EQ(title->text.halign, platform::HAlign::center);
    for (const LinesCase& c : cases) {
        SCOPED_TRACE(c.kind);
        const platform::Entity* e = d.h.world().first_named(c.kind);
        ASSERT_NE(e, nullptr);
        // One less than the panel's own depth of -13, which is checked at the end.
        EXPECT_EQ(e->depth, -14);
        const bool button = std::string(c.kind) == "daily_yes";
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            const RecordingCanvas::Call* t = text_call(d.h, c.lines[i]);
            ASSERT_NE(t, nullptr) << c.lines[i];
            const double ex = e->x - cam.x, ey = e->y - cam.y;
            EXPECT_EQ(t->text.x, button ? ex - 18 : ex + 18);
            EXPECT_EQ(t->text.y, ey - 11 + 10 * double(i));
            EXPECT_EQ(t->text.halign, button ? platform::HAlign::right : platform::HAlign::left);
            // 65280 is 0x00FF00, the green of a caption's first line; 16777215 is 0xFFFFFF, white,
            // for the rest and for both lines of the button.
            EXPECT_EQ(t->text.colour, !button && i == 0 ? 65280 : 16777215);
        }
    }
    EXPECT_EQ(d.panel()->depth, -13);
}

TEST(DailyReward, TheButtonPulsesAndSettlesBack) {
    Daily d;
    d.h.run(kComeIn);
    const platform::Entity* yes = d.h.world().first_named("daily_yes");
    ASSERT_NE(yes, nullptr);
    // Taken before the tap, as the size the pulse starts from and has to come back to.
    const double rest = yes->image_xscale;
    d.tap_collect();
    EXPECT_DOUBLE_EQ(yes->image_xscale, rest * 1.2);
    d.h.run(1);
    // Each frame divides the scale by 1.03. From 1.2 it takes seven frames to get down to the
    // resting size, as 1.03 to the 7th is about 1.23.
    EXPECT_DOUBLE_EQ(yes->image_xscale, rest * 1.2 / 1.03);
    d.h.run(30);
    // Compared exactly: the division alone would step past the resting size, so the scale has to
    // be set to it at the end.
    EXPECT_EQ(yes->image_xscale, rest);
}

}  // namespace

// A new game as a player plays it: the agreement, SKIP, the claim, and through the gate that
// the claim opened into the daily mine, which takes the open gate away again.
TEST(DailyRewardRun, ClaimsAndWalksThroughTheOpenedGate) {
    Harness h;
    // A second canvas that draws real pixels for the pictures, beside the harness's recording one
    // that the text checks read.
    platform::SdlCanvas pixels{h.game().sprites(), h.game().fonts(), platform::kScreenW,
                               platform::kScreenH};
    ASSERT_TRUE(pixels.ok());
    const auto picture = [&](const std::string& name) {
        // Taking a picture runs a whole game frame with no input, so each picture also moves the
        // game on by one frame.
        h.game().frame({}, pixels);
        const auto file = testing_support::picture_dir() / ("morvask-daily-" + name + ".png");
        EXPECT_TRUE(pixels.save_png(file.string())) << file;
    };
    h.run(12);
    h.tap(300, 462);  // I agree
    h.run(2);
    ASSERT_EQ(h.world().scene_index(), scenes::rm_main);
    h.press(tp::panel_x + tp::no_dx, tp::panel_y + tp::no_dy);
    h.run(kComeIn);
    picture("panel");
    EXPECT_TRUE(h.canvas().drew_text("DAILY REWARDS"));
    h.tap(dp::yes_screen_x, dp::yes_screen_y);
    ASSERT_EQ(h.g().DAILY_mine_open, 1);
    h.run(2);
    picture("claimed");

    const platform::Entity* door = h.world().first_named("entrance_DAILY");
    ASSERT_NE(door, nullptr);
    // Aims 16 px inside the corner of the gate's box, so that walking there brings the player into
    // the gate and not just up to its edge.
    const double gx = door->bbox().x + 16, gy = door->bbox().y + 16;
    // Toward the gate a screen step at a time, turning aside when something is in the way.
    const double turns[] = {0, 0.6, -0.6, 1.2, -1.2, 1.8, -1.8};
    // Counts the steps in a row that got nowhere, and picks the turn: 0 goes straight, 1 turns 0.6
    // radians one way, 2 the same the other way, then wider, starting over after 7.
    int stuck = 0;
    for (int tries = 0; tries < 100 && h.world().scene_index() == scenes::rm_main; ++tries) {
        const platform::Entity* p = h.world().first_named("ukko");
        ASSERT_NE(p, nullptr);
        const double px = p->x, py = p->y;
        const double a = std::atan2(gy - py, gx - px) + turns[stuck % 7];
        // A straight step stops at the gate when it is nearer than 128 px; a step aside uses the
        // full length to get round the obstacle.
        const double reach = stuck ? 128 : std::min(128.0, std::hypot(gx - px, gy - py));
        const auto& cam = h.world().camera();
        // The target is a scene point, so the camera is subtracted, and the clamp keeps the tap
        // inside a band of the screen away from its edges.
        h.tap(std::clamp(px + reach * std::cos(a) - cam.x, 24.0, 336.0),
              std::clamp(py + reach * std::sin(a) - cam.y, 140.0, 500.0));
        for (int i = 0; i < 40 && h.world().scene_index() == scenes::rm_main; ++i) h.run(1);
        // Leaves before the next line reads the player, who belonged to the scene that has just
        // been left.
        if (h.world().scene_index() != scenes::rm_main) break;
        // Less than 8 px of movement after the wait counts as blocked; one good step sends the
        // player straight at the gate again.
        stuck = std::hypot(p->x - px, p->y - py) < 8 ? stuck + 1 : 0;
    }
    ASSERT_EQ(h.world().scene_index(), scenes::rm_mine_DAILY) << "through the opened gate";
    EXPECT_EQ(h.g().DAILY_mine_open, 0) << "one visit a claim";
    h.run(12);
    picture("mine");
}
