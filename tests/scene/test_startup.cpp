// A launch: what start-up leaves behind and where it goes first.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/game_setup.h"
#include "platform/game.h"
#include "scene/credits.h"
#include "scene/startup.h"
#include "state/game_state.h"
#include "state/scene_ids.h"
#include "state/start_values.h"
#include "support/harness.h"

namespace {

using testing_support::Harness;

// A harness whose data folder can be filled before the launch starts.
struct Launch {
    // Holding the launch back leaves it to boot(), because the saves have to be on disk and the
    // services set before start-up reads them.
    Harness h{{.boot = false}};

    // The stream is a temporary that closes at the end of the statement, so the text is written
    // out before boot() can read it.
    void file(const std::string& name, const std::string& text) {
        std::ofstream(h.data_dir() / name) << text;
    }
    void boot() {
        game::boot(h.game());
        h.run(1);  // the launch scene's frame; the first scene starts at its end
    }
};

// Sees what the listed services answer, across scene changes.
struct answer_probe : platform::Entity {
    int logins = 0;
    // A launch passes through two scenes; without persistence the probe would go with the first
    // one and miss an answer that comes later.
    void create() override { persistent = true; }
    void async(const platform::AsyncEvent& ev) override {
        logins += ev.type == platform::AsyncEvent::Type::games_login;
    }
};

TEST(Startup, FirstLaunchShowsTheAgreementWithEverythingInPlace) {
    Launch l;
    l.boot();
    GameState& g = l.h.g();
    EXPECT_EQ(l.h.world().scene_index(), scenes::rm_EULA);
    EXPECT_EQ(g.cloudtimer, 0);
    EXPECT_EQ(g.prestige_level, 0);
    EXPECT_EQ(g.multibuy, 1);
    EXPECT_EQ(g.amulet_slots, 1);
    EXPECT_EQ(g.tome_slots, 0);
    EXPECT_EQ(g.cloud_sync_id, -1);
    EXPECT_EQ(g.cloud_save_id, -1);
    EXPECT_EQ(g.draw_money, "0");
    EXPECT_EQ(g.draw_material_cost_dig, "") << "the crafting panel is closed";
    // Every name table filled, trailing blanks and all.
    for (int i = 0; i <= 101; ++i) {
        EXPECT_FALSE(g.material_name_[i].empty()) << i;
        EXPECT_FALSE(g.wood_name_[i].empty()) << i;
        EXPECT_FALSE(g.leather_name_[i].empty()) << i;
    }
    // These tables are checked from entry 1, unlike the three above, which must have entry 0
    // filled as well.
    for (int i = 1; i <= 11; ++i) EXPECT_FALSE(g.armor_name_[i].empty()) << i;
    for (int i = 1; i <= 21; ++i) {
        EXPECT_FALSE(g.amulet_desc_[i].empty()) << i;
        EXPECT_FALSE(g.tome_chain_name_[i].empty()) << i;
    }
    EXPECT_EQ(l.h.count<intro_texts>(), 1);
}

TEST(Startup, MusicFadesInOverASecondOrStartsSilent) {
    struct Case {
        const char* save;
        double after_15, after_30;
    };
    // The fade-in is thirty frames long and boot() has run one of them: 14 more make 15 and half
    // the gain, and 15 more make 30 and the whole. With music=0 the track is playing all the same,
    // at gain 0.
    for (Case c : {Case{"", 0.5, 1.0}, Case{"[global]\nmusic=0\n", 0.0, 0.0}}) {
        Launch l;
        l.file("saves.ini", c.save);
        l.boot();  // one frame of the fade has run
        auto& audio = l.h.game().services().audio();
        EXPECT_TRUE(audio.playing("snd_music")) << c.save;
        l.h.run(14);
        EXPECT_NEAR(audio.gain("snd_music"), c.after_15, 1e-9) << c.save;
        l.h.run(15);
        EXPECT_NEAR(audio.gain("snd_music"), c.after_30, 1e-9) << c.save;
    }
}

TEST(Startup, LoadedValuesPickTheSceneMendMultibuyAndSetThePrestigeLevel) {
    struct Case {
        std::string save;
        int scene;
        double multibuy;
        double prestige_level;
    };
    // A save without the agreement goes to rm_EULA; an accepted value of 1 or 7 goes to rm_main.
    // Of the multibuy values tried, 5000, 50000 and 1000000 are kept, while 500, 7, 0 and -10
    // become 1. The totals sit on both sides of a step: 2 gives level 0, 3 and 138 give 1, and 139
    // gives 2.
    const Case cases[] = {
        {"[eula]\naccepted=1\n", scenes::rm_main, 1, 0},
        {"[eula]\naccepted=7\n", scenes::rm_main, 1, 0},
        {"[multi]\nbuy=500\n", scenes::rm_EULA, 1, 0},
        {"[multi]\nbuy=5000\n", scenes::rm_EULA, 5000, 0},
        {"[multi]\nbuy=1000000\n", scenes::rm_EULA, 1000000, 0},
        {"[multi]\nbuy=0\n", scenes::rm_EULA, 1, 0},
        {"[multi]\nbuy=-10\n", scenes::rm_EULA, 1, 0},
        {"[multi]\nbuy=7\n", scenes::rm_EULA, 1, 0},
        {"[multi]\nbuy=50000\n", scenes::rm_EULA, 50000, 0},
        {"[prestige]\ncurtotal=2\n", scenes::rm_EULA, 1, 0},
        {"[prestige]\ncurtotal=3\n", scenes::rm_EULA, 1, 1},
        {"[prestige]\ncurtotal=138\n", scenes::rm_EULA, 1, 1},
        {"[prestige]\ncurtotal=139\n", scenes::rm_EULA, 1, 2},
    };
    for (const Case& c : cases) {
        Launch l;
        l.file("saves.ini", c.save);
        l.boot();
        EXPECT_EQ(l.h.world().scene_index(), c.scene) << c.save;
        EXPECT_EQ(l.h.g().multibuy, c.multibuy) << c.save;
        EXPECT_EQ(l.h.g().prestige_level, c.prestige_level) << c.save;
    }
}

TEST(Startup, CloudCooldownComesFromTheLocalFileAlone) {
    Launch l;
    // Both files hold the key with different values, so 600 shows which one was read; 5 would mean
    // that the ordinary save had overridden it.
    l.file("local.ini", "[cloud]\ntimer=600\n");
    l.file("saves.ini", "[cloud]\ntimer=5\n");
    l.boot();
    EXPECT_EQ(l.h.g().cloudtimer, 600);
}

TEST(Startup, GamesServiceLoginHasThreeBranches) {
    struct Case {
        bool available, logged_in;
        const char* message;
        int logins;
        double connected;  // once a login's answer has come
    };
    // Not available: no login is asked for and the player stays unconnected. Available but logged
    // out: a login is asked for and its answer connects the player. Already logged in: connected
    // without a request, hence no answer to count.
    for (Case c : {Case{false, false, "Cannot Connect To Google Play", 0, 0},
                   Case{true, false, "Logging Player In", 1, 1},
                   Case{true, true, "Player Logged In!", 0, 1}}) {
        Launch l;
        auto& games = l.h.game().services().games();
        games.set_available(c.available);
        games.set_logged_in(c.logged_in);
        // Made before the launch, so it is already listening when the answer comes; the ten frames
        // below leave time for that.
        auto* probe = l.h.world().create<answer_probe>(0, 0);
        l.boot();
        l.h.run(10);
        const auto& lines = l.h.game().services().log().lines();
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.message), lines.end()) << c.message;
        EXPECT_EQ(probe->logins, c.logins) << c.message;
        EXPECT_EQ(l.h.g().PlayerConnected, c.connected) << c.message;
    }
}

TEST(Startup, AdvertsAreSetUpBeforeTheirFirstVideoIsAsked) {
    Launch l;
    l.boot();
    auto& ads = l.h.game().services().adverts();
    EXPECT_EQ(ads.loads_asked(), 1);
    // Either is right, since the one load that was asked for may or may not have been answered by
    // now.
    EXPECT_TRUE(ads.loading() || ads.video_ready());
}

TEST(Startup, TheFirstScenesEntitiesFindEveryStartValue) {
    struct first_scene_probe : platform::Entity {
        double prestige_level = -1, connected = -1, amulet_slots = -1;
        std::string money_text;
        bool music = false;
        void create() override {
            // Copied inside create(), because a look after the launch would find the right values
            // even if they had been set too late for the scene's entities.
            prestige_level = g().prestige_level;
            connected = g().PlayerConnected;
            amulet_slots = g().amulet_slots;
            money_text = g().draw_money;
            music = services().audio().playing("snd_music");
        }
    };
    Launch l;
    l.file("saves.ini", "[prestige]\ncurtotal=139\n[global]\nmoney=1234\n");
    l.h.game().services().games().set_logged_in(true);
    auto& w = l.h.world();
    w.kinds().add<first_scene_probe>("first_scene_probe");
    platform::SceneDef eula = *w.scene_def(scenes::rm_EULA);
    // The probe goes to the front of the placements, ahead of the scene's own entities, so that it
    // does not lean on anything they set. The changed copy is then added under the same scene id,
    // for the launch to enter.
    eula.placements.insert(eula.placements.begin(), {"first_scene_probe", 0, 0});
    w.add_scene(eula);
    l.boot();
    auto* p = l.h.first<first_scene_probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->prestige_level, 2);
    EXPECT_EQ(p->connected, 1);
    EXPECT_EQ(p->amulet_slots, 1);
    EXPECT_TRUE(p->music);
    // The cast to int drops the decimals that to_string adds to a double: 1234 becomes "1234" and
    // not "1234.000000".
    EXPECT_EQ(p->money_text, std::to_string(int(l.h.g().money)));
}

TEST(Startup, PrestigeLevelFormula) {
    struct Case {
        double total, level;
    };
    for (Case c : {Case{0, 0}, Case{2, 0}, Case{3, 1}, Case{138, 1}, Case{139, 2}})
        EXPECT_EQ(state::prestige_level_of(c.total), c.level) << c.total;
}

}  // namespace
