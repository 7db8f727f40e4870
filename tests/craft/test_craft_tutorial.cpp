// The crafting panel as a new player meets it: the tutorial's second step passed by buying
// the pickaxe head, and pictures of every tab, of the panel sliding in and of a held buy.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "craft/craft_setup.h"
#include "field/nodes.h"
#include "field/room_changer.h"
#include "platform/game.h"
#include "platform/sdl_canvas.h"
#include "player/ukko.h"
#include "state/game_state.h"
#include "state/scene_ids.h"
#include "support/golden.h"
#include "support/harness.h"
#include "support/walking.h"

namespace {

namespace place = craft::place;

struct Player {
    testing_support::Harness h;
    platform::SdlCanvas pixels{h.game().sprites(), h.game().fonts(), platform::kScreenW,
                               platform::kScreenH};

    GameState& g() { return h.g(); }
    bool in(int scene) { return h.world().scene_index() == scene; }
    // Taps the screen point nearest to a scene point, clear of the counters and of the
    // tutorial panel, as a player reaching for it would.
    void tap_towards(double sx, double sy) {
        const auto& cam = h.world().camera();
        const double y = sy - cam.y;
        h.tap(std::clamp(sx - cam.x, 24.0, 336.0),
              y < 200 ? std::clamp(y, 112.0, 136.0) : std::clamp(y, 270.0, 490.0));
    }
    std::filesystem::path picture(const std::string& name, platform::InputSnapshot in = {}) {
        h.game().frame(in, pixels);
        const auto file = testing_support::picture_dir() / ("morvask-craft-" + name + ".png");
        EXPECT_TRUE(pixels.save_png(file.string())) << file;
        return file;
    }
};

bool walk_onto(Player& r, const platform::Entity& entrance, int scene) {
    return testing_support::walk_onto(r.h, entrance, scene,
                                      [&r](double x, double y) { r.tap_towards(x, y); });
}

// Taps the nearest ore within reach of the taps until the stock holds enough.
void mine_ores(Player& r, double enough) {
    for (int tries = 0; tries < 300 && r.g().ores < enough; ++tries) {
        const ukko* p = r.h.first<ukko>();
        ASSERT_NE(p, nullptr);
        const auto& cam = r.h.world().camera();
        const ore_1* ore = nullptr;
        double best = 0;
        r.h.world().each<ore_1>([&](const ore_1& o) {
            const platform::Box b = o.bbox();
            if (b.y < cam.y + 270 || b.y + b.h > cam.y + 490) return;
            const double d = std::hypot(o.x - p->x, o.y - p->y);
            if (!ore || d < best) {
                ore = &o;
                best = d;
            }
        });
        if (!ore) {
            r.tap_towards(p->x, p->y + 200);  // walk down to where ores are within reach
            r.h.run(30);
            continue;
        }
        const platform::Box b = ore->bbox();
        r.tap_towards(b.x + b.w / 2, b.y + b.h / 2);
        r.h.run(30);
    }
}

constexpr double kHeadX = place::head_x + 12, kButtonY = place::upgrade_y + 12;
constexpr double kCraftX = place::craft_button_x + 48, kCraftY = place::craft_button_y + 20;

TEST(CraftTutorial, ANewGameThroughMineOnePassesStepTwoByBuyingTheHead) {
    Player r;
    ASSERT_TRUE(r.pixels.ok());
    r.h.run(12);
    ASSERT_TRUE(r.in(scenes::rm_EULA));
    r.h.tap(300, 462);
    r.h.run(2);
    ASSERT_TRUE(r.in(scenes::rm_main));
    ASSERT_EQ(r.g().tutorial_level, 0);
    r.h.press(316, 248);  // BEGIN
    ASSERT_EQ(r.g().tutorial_level, 1);
    r.h.run(8);

    platform::Entity* door = r.h.world().first_named("entrance_mine_1");
    ASSERT_NE(door, nullptr);
    ASSERT_TRUE(walk_onto(r, *door, scenes::rm_mine1));
    r.h.run(12);
    mine_ores(r, 11);
    ASSERT_GE(r.g().ores, 11);
    r.h.run(2);
    ASSERT_EQ(r.g().tutorial_level, 2);
    r.h.run(30);  // the curtain of the trip, the button's highlight
    r.h.tap(kCraftX, kCraftY);
    ASSERT_EQ(r.g().craft_menu_open, 1);
    r.h.run(40);
    r.picture("tutorial-step-2");
    const double ores = r.g().ores;
    r.h.press(kHeadX, kButtonY);
    r.h.release(kHeadX, kButtonY);
    EXPECT_EQ(r.g().ukko_damage_level_dig, 1);
    // The player works on beside the panel and may break one more unit in these frames.
    EXPECT_GE(r.g().ores, ores - 11);
    EXPECT_LE(r.g().ores, ores - 10);
    r.h.run(3);
    EXPECT_EQ(r.g().tutorial_level, 3) << "the head's damage passes the step";
    EXPECT_LT(r.g().tutorial_level, r.g().tutorial_level_max) << "not skipped";
    r.h.run(4);
    EXPECT_EQ(r.g().craft_menu_open, 0) << "step 3 closes the panel";
}

// Pictures to look at: every tab with stock enough, the panel sliding in, a held buy.
TEST(CraftPictures, EveryTabSlidingAndHeld) {
    Player r;
    GameState& g = r.g();
    g.eula_accepted = 1;
    g.tutorial_level = 11;
    g.ores = g.lumber = g.leather = 123456;
    g.enchants = 50;
    g.collected_enemy_[49] = 1;
    g.craft1_locked = 1;
    r.h.go(scenes::rm_main);
    r.h.run(20);
    r.h.tap(kCraftX, kCraftY);
    r.h.run(2);
    r.picture("sliding");
    r.h.run(40);
    for (int tab = 1; tab <= 6; ++tab) {
        r.h.tap(place::tab_x + 8, place::tab_y + place::tab_step * (tab - 1) + 8);
        r.h.run(4);
        r.picture("tab-" + std::to_string(tab));
    }
    r.h.tap(place::tab_x + 8, place::tab_y + 8);
    r.h.run(3);
    platform::InputSnapshot held;
    held.held = true;
    held.screen_x = kHeadX;
    held.screen_y = kButtonY;
    r.h.press(kHeadX, kButtonY);
    for (int i = 0; i < 14; ++i) r.h.game().frame(held, r.h.canvas());
    r.picture("held", held);
    EXPECT_GE(g.ukko_damage_level_dig, 5);
}

}  // namespace
