// The scene controller: what its creation does and when its timers fire.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "field/nodes.h"
#include "field/path_obstacles.h"
#include "field/room_changer.h"
#include "platform/game.h"
#include "scene/rm_main_controller.h"
#include "scene_test_util.h"
#include "state/game_state.h"
#include "state/item_ids.h"
#include "state/save_file.h"
#include "state/scene_ids.h"

namespace {

using scene_test::Hub;

TEST(ControllerCreation, GridFirstThenTheFloorInEveryPlayScene) {
    testing_support::Harness h;
    h.go(scenes::rm_mine1);
    platform::PathGrid* grid = field::scene_grid(h.world());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->columns(), 56);
    EXPECT_EQ(grid->rows(), 60);
    // Ore present straight after the scene change, with no frame run, shows that the floor is laid
    // during creation and not by a later update.
    EXPECT_GT(h.count<ore_1>(), 0) << "the floor is laid on the grid";
    h.go(scenes::rm_shop1);
    grid = field::scene_grid(h.world());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->columns(), 11) << "a partial cell is no cell";
    EXPECT_EQ(grid->rows(), 20);
    EXPECT_EQ(h.count<rm_main_controller>(), 1);
}

TEST(ControllerCreation, OneSceneChangerSurvivesEveryChange) {
    Hub s;
    room_changer* changer = s.h.first<room_changer>();
    ASSERT_NE(changer, nullptr);
    // The id is copied before the scene changes and compared afterwards. An address would prove
    // less, since a new object can be given the place of a destroyed one.
    const auto id = changer->id();
    s.h.go(scenes::rm_mine1);
    s.h.go(scenes::rm_townhall);
    EXPECT_EQ(s.h.count<room_changer>(), 1);
    EXPECT_EQ(s.h.first<room_changer>()->id(), id);
}

// The name becomes part of the test's name, so it has to be unique and made of letters, digits and
// underscores. The lambdas capture nothing, which lets them convert to the plain function pointer.
struct GoldCase {
    std::string name;
    void (*own)(GameState&);
    double every_150;
};

class PassiveGold : public testing::TestWithParam<GoldCase> {};

TEST_P(PassiveGold, PaysEvery150FramesFromTheSceneStart) {
    Hub s;
    GameState& g = s.g();
    // Ownership is set after the scene has started and still counts, so the amount is worked out
    // when the timer fires and not at creation.
    GetParam().own(g);
    g.money = 1000;
    s.h.run(149);
    EXPECT_EQ(g.money, 1000);
    s.h.run(1);
    EXPECT_EQ(g.money, 1000 + GetParam().every_150);
    s.h.run(150);
    EXPECT_EQ(g.money, 1000 + 2 * GetParam().every_150);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PassiveGold,
    testing::Values(GoldCase{"nothing", [](GameState&) {}, 0},
                    GoldCase{"gold_nugget", [](GameState& g) { g.shop1_item_level_[11] = 1; }, 200},
                    GoldCase{"magic_stone", [](GameState& g) { g.shop1_item_level_[12] = 1; }, 300},
                    GoldCase{"wealth_stone", [](GameState& g) { g.shop2_item_level_[9] = 1; }, 500},
                    // Gold parts of the selected amulet and tome, at rarities 2 and 1.
                    GoldCase{"amulet_and_tome",
                             [](GameState& g) {
                                 g.amulet_gem_[1] = 21;
                                 g.amulet_gem_rarity_[1] = 2;
                                 g.tome_enchant_[1] = 21;
                                 g.tome_enchant_rarity_[1] = 1;
                             },
                             10200},
                    GoldCase{"everything",
                             [](GameState& g) {
                                 // The three items give 200 + 300 + 500 = 1000 together; the
                                 // remaining 100 comes from the chain at rarity 1.
                                 g.shop1_item_level_[11] = g.shop1_item_level_[12] = 1;
                                 g.shop2_item_level_[9] = 1;
                                 g.amulet_chain_[1] = 21;
                                 g.amulet_chain_rarity_[1] = 1;
                             },
                             1100}),
    [](const auto& info) { return info.param.name; });

// A plain TEST can share this name because the parameterised cases run under the suite
// "Cases/PassiveGold". The 140 hub frames are lost: with 149 more in the mine, 289 have passed
// without pay, and the mine's own 150th pays the 500.
TEST(PassiveGold, ASceneLeftEarlyPaysNothingAndTheNextStartsAgain) {
    Hub s;
    GameState& g = s.g();
    g.shop2_item_level_[9] = 1;
    s.h.run(140);
    s.h.go(scenes::rm_mine1);
    s.h.run(149);
    EXPECT_EQ(g.money, 0);
    s.h.run(1);
    EXPECT_EQ(g.money, 500);
}

TEST(Autosave, WritesTheSaveSixtyFramesInThenEvery900) {
    Hub s;
    const auto file = s.h.data_dir() / "saves.ini";
    std::filesystem::remove(file);
    s.h.run(59);
    EXPECT_FALSE(std::filesystem::exists(file));
    // Changed one frame before the save is due, so the loaded amount shows that the state is
    // written as it stands then and not as it was at the scene's start.
    s.g().money = 4242;
    s.h.run(1);
    ASSERT_TRUE(std::filesystem::exists(file));
    // Removing the first save makes the second one visible. It comes at frame 60 + 900 = 960, and
    // that is the file loaded below.
    std::filesystem::remove(file);
    s.h.run(899);
    EXPECT_FALSE(std::filesystem::exists(file));
    s.h.run(1);
    EXPECT_TRUE(std::filesystem::exists(file));
    GameState loaded;
    state::load(loaded, s.h.data_dir(), 0);
    EXPECT_EQ(loaded.money, 4242);
}

TEST(PlayTime, ASecondEvery30FramesAndWholeHours) {
    Hub s;
    GameState& g = s.g();
    // Two seconds short of an hour, so the test sees both sides of the step: 3599 seconds are
    // still 0 whole hours, 3600 are 1.
    g.playtime = 3598;
    s.h.run(29);
    EXPECT_EQ(g.playtime, 3598);
    s.h.run(1);
    EXPECT_EQ(g.playtime, 3599);
    EXPECT_EQ(g.playtime_hours, 0);
    s.h.run(30);
    EXPECT_EQ(g.playtime, 3600);
    EXPECT_EQ(g.playtime_hours, 1);
}

TEST(DisplayStrings, RebuiltEightFramesInThenEveryOtherFrame) {
    Hub s;
    GameState& g = s.g();
    g.money = 1234567;
    s.h.run(7);
    EXPECT_EQ(g.draw_money, "0");
    s.h.run(1);
    EXPECT_EQ(g.draw_money, "1.23 mil");
    // Frame 9 is a skipped one, so the text still shows the old amount; frame 10 picks up the 5.
    // Code that reads draw_money has to accept a value one frame old.
    g.money = 5;
    s.h.run(1);
    EXPECT_EQ(g.draw_money, "1.23 mil");
    s.h.run(1);
    EXPECT_EQ(g.draw_money, "5");
}

TEST(PriceTimer, RunsAllThreeFormulasOnceThreeFramesIn) {
    Hub s;
    GameState& g = s.g();
    g.universal_damage_level = 5;
    g.sell_level_lumber = 2;
    g.craft_level_1_effect = 100;
    g.ukko_damage_level_dig = 10;
    s.h.run(2);
    EXPECT_EQ(g.universal_damage_cost, 0) << "start value until the first run";
    s.h.run(1);
    EXPECT_EQ(g.universal_damage_cost, 75);
    EXPECT_EQ(g.sell_level_lumber_cost, 6);
    EXPECT_EQ(g.damage_cost_dig, 231);
    EXPECT_EQ(g.ukko_damage_effect_dig, 10);
    // A level changed after the timer has run leaves its cost stale. Code that changes levels in
    // mid-scene has to run the price formulas itself.
    g.universal_damage_level = 1;
    s.h.run(100);
    EXPECT_EQ(g.universal_damage_cost, 75) << "once per scene start";
}

TEST(GemDrip, PaysPendingGemsOneEveryTenFramesFrom20) {
    testing_support::Harness h;
    // The pending gems are set before the scene starts, so that the new controller finds them.
    h.g().dailycavereward = 3;
    h.g().enchants = 10;
    h.go(scenes::rm_main);
    auto* c = h.first<rm_main_controller>();
    EXPECT_EQ(c->scale1, 1);
    // Frames on both sides of each payment: 20, 30 and 40 pay one gem each, and frame 50 would
    // show a fourth.
    const struct {
        int frame;
        double enchants;
    } expected[] = {{19, 10}, {20, 11}, {29, 11}, {30, 12}, {39, 12}, {40, 13}, {50, 13}};
    int at = 0;
    for (const auto& e : expected) {
        // The table holds frames counted from the scene's start, so just the difference to the
        // last row is run: 19, then 1, then 9.
        h.run(e.frame - at);
        at = e.frame;
        EXPECT_EQ(h.g().enchants, e.enchants) << "frame " << e.frame;
        if (e.frame == 20 || e.frame == 30 || e.frame == 40) {
            // The count swells to 1.3 as the gem comes and has settled one step by the end
            // of the frame.
            EXPECT_EQ(c->scale1, 1.25);
        }
    }
    EXPECT_EQ(h.g().dailycavereward, 0);
    EXPECT_EQ(c->alarm_left(rm_main_controller::gem_drip), -1) << "stops with nothing pending";
}

TEST(GemDrip, WaitsOutTheDailyMine) {
    testing_support::Harness h;
    testing_support::past_tutorial_and_daily_reward(h);
    h.g().shop4_item_level_[item::shop4::gem_generator] = 1;  // floor 1 pays 2
    h.go(scenes::rm_main);
    h.run(1);
    h.go(scenes::rm_mine_DAILY);
    // In another scene the drip would have begun at frame 20, so 100 frames are ample to show that
    // it holds back here.
    h.run(100);
    EXPECT_EQ(h.g().dailycavereward, 2);
    EXPECT_EQ(h.g().enchants, 0);
    h.go(scenes::rm_mine1);
    // The drip starts anew in the mine and pays its two gems at frames 20 and 30.
    h.run(30);
    EXPECT_EQ(h.g().enchants, 2);
}

TEST(Leaderboards, PostsTheSixScoresSixtyFramesInWhileTheServiceIsThere) {
    Hub s;
    GameState& g = s.g();
    g.prestige_currency_total = 1000;
    g.highest_total_craft_levels = 30;
    g.prestige_level = 4;
    g.strange_minerals_collected = 7;
    // 7200 seconds make 2 hours, the fifth score. playtime_hours is refreshed at frame 30, in time
    // for the posting at frame 60.
    g.playtime = 2 * 3600;  // hours follow at the first second counted
    g.daily_cave_floor_reached = 12;
    auto& games = s.h.game().services().games();
    const auto& boards = s.h.game().services().settings().leaderboards;
    ASSERT_EQ(boards.size(), 6u);
    s.h.run(59);
    EXPECT_FALSE(games.best_score(boards[0].id));
    s.h.run(1);
    // The order has to match the boards in the settings, since the two lists are paired by index.
    const double scores[] = {1000, 30, 4, 7, 2, 12};
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(games.best_score(boards[i].id), scores[i]) << i;
}

TEST(Leaderboards, NothingIsPostedWithoutTheService) {
    Hub s;
    auto& games = s.h.game().services().games();
    games.set_available(false);
    s.g().prestige_currency_total = 1000;
    // One frame past the posting time; the service comes back after that, so the empty score shows
    // that the post was skipped.
    s.h.run(61);
    games.set_available(true);
    EXPECT_FALSE(games.best_score(s.h.game().services().settings().leaderboards[0].id));
}

TEST(AdvertReload, AsksForAVideoOnlyWhileNoneIsReady) {
    Hub s;
    auto& ads = s.h.game().services().adverts();
    s.h.run(1);
    while (!ads.video_ready()) s.h.run(1);
    // Entering the hub again restarts the controller's timers, which makes the frame counts below
    // start from 0.
    s.h.go(scenes::rm_main);
    int asked = ads.loads_asked();
    s.h.run(60);
    EXPECT_EQ(ads.loads_asked(), asked) << "a video is ready";

    ads.raise_closed();  // uses the video up
    // So long a loading time keeps a new video from getting ready during the test, so the
    // controller has reason to ask again.
    ads.set_load_frames(100000);
    s.h.go(scenes::rm_main);
    asked = ads.loads_asked();
    s.h.run(59);
    EXPECT_EQ(ads.loads_asked(), asked);
    s.h.run(1);
    EXPECT_EQ(ads.loads_asked(), asked + 1);
    // The request is repeated while no video has arrived: exactly one more falls within these 450
    // frames.
    s.h.run(450);
    EXPECT_EQ(ads.loads_asked(), asked + 2);
}

TEST(ControllerUpdate, TheHubCountsAsFloorOneFromItsFirstUpdate) {
    Hub s;
    s.g().cave_floor = 7;
    s.h.run(1);
    EXPECT_EQ(s.g().cave_floor, 1);
}

TEST(ControllerUpdate, ANewPetRaisesUniversalDamageOneFrameLater) {
    Hub s;
    GameState& g = s.g();
    g.universal_damage_level = 10;
    g.shop2_item_level_[34] = 10;  // Pet Mastery: 5 % per level and pet
    // The second frame is needed because the total is worked out with the multiplier of the frame
    // before. With two pets that is 1 + 10 * 0.05 * 2 = 2, and level 10 gives 20.
    s.h.run(2);
    EXPECT_EQ(g.pets_owned, 2);  // pet 1 and the starter set's
    EXPECT_EQ(g.total_universal_damage_effect, 20);
    g.shopth_item_level_[102] = 1;
    s.h.run(1);
    EXPECT_EQ(g.pets_owned, 3);
    // Three pets give 1 + 10 * 0.05 * 3 = 2.5. The total still uses the old factor in this frame
    // and reaches 10 * 2.5 = 25 in the next.
    EXPECT_EQ(g.shop2_item_34_effect_multiplier, 2.5);
    EXPECT_EQ(g.total_universal_damage_effect, 20);
    s.h.run(1);
    EXPECT_EQ(g.total_universal_damage_effect, 25);
}

TEST(ControllerUpdate, NewGameHitRatesOnceThePricesAndPetEffectsHaveRun) {
    Hub s;
    // Four frames take the scene past the price timer, which fires in the third. The pets' extra 1
    // % is still in force, giving about 26.71; the gap to 26.98 is far wider than the tolerance of
    // 0.005.
    s.h.run(4);
    // The load's pet totals count pet 35 as one floor of 1 % more speed.
    EXPECT_NEAR(s.g().dig_counter_max, 26.98 / 1.01, 0.005);
    EXPECT_EQ(s.g().damage_dig, 1);
    s.h.run(11);  // the pets' first recompute, 15 frames into the scene
    EXPECT_NEAR(s.g().dig_counter_max, 26.98, 0.005);
}

}  // namespace
