// The developer's debug button: what a primary tap grants, what a secondary tap wipes, where
// it stands, and that only a developer build places it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/play_scenes.h"
#include "field/room_changer.h"
#include "platform/build_settings.h"
#include "platform/game.h"
#include "platform/ini_store.h"
#include "scene/debug_button.h"
#include "state/game_state.h"
#include "state/saved_fields.h"
#include "state/scene_ids.h"
#include "support/harness.h"

namespace {

using testing_support::Harness;

// Reads in binary so that two texts can be compared byte for byte. A file that cannot be opened
// gives an empty string.
std::string file_text(const std::filesystem::path& f) {
    std::ifstream in(f, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A new game some frames into a play scene, past the scene start's run of the price formulas
// and the first pet totals, with the button standing where a developer build puts it.
struct Dev {
    Harness h;
    // Taken from the same function the scenes use, so the taps and the drawing checks follow the
    // button if its place is changed.
    const platform::Placement place = scene::debug_button_placement();

    explicit Dev(int scene = scenes::rm_mine1) {
        h.go(scene);
        // A developer build has placed it already.
        if (!h.first<CHEAT>()) h.world().create(place);
        h.run(20);
    }
    GameState& g() { return h.g(); }
    // Dereferenced without a check: the constructor sees to it that a button exists, and a test
    // that changes scene must not count on that in a player build.
    CHEAT& button() { return *h.first<CHEAT>(); }
    platform::Entity& player() { return *scene::player(h.world()); }
    void tap() { h.tap(place.x, place.y); }
    // A release of the secondary pointer (the right mouse button) at a screen point.
    void secondary_tap(double x, double y) {
        // The snapshot is filled by hand with nothing but the release and its point, and given to
        // exactly one frame, so the secondary button comes up once.
        platform::InputSnapshot in;
        in.secondary_released = true;
        in.screen_x = x;
        in.screen_y = y;
        h.game().frame(in, h.canvas());
    }
    void secondary_tap() { secondary_tap(place.x, place.y); }
    // Searches the recorded calls for the button's sprite at exactly its placed coordinates. The
    // canvas holds view coordinates, so this stays true only if the button is moved along with the
    // camera.
    bool drawn_at_place() {
        const auto id = h.game().sprites().find("spr_cheat");
        for (const auto& c : h.canvas().calls())
            if (c.kind == platform::RecordingCanvas::Kind::sprite && c.sprite.sprite == id &&
                c.sprite.x == place.x && c.sprite.y == place.y)
                return true;
        return false;
    }
};

// One value the primary tap touches, with a function that finds it in a given state, so the same
// row can read the state before and after.
struct Grant {
    const char* name;
    double& (*field)(GameState&);
    bool adds;     // false: set to `value`
    double value;  // the amount added, or the value set
};

// The lambda captures nothing, which is what lets it turn into the plain function pointer that
// Grant holds. It returns a reference, so array elements and single fields are handled alike.
#define FIELD(expr) [](GameState& s) -> double& { return s.expr; }
const Grant kGrants[] = {
    {"pet 24", FIELD(shopth_item_level_[124]), false, 1},
    {"pet 33", FIELD(shopth_item_level_[133]), false, 1},
    {"pet 11", FIELD(shopth_item_level_[111]), false, 1},
    {"pet 12", FIELD(shopth_item_level_[112]), false, 1},
    {"pet 15", FIELD(shopth_item_level_[115]), false, 1},
    {"pet_id", FIELD(pet_id), false, 33},
    {"enemy 49", FIELD(collected_enemy_[49]), false, 1},
    {"daily_can_reset_SM", FIELD(daily_can_reset_SM), false, 1},
    {"strange_minerals_collected", FIELD(strange_minerals_collected), false, 1},
    {"craft_level_1", FIELD(craft_level_1), true, 1000},
    {"craft_level_2", FIELD(craft_level_2), true, 1000},
    {"craft_level_3", FIELD(craft_level_3), true, 1000},
    {"daily_reward", FIELD(daily_reward), false, 0},
    {"show_fps", FIELD(show_fps), false, 1},
    {"money", FIELD(money), true, 1e15},
    {"ores", FIELD(ores), true, 255337200},
    {"lumber", FIELD(lumber), true, 31006666444},
    {"leather", FIELD(leather), true, 57743335555},
    {"legacy", FIELD(legacy), true, 1e17},
    {"legacy2", FIELD(legacy2), true, 111111},
    {"enchants", FIELD(enchants), true, 3000000},
    {"premiummoney", FIELD(premiummoney), true, 3100000},
    {"DAILY_mine_open", FIELD(DAILY_mine_open), false, 1},
    {"ukko_damage_level_dig", FIELD(ukko_damage_level_dig), false, 1e15},
    {"ukko_damage_level_lumber", FIELD(ukko_damage_level_lumber), false, 1e15},
    {"ukko_damage_level_leather", FIELD(ukko_damage_level_leather), false, 1e15},
    {"ukko_material_dig", FIELD(ukko_material_dig), false, 1e15},
    {"ukko_material_lumber", FIELD(ukko_material_lumber), false, 1e15},
    {"ukko_material_attack", FIELD(ukko_material_attack), false, 1e15},
    {"ukko_speed_dig", FIELD(ukko_speed_dig), false, 1e15},
    {"ukko_speed_lumber", FIELD(ukko_speed_lumber), false, 1e15},
    {"ukko_speed_attack", FIELD(ukko_speed_attack), false, 1e15},
};
#undef FIELD

TEST(DebugButton, EachPrimaryTapGrantsAgainWhileTheSetValuesStay) {
    Dev d;
    // A few values a game in play holds, which the grants set rather than raise.
    d.g().daily_reward = 4;
    d.g().collected_enemy_[49] = 7;
    d.g().strange_minerals_collected = 3;
    d.g().money = 1234;
    // A full copy to measure from. It is not const because the functions in the table take a
    // mutable state.
    GameState before = d.g();

    // The second tap tells the two kinds apart. Money starts at 1234 and goes to 1234 + 1e15 and
    // then 1234 + 2e15, while enemy 49 goes from 7 to 1 and stays there.
    for (int taps = 1; taps <= 2; ++taps) {
        d.tap();
        for (const Grant& k : kGrants) {
            const double was = k.field(before);
            const double want = k.adds ? was + taps * k.value : k.value;
            EXPECT_EQ(k.field(d.g()), want) << k.name << " after tap " << taps;
        }
    }
    // Pet 33 is the active pet and the others stay owned as they were.
    EXPECT_EQ(d.g().shopth_item_level_[101], 1);
    // Pet 25 sits at index 125 and is not among the grants, so it has to stay unowned.
    EXPECT_EQ(d.g().shopth_item_level_[125], 0);
}

TEST(DebugButton, APrimaryTapPulsesAndTheButtonSettlesToItsPlacedScale) {
    Dev d;
    d.tap();
    // The pulse is measured from the placed scale, in both directions, so a placement of another
    // size needs no change here.
    EXPECT_DOUBLE_EQ(d.button().image_xscale, d.place.xscale * 1.2);
    EXPECT_DOUBLE_EQ(d.button().image_yscale, d.place.yscale * 1.2);
    d.h.run(1);
    EXPECT_DOUBLE_EQ(d.button().image_xscale, d.place.xscale * 1.2 / 1.03);
    // More than enough: at a division by 1.03 a frame the extra fifth is gone after seven. The
    // exact comparison below requires the placed scale itself, not something near it.
    d.h.run(60);
    EXPECT_EQ(d.button().image_xscale, d.place.xscale);
    EXPECT_EQ(d.button().image_yscale, d.place.yscale);
}

TEST(DebugButton, TheNewToolLevelsActOnlyWhenThePriceFormulasNextRun) {
    Dev d;
    const GameState before = d.g();
    d.tap();
    // The tap raises the levels, but damage and digging time are worked out from them elsewhere. A
    // second of play without a scene start must leave the worked-out values as they were.
    d.h.run(60);
    EXPECT_EQ(d.g().ukko_damage_effect_dig, before.ukko_damage_effect_dig);
    EXPECT_EQ(d.g().ukko_speed_dig_effect, before.ukko_speed_dig_effect);
    EXPECT_EQ(d.g().damage_dig, before.damage_dig);
    EXPECT_EQ(d.g().dig_counter_max, before.dig_counter_max);

    // The next scene's start runs them three frames in.
    d.h.go(scenes::rm_forest1);
    // Two frames in, the formulas have not run yet; the one frame after this check is the third,
    // and brings the new levels into effect.
    d.h.run(2);
    EXPECT_EQ(d.g().damage_lumber, before.damage_lumber);
    d.h.run(1);
    EXPECT_GT(d.g().damage_dig, before.damage_dig);
    EXPECT_GT(d.g().damage_lumber, before.damage_lumber);
    EXPECT_GT(d.g().damage_attack, before.damage_attack);
    // A faster tool counts to a lower number, so this one falls where the damages rise.
    EXPECT_LT(d.g().dig_counter_max, before.dig_counter_max);
}

TEST(DebugButton, OnlyInTheDailyMineThePlayerIsPutBesideTheStairs) {
    // The daily mine beside an ordinary mine and the hub, so that a move made in the wrong scene
    // is caught.
    const struct {
        int scene;
        bool moved;
    } cases[] = {
        {scenes::rm_mine_DAILY, true}, {scenes::rm_mine1, false}, {scenes::rm_main, false}};
    for (const auto& c : cases) {
        Dev d(c.scene);
        // Copied before the tap, since the player object itself is what the tap may move.
        const double x0 = d.player().x, y0 = d.player().y;
        d.tap();
        const platform::Entity* stairs = d.h.world().first_named("stairs_down");
        if (c.moved) {
            ASSERT_NE(stairs, nullptr);
            // One 32 px step to the left of the stairs and level with them.
            EXPECT_EQ(d.player().x, stairs->x - 32) << c.scene;
            EXPECT_EQ(d.player().y, stairs->y) << c.scene;
        } else {
            // At most a step of walking to the tapped point.
            EXPECT_LT(std::hypot(d.player().x - x0, d.player().y - y0), 16) << c.scene;
        }
    }
}

TEST(DebugButton, ASecondaryTapRestoresANewGameAndSavesNothing) {
    Dev d;
    // Grants first, so the wipe has changed values to bring back and the autosave writes them to
    // the files.
    d.tap();
    d.h.run(70);  // past the first autosave
    const auto saves = d.h.data_dir() / "saves.ini";
    const auto local = d.h.data_dir() / "local.ini";
    ASSERT_TRUE(std::filesystem::exists(saves));
    // Contents and write time are both kept: a save of the very same text would leave the contents
    // equal but still change the time.
    const std::string saves_text = file_text(saves), local_text = file_text(local);
    const auto stamp = std::filesystem::last_write_time(saves);
    // Kept to show that the wipe happens in place, without starting the scene again or going to
    // another one.
    const uint64_t starts = d.h.world().scene_starts();
    const int scene = d.h.world().scene_index();
    ASSERT_NE(d.g().money, 0);

    d.secondary_tap();
    // Read after the wipe, so it can differ slightly from the clock the reset used. Fields holding
    // a clock value are therefore compared with a relative tolerance; for a value of 40000 days it
    // comes to about three and a half seconds.
    const double now = d.h.game().services().clock().now_days();
    // Walks the game's own list of saved fields, so a field added there is checked here without
    // further work. The branches for values that the reset's frame changes at once have to come
    // before the general comparison, which would fail on them.
    for (const state::SavedField& f : state::saved_fields()) {
        const double want = f.new_game_value(now);
        if (f.scalar == &GameState::wealth_level)  // the HUD derives it from no gold at once
            EXPECT_EQ(f.get(d.g()), 1);
        else if (f.section == "shopthitem21" || f.section == "shopthitem110")
            EXPECT_EQ(f.get(d.g()), 1) << "a new game's first frame wins the starter set's pet";
        else if (f.clock == state::NewGameClock::none)
            EXPECT_EQ(f.get(d.g()), want) << "[" << f.section << "] " << f.key;
        else  // the clock of the reset's frame
            EXPECT_NEAR(f.get(d.g()), want, want * 1e-9) << "[" << f.section << "] " << f.key;
    }
    EXPECT_EQ(d.button().image_xscale, d.place.xscale) << "no pulse";

    // Short of the 900 frames between autosaves, so a changed file would have to come from the
    // wipe.
    d.h.run(30);
    EXPECT_EQ(d.h.world().scene_starts(), starts);
    EXPECT_EQ(d.h.world().scene_index(), scene);
    EXPECT_EQ(file_text(saves), saves_text);
    EXPECT_EQ(file_text(local), local_text);
    EXPECT_EQ(std::filesystem::last_write_time(saves), stamp);
}

TEST(DebugButton, TapsBesideItDoNothing) {
    Dev d;
    GameState before = d.g();
    // 40 px off in both directions, which is outside the button; the same point is tried with both
    // pointers.
    d.h.tap(d.place.x + 40, d.place.y + 40);
    d.secondary_tap(d.place.x + 40, d.place.y + 40);
    // Goes through the table of grants again, this time expecting the old value for the adding and
    // the setting rows alike.
    for (const Grant& k : kGrants) EXPECT_EQ(k.field(d.g()), k.field(before)) << k.name;
    EXPECT_EQ(d.g().tutorial_level, before.tutorial_level);
}

TEST(DebugButton, ThePrimaryTapTurnsOnTheDebugLinesWithTheMeasuredRate) {
    Dev d;
    // Declared outside the source below, which holds it by reference and goes on counting from it.
    double now = 0;
    // Each reading is 1/20 of a second after the last, so the rate comes out as 20 however fast
    // the test really runs.
    d.h.game().services().frame_rate().set_source([&] { return now += 1.0 / 20; });
    // The first debug line: 30 pixels right of the player, 70 above it.
    auto first_line = [&]() -> std::string {
        const auto& cam = d.h.world().camera();
        // Worked out from the player's present position, so it has to be asked for after the
        // frames were run. When nothing is drawn at that point the result is an empty string.
        const double x = d.player().x + 30 - cam.x, y = d.player().y - 70 - cam.y;
        for (const auto& c : d.h.canvas().calls())
            if (c.kind == platform::RecordingCanvas::Kind::text && c.text.x == x && c.text.y == y)
                return c.text.text;
        return "";
    };
    // The same 40 frames as after the tap, which rules out that the line was missing just because
    // the rate had not been measured yet.
    d.h.run(40);
    EXPECT_EQ(first_line(), "");
    d.tap();
    d.h.run(40);
    EXPECT_EQ(first_line(), "20");
}

TEST(DebugButton, StandsAtItsScreenPlaceAtEveryTutorialStep) {
    // A fresh game for each step, from the first one of the tutorial to a later one, so that no
    // step inherits a moved view from the one before.
    for (double step : {0.0, 2.0, 5.0, 10.0, 11.0}) {
        Dev d;
        d.g().tutorial_level = step;
        // Walk, so the view moves under it.
        const double cam_y = d.h.world().camera().y;
        d.h.tap(180, 420);
        d.h.run(20);
        // Guards the check below: had the view stood still, a button fixed in the scene would pass
        // as well.
        EXPECT_NE(d.h.world().camera().y, cam_y);
        EXPECT_TRUE(d.drawn_at_place()) << "step " << step;
    }
}

// Player builds never show it; a developer build shows one in every play scene.
TEST(DebugButton, TheScenesPlaceItOnlyInADeveloperBuild) {
    Harness h;
    // The expected number comes from the build's own setting, so this one test holds for both
    // kinds of build.
    const bool on = platform::build_settings().debug_button;
    int play_scenes = 0;
    // Goes through the index range and passes over numbers that have no scene.
    for (int index = 0; index <= 100; ++index) {
        const platform::SceneDef* s = h.world().scene_def(index);
        if (!s) continue;
        int placed = 0;
        // The comparison gives 0 or 1, so this counts the placements and would notice a button
        // placed twice.
        for (const platform::Placement& p : s->placements) placed += p.kind == "CHEAT";
        const bool play = scenes::is_play_scene(index);
        play_scenes += play;
        EXPECT_EQ(placed, on && play ? 1 : 0) << s->name;
    }
    // The play scenes fill the range from the hub to the town hall without a gap. The count also
    // shows that the loop really met them.
    EXPECT_EQ(play_scenes, scenes::rm_townhall - scenes::rm_main + 1);
}

// The game as a developer runs it: a script's taps reach the button where the script puts them.
TEST(DebugButton, AScriptsSecondaryTapLandsOnTheButton) {
    if (!platform::build_settings().debug_button) GTEST_SKIP() << "a player build has no button";
    const auto dir = testing_support::make_temp_dir("debug-app");
    const auto place = scene::debug_button_placement();
    // Builds one line of the script, frame, action and point: at(35, "tap", 180, 500) gives "35
    // tap 180 500". The coordinates are cut to whole pixels.
    const auto at = [&](int frame, const char* action, double x, double y) {
        return std::to_string(frame) + " " + action + " " + std::to_string(int(x)) + " " +
               std::to_string(int(y)) + "\n";
    };
    // Agree, grant, touch elsewhere, then wipe; the first autosave comes after.
    std::ofstream(dir / "play.txt") << at(20, "tap", 300, 462) << at(30, "tap", place.x, place.y)
                                    << at(35, "tap", 180, 500) << at(45, "rtap", place.x, place.y);
    // The script file was closed at the end of the statement above, so it is complete when the
    // game reads it. Seed and clock are fixed to make runs alike, and 120 frames reach past the
    // wipe at 45 and the first autosave.
    const std::string cmd = std::string(MORVASK_BINARY) + " --headless --frames 120 --seed 1" +
                            " --clock 2026-03-02T12:00:00 --script " + (dir / "play.txt").string() +
                            " --data-dir " + (dir / "data").string() + " >/dev/null 2>&1";
    // Runs the game as its own process and waits for it; an exit code other than 0 ends the test
    // here and leaves the folder in place.
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    platform::IniStore ini;
    ini.open(dir / "data" / "saves.ini");
    // The default of -1 keeps a missing entry apart from a saved 0, so this passes only if the
    // autosave wrote the wiped state.
    EXPECT_EQ(ini.read("global", "money", -1), 0);
    EXPECT_EQ(ini.read("eula", "accepted", -1), 0) << "the agreement is asked again";
    std::filesystem::remove_all(dir);
}

}  // namespace
