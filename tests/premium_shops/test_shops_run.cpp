// A player walks from the hub into the amber shop, buys a ring, walks out and on through the
// east gate into the gem shop, buys a pickaxe coating and leaves; pictures of each step.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "platform/sdl_canvas.h"
#include "player/ukko.h"
#include "premium_shops/amber_shop.h"
#include "premium_shops/gem_shop.h"
#include "shop_fixture.h"
#include "support/golden.h"
#include "support/walking.h"

namespace {

using namespace premium_testing;

// One harness carries the whole walk, so each step starts from what the one before it left: the
// amber shop must be left before the gem shop's door can be reached. Purchases are checked twice
// over, in the game state and in the text or pictures drawn.
TEST(AmberAndGemShopRun, FromTheHubIntoBothShopsWithAPurchaseEach) {
    testing_support::Harness h;
    testing_support::past_tutorial_and_daily_reward(h);
    platform::SdlCanvas pixels{h.game().sprites(), h.game().fonts(), platform::kScreenW,
                               platform::kScreenH};
    ASSERT_TRUE(pixels.ok());
    // Draws one frame onto the separate SDL canvas. The drew_text checks read the harness's own
    // canvas instead, so they rest on the frames the harness ran, not on this picture.
    const auto picture = [&](const std::string& name) {
        h.game().frame({}, pixels);
        const auto file = testing_support::picture_dir() / ("morvask-premium-" + name + ".png");
        EXPECT_TRUE(pixels.save_png(file.string())) << file;
    };
    // Turns a world position into a screen tap by taking off the camera, then keeps it within x 24
    // to 336 and y 140 to 500. A door at x 900 with the camera at 400 gives 500, clamped to 336: a
    // tap at the right edge, in the door's direction.
    const auto tap_towards = [&](double x, double y) {
        const auto& cam = h.world().camera();
        h.tap(std::clamp(x - cam.x, 24.0, 336.0), std::clamp(y - cam.y, 140.0, 500.0));
    };
    const auto walk_in = [&](const char* door, int scene) {
        while (h.world().scene_index() != scenes::rm_main) h.run(1);
        h.run(12);
        const platform::Entity* d = h.world().first_named(door);
        EXPECT_NE(d, nullptr) << door;
        // A missing door stops at the null test, so d is never dereferenced and the caller's
        // ASSERT_TRUE ends the test.
        return d && testing_support::walk_onto(h, *d, scene, tap_towards);
    };
    // An ASSERT in here returns from the lambda, not from the test, and needs the lambda to return
    // void.
    const auto leave = [&] {
        const platform::Entity* exit = h.world().first_named("entrance_exit_shops");
        ASSERT_NE(exit, nullptr);
        const platform::Box b = exit->bbox();
        h.tap(b.x + b.w / 2, b.y + b.h / 2);
        // Stops at the first frame back in the hub, and gives up after 90.
        for (int i = 0; i < 90 && h.world().scene_index() != scenes::rm_main; ++i) h.run(1);
        ASSERT_EQ(h.world().scene_index(), scenes::rm_main);
    };

    // The lab lies east, behind the gate that the legacy shop's forbidden key opens.
    h.g().shop2_item_level_[20] = 1;
    h.go(scenes::rm_main);
    h.run(4);
    h.g().premiummoney = 120;
    h.g().enchants = 12;

    ASSERT_TRUE(walk_in("entrance_shop3", scenes::shop(3)));
    h.run(15);
    picture("1-amber-entered");
    EXPECT_TRUE(h.canvas().drew_text("Adler's Relic Shop"));
    EXPECT_TRUE(h.canvas().drew_text("Ring of Charisma"));
    h.tap(place::button_x, place::button_y);
    EXPECT_EQ(h.g().shop3_item_level_[1], 1);
    // The ring's first level costs 2 amber: 120 - 2 = 118.
    EXPECT_EQ(h.g().premiummoney, 118);
    picture("2-amber-bought");
    const platform::Entity* right = h.first<shop_arrow_right>();
    h.tap(right->x, right->y);
    h.run(16);
    shop_tausta_3* amber = h.first<shop_tausta_3>();
    // The drill is looked up after the right arrow has been tapped, as it is shown on the second
    // page.
    const shops::ShopIcon* drill = amber->icon(20);
    h.tap(drill->x, drill->y);
    h.run(2);
    picture("3-amber-page-2");
    EXPECT_TRUE(h.canvas().drew_text("Power Drill"));
    leave();

    ASSERT_TRUE(walk_in("entrance_shop4", scenes::rm_shop4));
    h.run(15);
    picture("4-gem-entered");
    EXPECT_TRUE(h.canvas().drew_text("Bob's Lab supplies"));
    h.tap(place::button_x, place::button_y);
    EXPECT_EQ(h.g().shop4_item_level_[1], 1);
    // The coating's first level costs 5 gems: 12 - 5 = 7.
    EXPECT_EQ(h.g().enchants, 7);
    // Lets the harness draw again after the purchase, so its canvas holds the new bonus.
    h.run(2);
    picture("5-gem-bought");
    EXPECT_TRUE(h.canvas().drew_text("Total bonus: 10%"));
    leave();
}

}  // namespace

namespace {

// The board of every building takes the taps over it: the player stays where it stands.
TEST(BuildingBoards, ATapOnTheBoardDoesNotWalkThePlayer) {
    struct Case {
        int scene;
        const char* board;
    };
    const Case cases[] = {
        {scenes::rm_shop1, "shop_tausta_1"},       {scenes::shop(2), "shop_tausta_2"},
        {scenes::shop(3), "shop_tausta_3"},        {scenes::rm_shop4, "shop_tausta_4"},
        {scenes::rm_retire, "shop_tausta_retire"}, {scenes::rm_townhall, "shop_tausta_th"},
    };
    for (const Case& c : cases) {
        // A new game for every building, so no scene or walking target carries over from the last.
        testing_support::Harness h;
        testing_support::past_tutorial_and_daily_reward(h);
        h.go(c.scene);
        h.run(kComeIn + 4);
        const platform::Entity* board = h.world().first_named(c.board);
        const ukko* u = h.first<ukko>();
        // A missing board or player ends the whole test, leaving the later buildings untried.
        ASSERT_TRUE(board && u) << c.board;
        const platform::Box b = board->bbox();
        const auto& cam = h.world().camera();
        // Copied before the tap, because u points at the live player, whose target a walk would
        // change.
        const double tx = u->target_x, ty = u->target_y;
        // Between the board's middle and its top edge, clear of its purchase button.
        h.tap(b.x + b.w / 2 - cam.x, b.y + b.h / 4 - cam.y);
        h.run(2);
        // Exact equality suits these doubles: an untouched target keeps the very same value.
        EXPECT_EQ(u->target_x, tx) << c.board;
        EXPECT_EQ(u->target_y, ty) << c.board;
    }
}

}  // namespace
