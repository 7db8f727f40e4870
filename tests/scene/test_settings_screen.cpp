// The settings screen: the board coming in and going, its controls acting only while it is
// open and where they stand, the switches with their labels and fades, the leaderboards and
// the links.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "field/room_changer.h"
#include "platform/game.h"
#include "player/ukko.h"
#include "scene/hud.h"
#include "scene/settings_screen.h"
#include "state/game_state.h"
#include "state/scene_ids.h"
#include "support/harness.h"

namespace {

using platform::RecordingCanvas;
using testing_support::Harness;
namespace sp = scene::settings_place;
namespace place = scene::hud_place;

// 605 px at 80 a frame, with one to spare.
constexpr int kComeIn = 9;

// A game past its tutorial and today's reward, in a play scene, the settings closed.
struct Settings {
    Harness h;
    explicit Settings(int scene = scenes::rm_main) {
        testing_support::past_tutorial_and_daily_reward(h);
        h.go(scene);
        h.run(3);
    }
    GameState& g() { return h.g(); }
    platform::Services& services() { return h.game().services(); }
    // Opens the board by the HUD's button, as a player does, and runs the frames it needs to slide
    // in, so tap() then finds the controls at rest. A failed ASSERT leaves only this helper; the
    // calling test goes on.
    void open() {
        h.tap(place::options_x, place::options_y);
        ASSERT_EQ(g().options_menu_open, 1);
        h.run(kComeIn);
    }
    // The control's origin on the screen once the board is in.
    platform::Point at(const char* kind) {
        const platform::Point d = scene::settings_offset(kind);
        return {sp::panel_x + d.x, sp::panel_y + d.y};
    }
    // Aims at the control's resting place whether or not the board has got there. The tests of a
    // closed or sliding board count on that to tap where a control is not standing yet.
    void tap(const char* kind) {
        const platform::Point p = at(kind);
        h.tap(p.x, p.y);
    }
    // Entities keep world positions and the board travels with the view, so the camera's x has to
    // come off before comparing with the places in settings_place.
    double screen_x(const platform::Entity& e) { return e.x - h.world().camera().x; }
    options_tausta* board() { return h.first<options_tausta>(); }
    bool drew_text(const std::string& t) { return h.canvas().drew_text(t); }
    // The frame a sprite was last drawn with this frame, or -1.
    int drawn_frame(const char* sprite) {
        const auto id = h.game().sprites().find(sprite);
        int frame = -1;
        for (const auto& c : h.canvas().calls())
            if (c.kind == RecordingCanvas::Kind::sprite && c.sprite.sprite == id)
                frame = c.sprite.frame;
        return frame;
    }
};

const char* const kControls[] = {
    "options_music", "options_PARTICLES",    "options_DMGTEXT", "options_LANGUAGE",
    "options_TIME",  "options_LEADERBOARDS", "cloud_save",      "cloud_load",
    "options_EULA",  "options_FB",           "options_REDDIT",  "options_DISCORD",
};

// What any control could change.
struct Seen {
    double music, particles, dmgtext, language, time;
    size_t urls;
    bool boards;
    bool operator==(const Seen&) const = default;
};

Seen seen(Settings& s) {
    const GameState& g = s.g();
    // Filled by position, so the order must be that of the fields in Seen; five of them are
    // doubles, and a swap among those would still compile.
    return {g.music,
            g.options_particles,
            g.options_dmgtext,
            g.language,
            g.time,
            s.services().device().opened_urls().size(),
            s.services().games().leaderboards_showing()};
}

// A tap takes two frames, a press and a release, and the switch acts on the release. The board has
// therefore made one 80 px step when the opening tap returns.
TEST(SettingsScreen, ComesInFromTheRightAndJumpsBack) {
    Settings s;
    ASSERT_NE(s.board(), nullptr);
    EXPECT_EQ(s.screen_x(*s.board()), sp::parked);
    s.h.tap(place::options_x, place::options_y);
    EXPECT_EQ(s.screen_x(*s.board()), sp::parked - 80);
    s.h.run(1);
    EXPECT_EQ(s.screen_x(*s.board()), sp::parked - 160);
    // Seven steps cover 560 of the 605 px and a full eighth would overshoot by 35, so the board
    // has to stop at panel_x. By the end of this run it has had eleven frames to move in, three
    // more than it needs, which also shows that it stays.
    s.h.run(kComeIn);
    EXPECT_EQ(s.screen_x(*s.board()), sp::panel_x) << "snaps to its place and stays";
    EXPECT_EQ(s.board()->y - s.h.world().camera().y, sp::panel_y);
    EXPECT_TRUE(s.drew_text("SETTINGS"));
    s.h.tap(place::options_x, place::options_y);
    EXPECT_EQ(s.g().options_menu_open, 0);
    EXPECT_EQ(s.screen_x(*s.board()), sp::parked);
}

TEST(SettingsScreen, LanguageAlternatesAndEveryLabelFollows) {
    Settings s;
    s.open();
    struct Row {
        double language;
        std::vector<std::string> texts;
    };
    // Each row is one tap on from the row before, in the same game: from 1 to 2, back to 1, then 2
    // again. The order of the rows therefore matters. PARTICLES and DAMAGE TEXTS read the same in
    // both languages.
    const Row rows[] = {
        {2,
         {"ASETUKSET", "SEURAA MEITA", "AANET", "PAALLA", "PARTICLES", "DAMAGE TEXTS", "TALLENNA",
          "PILVEEN", "LATAA", "PILVESTA", "EULA", "Musiikki: Halvard Ostenmere"}},
        {1,
         {"SETTINGS", "FOLLOW US", "AUDIO", "ON", "PARTICLES", "DAMAGE TEXTS", "SAVE TO", "CLOUD",
          "LOAD FROM", "EULA", "Music: Halvard Ostenmere"}},
        {2, {"ASETUKSET", "AANET", "LATAA"}},
    };
    for (const Row& r : rows) {
        const double x = s.h.first<ukko>()->x;
        s.tap("options_LANGUAGE");
        EXPECT_EQ(s.g().language, r.language);
        s.h.run(1);
        for (const std::string& t : r.texts) EXPECT_TRUE(s.drew_text(t)) << t;
        EXPECT_EQ(s.h.first<ukko>()->x, x) << "a tap on the board walks nobody";
    }
}

TEST(SettingsScreen, ClosedItsControlsTakeNoTap) {
    for (const char* kind : kControls) {
        Settings s;
        const Seen before = seen(s);
        // Where the control waits, off the right edge, and where it would stand if open.
        const platform::Point d = scene::settings_offset(kind);
        s.h.tap(sp::parked + d.x, sp::panel_y + d.y);
        s.tap(kind);
        s.h.run(1);
        EXPECT_EQ(seen(s), before) << kind;
    }
}

TEST(SettingsScreen, OpenItsControlsNeverWalkThePlayer) {
    for (const char* kind : kControls) {
        Settings s;
        s.open();
        const ukko* p = s.h.first<ukko>();
        ASSERT_NE(p, nullptr);
        const double x = p->x, y = p->y;
        s.tap(kind);
        s.h.run(20);
        EXPECT_EQ(p->x, x) << kind;
        EXPECT_EQ(p->y, y) << kind;
    }
}

TEST(SettingsScreen, SlidingInItsControlsActWhereTheyStand) {
    Settings s;
    s.h.tap(place::options_x, place::options_y);
    s.h.run(1);
    // Where it will stand, nothing yet.
    s.tap("options_PARTICLES");
    EXPECT_EQ(s.g().options_particles, 1);
    const platform::Entity* button = s.h.world().first_named("options_PARTICLES");
    ASSERT_NE(button, nullptr);
    // The board has made four steps, one in the opening tap, one in the single frame and two in
    // the tap above: 320 of the 605 px, which leaves the button 285 px right of its resting place.
    const double x = s.screen_x(*button);
    // The next tap takes another 160 px off those 285 and leaves 125, so it still meets a button
    // that has not come to rest.
    ASSERT_GT(x - 160, s.at("options_PARTICLES").x) << "still coming in after the next tap";
    // Where it is seen: the board moves 80 px in each frame of a tap, before the switch is
    // tried in the second.
    s.h.tap(x - 160, s.at("options_PARTICLES").y);
    EXPECT_EQ(s.g().options_particles, 0);
}

TEST(SettingsScreen, ParticlesAndDamageTextsSwitch) {
    struct Row {
        const char* kind;
        double GameState::*field;
        const char* title;
    };
    const Row rows[] = {{"options_PARTICLES", &GameState::options_particles, "PARTICLES"},
                        {"options_DMGTEXT", &GameState::options_dmgtext, "DAMAGE TEXTS"}};
    for (const Row& r : rows) {
        Settings s;
        s.open();
        for (double want : {0.0, 1.0, 0.0}) {
            s.tap(r.kind);
            EXPECT_EQ(s.g().*r.field, want) << r.kind;
            EXPECT_EQ(scene::settings_label(s.g(), r.kind),
                      (std::vector<std::string>{r.title, want == 1 ? "ON" : "OFF"}));
        }
    }
}

// Where the last frame drew a line of a control's label, in its own colour: the centre of
// its text. Several labels share a line ("ON"): only the one beside the control counts.
std::optional<platform::Point> label_centre(Settings& s, const char* kind,
                                            const std::string& line) {
    const platform::Point icon = s.at(kind);
    std::optional<platform::Point> at;
    // A line counts when it starts less than 40 px right of the control's origin and less than 16
    // px above or below it. If more than one fits, the last drawn is kept.
    for (const auto& c : s.h.canvas().calls())
        if (c.kind == RecordingCanvas::Kind::text && c.text.text == line && c.text.x > icon.x &&
            c.text.x < icon.x + 40 && std::abs(c.text.y - icon.y) < 16) {
            const platform::TextSize size = s.h.canvas().measure(c.text.font, line);
            at = platform::Point{c.text.x + size.w / 2, c.text.y + size.h / 2};
        }
    return at;
}

TEST(SettingsScreen, ATapOnAControlsLabelActsAsOneOnItsIcon) {
    struct Row {
        const char* kind;
        bool (*acted)(Settings& s);
    };
    // Each check looks for a change from the starting state: a switch that was 1, an id that was
    // -1, a confirmation not yet asked for, or an empty list of opened pages. The lambdas capture
    // nothing, so they convert to plain function pointers.
    const Row rows[] = {
        {"options_music", [](Settings& s) { return s.g().music == 0; }},
        {"options_PARTICLES", [](Settings& s) { return s.g().options_particles == 0; }},
        {"options_DMGTEXT", [](Settings& s) { return s.g().options_dmgtext == 0; }},
        {"cloud_save", [](Settings& s) { return s.g().cloud_save_id != -1; }},
        {"cloud_load", [](Settings& s) { return s.g().cloud_load_confirm == 1; }},
        {"options_EULA",
         [](Settings& s) { return s.services().device().opened_urls().size() == 1; }},
    };
    for (const Row& r : rows) {
        // The number of lines comes from a plain GameState, because the game under test is made
        // afresh inside the loop for each line; the text itself is then read from that game.
        for (std::size_t line = 0; line < scene::settings_label(GameState{}, r.kind).size();
             ++line) {
            Settings s;
            s.open();
            ASSERT_EQ(s.g().PlayerConnected, 1);
            const std::string text = scene::settings_label(s.g(), r.kind)[line];
            const auto centre = label_centre(s, r.kind, text);
            ASSERT_TRUE(centre) << text;
            // Clear of the icon: the label's own place.
            const platform::Point icon = s.at(r.kind);
            ASSERT_GT(centre->x - icon.x, 20) << text;
            // Without this, a condition that was true from the start would pass with no tap at
            // all.
            ASSERT_FALSE(r.acted(s)) << r.kind;
            s.h.tap(centre->x, centre->y);
            EXPECT_TRUE(r.acted(s)) << r.kind << ": a tap on \"" << text << "\"";
        }
    }
}

TEST(SettingsScreen, TheClockSwitchNeverReturnsToZero) {
    Settings s;
    s.open();
    EXPECT_EQ(s.g().time, 0);
    EXPECT_EQ(s.drawn_frame("spr_options_time"), 0);
    // 0 is only the value before the first tap: the switch goes 0, 1, 2, 1, 2, and the sprite's
    // frame number is the value itself.
    for (double want : {1.0, 2.0, 1.0, 2.0}) {
        s.tap("options_TIME");
        s.h.run(1);
        EXPECT_EQ(s.g().time, want);
        EXPECT_EQ(s.drawn_frame("spr_options_time"), int(want));
    }
}

TEST(SettingsScreen, MusicOffFadesBothTracksOutStillPlaying) {
    Settings s;
    s.h.run(30);  // start-up's fade-in is over
    s.open();
    platform::Audio& audio = s.services().audio();
    ASSERT_EQ(audio.gain("snd_music"), 1);
    ASSERT_EQ(audio.gain("snd_music2"), 1);
    s.tap("options_music");
    EXPECT_EQ(s.g().music, 0);
    // The fade takes thirty frames, so fifteen leave exactly half the gain and fifteen more leave
    // none.
    s.h.run(15);
    EXPECT_DOUBLE_EQ(audio.gain("snd_music"), 0.5);
    EXPECT_DOUBLE_EQ(audio.gain("snd_music2"), 0.5);
    s.h.run(15);
    EXPECT_EQ(audio.gain("snd_music"), 0);
    EXPECT_EQ(audio.gain("snd_music2"), 0);
    // Off means silent, not stopped: the track runs on at gain 0, so switching on again has only
    // to raise the gain.
    EXPECT_TRUE(audio.playing("snd_music"));
    EXPECT_EQ(s.drawn_frame("spr_options_music"), 1);
    EXPECT_TRUE(s.drew_text("OFF"));
    // On again outside the daily mine: the main track only.
    s.tap("options_music");
    s.h.run(15);
    EXPECT_DOUBLE_EQ(audio.gain("snd_music"), 0.5);
    EXPECT_EQ(audio.gain("snd_music2"), 0);
}

// Into the daily mine through the changer, with the music as the player left it.
void enter_daily_mine(Settings& s) {
    scene::change_scene_to(s.h.world(), scenes::rm_mine_DAILY);
    for (int i = 0; i < 40 && s.h.world().scene_index() != scenes::rm_mine_DAILY; ++i) s.h.run(1);
    ASSERT_EQ(s.h.world().scene_index(), scenes::rm_mine_DAILY);
    // Thirty more frames, the length of a music fade, so that the gains have settled when the
    // caller reads them.
    s.h.run(30);
}

// Here the track is not running: the music was off on the way into the mine, so the switch has to
// start it at gain 0 and then fade it up.
TEST(SettingsScreen, MusicOnInTheDailyMineStartsItsStoppedTrackOnce) {
    Settings s;
    // Opened once, in the hub. The second tap on options_music comes in the mine with no new
    // opening, so it relies on the board standing open there as well.
    s.open();
    s.tap("options_music");  // off in the hub
    s.h.run(30);
    enter_daily_mine(s);
    platform::Audio& audio = s.services().audio();
    ASSERT_FALSE(audio.playing("snd_music2")) << "entered with the music off";
    s.tap("options_music");
    EXPECT_EQ(s.g().music, 1);
    EXPECT_TRUE(audio.playing("snd_music2"));
    EXPECT_EQ(audio.gain("snd_music2"), 0);
    s.h.run(30);
    EXPECT_EQ(audio.gain("snd_music2"), 1);
    EXPECT_EQ(audio.gain("snd_music"), 0) << "the main track stays silent";
    // The track's length in frames, at thirty a second. Thirty frames have already gone by since
    // it started, so running the whole length ends thirty frames past its end, where a looping
    // track would still be playing.
    const int track = int(platform::Audio::track_seconds("snd_music2") * 30);
    s.h.run(track);
    EXPECT_FALSE(audio.playing("snd_music2")) << "played once, not looping";
}

TEST(SettingsScreen, MusicOnInTheDailyMineFadesItsSilentTrackBackIn) {
    Settings s;
    enter_daily_mine(s);
    platform::Audio& audio = s.services().audio();
    ASSERT_TRUE(audio.playing("snd_music2"));
    s.open();
    s.tap("options_music");
    // Switching off inside the mine only lowers the gain. The track is still playing, so the
    // second tap has to lift it from 0 and not start it.
    s.h.run(30);
    ASSERT_EQ(audio.gain("snd_music2"), 0);
    ASSERT_TRUE(audio.playing("snd_music2"));
    s.tap("options_music");
    EXPECT_EQ(audio.gain("snd_music2"), 0);
    s.h.run(15);
    EXPECT_DOUBLE_EQ(audio.gain("snd_music2"), 0.5);
    EXPECT_TRUE(audio.playing("snd_music2"));
    EXPECT_EQ(audio.gain("snd_music"), 0);
}

TEST(SettingsScreen, CloudLoadLabelByState) {
    struct Row {
        double timer, confirm, language;
        std::vector<std::string> lines;
    };
    // While the timer is above 0 the countdown wins, even with a confirmation pending, as in the
    // row with 5 and 1. It reads minutes and two-digit seconds: 900 is 15:00 and 65 is 1:05. With
    // language 2 the label shows the same two words in both of its rows.
    const Row rows[] = {
        {900, 0, 1, {"AVAILABLE", "IN 15:00"}}, {65, 0, 1, {"AVAILABLE", "IN 1:05"}},
        {5, 1, 1, {"AVAILABLE", "IN 0:05"}},    {0, 0, 1, {"LOAD FROM", "CLOUD"}},
        {0, 1, 1, {"CLICK TO", "CONFIRM"}},     {900, 0, 2, {"LATAA", "PILVESTA"}},
        {0, 1, 2, {"LATAA", "PILVESTA"}},
    };
    for (const Row& r : rows) {
        Settings s;
        s.g().language = r.language;
        s.open();
        // A first tap asks for the confirming one; a reroll may start the cool-down after.
        if (r.confirm == 1) s.tap("cloud_load");
        EXPECT_EQ(s.g().cloud_load_confirm, r.confirm);
        s.g().cloudtimer = r.timer;
        s.h.run(1);
        EXPECT_EQ(scene::settings_label(s.g(), "cloud_load"), r.lines) << r.timer;
        for (const std::string& t : r.lines) EXPECT_TRUE(s.drew_text(t)) << t;
    }
}

TEST(SettingsScreen, LeaderboardsPostTheSixScoresWhenTheServiceIsThere) {
    for (bool available : {true, false}) {
        Settings s;
        s.open();
        auto& games = s.services().games();
        // Changed with the board already open, so the control has to go by the state of the
        // service at the moment of the tap.
        games.set_available(available);
        GameState& g = s.g();
        g.prestige_currency_total = 1000;
        g.highest_total_craft_levels = 31;
        g.prestige_level = 2;
        g.strange_minerals_collected = 4;
        // The same time in two forms, so that the 5 expected below can only be the hours: the
        // seconds would post 18012.
        g.playtime = 5 * 3600 + 12;
        g.playtime_hours = 5;
        g.daily_cave_floor_reached = 6;
        s.tap("options_LEADERBOARDS");
        // In the order of the build's leaderboards, since the two are matched by index. The sizes
        // are compared first so that no index runs past the end.
        const double want[] = {1000, 31, 2, 4, 5, 6};
        const auto& boards = s.services().settings().leaderboards;
        ASSERT_EQ(boards.size(), std::size(want));
        for (size_t i = 0; i < boards.size(); ++i) {
            if (available)
                EXPECT_EQ(games.best_score(boards[i].id), want[i]) << boards[i].id;
            else
                EXPECT_FALSE(games.best_score(boards[i].id).has_value()) << boards[i].id;
        }
        EXPECT_EQ(games.leaderboards_showing(), available);
    }
}

TEST(SettingsScreen, EachLinkOpensItsOwnAddress) {
    struct Row {
        const char* kind;
        std::string platform::BuildSettings::*address;
    };
    const Row rows[] = {{"options_EULA", &platform::BuildSettings::eula_page},
                        {"options_FB", &platform::BuildSettings::social_page},
                        {"options_REDDIT", &platform::BuildSettings::forum_page},
                        {"options_DISCORD", &platform::BuildSettings::chat_page}};
    Settings s;
    s.open();
    const auto& settings = s.services().settings();
    EXPECT_EQ(settings.eula_page, settings.publisher_site + "/eula");
    for (const Row& r : rows) {
        // A reference to the live list, hence the count taken before the tap. The size is asserted
        // before back() is used, since back() on an empty list is undefined.
        const auto& urls = s.services().device().opened_urls();
        const size_t before = urls.size();
        s.tap(r.kind);
        ASSERT_EQ(urls.size(), before + 1) << r.kind;
        EXPECT_EQ(urls.back(), settings.*r.address) << r.kind;
    }
}

TEST(SettingsScreen, CreditsComeFromTheBuild) {
    Settings s;
    s.open();
    const auto& b = s.services().settings();
    for (const std::string& line :
         {b.version_text, b.developer_name, b.rights_notice, "Music: " + b.music_artist}) {
        EXPECT_FALSE(line.empty());
        EXPECT_TRUE(s.drew_text(line)) << line;
    }
}

}  // namespace
