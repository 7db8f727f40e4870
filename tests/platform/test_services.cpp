/*
 * Drives the game's services frame by frame: clock, rolls, sound, login, cloud copy, leaderboards,
 * adverts, log and message box. Login and cloud requests return an id at once, and their answers
 * come out of take_events after enough begin_frame calls, so tests ask, wait and then match id and
 * status. Stored state lives in a temporary folder, and building the services again over it plays
 * the part of a new launch. The last test takes the same events and taps through a whole Game to
 * its entities.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/fonts.h"
#include "platform/game.h"
#include "platform/ini_store.h"
#include "platform/services.h"
#include "support/harness.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Gives each test its own data folder and a pinned clock. A test may change cfg up to the call to
// make, which builds the services from it; s stays null until then.
class ServicesTest : public ::testing::Test {
  protected:
    ServicesTest() : dir(testing_support::make_temp_dir("services")) {
        cfg.data_dir = dir;
        cfg.clock = "2026-03-02T12:00:00";
    }
    ~ServicesTest() override {
        // The services go before their folder, so they cannot use it after it is gone.
        s.reset();
        std::error_code ec;
        // The form taking an error code does not throw when removal fails; an exception leaving a
        // destructor would end the whole test program.
        fs::remove_all(dir, ec);
    }
    Services& make() {
        // The new services are built before the assignment destroys the old ones, so a test that
        // plays a relaunch resets s first. References from an earlier call are dangling
        // afterwards.
        s = std::make_unique<Services>(cfg);
        return *s;
    }
    // Frames until answers arrive; returns them and how many frames it took.
    std::vector<AsyncEvent> wait(int* frames = nullptr, int limit = 200) {
        // Counting starts at 1, so an answer in the first frame after the request reports 1.
        // Answers that fall due together are returned as one batch.
        for (int f = 1; f <= limit; ++f) {
            s->begin_frame();
            auto ev = s->take_events();
            if (!ev.empty()) {
                if (frames) *frames = f;
                return ev;
            }
        }
        // Nothing came within the limit: the result is empty and frames keeps its old value, so
        // callers check the size or use at, which throws.
        return {};
    }
    std::vector<std::string> files() const {
        std::vector<std::string> out;
        for (auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
        // Directory order is unspecified; sorting makes the list comparable.
        std::sort(out.begin(), out.end());
        return out;
    }

    fs::path dir;
    ServicesConfig cfg;
    std::unique_ptr<Services> s;
};

}  // namespace

TEST_F(ServicesTest, PinnedClockMovesOneThirtiethOfASecondPerFrame) {
    cfg.clock = "2026-03-02T12:00:00";
    Services& sv = make();
    ASSERT_TRUE(sv.clock().pinned());
    // 2 March 2026 is a Monday, which weekday gives as 1.
    EXPECT_EQ(sv.clock().weekday(), 1);
    EXPECT_EQ(sv.clock().hour(), 12);
    const double start = sv.clock().now_seconds();
    for (int i = 0; i < 90; ++i) sv.begin_frame();
    // 90 frames at a thirtieth of a second each make 3 seconds.
    EXPECT_NEAR(sv.clock().now_seconds() - start, 3.0, 1e-4);
    EXPECT_NEAR(sv.clock().span_since_seconds(start), 3.0, 1e-4);
    // A pinned run writes no record of the device's zone.
    EXPECT_TRUE(files().empty());
}

TEST_F(ServicesTest, WithoutAPinTheClockIsTheDevicesAndItsZoneIsKept) {
    // This text is not a time, so the clock falls back to the device's, and the log has to hold a
    // line by then.
    cfg.clock = "yesterday";
    Services& sv = make();
    EXPECT_FALSE(sv.clock().pinned());
    EXPECT_FALSE(sv.log().lines().empty());
    EXPECT_EQ(files(), std::vector<std::string>{Services::kZoneFile});
    IniStore zone;
    zone.open(dir / Services::kZoneFile);
    // The default of -1e9 cannot be a real offset, so a missing key fails the comparison.
    EXPECT_EQ(zone.read("zone", "offset", -1e9), sv.clock().utc_offset());
}

TEST_F(ServicesTest, SeedFixesTheRolls) {
    auto rolls = [](Services& sv) {
        std::vector<int> out;
        for (int i = 0; i < 20; ++i) out.push_back(sv.random().irandom_range(1, 100));
        return out;
    };
    cfg.seed = 77;
    Services one(cfg), two(cfg);
    cfg.seed = 78;
    Services three(cfg);
    // one and two are rolled after cfg.seed has become 78, so the seed has to be taken when the
    // services are built.
    auto a = rolls(one);
    EXPECT_EQ(a, rolls(two));
    EXPECT_NE(a, rolls(three));
}

TEST_F(ServicesTest, MusicFadeFromSilenceReadsHalfAfterFifteenFrames) {
    Services& sv = make();
    sv.audio().play("snd_music", true);
    // A fade time of 0 sets the gain at once, so the next fade starts from silence.
    sv.audio().set_gain("snd_music", 0, 0);
    // 1000 milliseconds are 30 frames at a thirtieth of a second, so 15 frames reach half.
    sv.audio().set_gain("snd_music", 1, 1000);
    for (int i = 0; i < 15; ++i) sv.begin_frame();
    EXPECT_DOUBLE_EQ(sv.audio().gain("snd_music"), 0.5);
    for (int i = 0; i < 15; ++i) sv.begin_frame();
    EXPECT_DOUBLE_EQ(sv.audio().gain("snd_music"), 1);
}

TEST_F(ServicesTest, LoginAnswersOnALaterFrame) {
    GamesService& g = make().games();
    ASSERT_TRUE(g.available());
    g.set_answer_delay(5);
    int id = g.login();
    // The request itself answers nothing; login takes effect only when its event is due.
    EXPECT_TRUE(s->take_events().empty());
    EXPECT_FALSE(g.logged_in());
    int frames = 0;
    auto ev = wait(&frames);
    ASSERT_EQ(ev.size(), 1u);
    // The delay counts begin_frame calls after the request, so the answer comes in exactly the
    // fifth.
    EXPECT_EQ(frames, 5);
    EXPECT_EQ(ev[0].type, AsyncEvent::Type::games_login);
    EXPECT_EQ(ev[0].id, id);
    EXPECT_EQ(ev[0].status, 0);
    EXPECT_TRUE(g.logged_in());

    // Not available: the answer still comes, as a failure, and nobody is logged in.
    g.set_logged_in(false);
    // The earlier login is cleared first, so the last check can tell that the refused one did not
    // log anyone in.
    g.set_available(false);
    int id2 = g.login();
    ev = wait();
    ASSERT_EQ(ev.size(), 1u);
    EXPECT_EQ(ev[0].id, id2);
    EXPECT_LT(ev[0].status, 0);
    EXPECT_FALSE(g.logged_in());
}

TEST_F(ServicesTest, UploadThenSyncGivesTheTextBackFromTheDataFolder) {
    GamesService& g = make().games();
    g.set_logged_in(true);
    const std::string save = "[global]\nmoney=12\n";
    int up = g.upload(save, "General save game data");
    auto ev = wait();
    ASSERT_EQ(ev.size(), 1u);
    EXPECT_EQ(ev[0].type, AsyncEvent::Type::cloud_upload);
    EXPECT_EQ(ev[0].id, up);
    EXPECT_EQ(ev[0].status, 0);
    EXPECT_EQ(g.cloud_text().value_or(""), save);
    EXPECT_EQ(g.cloud_description().value_or(""), "General save game data");
    // Written atomically: nothing but the copies is left in the folder.
    EXPECT_EQ(files(), (std::vector<std::string>{GamesService::kCloudFile,
                                                 GamesService::kCloudDescriptionFile}));

    int sync = g.sync();
    // Uploads and syncs must not share an id, since listeners tell answers apart by it.
    EXPECT_NE(sync, up);
    ev = wait();
    ASSERT_EQ(ev.size(), 1u);
    EXPECT_EQ(ev[0].type, AsyncEvent::Type::cloud_sync);
    EXPECT_EQ(ev[0].id, sync);
    EXPECT_EQ(ev[0].status, 0);
    EXPECT_EQ(ev[0].text, save);

    // A test can hand back a text of its own, once.
    g.hand_back_text("[global]\nmoney=99\n");
    // The comma operator finishes sync before wait starts; the id is not needed here.
    ev = (g.sync(), wait());
    EXPECT_EQ(ev.at(0).text, "[global]\nmoney=99\n");
    // The handed-back text was used up by the sync before, so this one reads the stored copy
    // again.
    ev = (g.sync(), wait());
    EXPECT_EQ(ev.at(0).text, save);

    // The copy survives into the next launch.
    s.reset();
    // The text is read from the folder by new services, without logging in first.
    EXPECT_EQ(make().games().cloud_text().value_or(""), save);
}

// One way for a cloud request to be refused. The first three flags are true when things work,
// fail_next when the next request is told to fail; each row has a single thing wrong.
struct Refusal {
    const char* name;
    bool available, logged_in, network, fail_next;
};

void PrintTo(const Refusal& r, std::ostream* os) {
    *os << r.name;
}

class CloudRefusals : public ServicesTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(CloudRefusals, AFailedUploadAnswersWithItsIdAndANegativeStatus) {
    const Refusal& r = GetParam();
    Services& sv = make();
    GamesService& g = sv.games();
    g.set_logged_in(true);
    g.upload("[old]\nv=1\n", "General save game data");
    // Waiting here takes the first answer out of the queue, so the batch checked below holds only
    // the two later uploads.
    ASSERT_EQ(wait().at(0).status, 0);

    // Asked before the trouble starts, this one still goes through.
    int earlier = g.upload("[other]\nv=2\n", "General save game data");
    // The earlier upload is still pending while these change, so whether a request is refused has
    // to be settled when it is made, not when it is answered.
    g.set_available(r.available);
    g.set_logged_in(r.logged_in);
    sv.device().set_network_up(r.network);
    if (r.fail_next) g.fail_next_upload();
    int id = g.upload("[new]\nv=3\n", "General save game data");
    auto ev = wait();
    // Both uploads were asked in the same frame with the same delay, so they arrive in one batch,
    // in the order asked.
    ASSERT_EQ(ev.size(), 2u);
    EXPECT_EQ(ev[0].id, earlier);
    EXPECT_EQ(ev[0].status, 0);
    EXPECT_EQ(ev[1].type, AsyncEvent::Type::cloud_upload);
    EXPECT_EQ(ev[1].id, id);
    EXPECT_LT(ev[1].status, 0);
    // The copy in the cloud is the last good one.
    EXPECT_EQ(g.cloud_text().value_or(""), "[other]\nv=2\n");

    // A sync refused the same way hands back no text.
    if (r.fail_next) g.fail_next_sync();
    // The first three rows are still refused because the states set above last; the fourth has a
    // separate switch for syncs.
    int sid = g.sync();
    ev = wait();
    ASSERT_EQ(ev.size(), 1u);
    EXPECT_EQ(ev[0].id, sid);
    EXPECT_LT(ev[0].status, 0);
    EXPECT_TRUE(ev[0].text.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, CloudRefusals,
                         ::testing::Values(Refusal{"unavailable", false, true, true, false},
                                           Refusal{"not_logged_in", true, false, true, false},
                                           Refusal{"no_network", true, true, false, false},
                                           Refusal{"told_to_fail", true, true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ServicesTest, SyncWithNothingStoredFails) {
    GamesService& g = make().games();
    g.set_logged_in(true);
    int id = g.sync();
    auto ev = wait();
    ASSERT_EQ(ev.size(), 1u);
    EXPECT_EQ(ev[0].id, id);
    // An empty cloud is a failure, not a success with empty text, so a caller can tell it from a
    // stored save.
    EXPECT_LT(ev[0].status, 0);
}

TEST_F(ServicesTest, LeaderboardsKeepTheBestScoreInTheDataFolder) {
    Services& sv = make();
    GamesService& g = sv.games();
    const std::string board = sv.settings().leaderboards.at(0).id;
    g.post_score(board, 10);
    // A lower score after a higher one changes nothing: 10, 7 and 25.5 leave 25.5.
    g.post_score(board, 7);
    g.post_score(board, 25.5);
    g.post_score("hours_played", 3);
    sv.begin_frame();
    EXPECT_EQ(g.best_score(board).value_or(-1), 25.5);
    // A board without a score gives no value instead of 0, which could be a real score.
    EXPECT_FALSE(g.best_score("daily_mine_floor").has_value());

    s.reset();
    Services& next = make();
    EXPECT_EQ(next.games().best_score(board).value_or(-1), 25.5);
    EXPECT_EQ(next.games().best_score("hours_played").value_or(-1), 3);

    // The overlay lists every board until a tap closes it; the tap is not the game's.
    Fonts fonts;
    SpriteSet sprites;
    RecordingCanvas c(sprites, fonts);
    next.games().show_leaderboards();
    c.begin_frame(0);
    next.draw_overlays(c);
    for (const Leaderboard& b : next.settings().leaderboards) EXPECT_TRUE(c.drew_text(b.title));
    // Scores are drawn with two decimals, so 25.5 appears as 25.50.
    EXPECT_TRUE(c.drew_text("25.50"));
    InputSnapshot press;
    press.pressed = press.held = true;
    // The press is taken but does not close the overlay; only the release does. Both count as
    // taken, so the game does not see half a tap.
    EXPECT_TRUE(next.take_touch(press));
    EXPECT_TRUE(next.games().leaderboards_showing());
    InputSnapshot release;
    release.released = true;
    EXPECT_TRUE(next.take_touch(release));
    EXPECT_FALSE(next.games().leaderboards_showing());
    // With the overlay closed the same release is no longer taken and is left for the game.
    EXPECT_FALSE(next.take_touch(release));
}

TEST_F(ServicesTest, AdvertVideoIsReadySomeFramesAfterItIsAskedFor) {
    Adverts& ad = make().adverts();
    ad.load_video();
    // A load asked for before init is ignored, not kept for later.
    EXPECT_FALSE(ad.loading());  // not initialised yet
    for (const std::string& d : s->settings().advert_test_devices) ad.add_test_device(d);
    ad.init(s->settings().advert_video_unit, s->settings().advert_app_id);
    ad.set_load_frames(20);
    ad.load_video();
    ad.load_video();  // a second ask while loading changes nothing
    EXPECT_FALSE(ad.video_ready());
    int frames = 0;
    auto ev = wait(&frames);
    // A single event shows that the second ask did not start a load of its own.
    ASSERT_EQ(ev.size(), 1u);
    EXPECT_EQ(frames, 20);
    EXPECT_EQ(ev[0].type, AsyncEvent::Type::advert_loaded);
    EXPECT_TRUE(ad.video_ready());

    ad.raise_watched();
    ev = wait(&frames);
    ASSERT_EQ(ev.size(), 1u);
    // Raised events skip the load delay and come with the next frame.
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(ev[0].type, AsyncEvent::Type::advert_watched);
    // Watching uses up the loaded video, already before the closed event arrives.
    EXPECT_FALSE(ad.video_ready());
    ad.raise_closed();
    ev = wait();
    ASSERT_EQ(ev.size(), 1u);
    EXPECT_EQ(ev[0].type, AsyncEvent::Type::advert_closed);
}

TEST_F(ServicesTest, AttributionAndLogKeepTheKeyOutOfSight) {
    Services& sv = make();
    sv.attribution().init("ABCDEFGHIJKLMNOPQRSTUV");
    EXPECT_TRUE(sv.attribution().initialised());
    for (const auto& line : sv.log().lines())
        EXPECT_EQ(line.find("ABCDEFGHIJKLMNOPQRSTUV"), std::string::npos) << line;
}

TEST_F(ServicesTest, VerboseLogGoesToStandardErrorAndIsKept) {
    cfg.verbose = true;
    // Built before the capture starts, so lines from start-up do not get into the captured text.
    Services& sv = make();
    ::testing::internal::CaptureStderr();
    sv.log().write("Logging Player In");
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Logging Player In"), std::string::npos);
    EXPECT_TRUE(sv.log().contains("Logging Player In"));

    cfg.verbose = false;
    // verbose decides only whether lines are echoed to standard error; they are kept in the log
    // either way.
    Services quiet(cfg);
    ::testing::internal::CaptureStderr();
    quiet.log().write("Cannot Connect");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(quiet.log().lines().back(), "Cannot Connect");
}

namespace {

// Keeps each event it is given, so a test can check how many arrived and in what order.
struct listener : Entity {
    std::vector<AsyncEvent> heard;
    void async(const AsyncEvent& ev) override { heard.push_back(ev); }
};

// released adds 1 in a frame whose release reaches the entities and 0 when an overlay has taken
// it.
struct tapper : Entity {
    int releases = 0;
    void step() override { releases += world().input().released; }
};

}  // namespace

// Through a whole game: answers reach entities, and the message box takes its tap.
TEST_F(ServicesTest, AnswersReachEntitiesAndOverlaysTakeTheirTaps) {
    GameConfig gc;
    // Uses the fixture's folder and pinned clock, but s stays null, so wait cannot be used;
    // game.frame moves the services on instead.
    gc.services = cfg;
    Game game(gc);
    SceneDef scene;
    scene.index = 1;
    scene.name = "rm_test";
    game.world().add_scene(scene);
    game.world().start_scene(1);
    auto* l = game.world().create<listener>(0, 0);
    auto* t = game.world().create<tapper>(0, 0);
    RecordingCanvas canvas(game.sprites(), game.fonts());

    GamesService& g = game.services().games();
    g.set_logged_in(true);
    g.fail_next_upload();
    int id = g.upload("text", "General save game data");
    // Runs exactly as many frames as the delay, so an answer that came a frame late would fail the
    // check below.
    for (int i = 0; i < g.answer_delay(); ++i) game.frame({}, canvas);
    ASSERT_EQ(l->heard.size(), 1u);
    EXPECT_EQ(l->heard[0].id, id);
    EXPECT_LT(l->heard[0].status, 0);

    game.services().device().show_message("Cloud save succesful!");
    // A frame without input comes first, to show the box is drawn before the tap closes it.
    game.frame({}, canvas);
    EXPECT_TRUE(canvas.drew_text("Cloud save succesful!"));
    InputSnapshot release;
    release.released = true;
    release.screen_x = 180;
    release.screen_y = 320;
    // The overlay gets the release before the entities step and before drawing, so the tapper
    // counts nothing and the box is already missing from this frame.
    game.frame(release, canvas);
    EXPECT_EQ(t->releases, 0);
    EXPECT_FALSE(canvas.drew_text("Cloud save succesful!"));
    // The same release again, now with no box in the way, reaches the tapper.
    game.frame(release, canvas);
    EXPECT_EQ(t->releases, 1);
}
