// Walls: gates and their keys, blockers on water, road blocks, the excavator, the squash.
#include <gtest/gtest.h>

#include "field/path_obstacles.h"
#include "field/walls.h"
#include "platform/game.h"
#include "state/game_state.h"
#include "state/scene_ids.h"
#include "support/harness.h"

namespace {

using testing_support::Harness;

// Stands in for water: one cell.
struct water : platform::Entity {
    void create() override {
        // Takes a mask to be overlapped but no picture, so anything drawn in its cell comes from
        // another entity.
        mask_index = game().sprites().find("spr_wall_default_");
        image_xscale = image_yscale = 4;
    }
};

class Walls : public ::testing::Test {
  protected:
    void SetUp() override { fresh(); }
    // A new game, for cases that need one each.
    void fresh() {
        h = std::make_unique<Harness>(Harness::Options{.boot = false});
        // The kind must be registered before a scene places "water" by name, and every new game
        // needs it again.
        h->world().kinds().add<water>("water");
    }
    // Starts a scene of the given index holding these placements.
    void enter(int index, std::vector<platform::Placement> placed) {
        h->enter(index, 640, 640, std::move(placed));
    }
    int walls() { return h->count<wall>(); }
    std::unique_ptr<Harness> h;
};

TEST_F(Walls, AKeyOpensItsGateOneFrameAfterEntering) {
    struct Case {
        const char* entrance;
        double ex, ey;  // where the entrance stands for a gate at (64, 64)
        int item;       // shop 1 items 1-6, else shop 2
    };
    // Each entrance has its own place relative to its gate: mine_9 stands two cells above it,
    // mine_10 two cells to the right and mine_11 three cells below.
    for (Case c : {Case{"entrance_mine_2", 64, 32, 1}, Case{"entrance_forest_4", 64, 96, 6},
                   Case{"entrance_mine_9", 64, 0, 21}, Case{"entrance_mine_10", 128, 64, 22},
                   Case{"entrance_mine_11", 64, 160, 23}}) {
        // A new game per case, so a key from an earlier case cannot open this gate.
        fresh();
        if (c.item <= 6)
            h->g().shop1_item_level_[c.item] = 1;
        else
            h->g().shop2_item_level_[c.item] = 1;
        enter(scenes::rm_main, {{c.entrance, c.ex, c.ey}, {"wall", 64, 64}});
        // The key is held before entering, yet the wall is still made and blocks cell 2, 2, which
        // is 64 / 32. It goes only in the first frame.
        ASSERT_EQ(walls(), 1) << c.entrance;
        EXPECT_TRUE(field::scene_grid(h->world())->blocked(2, 2));
        h->run(1);
        EXPECT_EQ(walls(), 0) << c.entrance;
        EXPECT_FALSE(field::scene_grid(h->world())->blocked(2, 2)) << "the grid is rebuilt";
    }
}

TEST_F(Walls, GatesWithoutTheirKeyStayAndShowTheGatePicture) {
    enter(scenes::rm_main, {{"entrance_mine_3", 64, 32},
                            {"wall", 64, 64},
                            {"entrance_mine_10", 192, 64},
                            {"wall", 128, 64}});
    // Long enough for a gate that looks for its key again at intervals to have done so several
    // times.
    h->run(60);
    ASSERT_EQ(walls(), 2);
    auto gate = h->game().sprites().find("spr_wall_gate");
    std::vector<int> frames;
    h->world().each<wall>([&](wall& w) {
        EXPECT_EQ(w.sprite, gate);
        frames.push_back(w.image);
    });
    // The gate below its entrance and the gate beside its entrance show different frames of the
    // same picture.
    EXPECT_EQ(frames, (std::vector<int>{0, 1}));
}

TEST_F(Walls, TheDailyGateOpensWithinFifteenFramesOfTheClaim) {
    enter(scenes::rm_main, {{"entrance_DAILY", 64, 96}, {"wall", 64, 64}});
    h->run(5);
    // Set while the scene is already running, so the gate cannot rely on a single look at the
    // start.
    h->g().DAILY_mine_open = 1;
    h->run(15);
    EXPECT_EQ(walls(), 0);
}

TEST_F(Walls, TheExcavatorClearsMineAndForestWallsOnly) {
    struct Case {
        int scene;
        int left;
    };
    for (Case c : {Case{scenes::rm_mine1, 0}, Case{scenes::rm_forest8, 0}, Case{scenes::rm_main, 1},
                   Case{scenes::rm_mine_DAILY, 1}}) {
        fresh();
        h->g().shop2_item_level_[10] = 1;
        // No entrance is placed, so this is a plain wall and only the excavator can remove it.
        enter(c.scene, {{"wall", 64, 64}});
        h->run(1);
        EXPECT_EQ(walls(), c.left) << c.scene;
    }
}

TEST_F(Walls, AWallOnWaterIsUnseenButBlocks) {
    enter(scenes::rm_main, {{"water", 64, 64}, {"wall", 64, 64}, {"wall", 640, 64}});
    auto all = h->world().all_named({"wall"});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_FALSE(all[0]->visible);
    EXPECT_TRUE(all[1]->visible) << "x equal to the scene's width is still inside";
    EXPECT_TRUE(field::scene_grid(h->world())->blocked(2, 2));
    h->run(1);
    // A wall is drawn from the middle of its cell, 16 in from 64, so no call may have that x.
    for (const auto& c : h->canvas().calls()) EXPECT_NE(c.sprite.x, 64 + 16) << "drawn on water";
}

TEST_F(Walls, RoadCellsHoldWallsOnlyInTheOtherUniverse) {
    enter(scenes::rm_main, {{"road_icon_marker", 64, 64}, {"wall", 64, 64}});
    EXPECT_EQ(walls(), 0);
    // Set before entering, because the walls are counted without a frame having run.
    h->g().universe = 1;
    enter(scenes::rm_main, {{"road_icon_marker", 64, 64},
                            {"wall", 64, 64},
                            {"entrance_mine_2", 192, 32},
                            {"wall", 192, 64}});
    ASSERT_EQ(walls(), 1) << "the mine-2 gate is absent there";
    // Two walls were placed and the mine-2 gate is gone, so the one left stands on the road cell,
    // with its own frame of the picture.
    EXPECT_EQ(h->first<wall>()->image, 4);
}

TEST_F(Walls, ATapSquashesAndASecondTapRestoresAtOnce) {
    enter(scenes::rm_main, {{"wall", 64, 64}});
    auto* w = h->first<wall>();
    h->tap(70, 70);  // released in the second frame
    // The tap widens 4 by 1.5 to 6 and flattens the height by the same factor. The second frame
    // eases both by 1.05, giving about 5.71 and 2.8.
    EXPECT_NEAR(w->draw_xscale, 6 / 1.05, 1e-9);
    EXPECT_NEAR(w->draw_yscale, 4 / 1.5 * 1.05, 1e-9);
    // Easing by 1.05 a frame, 6 has been divided eight times by now and is about 4.06. A ninth
    // division would fall below 4, so the next frame ends exactly at rest.
    h->run(7);
    EXPECT_GT(w->draw_xscale, 4);
    h->run(1);  // eight frames after the tap
    EXPECT_EQ(w->draw_xscale, 4);
    EXPECT_EQ(w->draw_yscale, 4);
    h->tap(70, 70);
    h->tap(70, 70);  // within the squash: back to rest
    EXPECT_EQ(w->draw_xscale, 4);
    EXPECT_EQ(w->draw_yscale, 4);
}

}  // namespace
