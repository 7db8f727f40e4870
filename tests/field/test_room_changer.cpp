// The scene changer: its curtain, the change behind it, the music, the portal and the
// return after a death.
#include <gtest/gtest.h>

#include <vector>

#include "field/exits.h"
#include "field/room_changer.h"
#include "platform/game.h"
#include "scene/rm_main_controller.h"
#include "scene/scene_test_util.h"
#include "state/game_state.h"
#include "state/scene_ids.h"

namespace {

using scene_test::fake_ukko;
using scene_test::Hub;

// Drives the scene changer by writing its targetroom and running frames, then reads the curtain
// height yy2, the world's count of scene starts and the state left behind. From an open curtain
// the change falls in the 19th frame, and the music, portal and death tests rely on that timing or
// leave ample room for it. The fixture starts in a chosen scene emptied of its placements, so
// entrances and the player exist only where a test creates them.
struct Changer : Hub {
    explicit Changer(int scene = scenes::rm_main) : Hub(scene) {
        scene_test::register_fake_ukko(h.world());
        // The same scene with its controller but none of its placed content, so each test
        // sets out only what it needs.
        platform::SceneDef bare = h.world().scene();
        bare.placements.clear();
        // The copy keeps its index, so it takes the place of the full scene, and going to that
        // index loads the bare one.
        h.world().add_scene(bare);
        h.go(bare.index);
    }
    // Looked up at every call, so the tests keep no reference across a scene change.
    room_changer& changer() { return scene::scene_changer(h.world()); }
    fake_ukko* ukko_at(double x, double y) { return h.world().create<fake_ukko>(x, y); }
    // Runs frames until the changer has changed the scene; the frames it took.
    int run_until_change() {
        // Compares the number of starts and not the scene index, because restarting the same scene
        // leaves the index as it was.
        const auto starts = h.world().scene_starts();
        for (int f = 1; f <= 100; ++f) {
            h.run(1);
            if (h.world().scene_starts() != starts) return f;
        }
        // A hundred frames are well past the thirty that closing, changing and opening take, so -1
        // means that no change is coming.
        return -1;
    }
};

TEST(Curtain, ClosesInTwelveFramesChangesInTheNineteenthAndOpensByTheThirtieth) {
    Changer s;
    s.changer().targetroom = scenes::rm_mine1;
    // Closing takes steps of 30, 36, 43.8 and 53.94, then 60 a frame, until 643.74 covers the 640
    // high screen in frame 12. The curtain holds there through frame 18. Opening takes steps of
    // 30, 40, 55 and then 60, and the last one stops at 0 although only 38.74 was left.
    const std::vector<double> heights = {
        30,     66,     109.8,  163.74, 223.74, 283.74, 343.74, 403.74, 463.74, 523.74,
        583.74, 643.74, 643.74, 643.74, 643.74, 643.74, 643.74, 643.74, 613.74, 573.74,
        518.74, 458.74, 398.74, 338.74, 278.74, 218.74, 158.74, 98.74,  38.74,  0};
    const auto starts = s.h.world().scene_starts();
    for (size_t f = 1; f <= heights.size(); ++f) {
        s.h.run(1);
        EXPECT_NEAR(s.changer().yy2, heights[f - 1], 1e-9) << "frame " << f;
        EXPECT_EQ(s.h.world().scene_starts(), starts + (f >= 19 ? 1 : 0)) << "frame " << f;
        // The target is cleared in the same frame as the change, otherwise the curtain would have
        // a reason to close again.
        EXPECT_EQ(s.changer().targetroom, f < 19 ? scenes::rm_mine1 : 0) << "frame " << f;
    }
    EXPECT_EQ(s.h.world().scene_index(), scenes::rm_mine1);
    // The step is back at its starting value, so the next change runs with the same timing.
    EXPECT_EQ(s.changer().speedincrease, 20);
    s.h.run(5);
    EXPECT_EQ(s.changer().yy2, 0);
}

// A HUD layer that draws in screen space, as the banners do.
struct banner : platform::Entity {
    void create() override { depth = -20; }
    // Fills the whole screen, so a curtain drawn before it would be hidden and would not be the
    // last call recorded.
    void draw_gui(platform::Canvas& c) override { c.rect(0, 0, 360, 640, 0xFFFFFF, 1, false); }
};

TEST(Curtain, IsDrawnOverTheHudFromTheTop) {
    Changer s;
    s.h.world().create<banner>(0, 0);
    s.changer().targetroom = scenes::rm_mine1;
    s.h.run(2);  // drawn at the height the first frame left
    const auto& calls = s.h.canvas().calls();
    ASSERT_FALSE(calls.empty());
    // Calls are recorded in drawing order, so the last one lies on top. Its lower edge is 30, not
    // the 66 that the second frame moves on to.
    const auto& last = calls.back();
    EXPECT_EQ(last.kind, platform::RecordingCanvas::Kind::rect);
    EXPECT_EQ(last.colour, scene::kCurtainColour);
    EXPECT_EQ(last.x1, 0);
    EXPECT_EQ(last.y1, 0);
    EXPECT_EQ(last.x2, 360);
    EXPECT_EQ(last.y2, 30);
    EXPECT_FALSE(last.outline);
}

TEST(Curtain, ANewTargetWhileOpeningClosesAgainFromWhereItIs) {
    Changer s;
    s.changer().targetroom = scenes::rm_mine1;
    EXPECT_EQ(s.run_until_change(), 19);
    s.h.run(2);
    EXPECT_NEAR(s.changer().yy2, 518.74, 1e-9);
    s.changer().targetroom = scenes::rm_forest1;
    s.h.run(1);
    EXPECT_NEAR(s.changer().yy2, 578.74, 1e-9) << "closing with the step it had";
    // Two more steps of 60 take 578.74 past 640, and the change follows seven frames later, just
    // as frame 19 follows frame 12: 2 + 7 = 9.
    EXPECT_EQ(s.run_until_change(), 9);
    EXPECT_EQ(s.h.world().scene_index(), scenes::rm_forest1);
}

TEST(Curtain, TheSameSceneAsTargetStartsItAfresh) {
    Changer s(scenes::rm_mine1);
    // Ids are kept instead of pointers because the restart replaces the controller. The changer
    // has to keep its id, since it outlives the scene it changes.
    const auto controller = s.h.first<rm_main_controller>()->id();
    const auto changer = s.changer().id();
    s.changer().targetroom = scenes::rm_mine1;
    EXPECT_EQ(s.run_until_change(), 19);
    EXPECT_EQ(s.h.world().scene_index(), scenes::rm_mine1);
    EXPECT_NE(s.h.first<rm_main_controller>()->id(), controller);
    EXPECT_EQ(s.changer().id(), changer);
}

TEST(Curtain, ATargetThatNamesNoPlaySceneOnlyOpensTheCurtainAgain) {
    // A known scene that is not for play, an id beyond the list and a negative one. Each must
    // clear the target too, or the curtain would stay busy with it.
    for (int target : {scenes::rm_EULA, 99, -4}) {
        Changer s(scenes::rm_mine1);
        s.changer().targetroom = target;
        EXPECT_EQ(s.run_until_change(), -1) << target;
        EXPECT_EQ(s.h.world().scene_index(), scenes::rm_mine1);
        EXPECT_EQ(s.changer().targetroom, 0);
        EXPECT_EQ(s.changer().yy2, 0);
    }
}

struct Tracks {
    double main_gain, daily_gain;
    bool daily_playing;
};

// Takes both gains and the second track's playing flag at one moment, so a test can compare them
// before and after a fade.
Tracks tracks(testing_support::Harness& h) {
    auto& a = h.game().services().audio();
    return {a.gain("snd_music"), a.gain("snd_music2"), a.playing("snd_music2")};
}

TEST(Music, TheDailyMineHasItsOwnTrackWhileMusicIsOn) {
    Changer s;
    s.g().music = 1;
    s.h.run(40);  // start-up's fade-in is over
    s.changer().targetroom = scenes::rm_mine_DAILY;
    // One frame short of the change: the second track must not start while the curtain is still
    // closing.
    s.h.run(18);
    EXPECT_FALSE(tracks(s.h).daily_playing);
    s.h.run(1);
    Tracks t = tracks(s.h);
    EXPECT_TRUE(t.daily_playing);
    EXPECT_LT(t.daily_gain, 0.1) << "faded in from silence";
    s.h.run(30);
    t = tracks(s.h);
    EXPECT_EQ(t.main_gain, 0);
    EXPECT_EQ(t.daily_gain, 1);

    s.changer().targetroom = scenes::rm_main;
    // 19 frames to reach the change and 30 for the tracks to fade across.
    s.h.run(19 + 30);
    t = tracks(s.h);
    EXPECT_EQ(t.main_gain, 1);
    EXPECT_EQ(t.daily_gain, 0);
    EXPECT_TRUE(t.daily_playing) << "plays on silently";
}

TEST(Music, WithMusicOffNoTrackChanges) {
    Changer s;
    s.g().music = 0;
    // Set to silence by hand, so that any fade towards full volume would show up in the checks
    // below.
    s.h.game().services().audio().set_gain("snd_music", 0);
    s.changer().targetroom = scenes::rm_mine_DAILY;
    s.h.run(60);
    EXPECT_EQ(s.h.world().scene_index(), scenes::rm_mine_DAILY);
    Tracks t = tracks(s.h);
    EXPECT_FALSE(t.daily_playing);
    EXPECT_EQ(t.main_gain, 0);
    s.changer().targetroom = scenes::rm_main;
    s.h.run(60);
    EXPECT_EQ(tracks(s.h).main_gain, 0);
}

TEST(Music, OtherChangesLeaveTheTracksAlone) {
    Changer s;
    s.g().music = 1;
    s.h.run(40);
    s.changer().targetroom = scenes::rm_mine1;
    s.h.run(60);
    Tracks t = tracks(s.h);
    EXPECT_EQ(t.main_gain, 1);
    EXPECT_FALSE(t.daily_playing);
}

// Puts the player on an entrance of the hub and changes to the target, from an open curtain.
void leave_by(Changer& s, platform::Entity& entrance, int target) {
    while (s.changer().yy2 > 0) s.h.run(1);
    platform::Box b = entrance.bbox();
    // The middle of the entrance's box, so the player overlaps it whatever its size.
    s.ukko_at(b.x + b.w / 2, b.y + b.h / 2);
    s.changer().targetroom = target;
    // A failed ASSERT returns from this helper only, and the calling test goes on.
    ASSERT_EQ(s.run_until_change(), 19);
}

TEST(Portal, SwapsTheUniverseEachWay) {
    Changer s;
    GameState& g = s.g();
    g.money = 900;
    g.money_2 = 40;
    // The bare hub holds no portal, so each trip makes its own. Going out stores 900 in money_3
    // and takes 40 from money_2; coming back stores 45 in money_2 and takes the 900 again.
    leave_by(s, *s.h.world().create("entrance_portal", 640, 320), scenes::rm_main);
    EXPECT_EQ(g.universe, 1);
    EXPECT_EQ(g.money, 40);
    EXPECT_EQ(g.money_3, 900);
    g.money = 45;
    leave_by(s, *s.h.world().create("entrance_portal", 640, 320), scenes::rm_main);
    EXPECT_EQ(g.universe, 0);
    EXPECT_EQ(g.money, 900);
    EXPECT_EQ(g.money_2, 45);
}

TEST(Portal, AnyOtherWayOutKeepsTheUniverse) {
    Changer s;
    GameState& g = s.g();
    g.universe = 1;
    g.money = 45;
    // The portal is in the scene but the player does not stand on it, so its mere presence must
    // not cause a swap.
    s.h.world().create("entrance_portal", 640, 320);
    leave_by(s, *s.h.world().create("entrance_mine_1", 64, 64), scenes::rm_mine1);
    EXPECT_EQ(g.universe, 1);
    EXPECT_EQ(g.money, 45);
}

TEST(DeathInTheFarMines, WakesBelowTheShop4Entrance) {
    Changer s;
    GameState& g = s.g();
    g.ukko_died_in_new_area = 1;
    s.h.world().create("entrance_shop4", 1280, 448);
    fake_ukko* ukko = s.ukko_at(500, 500);
    s.h.run(1);
    EXPECT_EQ(ukko->x, 1280);
    // Four cells of 32 below the entrance: 448 + 128 = 576.
    EXPECT_EQ(ukko->y, 576);
    EXPECT_EQ(g.ukko_died_in_new_area, 0);
}

TEST(DeathInTheFarMines, WithoutAShop4EntranceThePlayerStaysPut) {
    Changer s;
    GameState& g = s.g();
    g.ukko_died_in_new_area = 1;
    fake_ukko* ukko = s.ukko_at(500, 500);
    s.h.run(1);
    EXPECT_EQ(ukko->x, 500);
    EXPECT_EQ(ukko->y, 500);
    // The flag is used up even when there is nowhere to go, so an entrance that appears later does
    // not move the player.
    EXPECT_EQ(g.ukko_died_in_new_area, 0);
}

TEST(DeathInTheFarMines, OnlyTheHubPlacesThePlayer) {
    Changer s(scenes::mine(10));
    GameState& g = s.g();
    g.ukko_died_in_new_area = 1;
    s.h.world().create("entrance_shop4", 1280, 448);
    fake_ukko* ukko = s.ukko_at(500, 500);
    s.h.run(5);
    EXPECT_EQ(ukko->x, 500);
    // Outside the hub the flag is kept, so the hub can still act on it when the player gets there.
    EXPECT_EQ(g.ukko_died_in_new_area, 1);
}

}  // namespace
