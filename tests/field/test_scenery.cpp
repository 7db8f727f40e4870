// Field scenery: what gives way to what, pictures by scene, depths, the torches' smoke, the
// foam of rough water and the squash of the buildings.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "field/floor.h"
#include "field/particles.h"
#include "field/path_obstacles.h"
#include "field/scenery.h"
#include "platform/game.h"
#include "state/scene_ids.h"
#include "support/harness.h"

namespace {

using testing_support::Harness;

// Places scenery in scenes of a fixed size and checks what it does at creation, during the first
// frame and over longer runs. Some ground cover vanishes at creation, other cover tests its cell
// in its update, so several tests run one frame between placing and asking. As entities that are
// gone get freed at the end of a frame, the tests hold ids across it and look them up again. The
// remaining tests read pictures, depths, the path grid, the puffs that torches and water give off,
// and the recorded drawing of a tapped building.
class Scenery : public ::testing::Test {
  protected:
    void SetUp() override { h = std::make_unique<Harness>(Harness::Options{.boot = false}); }
    void enter(int index, std::vector<platform::Placement> placed = {}) {
        // The height of 1920 is the number that the expected depths further down start from.
        h->enter(index, 1792, 1920, std::move(placed));
    }
    platform::World& w() { return h->world(); }
    platform::SpriteId sprite(const char* name) { return h->game().sprites().find(name); }
    std::unique_ptr<Harness> h;
};

TEST_F(Scenery, StairsMovedOntoACellClearWhatTestsEveryFrameButLeaveAFlower) {
    // The floor generation moves the stairs after it has scattered its flowers, so over a few
    // floors the stairs land on one of each kind; only the plain flower stays under them.
    struct Case {
        int scene;
        const char* kind;
        bool stays;
    };
    for (Case c :
         {Case{scenes::rm_forest1, "flower", true}, Case{scenes::rm_mine1, "flower_cave", false},
          Case{scenes::mine(9), "flower_research", false}}) {
        // Made with default options, unlike the fixture's harness, because this part plays real
        // generated floors.
        Harness game;
        platform::EntityId under = platform::kNoEntity;
        // Enters the scene anew until the stairs share a cell with a flower of the wanted kind.
        // The chance differs by floor, so up to 400 are tried.
        for (int floor = 0; floor < 400 && under == platform::kNoEntity; ++floor) {
            game.go(c.scene);
            platform::Entity* stairs = game.world().first_named("stairs_down");
            ASSERT_NE(stairs, nullptr);
            for (platform::Entity* e : game.world().all_named({c.kind}))
                if (e->x == stairs->x && e->y == stairs->y) under = e->id();
        }
        // Without this a run that never produced the situation would go on to look up no entity at
        // all.
        ASSERT_NE(under, platform::kNoEntity) << c.kind << ": the stairs never landed on one";
        // The flower may remove itself in its own update, so one frame has to pass before the
        // lookup.
        game.run(1);
        EXPECT_EQ(game.world().find(under) != nullptr, c.stays) << c.kind;
    }

    // Hay is placed, not scattered: on every cell the stairs can reach, so they land on one.
    std::vector<platform::Placement> field = {{"stairs_down", 64, 64}};
    // One hay per cell of 32, from 96 to 1664 across and from 320 to 1600 down.
    for (double y = 320; y <= 1600; y += 32)
        for (double x = 96; x <= 1664; x += 32) field.push_back({"hay", x, y});
    Harness game;
    game.enter(scenes::rm_mine1, 1792, 1920, field);
    // Moves the stairs away from their placement at 64, 64, where no hay lies, onto the field.
    field::create_floor(game.world());
    platform::Entity* stairs = game.world().first_named("stairs_down");
    // Four units inside the cell, since its corner is also the edge of the neighbouring cells.
    ASSERT_NE(game.world().at_point_named({"hay"}, stairs->x + 4, stairs->y + 4), nullptr);
    game.run(1);
    EXPECT_EQ(game.world().at_point_named({"hay"}, stairs->x + 4, stairs->y + 4), nullptr);
    // The cell to the right, except in the last column at 1664, where the left one is taken
    // because no hay was placed further right.
    double beside = stairs->x < 1664 ? stairs->x + 32 : stairs->x - 32;
    EXPECT_NE(game.world().at_point_named({"hay"}, beside + 4, stairs->y + 4), nullptr)
        << "the hay beside the stairs stays";
}

TEST_F(Scenery, GroundCoverGivesWayToEveryBuilding) {
    for (const char* b : {"house", "house_shop", "house_shop2", "house_shop3", "house_shop4",
                          "house_shop5", "house_retire", "house_townhall"}) {
        // The building starts at 64, 64. The first hay, at 96, lies under it, while the second, at
        // 192, is clear of it and must survive.
        enter(scenes::rm_main, {{b, 64, 64, 2, 2}, {"hay", 96, 96}, {"hay", 192, 96}});
        platform::Entity* flower = w().create("flower", 64, 64);
        platform::EntityId research = w().create("flower_research", 96, 64)->id();
        // The plain flower tests its place only when it is made, so it is already gone here,
        // before any frame has run.
        EXPECT_FALSE(flower->alive()) << b;
        h->run(1);  // gone entities are freed at the end of the frame: ask by id
        EXPECT_EQ(w().find(research), nullptr) << b;
        EXPECT_EQ(w().at_point_named({"hay"}, 100, 100), nullptr) << b;
        EXPECT_NE(w().at_point_named({"hay"}, 196, 100), nullptr) << b << ": hay off it stays";
    }
}

TEST_F(Scenery, TheSecondFlowerPictureBelongsToTheHauntedForestOnly) {
    struct Case {
        int scene;
        const char* flower;  // for flower and flower_research
    };
    // Only forest(2) expects the second picture. rm_forest1 and rm_forest8 are listed to show that
    // being a forest is not enough.
    for (Case c : {Case{scenes::forest(2), "spr_flower2"}, Case{scenes::rm_forest1, "spr_flower"},
                   Case{scenes::rm_forest8, "spr_flower"}, Case{scenes::rm_main, "spr_flower"},
                   Case{scenes::mine(9), "spr_flower"}}) {
        enter(c.scene);
        EXPECT_EQ(w().create("flower", 320, 320)->sprite_index, sprite(c.flower)) << c.scene;
        EXPECT_EQ(w().create("flower_research", 352, 320)->sprite_index, sprite(c.flower))
            << c.scene;
        EXPECT_EQ(w().create("flower_cave", 384, 320)->sprite_index, sprite("spr_flower_cave"))
            << c.scene;
    }
}

TEST_F(Scenery, EachKindTakesItsDepthAndAnimation) {
    struct Case {
        const char* kind;
        double scale;
        double depth;  // for a placement at y = 400
        double speed;
    };
    enter(scenes::rm_main);
    // Apart from water, depth is the scene height less y and an offset by kind: a torch at 400
    // gets 1920 - 400 - 32 = 1488 and a house 1424. Things further down therefore get smaller
    // depths. Water takes 3000, above every other depth in the list.
    for (Case c :
         {Case{"torch", 4, 1920 - 400 - 32, 1}, Case{"torch2", 4, 1920 - 400 - 32, 1},
          Case{"house", 2, 1920 - 400 - 96, 0.3}, Case{"house_shop", 2, 1920 - 400 - 96, 0.3},
          Case{"house_townhall", 2, 1920 - 400 - 96, 0.3}, Case{"shopkeeper", 4, 1920 - 400, 0.5},
          Case{"NPC_1", 4, 1920 - 400, 1}, Case{"harbor", 4, 1920 - 400 + 64, 0.2},
          Case{"water", 4, 3000, 1}, Case{"water2", 4, 3000, 1}}) {
        platform::Entity* e = w().create({c.kind, 64, 400, c.scale, c.scale});
        ASSERT_NE(e, nullptr) << c.kind;
        EXPECT_EQ(e->depth, c.depth) << c.kind;
        EXPECT_EQ(e->image_speed, c.speed) << c.kind;
        EXPECT_EQ(e->image_xscale, c.scale) << c.kind << " keeps its placed scale";
    }
    // Buildings share one tap shape: the upper two thirds of their two by three cells.
    platform::Entity* shop = w().create({"house_shop2", 64, 400, 2, 2});
    platform::Box b = shop->bbox();
    EXPECT_EQ(b.x, 64);
    EXPECT_EQ(b.y, 400);
    EXPECT_EQ(b.w, 64);
    // The depth cases take off 96, three cells, for a building, but its box ends after two, so the
    // lowest cell is outside it.
    EXPECT_EQ(b.h, 64);
}

TEST_F(Scenery, KeepersAndCountersDressForTheirOwnShop) {
    struct Case {
        int scene;
        const char* keeper;
        const char* counter;
    };
    // The keeper and the counter are checked together because both choose their picture by scene.
    // shop(3) and the town hall show the default pair.
    for (Case c : {Case{scenes::rm_shop1, "spr_shopkeeper1", "spr_table"},
                   Case{scenes::shop(2), "spr_shopkeeper2", "spr_table2"},
                   Case{scenes::shop(3), "spr_shopkeeper", "spr_table"},
                   Case{scenes::rm_shop4, "spr_shopkeeper4", "spr_table4"},
                   Case{scenes::rm_retire, "spr_shopkeeper_retire", "spr_table_retire"},
                   Case{scenes::rm_townhall, "spr_shopkeeper", "spr_table"}}) {
        enter(c.scene, {{"shopkeeper", 160, 128, 4, 4}, {"table", 144, 160, 4, 4}});
        EXPECT_EQ(w().first_named("shopkeeper")->sprite_index, sprite(c.keeper)) << c.scene;
        EXPECT_EQ(w().first_named("table")->sprite_index, sprite(c.counter)) << c.scene;
        // They stand in the player's way on the scene's grid, not in a node's rebuild.
        platform::PathGrid& grid = *field::scene_grid(w());
        // Cells are 32 wide: the keeper at 160, 128 stands in cell 5, 4. The counter starts at 144
        // and is wide enough to reach cell 6 of row 5.
        EXPECT_TRUE(grid.blocked(5, 4)) << "the keeper";
        EXPECT_TRUE(grid.blocked(6, 5)) << "the counter";
        // Rebuilds the grid with a narrower set of obstacles. The reference taken above sees the
        // result, and the counter's cell is open again.
        field::rebuild_path_grid(w(), field::Obstacles::nodes_and_walls);
        EXPECT_FALSE(grid.blocked(6, 5));
    }
}

TEST_F(Scenery, TorchesSmokeOncePerFlickerCycleAboveTheFlame) {
    struct Case {
        const char* torch;
        const char* puff;
        const char* other;
    };
    for (Case c : {Case{"torch", "smoke", "smoke2"}, Case{"torch2", "smoke2", "smoke"}}) {
        enter(scenes::rm_main, {{c.torch, 320, 400, 4, 4}});
        platform::Entity* t = w().first_named(c.torch);
        // Torches animate at one picture per frame, so the number of pictures is also the length
        // of a cycle in frames.
        const int cycle = t->frame_count();
        // With a single picture, once per cycle would mean every frame and the timing check would
        // prove nothing.
        ASSERT_GT(cycle, 1);
        std::set<platform::EntityId> seen;
        std::vector<int> made_at;
        for (int frame = 1; frame <= cycle * 4; ++frame) {
            h->run(1);
            for (platform::Entity* p : w().all_named({c.puff})) {
                // A puff lives on for several frames, so only an id not met before counts as newly
                // made.
                if (!seen.insert(p->id()).second) continue;
                made_at.push_back(frame);
                // Uses the starting position because puffs move. They begin up to 4 either side of
                // the middle of the torch's cell, 320 + 16.
                EXPECT_GE(p->xstart, 320 + 16 - 4);
                EXPECT_LE(p->xstart, 320 + 16 + 4);
                EXPECT_EQ(p->ystart, 400 - 36);
                EXPECT_EQ(p->depth, t->depth - 1);
            }
            EXPECT_EQ(w().count_named(c.other), 0) << c.torch;
        }
        // A second puff in the same frame would repeat its number here, so this also proves that
        // each cycle makes just one.
        EXPECT_EQ(made_at, (std::vector<int>{cycle, cycle * 2, cycle * 3, cycle * 4})) << c.torch;
    }
}

TEST_F(Scenery, RoughWaterFoamsEveryTwelveFramesWithinTheDustLimit) {
    enter(scenes::rm_main, {{"water2", 320, 400, 4, 4}});
    std::set<platform::EntityId> seen;
    std::set<double> heights;
    // Thirty rounds of twelve frames give at least thirty puffs, enough for all four starting
    // heights to be expected.
    for (int frame = 1; frame <= 12 * 30; ++frame) {
        h->run(1);
        int fresh = 0;
        for (platform::Entity* p : w().all_named({"dust"})) {
            if (!seen.insert(p->id()).second) continue;
            ++fresh;
            EXPECT_EQ(p->xstart, 320 + 20);
            heights.insert(p->ystart - 400);
            EXPECT_EQ(p->depth, 2999);
        }
        if (frame % 12 == 0) {
            EXPECT_GE(fresh, 1) << frame;
            EXPECT_LE(fresh, 3) << frame;
        } else {
            EXPECT_EQ(fresh, 0) << frame;
        }
    }
    // Multiples of 8 within the 32 high cell; a set, because only which heights occur matters and
    // not how often.
    EXPECT_EQ(heights, (std::set<double>{0, 8, 16, 24}));

    // A whole shore of it shares the dust limit with every other puff.
    std::vector<platform::Placement> shore;
    // Ten tiles to a row, where the whole-number division i / 10 gives the row. With one puff or
    // more each, they would ask for at least 60 every twelve frames, so the limit really is put to
    // work.
    for (int i = 0; i < 60; ++i)
        shore.push_back({"water2", 32.0 * (i % 10), 32.0 * (i / 10), 4, 4});
    enter(scenes::rm_main, shore);
    for (int frame = 0; frame < 120; ++frame) {
        h->run(1);
        EXPECT_LT(w().count_named("dust"), 50) << frame;
    }
}

TEST_F(Scenery, ABuildingSquashesOnATapAndQuickTapsEndTheSquash) {
    enter(scenes::rm_main, {{"house_retire", 64, 64, 2, 2}, {"house", 256, 64, 2, 2}});
    // The cast is not checked at run time, so the name has to belong to a kind derived from
    // building.
    auto* b = static_cast<building*>(w().first_named("house_retire"));
    const platform::SpriteId picture = sprite("spr_house_retire");
    // Finds the first recorded call with the building's picture. If there is none it returns an
    // empty draw, which fails the checks on scale and position.
    auto drawn = [&]() -> platform::SpriteDraw {
        for (const auto& call : h->canvas().calls())
            if (call.sprite.sprite == picture) return call.sprite;
        return {};
    };
    h->run(1);
    EXPECT_EQ(drawn().x, 64 + 32) << "drawn from its foot's middle";
    EXPECT_EQ(drawn().y, 64 + 94);
    EXPECT_EQ(drawn().xscale, 2);

    // 300, 100 lies on the house at 256 and outside the building under test.
    h->tap(300, 100);  // the plain house does not squash, nor does this one
    EXPECT_EQ(b->draw_xscale, 2);
    h->tap(96, 96);  // released in the second frame
    // The tap stretches the width by 1.2 and squeezes the height by the same factor. The second
    // frame then eases both by 1.02, so the width is 2 * 1.2 / 1.02, about 2.35, and the height
    // 1.7.
    EXPECT_NEAR(b->draw_xscale, 2 * 1.2 / 1.02, 1e-9);
    EXPECT_NEAR(b->draw_yscale, 2 / 1.2 * 1.02, 1e-9);
    EXPECT_NEAR(drawn().xscale, b->draw_xscale, 1e-9);
    EXPECT_EQ(drawn().x, 64 + 32) << "the squash pivots on the foot";
    EXPECT_EQ(b->bbox().w, 64) << "the tap shape keeps its size";
    h->tap(96, 96);
    // The new 1.2 multiplies what is left of the first squash: about 1.18 * 1.2 = 1.41, less a
    // little easing, hence the wide tolerance.
    EXPECT_NEAR(b->draw_xscale / 2, 1.4, 0.05) << "a second tap piles up";
    h->tap(96, 96);
    EXPECT_EQ(b->draw_xscale, 2) << "a third quick tap ends the squash";
    EXPECT_EQ(b->draw_yscale, 2);

    // Left alone, a squash settles on the placed shape and stays there.
    h->tap(96, 96);
    h->run(30);
    // Compared exactly, since the easing must land on the placed scale and not just come near it.
    EXPECT_EQ(b->draw_xscale, 2);
    EXPECT_EQ(b->draw_yscale, 2);
}

}  // namespace
