// A control under a board drawn above it takes no tap there, whichever screens meet.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "craft/craft_setup.h"
#include "field/room_changer.h"
#include "player/automine_menu.h"
#include "player/boost_buttons.h"
#include "player/field_aids.h"
#include "player/field_buttons.h"
#include "player/ukko.h"
#include "state/game_state.h"
#include "state/item_ids.h"
#include "state/scene_ids.h"
#include "support/harness.h"
#include "ui/cover.h"

namespace {

using testing_support::Harness;

constexpr int kSettle = 40;  // frames for the panels to slide in

// A game past its tutorial, its daily reward taken unless the case wants the panel up.
void into_play(Harness& h, bool daily_panel) {
    testing_support::past_tutorial_and_daily_reward(h);
    if (daily_panel) h.g().daily_reward_claimed = 0;
    h.g().shop1_item_level_[item::shop1::miner_implant] = 1;
}

struct Case {
    const char* name;
    std::function<void(Harness&)> set_up;  // runs on a booted game before the scene starts
    int scene;
    double x, y;
    // What a release there would have done, read after it.
    std::function<bool(Harness&)> acted;
};

// The places are the controls' own; the boards over them are the screens players met there.
const Case kCases[] = {
    {"daily reward panel over the auto-mine button", [](Harness& h) { into_play(h, true); },
     scenes::mine(1), player::automine_place::menu_x, player::automine_place::menu_y,
     [](Harness& h) { return h.g().automine_menu_open == 1; }},
    {"crafting panel over the bonus button",
     [](Harness& h) {
         into_play(h, false);
         h.g().craft_menu_open = 1;
     },
     scenes::mine(1), player::button_place::bonus_x, player::button_place::bonus_y,
     [](Harness& h) { return h.g().premiummoney > 0; }},
    {"tutorial panel over the auto-mine menu's ore entry",
     [](Harness& h) {
         h.g().shop1_item_level_[item::shop1::miner_implant] = 1;
         h.g().tutorial_level = 1;
         h.g().automine_menu_open = 1;
     },
     scenes::rm_main, player::automine_place::entry_x, player::automine_place::entry_y[0],
     [](Harness& h) { return h.g().automineore == 1; }},
    {"town hall book over the crafting panel's pickaxe head",
     [](Harness& h) {
         into_play(h, false);
         h.g().ores = 1000;
         h.g().craft_menu_open = 1;
         h.g().craft_menu_selected = 1;
     },
     scenes::rm_townhall, craft::place::head_x + 12, craft::place::upgrade_y + 12,
     [](Harness& h) { return h.g().ukko_damage_level_dig > 0; }},
};

TEST(CoveredControls, AReleaseOnABoardLeavesTheControlsUnderItAlone) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Harness h;
        c.set_up(h);
        h.go(c.scene);
        // The bonus shows after five minutes in a scene.
        if (AD2* bonus = h.first<AD2>()) bonus->timer = AD2::kWait;
        h.run(kSettle);
        ASSERT_FALSE(c.acted(h)) << "acted before the tap";
        h.tap(c.x, c.y);
        h.run(1);
        EXPECT_FALSE(c.acted(h));
    }
}

// The same places answer once nothing stands over them, so the cases above test the cover.
TEST(CoveredControls, TheSameControlsActWithNothingOverThem) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Harness h;
        c.set_up(h);
        // Without the board: the daily reward taken, the tutorial over, the book and the
        // crafting panel closed.
        if (c.scene != scenes::rm_townhall) h.g().craft_menu_open = 0;
        h.g().daily_reward_claimed = 1;
        h.g().daily_reward_claimed_last_time = h.game().services().clock().weekday();
        h.g().tutorial_level = 11;
        h.go(c.scene == scenes::rm_townhall ? scenes::rm_main : c.scene);
        if (AD2* bonus = h.first<AD2>()) bonus->timer = AD2::kWait;
        h.run(kSettle);
        h.tap(c.x, c.y);
        h.run(1);
        EXPECT_TRUE(c.acted(h));
    }
}

// A release on the gem shop's board is a tap on a menu: the player does not walk behind it.
TEST(CoveredControls, EveryShopBoardStopsTheWalk) {
    for (int shop = 1; shop <= 4; ++shop) {
        SCOPED_TRACE(shop);
        Harness h;
        testing_support::past_tutorial_and_daily_reward(h);
        h.go(scenes::shop(shop));
        h.run(kSettle);
        ukko* u = h.first<ukko>();
        ASSERT_NE(u, nullptr);
        const double tx = u->target_x, ty = u->target_y;
        h.tap(180, 330);
        h.run(5);
        EXPECT_EQ(u->target_x, tx);
        EXPECT_EQ(u->target_y, ty);
    }
}

}  // namespace
