// Travel: the hub's entrances and their way back, the buildings' doors, the back key, death.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "field/exits.h"
#include "field/room_changer.h"
#include "platform/game.h"
#include "player/ukko.h"
#include "state/game_state.h"
#include "state/save_file.h"
#include "state/scene_ids.h"
#include "support/harness.h"

namespace {

constexpr double kDoorX = 480, kDoorY = 480;    // the buildings' exit door
constexpr double kStartX = 320, kStartY = 320;  // where a scene places the player
constexpr double kAwayX = 608, kAwayY = 608;    // the hub's start, off every entrance

// One trip from the hub. The kind names the entrance to stand on and also the test itself.
struct Row {
    const char* kind;
    int target;
    double GameState::*building;  // null for the mines, forests, daily mine and portal
};

// Mines and forests are sampled at their first, a middle and their last number. The portal's
// target is the hub itself, so that trip has to be recognised by a new scene start and not by a
// new index.
const Row kRows[] = {
    {"entrance_DAILY", scenes::rm_mine_DAILY, nullptr},
    {"entrance_mine_1", scenes::rm_mine1, nullptr},
    {"entrance_mine_7", scenes::mine(7), nullptr},
    {"entrance_mine_14", scenes::rm_mine14, nullptr},
    {"entrance_forest_1", scenes::rm_forest1, nullptr},
    {"entrance_forest_5", scenes::forest(5), nullptr},
    {"entrance_forest_8", scenes::rm_forest8, nullptr},
    {"entrance_shop", scenes::rm_shop1, &GameState::craft_menu_open_shop1},
    {"entrance_shop2", scenes::shop(2), &GameState::craft_menu_open_shop2},
    {"entrance_shop3", scenes::shop(3), &GameState::craft_menu_open_shop3},
    {"entrance_shop4", scenes::rm_shop4, &GameState::craft_menu_open_shop4},
    {"entrance_retire", scenes::rm_retire, &GameState::craft_menu_open_shopretire},
    {"entrance_townhall", scenes::rm_townhall, &GameState::craft_menu_open_shopth},
    {"entrance_portal", scenes::rm_main, nullptr},
};

// Small stand-ins for every play scene, so the trips do not depend on how the real hub and
// buildings are laid out: the hub holds every entrance in a grid, each building a door.
struct Town {
    testing_support::Harness h;
    // An entrance's index in this list decides its cell in the grid.
    std::vector<std::string> kinds = field::entrance_kinds();

    Town() {
        // Relies on the scene ids running without a gap from the daily mine to the town hall, with
        // the buildings from rm_shop1 on. A new id in between changes which scenes get a door.
        for (int i = scenes::rm_mine_DAILY; i <= scenes::rm_townhall; ++i) {
            std::vector<platform::Placement> placed = {{"ukko", kStartX, kStartY}};
            if (i >= scenes::rm_shop1) placed.push_back({"entrance_exit_shops", kDoorX, kDoorY});
            define(i, placed);
        }
        hub_start(kAwayX, kAwayY);
    }
    void define(int index, std::vector<platform::Placement> placed) {
        // Starts from a copy of the real scene, so all but its size and placements stays as it
        // was. The new definition takes effect at the scene's next start, not in one already
        // running.
        platform::SceneDef s = *h.world().scene_def(index);
        s.width = s.height = 640;
        s.placements = std::move(placed);
        h.world().add_scene(std::move(s));
    }
    // Six entrances to a row, 96 apart, from a margin of 32. Index 7 is column 1 of row 1, so it
    // stands at (128, 128).
    static double entrance_x(int i) { return 32 + 96 * (i % 6); }
    static double entrance_y(int i) { return 32 + 96 * (i / 6); }
    int index_of(const std::string& kind) const {
        // An unknown kind gives the size of the list, one cell past the last entrance, so a
        // misspelt name puts the player where nothing stands.
        return int(std::find(kinds.begin(), kinds.end(), kind) - kinds.begin());
    }
    // The hub as the next start will build it, with its player at this point.
    void hub_start(double x, double y) {
        std::vector<platform::Placement> placed;
        // The exit door belongs to the buildings and is left out, but its cell stays empty, so the
        // positions of the others still follow from their index.
        for (int i = 0; i < int(kinds.size()); ++i)
            if (kinds[i] != "entrance_exit_shops")
                placed.push_back({kinds[i], entrance_x(i), entrance_y(i)});
        placed.push_back({"ukko", x, y});
        define(scenes::rm_main, placed);
    }
    void hub_on(const std::string& kind) {
        const int i = index_of(kind);
        // 16 to the right and down from the entrance's corner puts the player in the middle of it.
        hub_start(entrance_x(i) + 16, entrance_y(i) + 16);
    }
    // Frames until the scene with this index has started, or -1.
    int run_until(int index, int limit = 60) {
        // Waits for a fresh scene start as well as the right index. The index alone would be true
        // at once for a trip from the hub to the hub, as through the portal or after a death
        // there.
        for (int n = 1; n <= limit; ++n) {
            const auto starts = h.world().scene_starts();
            h.run(1);
            if (h.world().scene_starts() != starts && h.world().scene_index() == index) return n;
        }
        return -1;
    }
    GameState& g() { return h.g(); }
    ukko* player() { return h.first<ukko>(); }
};

class EntranceTable : public testing::TestWithParam<Row> {};

TEST_P(EntranceTable, ReachesItsSceneAndComesBack) {
    const Row& row = GetParam();
    Town t;
    // The daily entrance needs this flag and clears it on the way in, which is checked below.
    t.g().DAILY_mine_open = 1;
    t.hub_on(row.kind);
    t.h.go(scenes::rm_main);
    t.hub_start(kAwayX, kAwayY);  // the way back must not land on an entrance
    // The whole trip takes 19 frames from the first one on the entrance. Tests that have already
    // run that first frame expect 18 more.
    EXPECT_EQ(t.run_until(row.target), 19) << "one curtain's length";
    if (std::string_view(row.kind) == "entrance_DAILY") {
        EXPECT_EQ(t.g().DAILY_mine_open, 0);
    }

    // A building notes where to come back to: 32 below its entrance, so the player does not step
    // straight in again. For an entrance at (128, 128) that is (128, 160), and the player returns
    // to (144, 176).
    if (row.building) {
        const int i = t.index_of(row.kind);
        EXPECT_EQ(t.g().*row.building, 1);
        EXPECT_EQ(t.g().roomprevx, Town::entrance_x(i));
        EXPECT_EQ(t.g().roomprevy, Town::entrance_y(i) + 32);
        // Out through the door.
        t.player()->x = kDoorX + 16;
        t.player()->y = kDoorY + 16;
        EXPECT_GT(t.run_until(scenes::rm_main), 0);
        EXPECT_EQ(t.g().*row.building, 0);
        EXPECT_EQ(t.g().movetooldroom, 0) << "the player has taken its place";
        EXPECT_EQ(t.player()->x, Town::entrance_x(i) + 16);
        EXPECT_EQ(t.player()->y, Town::entrance_y(i) + 32 + 16);
    } else if (row.target == scenes::rm_main) {
        EXPECT_EQ(t.g().universe, 1) << "the portal leads to the other universe";
    } else {
        // Fields note no way back, so the player appears at the hub's own starting point.
        t.h.back();
        EXPECT_GT(t.run_until(scenes::rm_main), 0);
        EXPECT_EQ(t.player()->x, kAwayX);
    }
}

// The kinds become test names, so they must be unique and hold nothing but letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Rows, EntranceTable, testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.kind); });

TEST(EntranceTable, EveryEntranceOfTheHubLeadsSomewhere) {
    Town t;
    for (const std::string& kind : t.kinds) {
        if (kind == "entrance_researchcenter" || kind == "entrance_cave" ||
            kind == "entrance_exit_shops")
            continue;
        t.hub_on(kind);
        t.h.go(scenes::rm_main);
        // One frame on the entrance is enough to set the target. The trip itself is not waited
        // for, and the curtain is reset by hand because one Town serves the whole loop.
        t.h.run(1);
        room_changer* changer = t.h.first<room_changer>();
        EXPECT_EQ(changer->targetroom, field::entrance_target(kind)) << kind;
        // A fresh, open curtain for the next entrance.
        changer->targetroom = changer->counter = 0;
        changer->yy2 = 0;
        changer->speedincrease = changer->speedincreasebase;
    }
}

TEST(EntranceTable, LeavingTheDailyEntranceAgainKeepsTheMineClosedAndTheTarget) {
    Town t;
    t.g().DAILY_mine_open = 1;
    t.hub_on("entrance_DAILY");
    t.h.go(scenes::rm_main);
    t.h.run(1);
    // Stepping off after a single frame must not call the trip off: the target stands and the
    // remaining 18 frames run.
    t.player()->x = kAwayX;
    t.player()->y = kAwayY;
    EXPECT_EQ(t.run_until(scenes::rm_mine_DAILY), 18);
    EXPECT_EQ(t.g().DAILY_mine_open, 0);
}

TEST(BackKey, InTheHubSavesAndEndsTheApp) {
    Town t;
    t.h.go(scenes::rm_main);
    t.h.run(2);
    const auto file = t.h.data_dir() / state::kSaveFile;
    // Removing the old save first means that whatever is loaded below was written by the back key.
    std::filesystem::remove(file);
    t.g().money = 1234;
    t.h.back();
    EXPECT_TRUE(t.h.game().services().device().end_requested());
    GameState read;
    state::load(read, t.h.data_dir(), 0);
    EXPECT_EQ(read.money, 1234) << "the save was written before the end";
}

TEST(BackKey, InAFieldGoesToTheHubWithoutSaving) {
    for (int scene : {int(scenes::rm_mine_DAILY), scenes::mine(5), scenes::rm_forest8}) {
        Town t;
        t.h.go(scene);
        t.h.run(2);
        const auto file = t.h.data_dir() / state::kSaveFile;
        // The file is removed before the key is pressed and looked for after the whole trip, so a
        // save at any point on the way would be noticed.
        std::filesystem::remove(file);
        t.h.back();
        EXPECT_FALSE(t.h.game().services().device().end_requested());
        EXPECT_EQ(t.run_until(scenes::rm_main), 18) << scene;
        EXPECT_FALSE(std::filesystem::exists(file)) << scene;
    }
}

TEST(BackKey, InABuildingLeavesByTheDoor) {
    Town t;
    // The scene is entered directly and not through its entrance, so the fields the entrance would
    // have written are set by hand. The player should return to (96 + 16, 160 + 16).
    t.g().craft_menu_open_shop3 = 1;
    t.g().roomprevx = 96;
    t.g().roomprevy = 160;
    t.h.go(scenes::shop(3));
    t.h.run(2);
    t.h.back();
    EXPECT_EQ(t.g().craft_menu_open_shop3, 0);
    EXPECT_EQ(t.g().movetooldroom, 1);
    EXPECT_EQ(t.run_until(scenes::rm_main), 18);
    EXPECT_EQ(t.player()->x, 112);
    EXPECT_EQ(t.player()->y, 176);
}

TEST(ShopTwoDoor, SavesAndUploadsSilentlyInEveryFrameOnTheDoor) {
    Town t;
    auto& games = t.h.game().services().games();
    games.set_logged_in(true);
    t.h.go(scenes::shop(2));
    t.h.run(2);
    t.g().money = 77;
    t.player()->x = kDoorX + 16;
    t.player()->y = kDoorY + 16;
    t.h.run(1);
    // The id rises with each upload, so a larger one in the next frame proves a second upload
    // while the player stays on the door.
    const double first = t.g().cloud_save_id;
    EXPECT_EQ(t.g().autosaved, 1);
    GameState read;
    state::load(read, t.h.data_dir(), 0);
    EXPECT_EQ(read.money, 77);
    t.h.run(1);
    EXPECT_GT(t.g().cloud_save_id, first) << "a new upload in the next frame on the door";
    // The upload needs a few frames before its text can be read back from the service.
    t.h.run(3);
    EXPECT_EQ(games.cloud_description(), "General save game data");
    EXPECT_EQ(games.cloud_text(), state::save_text(t.g()));
}

TEST(ShopTwoDoor, OfflineStillSavesButUploadsNothing) {
    Town t;
    t.h.game().services().device().set_network_up(false);
    // Set to a known value, so that any upload started would show as a change.
    t.g().cloud_save_id = -1;
    t.h.go(scenes::shop(2));
    t.h.run(2);
    t.g().money = 55;
    t.h.back();
    EXPECT_EQ(t.g().cloud_save_id, -1);
    GameState read;
    state::load(read, t.h.data_dir(), 0);
    EXPECT_EQ(read.money, 55);
}

TEST(ShopDoors, OtherBuildingsDoNotSave) {
    Town t;
    t.h.go(scenes::rm_shop1);
    t.h.run(2);
    const auto file = t.h.data_dir() / state::kSaveFile;
    std::filesystem::remove(file);
    // The back key leaves a building by its door, so this takes the same way out as in shop two,
    // but no file may appear.
    t.h.back();
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(Death, WinsOverAnEntranceOfTheSameFrame) {
    Town t;
    t.hub_on("entrance_shop");
    t.h.go(scenes::rm_main);
    t.hub_start(kAwayX, kAwayY);
    // The player stands on the shop's entrance with no hit points, so both want to set the target
    // in the same frame. The hub must win, even though the shop's flag is written too.
    t.player()->hp_cur = 0;
    t.h.run(1);
    EXPECT_EQ(t.h.first<room_changer>()->targetroom, scenes::rm_main);
    EXPECT_EQ(t.g().craft_menu_open_shop1, 1) << "the entrance still wrote its fields";
    EXPECT_EQ(t.run_until(scenes::rm_main), 18);
    EXPECT_GT(t.player()->hp_cur, 0) << "revived behind the curtain";
}

TEST(Death, SendsToTheHubAndMarksTheFarMines) {
    // Mines 8 and 9 stand on either side of the limit: dying in 8 leaves the mark at 0, in 9 it
    // becomes 1. The forest and the shop leave it at 0.
    struct Case {
        int scene;
        double far;
    } cases[] = {{scenes::mine(8), 0},
                 {scenes::mine(9), 1},
                 {scenes::rm_mine14, 1},
                 {scenes::rm_forest1, 0},
                 {scenes::rm_shop1, 0}};
    for (const Case& c : cases) {
        Town t;
        t.h.go(c.scene);
        t.h.run(2);
        // Below zero and not just zero, since a last blow can take more than what is left.
        t.player()->hp_cur = -3;
        t.h.run(1);
        EXPECT_EQ(t.h.first<room_changer>()->targetroom, scenes::rm_main) << c.scene;
        EXPECT_EQ(t.g().ukko_died_in_new_area, c.far) << c.scene;
    }
}

}  // namespace
