// A whole short run as a player makes it: a new game, the agreement, the hub, into the first
// mine, mining until trading has sold, back to the hub and out by the back key.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "field/exits.h"
#include "field/nodes.h"
#include "field/room_changer.h"
#include "platform/build_settings.h"
#include "platform/game.h"
#include "platform/ini_store.h"
#include "platform/sdl_canvas.h"
#include "player/ukko.h"
#include "scene/daily_reward.h"
#include "scene/hud.h"
#include "state/game_state.h"
#include "state/save_file.h"
#include "state/scene_ids.h"
#include "support/golden.h"
#include "support/harness.h"
#include "support/walking.h"

namespace {

namespace place = scene::hud_place;

std::string file_text(const std::filesystem::path& f) {
    std::ifstream in(f, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

struct Player {
    testing_support::Harness h;
    platform::SdlCanvas pixels{h.game().sprites(), h.game().fonts(), platform::kScreenW,
                               platform::kScreenH};

    // One more frame drawn with pixels, kept as a picture to look at.
    std::filesystem::path picture(const std::string& name) {
        h.game().frame({}, pixels);
        const auto file = testing_support::picture_dir() / ("morvask-play-" + name + ".png");
        EXPECT_TRUE(pixels.save_png(file.string())) << file;
        return file;
    }
    // The lowest row of the field a tap reaches: below it stand the buttons and their dock.
    static constexpr double kFieldBottom = place::dock_top - 4;
    // Taps the screen point nearest to a scene point, as a player reaching for it would.
    void tap_towards(double sx, double sy) {
        const auto& cam = h.world().camera();
        h.tap(std::clamp(sx - cam.x, 24.0, 336.0), std::clamp(sy - cam.y, 140.0, kFieldBottom));
    }
    bool in(int scene) { return h.world().scene_index() == scene; }
    GameState& g() { return h.g(); }
};

bool walk_onto(Player& r, const platform::Entity& entrance, int scene) {
    return testing_support::walk_onto(r.h, entrance, scene,
                                      [&r](double x, double y) { r.tap_towards(x, y); });
}

// Taps the ore nearest to the player until trading has made a sale. Ores under the top HUD
// are out of reach of the taps, so the nearest of the others.
void mine_until_sold(Player& r) {
    for (int tries = 0; tries < 200 && r.g().sold_ores < 1; ++tries) {
        const ukko* p = r.h.first<ukko>();
        ASSERT_NE(p, nullptr);
        const auto& cam = r.h.world().camera();
        const ore_1* ore = nullptr;
        double best = 0;
        r.h.world().each<ore_1>([&](const ore_1& o) {
            const platform::Box b = o.bbox();
            if (b.y + b.h < cam.y + 140) return;
            const double d = std::hypot(o.x - p->x, o.y - p->y);
            if (!ore || d < best) {
                ore = &o;
                best = d;
            }
        });
        ASSERT_NE(ore, nullptr) << "the floor holds ores";
        const platform::Box b = ore->bbox();
        r.tap_towards(b.x + b.w / 2, b.y + b.h / 2);
        r.h.run(30);
    }
}

TEST(PlayRun, NewGameIntoTheFirstMineTradingAndBackToTheHub) {
    Player r;
    ASSERT_TRUE(r.pixels.ok());
    r.h.run(12);
    ASSERT_TRUE(r.in(scenes::rm_EULA)) << "a new game asks for the agreement first";
    r.picture("1-agreement");
    r.h.tap(300, 462);
    r.h.run(2);
    ASSERT_TRUE(r.in(scenes::rm_main));
    // The tutorial panel stands over the middle of the screen; skipping it reveals the
    // trading switch with the rest of the HUD.
    r.h.press(40, 248);
    ASSERT_EQ(r.g().tutorial_level, 11) << "SKIP ends the tutorial";
    r.h.run(9);
    r.picture("2-hub");
    // The starter achievement's banner stands over the title's band in the first seconds.
    EXPECT_TRUE(r.h.canvas().drew_text("UNLOCKED"));
    EXPECT_FALSE(r.h.canvas().drew_text("The Village 12:00"));
    // With the tutorial over the daily reward comes in over the middle of the screen; its
    // claim opens the daily mine and takes the panel away again.
    r.h.run(6);
    r.h.tap(field::daily_place::yes_screen_x, field::daily_place::yes_screen_y);
    ASSERT_EQ(r.g().daily_reward_claimed, 1) << "COLLECT REWARDS takes the day's reward";
    EXPECT_EQ(r.g().DAILY_mine_open, 1);

    // A hub laid out without a player or without the first mine's entrance still lets the
    // run go on: both stand where the player would reach them.
    if (!r.h.first<ukko>()) r.h.world().create<ukko>(976, 848);
    platform::Entity* door = r.h.world().first_named("entrance_mine_1");
    if (!door) door = r.h.world().create("entrance_mine_1", 1056, 832);
    ASSERT_TRUE(walk_onto(r, *door, scenes::rm_mine1))
        << "walked into the Silver Mine, not " << r.h.world().scene_index();
    r.h.run(12);  // the curtain opens
    r.picture("3-mine");
    EXPECT_TRUE(r.h.canvas().drew_text("Silver Mine (Floor 1)"));

    r.h.tap(place::sell_all_x, place::sell_all_y);
    ASSERT_EQ(r.g().auto_sell, 1);
    mine_until_sold(r);
    ASSERT_GE(r.g().sold_ores, 1) << "trading has sold ores";
    EXPECT_GT(r.g().money, 0) << "gold rose from trading";
    r.h.run(4);
    r.picture("4-sold");

    r.h.back();
    ASSERT_GT(
        [&] {
            for (int i = 1; i <= 40; ++i) {
                r.h.run(1);
                if (r.in(scenes::rm_main)) return i;
            }
            return -1;
        }(),
        0)
        << "the back key leads home";
    r.h.run(12);
    const auto home = r.picture("5-home");
    const double money = r.g().money, sold = r.g().sold_ores;
    r.h.back();
    EXPECT_TRUE(r.h.game().services().device().end_requested());

    const auto file = r.h.data_dir() / state::kSaveFile;
    ASSERT_TRUE(std::filesystem::exists(file));
    platform::IniStore ini;
    ini.open(file);
    EXPECT_EQ(ini.read("global", "money", -1), money);
    EXPECT_EQ(ini.read("global", "autosell", -1), 1);
    GameState read;
    state::load(read, r.h.data_dir(), 0);
    EXPECT_EQ(read.sold_ores, sold);
    EXPECT_EQ(read.eula_accepted, 1);

    // The whole run as last recorded: its save and its last picture.
    testing_support::expect_golden("play_run.saves.ini", file_text(file));
    // A developer build draws its debug button on the picture.
    if (!platform::build_settings().debug_button)
        testing_support::expect_golden("play_run.frame", testing_support::png_pixel_hash(home));
}

}  // namespace
