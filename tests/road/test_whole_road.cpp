// One game played end to end as a player plays it, through the real controls at their places
// on the screen: the agreement and the whole tutorial, trading, the pet screen, the daily
// mine, the four shops, the town hall, the other universe, retiring, the cloud copy, the
// settings and the back key. A picture of each stop goes to the build's test-pictures folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "field/room_changer.h"
#include "platform/ini_store.h"
#include "player/pet_screen.h"
#include "player/ukko.h"
#include "premium_shops/amber_shop.h"
#include "premium_shops/gem_shop.h"
#include "premium_shops/retire_office.h"
#include "scene/hud.h"
#include "scene/settings_screen.h"
#include "scene/trading_panel.h"
#include "shops/legacy_shop.h"
#include "shops/shop_pattern.h"
#include "state/game_state.h"
#include "state/scene_ids.h"
#include "support/harness.h"
#include "support/save_check.h"
#include "support/tutorial_road.h"
#include "support/walking.h"
#include "townhall/townhall.h"

namespace {

using testing_support::tutorial_road::Road;
namespace sp = shops::place;

struct WholeRoad : Road {
    WholeRoad() : Road({}, true, "morvask-road-") {}

    // Taps the screen point nearest to a scene point, below the counters and above the dock.
    void tap_field(double x, double y) {
        const auto& cam = h.world().camera();
        h.tap(std::clamp(x - cam.x, 24.0, 336.0), std::clamp(y - cam.y, 140.0, 500.0));
    }
    void tap_on(const platform::Entity& e) { h.tap(e.x, e.y); }
    // Settled in a scene with the curtain wholly open, for a picture of all of it.
    void arrive(int scene) {
        settle(scene);
        for (int i = 0; i < 60 && h.first<room_changer>()->yy2 > 0; ++i) h.run(1);
    }
    bool walk_in(const char* door, int scene) {
        settle(scenes::rm_main);
        const platform::Entity* d = h.world().first_named(door);
        EXPECT_NE(d, nullptr) << door;
        if (!d) return false;
        const bool in = testing_support::walk_onto(h, *d, scene,
                                                   [this](double x, double y) { tap_field(x, y); });
        if (in) arrive(scene);
        return in;
    }
    // Out of a building through its door, on the screen.
    void leave() {
        const platform::Entity* exit = h.world().first_named("entrance_exit_shops");
        ASSERT_NE(exit, nullptr);
        const platform::Box b = exit->bbox();
        h.tap(b.x + b.w / 2, b.y + b.h / 2);
        for (int i = 0; i < 120 && !in(scenes::rm_main); ++i) h.run(1);
        ASSERT_TRUE(in(scenes::rm_main));
        arrive(scenes::rm_main);
    }
    // Onto the portal in the hub, turning aside as walk_onto does; true once the other
    // universe has been entered or left.
    bool through_the_portal() {
        settle(scenes::rm_main);
        const double before = g().universe;
        const platform::Entity* portal = h.world().first_named("entrance_portal");
        if (!portal) return false;
        const platform::Box b = portal->bbox();
        const double gx = b.x + b.w / 2, gy = b.y + b.h / 2;
        const double turns[] = {0, 0.6, -0.6, 1.2, -1.2, 1.8, -1.8};
        int stuck = 0;
        for (int tries = 0; tries < 200 && g().universe == before; ++tries) {
            const ukko* p = h.first<ukko>();
            if (!p) return false;
            const double px = p->x, py = p->y;
            const double a = std::atan2(gy - py, gx - px) + turns[stuck % 7];
            const double reach = stuck ? 140 : std::min(140.0, std::hypot(gx - px, gy - py));
            // The portal stands in the top wall, as the mines' entrances do.
            tap_towards(px + reach * std::cos(a), py + reach * std::sin(a));
            for (int i = 0; i < 30 && g().universe == before; ++i) h.run(1);
            if (!in(scenes::rm_main)) {
                // Into a mine on the way: out again by the back key, and round it next time.
                while (h.first<room_changer>()->targetroom != 0) h.run(1);
                h.back();
                for (int i = 0; i < 40 && !in(scenes::rm_main); ++i) h.run(1);
                stuck += 1;
                continue;
            }
            const ukko* q = h.first<ukko>();
            stuck = q && std::hypot(q->x - px, q->y - py) < 8 ? stuck + 1 : 0;
        }
        arrive(scenes::rm_main);
        return g().universe != before;
    }
    void tap_settings(const char* kind) {
        const platform::Point d = scene::settings_offset(kind);
        h.tap(scene::settings_place::panel_x + d.x, scene::settings_place::panel_y + d.y);
    }
    void await_cloud() {
        for (int i = 0; i < 30 && (g().cloud_save_id != -1 || g().cloud_sync_id != -1); ++i)
            h.run(1);
    }
};

TEST(WholeRoad, OneGameFromTheAgreementThroughEveryBuildingAndBack) {
    WholeRoad r;
    GameState& g = r.g();
    testing_support::tutorial_road::follow_the_mayor(r);
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_EQ(g.tutorial_level, 11);
    ASSERT_EQ(g.daily_reward_claimed, 1);

    // Trading: the TRADE panel, and the ore sell level bought with the ores the tutorial left.
    {
        namespace tp = scene::trade_place;
        r.h.tap(tp::button_x, tp::button_y + 12);
        r.h.run(8);
        ASSERT_EQ(g.trade_menu_open, 1);
        r.picture("12-trade-panel");
        const double level = g.sell_level_ore;
        r.h.tap(tp::upgrade_x + 16, tp::row_y[0] + 16);
        EXPECT_EQ(g.sell_level_ore, level + 1) << "a sell level bought with " << g.ores;
        r.h.run(2);
        r.picture("13-sell-level");
        r.h.tap(tp::button_x, tp::button_y + 12);
        r.h.run(10);
        EXPECT_EQ(g.trade_menu_open, 0);
    }

    // The pet screen, with the pet the first achievement gave.
    {
        namespace pp = player::pet_place;
        r.h.tap(pp::button_x, pp::button_y);
        ASSERT_EQ(g.pet_menu_open, 1);
        r.h.run(12);
        r.picture("14-pet");
        r.h.tap(pp::button_x, pp::button_y);
        r.h.run(12);
        EXPECT_EQ(g.pet_menu_open, 0);
    }

    // The daily mine, opened by the reward, and out again by the back key.
    ASSERT_EQ(g.DAILY_mine_open, 1);
    ASSERT_TRUE(r.walk_in("entrance_DAILY", scenes::rm_mine_DAILY));
    r.picture("15-daily-mine");
    r.h.back();
    for (int i = 0; i < 60 && !r.in(scenes::rm_main); ++i) r.h.run(1);
    ASSERT_TRUE(r.in(scenes::rm_main)) << "the back key leads home";

    // What weeks of play would have earned by now, as a long-playing player's save holds it:
    // gold, prestige, amber and gems, and the portal's guardian beaten in this run.
    g.money = 3e6;
    g.legacy = 6e7;
    g.legacy2 = 3;
    g.premiummoney = 200;
    g.enchants = 20;
    g.au_guardian_killed = 1;

    // The gold shop: the first key, selected on entering.
    ASSERT_TRUE(r.walk_in("entrance_shop", scenes::rm_shop1));
    r.picture("16-gold-shop");
    r.h.tap(sp::button_x, sp::button_y);
    EXPECT_EQ(g.shop1_item_level_[1], 1);
    r.h.run(2);
    r.picture("17-gold-bought");
    r.leave();

    // The legacy shop: the forbidden key, and a top hat worn.
    ASSERT_TRUE(r.walk_in("entrance_shop2", scenes::shop(2)));
    r.picture("18-legacy-shop");
    shop_tausta_2* legacy = r.h.first<shop_tausta_2>();
    ASSERT_NE(legacy, nullptr);
    const auto select = [&](int entry) {
        const int page = (entry - 1) / 16 + 1;
        for (int i = 0; i < 4 && legacy->page != page; ++i) {
            r.tap_on(*r.h.first<shop_arrow_right>());
            r.h.run(15);
        }
        r.tap_on(*legacy->icon(entry));
        r.h.run(1);
    };
    select(20);
    r.h.tap(sp::button_x, sp::button_y);
    EXPECT_EQ(g.shop2_item_level_[20], 1) << "the forbidden key";
    r.h.run(2);
    r.picture("19-legacy-key");
    select(36);
    r.h.tap(sp::button_x, sp::button_y);
    ASSERT_EQ(g.shop2_item_level_[36], 1) << "the top hat";
    r.h.run(1);
    r.h.tap(shops::legacy_place::equip_x, shops::legacy_place::equip_y);
    EXPECT_EQ(g.hat_equipped, 36);
    r.h.run(45);
    r.picture("20-hat-worn");
    r.leave();

    // The amber shop: the ring selected on entering.
    ASSERT_TRUE(r.walk_in("entrance_shop3", scenes::shop(3)));
    r.picture("21-amber-shop");
    const double amber = g.premiummoney;
    r.h.tap(sp::button_x, sp::button_y);
    EXPECT_EQ(g.shop3_item_level_[1], 1);
    EXPECT_LT(g.premiummoney, amber);
    r.h.run(2);
    r.picture("22-amber-bought");
    r.leave();

    // The gem shop, through the gate the forbidden key opened.
    ASSERT_TRUE(r.walk_in("entrance_shop4", scenes::rm_shop4));
    r.picture("23-gem-shop");
    const double gems = g.enchants;
    r.h.tap(sp::button_x, sp::button_y);
    EXPECT_EQ(g.shop4_item_level_[1], 1);
    EXPECT_LT(g.enchants, gems);
    r.h.run(2);
    r.picture("24-gem-bought");
    r.leave();

    // The town hall: the pets' tab, a pet selected and activated.
    ASSERT_TRUE(r.walk_in("entrance_townhall", scenes::rm_townhall));
    r.picture("25-town-hall");
    {
        th_menu* pets = nullptr;
        r.h.world().each<th_menu>([&](th_menu& m) {
            if (m.tab == 2) pets = &m;
        });
        ASSERT_NE(pets, nullptr);
        r.tap_on(*pets);
        r.h.run(10);
        shop_tausta_th* book = r.h.first<shop_tausta_th>();
        ASSERT_NE(book, nullptr);
        ASSERT_NE(book->icon(110), nullptr);
        r.tap_on(*book->icon(110));
        r.h.run(3);
        r.picture("26-town-hall-pet");
        r.h.tap(townhall::place::button_x - 10, townhall::place::button_y);
        EXPECT_EQ(g.pet_id, 10);
        r.h.run(2);
        r.picture("27-pet-activated");
    }
    r.leave();

    // The other universe and back, through the portal its guardian no longer bars.
    ASSERT_TRUE(r.through_the_portal());
    EXPECT_EQ(g.universe, 1);
    r.picture("28-other-universe");
    ASSERT_TRUE(r.through_the_portal());
    EXPECT_EQ(g.universe, 0);
    r.picture("29-home-universe");

    // Retiring: the payout in prestige, and back in the hub with a new run.
    ASSERT_TRUE(r.walk_in("entrance_retire", scenes::rm_retire));
    r.picture("30-retire");
    {
        const double payout = r.h.first<shop_tausta_retire>()->retiremoneytocome;
        const double prestige = g.legacy;
        EXPECT_GT(payout, 0);
        r.h.tap(premium_shops::retire_place::button_x, premium_shops::retire_place::button_y);
        EXPECT_EQ(g.times_retired, 1);
        EXPECT_EQ(g.legacy, prestige + payout);
        for (int i = 0; i < 120 && !r.in(scenes::rm_main); ++i) r.h.run(1);
        ASSERT_TRUE(r.in(scenes::rm_main));
        r.arrive(scenes::rm_main);
        r.picture("31-retired");
    }

    // The settings screen, and the cloud copy: saved, then loaded with its confirming tap.
    {
        namespace hp = scene::hud_place;
        r.h.tap(hp::options_x, hp::options_y);
        ASSERT_EQ(g.options_menu_open, 1);
        r.h.run(10);
        r.picture("32-settings");
        r.tap_settings("cloud_save");
        EXPECT_NE(g.cloud_save_id, -1) << "an upload was started";
        r.await_cloud();
        EXPECT_EQ(g.cloud_save_id, -1);
        r.h.run(1);
        r.picture("33-cloud-saved");
        const double amber_saved = g.premiummoney;
        g.premiummoney += 5;  // as if earned since the upload: the load takes it back
        r.tap_settings("cloud_load");
        EXPECT_EQ(g.cloud_load_confirm, 1);
        r.h.run(1);
        r.picture("34-cloud-confirm");
        r.tap_settings("cloud_load");
        EXPECT_NE(g.cloud_sync_id, -1) << "a download was started";
        r.await_cloud();
        EXPECT_EQ(g.premiummoney, amber_saved) << "the uploaded game came back";
        r.h.run(2);
        r.picture("35-cloud-loaded");
        if (g.options_menu_open == 1) r.h.tap(hp::options_x, hp::options_y);
        r.h.run(10);
        EXPECT_EQ(g.options_menu_open, 0);
    }

    // The back key in the hub saves and ends the game; what it wrote is a whole save.
    r.arrive(scenes::rm_main);
    r.picture("36-hub");
    r.h.back();
    EXPECT_TRUE(r.h.game().services().device().end_requested());
    const auto text = platform::read_text_file(r.h.data_dir() / "saves.ini");
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(testing_support::whole_save_problem(*text), "");
    platform::IniStore saved;
    saved.open(r.h.data_dir() / "saves.ini");
    EXPECT_EQ(saved.read("times", "retired", -1), 1) << "the retirement is kept";
    EXPECT_EQ(saved.read("hat", "equipped", -1), 36);
    EXPECT_EQ(saved.read("global", "money", -1), g.money) << "written by the back key";
}

}  // namespace
