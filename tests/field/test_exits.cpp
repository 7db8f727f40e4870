// Stairs pictures by scene, entrances' destinations and their arrows' looks.
#include <gtest/gtest.h>

#include "field/exits.h"
#include "platform/game.h"
#include "state/scene_ids.h"
#include "support/harness.h"

namespace {

using testing_support::Harness;

// Creates stairs, entrances and arrows in a bare world and checks their pictures, their drawing
// depth and where they lead. The harness is made with boot off, and each test adds just the scene
// or the entities it needs. Depth is 1920 less y, so whatever stands lower in the scene has the
// smaller depth and is drawn in front.
TEST(Exits, StairsShowTheirPictureByScene) {
    struct Case {
        int scene;
        const char* sprite;
    };
    for (Case c :
         {Case{scenes::rm_mine1, "spr_stairs_down"}, Case{scenes::rm_mine14, "spr_stairs_down"},
          Case{scenes::rm_forest1, "spr_entrance"}, Case{scenes::rm_forest8, "spr_entrance"},
          Case{scenes::rm_mine_DAILY, "spr_entrance_portal"}}) {
        Harness h({.boot = false});
        platform::SceneDef s;
        s.index = c.scene;
        h.world().add_scene(s);
        h.go(c.scene);
        auto* st = h.world().create<stairs_down>(64, 64);
        // Starting from one fixed picture shows that the frame run next picks the sprite by scene;
        // in the daily mine that picture is already the right one.
        st->sprite_index = h.game().sprites().find("spr_entrance_portal");  // as placed
        h.run(1);
        EXPECT_EQ(st->sprite_index, h.game().sprites().find(c.sprite)) << c.scene;
        EXPECT_EQ(st->depth, 1920 - 64);
    }
}

// A kind that leads nowhere and a name the table does not know both give -1, so the result alone
// cannot tell them apart.
TEST(Exits, EntrancesLeadWhereTheTableSays) {
    struct Case {
        const char* kind;
        int target;
    };
    for (Case c :
         {Case{"entrance_mine_1", scenes::rm_mine1}, Case{"entrance_mine_14", scenes::rm_mine14},
          Case{"entrance_forest_8", scenes::rm_forest8},
          Case{"entrance_DAILY", scenes::rm_mine_DAILY}, Case{"entrance_shop", scenes::rm_shop1},
          Case{"entrance_shop4", scenes::rm_shop4}, Case{"entrance_retire", scenes::rm_retire},
          Case{"entrance_townhall", scenes::rm_townhall}, Case{"entrance_portal", scenes::rm_main},
          Case{"entrance_exit_shops", scenes::rm_main}, Case{"entrance_researchcenter", -1},
          Case{"entrance_cave", -1}, Case{"nonsense", -1}})
        EXPECT_EQ(field::entrance_target(c.kind), c.target) << c.kind;
    EXPECT_EQ(field::entrance_kinds().size(), 33u);
}

TEST(Exits, EntrancesStandOneStepBehindTheirRowAndTheResearchCentreIsUnseen) {
    Harness h({.boot = false});
    for (const std::string& k : field::entrance_kinds()) {
        platform::Entity* e = h.world().create(k, 96, 160);
        ASSERT_NE(e, nullptr) << k;
        // At y 160 this is 1761, one more than the 1760 of stairs on the same row, so the entrance
        // is drawn behind.
        EXPECT_EQ(e->depth, 1920 - 160 + 1) << k;
        EXPECT_EQ(e->visible, k != "entrance_researchcenter") << k;
        // The cell runs from x 96 to 127; 128 belongs to the neighbour, so the box must not take
        // in its right edge.
        EXPECT_TRUE(e->bbox().contains(96, 160)) << k << " covers its own cell";
        EXPECT_FALSE(e->bbox().contains(128, 160)) << k;
    }
    platform::Entity* arrow = h.world().create("entrance_arrow_top", 96, 160);
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->image_xscale, 2);
    EXPECT_EQ(arrow->image_speed, 0.5);
}

}  // namespace
