// Node entities: kind choice by place, units, overkill, rewards, pets, enclosure, drawing.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "field/nodes.h"
#include "field/ore_2.h"
#include "field/path_obstacles.h"
#include "field/popups.h"
#include "platform/game.h"
#include "state/game_state.h"
#include "state/scene_ids.h"
#include "support/harness.h"

namespace {

using testing_support::Harness;

// The harness sits behind a pointer so that a test with several cases can swap in a fresh game
// between them. Node pointers from before a reset belong to the old world and must not be used
// after it.
class Nodes : public ::testing::Test {
  protected:
    void SetUp() override { reset(); }
    // A launched game (start values in place) standing in a test scene.
    void reset() {
        h = std::make_unique<Harness>();
        // The first frame puts the start values in place, so the options are set after it. They
        // are switched on because several tests count the particles and texts that a broken node
        // leaves.
        h->run(1);
        g().options_particles = 1;
        g().options_dmgtext = 1;
    }
    // The scene index decides which placement rules apply, while the room itself holds what the
    // test puts there. Since a node reads its surroundings when it is created, entrances have to
    // be passed in here and not added later.
    void enter(int index, std::vector<platform::Placement> placed = {}) {
        h->enter(index, 3200, 1920, std::move(placed));
    }
    // The kind is chosen during creation, so a test can read it straight away. A node may also
    // remove itself in that moment; the pointer is still returned, and alive() tells the two
    // apart.
    template <class T>
    T* make(double x, double y) {
        return h->world().create<T>(x, y);
    }
    GameState& g() { return h->g(); }
    std::unique_ptr<Harness> h;
};

TEST_F(Nodes, OresTakeGateAndFarEastIdsByPlace) {
    enter(scenes::rm_main, {{"entrance_mine_2", 320, 320},
                            {"entrance_mine_10", 2720, 320},
                            {"entrance_mine_13", 640, 320}});
    // One cell below an entrance and one cell above it both count as being at the gate, and each
    // entrance gives its own ore id.
    EXPECT_EQ(make<ore_1>(320, 352)->rec.ore_id, 10);
    EXPECT_EQ(make<ore_1>(640, 288)->rec.ore_id, 44);
    EXPECT_EQ(make<ore_1>(2720, 352)->rec.ore_id, 32) << "beside the mine-10 entrance";
    // Far to the east the id is drawn at random from four, so twenty ores are made to try the rule
    // at different places and rolls. The one after the loop stands away from gates and east and
    // gets an ordinary 1 to 9.
    for (int i = 0; i < 20; ++i) {
        int id = make<ore_1>(2752 + 32 * i, 960)->rec.ore_id;
        EXPECT_TRUE(id == 38 || id == 39 || id == 42 || id == 43) << id;
    }
    int rolled = make<ore_1>(1200, 1200)->rec.ore_id;
    EXPECT_GE(rolled, 1);
    EXPECT_LE(rolled, 9);
}

TEST_F(Nodes, TreesInShopFourAndFarEastAre29) {
    enter(scenes::rm_shop4);
    EXPECT_EQ(make<tree_1>(64, 64)->rec.tree_id, 29);
    enter(scenes::rm_forest1);
    // The eastern strip of the forest begins between x = 2358 and x = 2390, one cell apart. Shop
    // four gives 29 even near its left edge.
    EXPECT_EQ(make<tree_1>(2390, 64)->rec.tree_id, 29);
    EXPECT_LE(make<tree_1>(2358, 64)->rec.tree_id, 9);
}

TEST_F(Nodes, TheBarrelNeedsAFullClockAndResetsIt) {
    struct Case {
        int scene;
        double floor;
        bool full;
        int expect_barrels_min, expect_barrels_max;
    };
    // The first two cases can bring a barrel, one in the mine and one in the forest. Each of the
    // others lacks something: the clock stands at 59 of 60, or the scene is the hub or the daily
    // mine.
    for (Case c : {Case{scenes::rm_mine1, 2, true, 1, 1}, Case{scenes::rm_forest1, 1, true, 1, 1},
                   Case{scenes::rm_mine1, 2, false, 0, 0}, Case{scenes::rm_main, 2, true, 0, 0},
                   Case{scenes::rm_mine_DAILY, 2, true, 0, 0}}) {
        reset();
        enter(c.scene);
        g().amber_barrel_timer_max = 60;
        g().amber_barrel_timer_cur = c.full ? 60 : 59;
        g().cave_floor = c.floor;
        int barrels = 0;
        // The barrel is a matter of chance, so thousands of enemies are tried. They stand two
        // cells apart inside the room, and each is removed before the next is made, which keeps
        // earlier ones from affecting later ones.
        for (int i = 0; i < 4000; ++i) {
            auto* e = make<enemy>(64 * (i % 40), 64 * (i / 40 % 28));
            if (e->alive() && e->rec.enemy_id == 999) ++barrels;
            e->remove_node();
        }
        EXPECT_GE(barrels, c.expect_barrels_min) << c.scene;
        EXPECT_LE(barrels, c.expect_barrels_max) << c.scene << ": one barrel restarts the clock";
        if (barrels) {
            EXPECT_EQ(g().amber_barrel_timer_cur, 0);
        }
    }
}

TEST_F(Nodes, GuardiansAndGateEnemiesDependOnTheUniverse) {
    std::vector<platform::Placement> hub = {{"entrance_mine_3", 320, 256},
                                            {"entrance_portal", 960, 320}};
    enter(scenes::rm_main, hub);
    EXPECT_FALSE(make<enemy>(320, 320)->alive()) << "the enemy at a home gate goes";
    EXPECT_EQ(make<enemy>(960, 352)->rec.enemy_id, 1008);
    // The guardian at the portal depends on this flag: once set, a new enemy on the same spot
    // removes itself. That leaves the marker of the first guardian as the one counted below.
    g().au_guardian_killed = 1;
    EXPECT_FALSE(make<enemy>(960, 352)->alive());
    EXPECT_EQ(h->count<arrow_marker>(), 1) << "only the guardian's marker is left";
    // The room is entered again after the switch, because nodes consult the universe as they are
    // created. The gate that stayed empty at home now gets guardian 10003, and the portal's spot
    // is the empty one.
    g().universe = 1;
    enter(scenes::rm_main, hub);
    EXPECT_EQ(make<enemy>(320, 320)->rec.enemy_id, 10003);
    EXPECT_FALSE(make<enemy>(960, 352)->alive()) << "by the portal, removed over there";
}

TEST_F(Nodes, BankedOverkillBreaksExtraUnitsUpToTheCap) {
    struct Case {
        double cap, amount, banked, hp_after_hit;
        double amount_left, next_hp, paid_units;
    };
    // Units have 10 hit points, and the hit itself breaks one. A bank of 95 breaks 9 more and
    // leaves 5 damage on the next, so 10 are paid and 5 hit points remain. A bank of 105 breaks 10
    // more, the cap, and the spare 5 are dropped. With 3 units in the stack, 100 banked can pay
    // for no more than 3.
    const Case cases[] = {
        {10, 25, 105, -105, 14, 10, 11},  // capped: the rest is dropped
        {10, 25, 95, -95, 15, 5, 10},
        {1, 25, 0, -500, 24, 10, 1},   // nothing banked without splash
        {10, 3, 100, -100, 0, 10, 3},  // the stack runs out
    };
    for (const Case& c : cases) {
        reset();
        enter(scenes::rm_mine1);
        auto* o = make<ore_1>(640, 640);
        o->rec.hp_max = 10;
        o->rec.amount = c.amount;
        o->rec.worth = 7;
        o->rec.mod_id = 0;
        // Hit points and bank are set by hand to the state a hit would leave behind; the frame run
        // below then does the breaking and paying.
        o->rec.hp_cur = c.hp_after_hit;
        o->dmg_banked = c.banked;
        g().splashable_extra_nodes_max = c.cap;
        double before = g().ores;
        int id = o->rec.ore_id;
        double collected = g().collected_ore_[id];
        h->run(1);
        // Worth is paid for every unit broken, while the collection count rises by 1 for the whole
        // break, so the two must not be derived from each other.
        EXPECT_EQ(g().ores - before, 7 * c.paid_units) << c.banked;
        EXPECT_EQ(g().collected_ore_[id], collected + 1) << "one break, one count";
        if (c.amount_left > 0) {
            EXPECT_EQ(o->rec.amount, c.amount_left) << c.banked;
            EXPECT_EQ(o->rec.hp_cur, c.next_hp) << c.banked;
        } else {
            EXPECT_EQ(h->count<ore_1>(), 0);
            EXPECT_EQ(h->count<arrow_marker>(), 0);
            EXPECT_EQ(h->world().count_named("dust_exp"), 0) << "the stack held more than one";
        }
    }
}

TEST_F(Nodes, LegendaryPaysGoldWithCoinsAndFeedsTheRightPet) {
    enter(scenes::rm_mine1);
    g().pet_id = 1;
    // Diet 4 takes XP from legendary nodes whatever their family; a plain ore does not feed such a
    // pet.
    g().pet_diet_[1] = 4;
    g().pet_effect_total_[36] = 1.5;
    auto* o = make<ore_1>(640, 640);
    o->rec.mod_id = 3;
    o->rec.worth = 40;
    o->rec.amount = 1;
    o->rec.hp_cur = 0;
    o->rec.xp_worth = 51.6;
    double gold = g().money, ores = g().ores, xp = g().pet_xp_cur_[1];
    h->run(1);
    // The worth goes to gold, and the ore total stays as it was. 51.6 x 1.5 is 77.4, rounded down
    // to 77 XP.
    EXPECT_EQ(g().money - gold, 40);
    EXPECT_EQ(g().ores, ores);
    EXPECT_EQ(g().pet_xp_cur_[1] - xp, 77) << "floor(51.6 x 1.5)";
    auto coin = h->game().sprites().find("spr_coin1");
    // Stops the test if no such text exists, since the loop over them would then check nothing and
    // pass.
    ASSERT_GT(h->count<money_text_ores>(), 0);
    h->world().each<money_text_ores>([&](money_text_ores& i) { EXPECT_EQ(i.sprite_index, coin); });
    EXPECT_EQ(h->count<money_text_worth_PET_XP>(), 1);
    EXPECT_EQ(g().depleted_ore_total, 1);
}

TEST_F(Nodes, APetGainsTheStacksXpOnlyFromItsDiet) {
    struct Case {
        double diet;
        bool ore_feeds, tree_feeds, enemy_feeds;
    };
    for (Case c : {Case{1, true, false, false}, Case{2, false, true, false},
                   Case{3, false, false, true}, Case{4, false, false, false}}) {
        reset();
        enter(scenes::rm_mine1);
        g().pet_id = 7;
        g().pet_diet_[7] = c.diet;
        const bool feeds[3] = {c.ore_feeds, c.tree_feeds, c.enemy_feeds};
        node_base* nodes[3] = {make<ore_1>(640, 640), make<tree_1>(704, 640),
                               make<enemy>(768, 640)};
        // One node is broken per round while the others keep their hit points, so a change in XP
        // belongs to that node alone. The modifier is cleared because a legendary roll would feed
        // diet 4.
        for (int i = 0; i < 3; ++i) {
            nodes[i]->rec.mod_id = 0;
            nodes[i]->rec.amount = 1;
            nodes[i]->rec.hp_cur = 0;
            nodes[i]->rec.xp_worth = 10;
            double xp = g().pet_xp_cur_[7];
            h->run(1);
            EXPECT_EQ(g().pet_xp_cur_[7] - xp, feeds[i] ? 10 : 0)
                << "diet " << c.diet << " node " << i;
        }
    }
}

TEST_F(Nodes, TheBarrelShowsItsAmberWhateverTheOptions) {
    enter(scenes::rm_mine1);
    g().options_particles = 0;
    g().options_dmgtext = 0;
    auto* e = make<enemy>(640, 640);
    // The id is forced instead of waiting for a lucky roll, and the record has to be filled again
    // afterwards to take over the barrel's worth. Hit points are set to 0 after that, as filling
    // restores them.
    e->rec.enemy_id = 999;
    e->fill_record();
    double amber = g().premiummoney;
    e->rec.hp_cur = 0;
    // Read before the frame runs, because the node is gone once its last unit breaks.
    double worth = e->rec.worth;
    h->run(1);
    EXPECT_EQ(g().premiummoney - amber, worth * 1) << "one unit broken";
    EXPECT_GT(h->count<money_text_amber>(), 0);
    EXPECT_EQ(h->count<money_text_worth>(), 1);
}

TEST_F(Nodes, GuardiansRefillUnlessKilledBetweenRefillsAndPayNothing) {
    enter(scenes::rm_main, {{"entrance_portal", 960, 320}});
    auto* e = make<enemy>(960, 352);
    ASSERT_EQ(e->rec.enemy_id, 1008);
    g().pet_effect_total_[25] = 1;
    e->rec.hp_cur = e->rec.hp_max / 2;
    // Without a fight, one frame is enough to go from half to full.
    g().fight = 0;
    h->run(1);
    EXPECT_EQ(e->rec.hp_cur, e->rec.hp_max) << "heals at once while not fought";
    g().fight = 1;
    e->rec.hp_cur = 1;
    // During a fight the refill comes every 30 frames: after 29 the single hit point is still
    // there. Setting it to 0 right after a refill leaves the guardian time to die before the next
    // one.
    h->run(29);
    EXPECT_EQ(e->rec.hp_cur, 1);
    h->run(1);
    EXPECT_EQ(e->rec.hp_cur, e->rec.hp_max) << "the 30th fought frame refills";
    double leather = g().leather;
    e->rec.hp_cur = 0;
    e->rec.amount = 1;
    h->run(1);
    // The kill counts as a depleted enemy, yet it pays no leather and shows no worth text.
    EXPECT_EQ(g().leather, leather);
    EXPECT_EQ(h->count<money_text_worth>(), 0);
    EXPECT_EQ(g().depleted_enemy_total, 1);
}

TEST_F(Nodes, AnEnclosedNodeGoesWithoutRewardExceptInTheClusterScenes) {
    for (int scene : {scenes::rm_mine1, scenes::mine(2)}) {
        reset();
        enter(scene);
        // A 3 x 3 block of trees, where the middle one has neighbours on all eight sides. It
        // vanishes in the first scene, leaving 8, and stays in the second. Neither lumber nor the
        // depleted total moves, so this is not treated as a break.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) make<tree_1>(640 + 32 * dx, 640 + 32 * dy);
        double lumber = g().lumber;
        h->run(1);
        EXPECT_EQ(h->count<tree_1>(), scene == scenes::rm_mine1 ? 8 : 9) << scene;
        EXPECT_EQ(g().lumber, lumber);
        EXPECT_EQ(g().depleted_tree_total, 0);
    }
}

// Nodes step one after another, each seeing the ones gone before it: in a solid block every
// other inside node goes, the rest each with an open side, and the path grid opens where
// they went.
TEST_F(Nodes, ABlockLosesEveryOtherInsideNodeAndThePathsOpenThere) {
    enter(scenes::rm_mine1);
    constexpr int kSide = 5, kX = 640, kY = 640;
    // Ids are kept instead of pointers because some ores disappear; looking up the id of a removed
    // one gives null.
    std::vector<platform::EntityId> block;
    for (int row = 0; row < kSide; ++row)
        for (int col = 0; col < kSide; ++col)
            block.push_back(make<ore_1>(kX + 32 * col, kY + 32 * row)->id());
    h->run(1);
    // Repeated for three frames to show that the pattern settles: a node left with an open side
    // does not go later.
    for (int f = 0; f < 3; ++f) {
        SCOPED_TRACE(f);
        EXPECT_EQ(h->count<ore_1>(), kSide * kSide - 5);
        const platform::PathGrid* grid = field::scene_grid(h->world());
        ASSERT_NE(grid, nullptr);
        for (int row = 0; row < kSide; ++row)
            for (int col = 0; col < kSide; ++col) {
                const bool inside = row > 0 && col > 0 && row < kSide - 1 && col < kSide - 1;
                // The block has 9 inside nodes. The first, at row 1 and column 1, goes; its right
                // neighbour then has an open side and stays, and so on, which leaves a chequered
                // pattern of 5 gaps and 25 - 5 = 20 ores.
                const bool gone = inside && (row + col) % 2 == 0;
                EXPECT_EQ(h->world().find(block[row * kSide + col]) == nullptr, gone)
                    << row << "," << col;
                const int cx = (kX + 32 * col) / 32, cy = (kY + 32 * row) / 32;
                EXPECT_EQ(grid->blocked(cx, cy), !gone) << row << "," << col;
            }
        h->run(1);
    }
}

TEST_F(Nodes, HitsSquashOnceEveryNineFramesAndFlashBriefly) {
    enter(scenes::rm_mine1);
    auto* o = make<ore_1>(640, 640);
    // Enough hit points that 27 hits of 1 cannot break a unit, which would disturb the scale being
    // measured.
    o->rec.hp_max = o->rec.hp_cur = 1e9;
    o->rec.amount = 5;
    h->run(1);
    int squashes = 0;
    for (int f = 0; f < 27; ++f) {
        o->rec.hp_cur -= 1;
        double before = o->scalex;
        h->run(1);
        // A squash makes scalex jump by more than 0.5 within one frame, while easing back lowers
        // it, so the comparison counts starts and not frames. 27 frames of steady hits at one per
        // 9 frames give 3.
        squashes += o->scalex > before + 0.5;
    }
    EXPECT_EQ(squashes, 3);
    h->run(10);
    // The flash answers to a drop in this colour value, not to lost hit points. The ten frames
    // before let the earlier hits die down; of the ten after, four show the sprite flashing.
    o->red -= 100;
    int flashes = 0;
    for (int f = 0; f < 10; ++f) {
        h->run(1);
        for (const auto& c : h->canvas().calls()) flashes += c.sprite.flash;
    }
    EXPECT_EQ(flashes, 4);
}

// Placed by hand only: an Iron ore that shows its hit points, blocks paths and taps, never
// takes a hit, and gives way to an ore already on its cell.
TEST_F(Nodes, TheTestOreIsAnIronThatShowsItsHitPointsAndBlocks) {
    const struct {
        double universe;
        const char* text;
    } cases[] = {{0, "10/10"}, {1, "1000000/1000000"}};
    for (const auto& c : cases) {
        reset();
        // Set before the ore is made, since its record is filled on creation: 10 hit points at
        // home, 10 x 100000 = 1000000 in the other universe.
        g().universe = c.universe;
        enter(scenes::rm_mine1, {{"ukko", 512, 640}});
        auto* t = static_cast<ore_2*>(h->world().create("ore_2", 640, 640));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->rec.name, c.universe == 1 ? "*Iron*" : "Iron");
        h->run(11);  // the player's rebuild of the path grid
        const platform::RecordingCanvas::Call* shown = nullptr;
        for (const auto& call : h->canvas().calls())
            if (call.kind == platform::RecordingCanvas::Kind::text && call.text.text == c.text)
                shown = &call;
        ASSERT_NE(shown, nullptr) << c.text;
        const auto& cam = h->world().camera();
        // The text is centred on the cell, 640 + 16 = 656, and the camera is subtracted because
        // the canvas records screen positions.
        EXPECT_EQ(shown->text.x, 656 - cam.x);
        EXPECT_EQ(shown->text.y, 656 - cam.y);
        EXPECT_EQ(shown->text.halign, platform::HAlign::center);
        EXPECT_EQ(shown->text.font, platform::FontId::fnt_main);
        EXPECT_EQ(shown->text.colour, platform::c_white);
        const platform::PathGrid* grid = field::scene_grid(h->world());
        ASSERT_NE(grid, nullptr);
        // 640 / 32 = 20, so this is the ore's own cell; the next one to the right stays open.
        EXPECT_TRUE(grid->blocked(20, 20)) << "its cell is an obstacle";
        EXPECT_FALSE(grid->blocked(21, 20));

        const double hp = t->rec.hp_cur, ores = g().ores;
        platform::Entity* u = h->world().first_named("ukko");
        ASSERT_NE(u, nullptr);
        const double ux = u->x, uy = u->y;
        // Taps are in screen coordinates, and 8 pixels in lands well inside the cell. The 60
        // frames give the player time to start walking if the tap were taken as a target.
        h->tap(640 - cam.x + 8, 640 - cam.y + 8);
        h->run(60);
        EXPECT_EQ(u->x, ux) << "a tap on it walks nowhere";
        EXPECT_EQ(u->y, uy);
        EXPECT_EQ(t->rec.hp_cur, hp);
        EXPECT_EQ(g().ores, ores);
        EXPECT_EQ(h->world().count<ore_2>(), 1);
    }
    // Still in the game of the last case, so the test ore at 640 is the one counted first. The
    // newcomer on the occupied cell removes itself and the count stays 1; the one a cell further
    // on raises it to 2.
    make<ore_1>(704, 640);
    h->world().create("ore_2", 704, 640);
    EXPECT_EQ(h->world().count<ore_2>(), 1) << "over an ore it removes itself";
    h->world().create("ore_2", 736, 640);
    EXPECT_EQ(h->world().count<ore_2>(), 2) << "beside one it stays";
}

}  // namespace
