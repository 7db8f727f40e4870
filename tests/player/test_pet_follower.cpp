// The pet follower: its jump onto a far player, its follow distance, standing and sitting,
// the strolls around a resting player, a boxed-in player, and how fast it animates.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "field/particles.h"
#include "platform/game.h"
#include "player/pet_follower.h"
#include "player/ukko.h"
#include "state/game_state.h"
#include "state/scene_ids.h"
#include "support/harness.h"

namespace {

using testing_support::Harness;

// The player in a plain room of free cells, the follower placed after them as every play
// scene places it.
class Follower : public ::testing::Test {
  protected:
    void SetUp() override {
        h = std::make_unique<Harness>();
        h->run(1);
    }
    void enter(double px, double py, std::vector<platform::Placement> more = {}) {
        std::vector<platform::Placement> all = {{"ukko", px, py}};
        for (auto& p : more) all.push_back(p);
        all.push_back({"pet", 0, 0});
        h->enter(scenes::rm_retire, 1024, 1024, std::move(all));
    }
    ukko& me() { return *h->first<ukko>(); }
    pet& follower() { return *h->first<pet>(); }
    double gap() { return std::hypot(follower().x - me().x, follower().y - me().y); }
    platform::SpriteId sprite(const std::string& name) { return h->game().sprites().find(name); }
    // Walks the player by a tap on the scene point and waits until they stand at its end.
    void walk_player_to(double sx, double sy) {
        const auto& cam = h->world().camera();
        h->tap(sx - cam.x, sy - cam.y);
        for (int i = 0; i < 200 && me().walking(); ++i) h->run(1);
        ASSERT_FALSE(me().walking());
    }
    std::unique_ptr<Harness> h;
};

TEST_F(Follower, StartsOnThePlayerAndJumpsBackWhenTheGapPasses240) {
    enter(336, 336);
    EXPECT_EQ(follower().x, me().x);
    EXPECT_EQ(follower().y, me().y);
    EXPECT_EQ(follower().depth, 1920 - follower().y) << "in front of the player at equal height";
    // Moved as the scene changer moves a player: 241 pixels off, then on them in one update.
    for (double off : {241.0, 400.0}) {
        me().x += off;
        h->run(1);
        EXPECT_EQ(follower().x, me().x) << off;
        EXPECT_EQ(follower().y, me().y) << off;
        EXPECT_TRUE(follower().at_rest()) << "the jump ends any walk";
        me().x -= off;
        h->run(1);
    }
}

TEST_F(Follower, EveryPressDrawsAFollowDistanceOf64Or96) {
    enter(336, 336);
    EXPECT_EQ(follower().dist, 0);
    std::set<double> seen;
    for (int i = 0; i < 40; ++i) {
        h->press(900, 20);
        seen.insert(follower().dist);
        h->release(900, 20);
    }
    EXPECT_EQ(seen, (std::set<double>{64, 96}));
}

// 80 pixels from a resting player: inside 96 it stays, beyond 64 it walks to the cell beside.
TEST_F(Follower, RestsWithinItsDistanceAndWalksUpBeyondIt) {
    struct Case {
        double dist;
        bool walks;
    } cases[] = {{96, false}, {64, true}};
    for (const Case& c : cases) {
        enter(336, 336);
        h->run(1);
        follower().x = me().x + 80;
        follower().dist = c.dist;
        h->run(60);
        if (c.walks) {
            EXPECT_EQ(follower().x, me().x + 32) << "the cell right of the player's";
            EXPECT_EQ(follower().y, me().y);
        } else {
            EXPECT_EQ(follower().x, me().x + 80);
        }
    }
}

TEST_F(Follower, StandsElevenRestingFramesAndSitsFromTheTwelfth) {
    enter(336, 336);
    for (int frame = 1; frame <= 14; ++frame) {
        h->run(1);
        const auto want = frame <= 11 ? sprite("spr_pet1_idle") : sprite("spr_pet1_sit");
        EXPECT_EQ(follower().sprite_index, want) << "rest frame " << frame;
    }
}

TEST_F(Follower, WalksWithItsWalkingPictureAndDustBehindIt) {
    enter(336, 336);
    h->run(1);
    const auto& cam = h->world().camera();
    h->tap(336 + 8 * 32 - cam.x, 336 - cam.y);
    int walking_frames = 0;
    for (int i = 0; i < 150 && (me().walking() || !follower().at_rest() || i < 5); ++i) {
        // Its picture is chosen in its update, before the frame moves it on.
        const bool walking = !follower().at_rest();
        h->run(1);
        if (walking && !follower().at_rest()) {
            walking_frames += 1;
            EXPECT_EQ(follower().sprite_index, sprite("spr_pet1_move"));
        }
    }
    EXPECT_GT(walking_frames, 12);
    // The player's dust goes one behind the player; the follower's one behind the follower.
    int dust_behind = 0;
    h->world().each<dust>([&](const dust& d) { dust_behind += d.depth == 1920 - 336 + 1; });
    EXPECT_GT(dust_behind, 0);
    EXPECT_LT(follower().x, me().x);
    EXPECT_EQ(follower().image_xscale, -4) << "left of the player";
}

// Strolls come only once the player stands at the end of a walk, and never twice in a row to
// the same side.
TEST_F(Follower, StrollsOnlyAroundAPlayerWhoHasWalkedAndNeverTwiceToOneSide) {
    enter(336, 336);
    h->run(400);
    EXPECT_EQ(follower().noppaprev, 0) << "no stroll before the player's first walk";
    EXPECT_EQ(follower().x, me().x);
    walk_player_to(336 + 3 * 32, 336 + 2 * 32);
    const double side[5][2] = {{0, 0}, {32, 0}, {-32, 0}, {0, 32}, {0, -32}};
    std::vector<int> sides;
    int last = follower().noppaprev;
    for (int i = 0; i < 3000 && sides.size() < 6; ++i) {
        h->run(1);
        if (follower().noppaprev == last) continue;
        last = follower().noppaprev;
        EXPECT_FALSE(me().walking());
        sides.push_back(last);
        for (int j = 0; j < 60 && !follower().at_rest(); ++j) h->run(1);
        EXPECT_EQ(follower().x, me().x + side[last][0]) << "side " << last;
        EXPECT_EQ(follower().y, me().y + side[last][1]) << "side " << last;
    }
    ASSERT_GE(sides.size(), 6u);
    for (size_t i = 1; i < sides.size(); ++i) EXPECT_NE(sides[i], sides[i - 1]);
}

// The four cells beside the player are free but walled round, so only a diagonal step across
// a blocked corner would reach them.
TEST_F(Follower, BoxedInPlayerLeavesItAskingEveryUpdateWhereItStands) {
    const int pc = 10;  // the player's cell, column and row
    std::vector<platform::Placement> walls;
    const int ring[8][2] = {{0, -2}, {-1, -1}, {1, -1}, {-2, 0}, {2, 0}, {-1, 1}, {1, 1}, {0, 2}};
    for (const auto& r : ring) walls.push_back({"wall", (pc + r[0]) * 32.0, (pc + r[1]) * 32.0});
    enter(pc * 32 + 16, pc * 32 + 16, walls);
    h->run(1);
    const double fx = (pc - 1) * 32 + 16, fy = (pc - 2) * 32 + 16;  // diagonal of the top cell
    follower().x = fx;
    follower().y = fy;
    for (int i = 0; i < 30; ++i) {
        h->run(1);
        EXPECT_TRUE(follower().askedtomove);
        EXPECT_TRUE(follower().at_rest());
        EXPECT_EQ(follower().x, fx);
        EXPECT_EQ(follower().y, fy);
    }
}

TEST_F(Follower, Pet23SitsFasterWithItsLevelAndOnlySitting) {
    struct Case {
        double level;
        double seated, standing;
    } cases[] = {{1, 1.01, 1}, {50, 1.5, 1}, {100, 2, 1}, {150, 2, 1}};
    for (const Case& c : cases) {
        h->g().pet_id = 23;
        h->g().pet_level_[23] = c.level;
        enter(336, 336);
        h->run(5);
        EXPECT_EQ(follower().image_speed, c.standing) << c.level;
        h->run(10);
        ASSERT_EQ(follower().sprite_index, sprite("spr_pet23_sit"));
        EXPECT_DOUBLE_EQ(follower().image_speed, c.seated) << c.level;
    }
    h->g().pet_id = 22;
    h->g().pet_level_[22] = 100;
    enter(336, 336);
    h->run(15);
    EXPECT_EQ(follower().image_speed, 1) << "another pet sits at the plain speed";
}

TEST_F(Follower, AChangeOfPetChangesItsPicturesInTheNextUpdate) {
    enter(336, 336);
    h->run(3);
    h->g().pet_id = 7;
    h->run(1);
    EXPECT_EQ(follower().sprite_idle, sprite("spr_pet7_idle"));
    EXPECT_EQ(follower().sprite_move, sprite("spr_pet7_move"));
    EXPECT_EQ(follower().sprite_sit, sprite("spr_pet7_sit"));
    h->g().pet_id = 1e9;  // a damaged save
    h->run(1);
    EXPECT_EQ(follower().sprite_idle, sprite("spr_pet1_idle"));
}

}  // namespace
