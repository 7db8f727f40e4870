// What one hit does beyond its target: overkill banking, splash onto the four neighbours and
// the laser through the cells behind the target.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "craft/amulet_tome_effects.h"
#include "field/nodes.h"
#include "platform/game.h"
#include "platform/sdl_canvas.h"
#include "player/pet_effects.h"
#include "player/ukko.h"
#include "scene/derived_values.h"
#include "state/game_state.h"
#include "state/item_ids.h"
#include "state/scene_ids.h"
#include "support/golden.h"
#include "support/harness.h"

namespace {

using testing_support::Harness;

// What raises the overkill cap: pet 28's level and the amber shop's "Piercing Strikes".
struct Cap {
    double pet28_level;
    bool piercing;
};
constexpr Cap kCap1{2, false};  // pet 28's total 1: nothing is banked
constexpr Cap kCap2{3, false};  // its total 2
constexpr Cap kCap10{1, true};  // a level-1 pet 28 counts 0, the item 10
constexpr Cap kNewGame{1, false};

class Hits : public ::testing::Test {
  protected:
    void SetUp() override { reset(); }
    void reset() {
        h = std::make_unique<Harness>();
        h->run(1);
    }
    // A plain scene with the player and the given placements, nodes made after the player.
    void enter(double px, double py, const std::vector<platform::Placement>& placed) {
        std::vector<platform::Placement> all = {{"ukko", px, py}};
        all.insert(all.end(), placed.begin(), placed.end());
        h->enter(scenes::rm_retire, 1024, 1024, std::move(all));
    }
    // What the controller derives from the levels, then one hit of `damage` every frame.
    void derive(Cap cap, double damage) {
        GameState& g = h->g();
        g.pet_level_[pets::splash] = cap.pet28_level;
        g.shop3_item_level_[item::shop3::piercing_strikes] = cap.piercing ? 1 : 0;
        player::recompute_pet_effects(g);
        craft::amulet_effects(g);
        craft::tome_effects(g);
        scene::derive_values(g, scenes::rm_retire);
        g.dig_counter_max = g.lumber_counter_max = g.attack_counter_max = 1;
        g.damage_dig = g.damage_lumber = g.damage_attack = damage;
        g.dig_counter_cur = g.lumber_counter_cur = g.attack_counter_cur = 0;
    }
    void aim(double tx, double ty) {
        me()->target_x = tx;
        me()->target_y = ty;
    }
    ukko* me() { return h->first<ukko>(); }
    node_base* node_on(double x, double y) {
        for (platform::Entity* e : h->world().all_named({"ore_1", "tree_1", "enemy"}))
            if (e->x == x && e->y == y) return static_cast<node_base*>(e);
        return nullptr;
    }
    static void set(node_base* n, double hp_max, double hp_cur, double amount) {
        ASSERT_NE(n, nullptr);
        n->rec.hp_max = hp_max;
        n->rec.hp_cur = hp_cur;
        n->rec.amount = amount;
        n->rec.worth = 7;
        n->rec.mod_id = 0;
    }
    std::unique_ptr<Harness> h;
};

// The player stands on the cell south of the target (320, 320) and hits it once.
TEST_F(Hits, OverkillBanksOnTheTargetAndBreaksExtraUnitsUpToTheCap) {
    struct Case {
        const char* what;
        Cap cap;
        double hp_max, hp_cur, amount, damage;
        double amount_left, next_hp;  // amount_left 0: the stack is gone
    };
    const Case cases[] = {
        {"the cap at 1 banks nothing", kCap1, 20, 5, 10, 70, 9, 20},
        {"65 banked: the unit and 3 more", kCap10, 20, 5, 10, 70, 6, 15},
        {"49 extra capped at 10", kCap10, 20, 5, 50, 1000, 39, 20},
        {"a stack of 3 loses at most 2 extra", kCap10, 20, 5, 3, 1000, 0, 0},
        {"extra at the cap drops the remainder", kCap2, 20, 5, 10, 55, 7, 20},
        {"a hit within the unit banks nothing", kCap10, 20, 15, 10, 10, 10, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        enter(336, 368, {{"ore_1", 320, 320}});
        derive(c.cap, c.damage);
        node_base* o = node_on(320, 320);
        set(o, c.hp_max, c.hp_cur, c.amount);
        aim(320, 320);
        const double ores = h->g().ores;
        h->run(1);  // the hit, then the ore's own update spends the bank
        const double broke = c.amount - c.amount_left;
        EXPECT_EQ(h->g().ores - ores, 7 * broke) << "every broken unit pays";
        if (c.amount_left == 0) {
            EXPECT_EQ(h->count<ore_1>(), 0);
            continue;
        }
        ASSERT_EQ(h->count<ore_1>(), 1);
        EXPECT_EQ(o->rec.amount, c.amount_left);
        EXPECT_EQ(o->rec.hp_cur, c.next_hp);
        EXPECT_EQ(o->dmg_banked, 0);
    }
}

// Around the target (320, 320): west 30 hit points, east 60, north a node of another kind,
// and one of the same kind two cells east, out of the splash.
TEST_F(Hits, SplashReachesTheFourNeighboursOfTheHitsKindOnly) {
    struct Case {
        const char* kind;
        const char* other;
        double& (*level)(GameState&);  // the splash item of the kind
    };
    const Case cases[] = {
        {"ore_1", "tree_1",
         [](GameState& g) -> double& { return g.shop2_item_level_[item::shop2::drill]; }},
        {"tree_1", "enemy",
         [](GameState& g) -> double& { return g.shop2_item_level_[item::shop2::chainsaw]; }},
        {"enemy", "ore_1",
         [](GameState& g) -> double& { return g.shop3_item_level_[item::shop3::dual_wield]; }},
    };
    for (const Case& c : cases) {
        for (const Cap cap : {kCap10, kNewGame}) {
            for (const bool owned : {true, false}) {
                SCOPED_TRACE(std::string(c.kind) + (owned ? " with" : " without") +
                             " the item, cap " + std::to_string(cap.piercing ? 10 : 0));
                reset();
                enter(336, 368,
                      {{c.kind, 320, 320},
                       {c.kind, 288, 320},
                       {c.kind, 352, 320},
                       {c.other, 320, 288},
                       {c.kind, 384, 320}});
                derive(cap, 50);
                c.level(h->g()) = owned ? 1 : 0;
                node_base* target = node_on(320, 320);
                node_base* west = node_on(288, 320);
                node_base* east = node_on(352, 320);
                node_base* other = node_on(320, 288);
                node_base* far = node_on(384, 320);
                set(target, 1e6, 1e6, 2);
                set(west, 30, 30, 5);
                set(east, 60, 60, 5);
                set(other, 30, 30, 5);
                set(far, 30, 30, 5);
                aim(320, 320);
                h->run(1);
                EXPECT_EQ(target->rec.hp_cur, 1e6 - 50);
                EXPECT_EQ(other->rec.hp_cur, 30);
                EXPECT_EQ(other->red, 255);
                EXPECT_EQ(far->rec.hp_cur, 30);
                if (!owned) {
                    EXPECT_EQ(west->rec.hp_cur, 30);
                    EXPECT_EQ(east->rec.hp_cur, 60);
                    EXPECT_EQ(east->red, 255);
                    continue;
                }
                // East stands at 10; with a cap above 1 it banks 40 until its unit breaks.
                EXPECT_EQ(east->rec.hp_cur, 10);
                EXPECT_EQ(east->rec.amount, 5);
                EXPECT_EQ(east->dmg_banked, cap.piercing ? 40 : 0);
                EXPECT_EQ(east->red, target->red) << "flashed as the target did";
                EXPECT_LT(east->red, 255);
                // West went to -20 and banked 70: two more units of 30 and 10 over.
                EXPECT_EQ(west->rec.amount, cap.piercing ? 2 : 4);
                EXPECT_EQ(west->rec.hp_cur, cap.piercing ? 20 : 30);
            }
        }
    }
}

TEST_F(Hits, TheLaserRunsFourCellsOnFromAPlayerInLine) {
    struct Side {
        const char* what;
        double player_x, player_y;  // beside the target (320, 320)
        double dx, dy;              // the way the beam goes
    };
    const Side sides[] = {{"from the south", 336, 368, 0, -32},
                          {"from the north", 336, 304, 0, 32},
                          {"from the west", 304, 336, 32, 0},
                          {"from the east", 368, 336, -32, 0}};
    struct Line {
        const char* what;
        const char* second;  // on the second cell beyond the target: nothing, or a tree
        bool drill;
    };
    const Line lines[] = {{"an empty second cell", nullptr, false},
                          {"a tree on the second cell", "tree_1", false},
                          {"with the splash too", nullptr, true}};
    for (const Side& s : sides) {
        for (const Line& l : lines) {
            SCOPED_TRACE(std::string(s.what) + ", " + l.what);
            reset();
            auto cell = [&](int k) { return std::pair{320 + k * s.dx, 320 + k * s.dy}; };
            std::vector<platform::Placement> placed = {{"ore_1", 320, 320}};
            for (int k : {1, 3, 4, 5}) placed.push_back({"ore_1", cell(k).first, cell(k).second});
            if (l.second) placed.push_back({l.second, cell(2).first, cell(2).second});
            enter(s.player_x, s.player_y, placed);
            derive(kCap10, 10);
            h->g().shop3_item_level_[item::shop3::ore_laser] = 1;
            h->g().shop2_item_level_[item::shop2::drill] = l.drill ? 1 : 0;
            set(node_on(320, 320), 1e6, 1e6, 2);
            for (int k : {1, 3, 5}) set(node_on(cell(k).first, cell(k).second), 100, 100, 5);
            node_base* fourth = node_on(cell(4).first, cell(4).second);
            set(fourth, 100, 5, 5);  // broken by the beam, yet it banks nothing
            if (l.second) set(node_on(cell(2).first, cell(2).second), 100, 100, 5);
            aim(320, 320);
            h->run(1);
            EXPECT_EQ(node_on(cell(1).first, cell(1).second)->rec.hp_cur, l.drill ? 80 : 90)
                << "the first cell is a splash neighbour too";
            EXPECT_EQ(node_on(cell(3).first, cell(3).second)->rec.hp_cur, 90);
            EXPECT_EQ(fourth->rec.amount, 4) << "one unit only: laser hits never bank";
            EXPECT_EQ(fourth->rec.hp_cur, 100);
            EXPECT_EQ(node_on(cell(5).first, cell(5).second)->rec.hp_cur, 100);
            if (l.second) {
                EXPECT_EQ(node_on(cell(2).first, cell(2).second)->rec.hp_cur, 100);
            }
            EXPECT_EQ(me()->targetlaserore_n2 == platform::kNoEntity &&
                          me()->targetlaserore_s2 == platform::kNoEntity &&
                          me()->targetlaserore_e2 == platform::kNoEntity &&
                          me()->targetlaserore_w2 == platform::kNoEntity,
                      true)
                << "nothing of the hit's kind on the second cell";
        }
    }
}

TEST_F(Hits, NoLaserOffTheLineNorForEnemies) {
    struct Case {
        const char* what;
        const char* kind;
        double player_x, player_y;
        double west_hp;  // the splash neighbour west of the target
    };
    // 34.4 px from the target cell's centre, off its row and column: in reach, not in line.
    const Case cases[] = {{"an ore from near its corner", "ore_1", 356, 364, 20},
                          {"an enemy in line", "enemy", 336, 368, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        enter(c.player_x, c.player_y,
              {{c.kind, 320, 320}, {c.kind, 288, 320}, {c.kind, 320, 288}, {c.kind, 320, 224}});
        derive(kCap10, 10);
        GameState& g = h->g();
        g.shop3_item_level_[item::shop3::ore_laser] = g.shop3_item_level_[item::shop3::tree_laser] =
            1;
        g.shop2_item_level_[item::shop2::drill] = g.shop3_item_level_[item::shop3::dual_wield] = 1;
        set(node_on(320, 320), 1e6, 1e6, 2);
        set(node_on(288, 320), 30, 30, 5);
        set(node_on(320, 288), 30, 30, 5);
        set(node_on(320, 224), 30, 30, 5);
        aim(320, 320);
        h->run(1);
        EXPECT_EQ(node_on(320, 320)->rec.hp_cur, 1e6 - 10) << "worked";
        EXPECT_EQ(node_on(288, 320)->rec.hp_cur, c.west_hp) << "the splash still works";
        EXPECT_EQ(node_on(320, 288)->rec.hp_cur, 20) << "north is a splash neighbour only";
        EXPECT_EQ(node_on(320, 224)->rec.hp_cur, 30) << "no beam";
    }
}

// A game with the Drill and the Ore Laser in mine 2, where ores grow in crosses of five: the player
// works the ore with the most ores around it, and its neighbours flash and break with it.
TEST(SplashRun, ADenseClusterFlashesAndBreaksAroundTheWorkedOre) {
    // The floor is random: the first seed whose opening screen shows ores side by side.
    std::unique_ptr<Harness> run;
    const ore_1* best = nullptr;
    int best_around = -1;
    auto ore_at = [&](double x, double y) { return run->world().at_point<ore_1>(x + 1, y + 1); };
    for (uint64_t seed = 1; seed <= 30 && best_around < 1; ++seed) {
        run = std::make_unique<Harness>(Harness::Options{.seed = seed});
        testing_support::past_tutorial_and_daily_reward(*run);
        GameState& g = run->g();
        g.shop2_item_level_[item::shop2::drill] = 1;
        g.shop3_item_level_[item::shop3::ore_laser] = 1;
        g.shop1_item_level_[item::shop1::ominous_key] = 1;
        run->run(2);
        run->go(scenes::mine(2));
        run->run(12);
        // The ore on screen with the most ore neighbours and a side left free to work it from.
        const auto& cam = run->world().camera();
        best = nullptr;
        best_around = -1;
        run->world().each<ore_1>([&](const ore_1& o) {
            const double sx = o.x - cam.x, sy = o.y - cam.y;
            if (sx < 32 || sx > 296 || sy < 200 || sy > 420) return;
            const int around = !!ore_at(o.x - 32, o.y) + !!ore_at(o.x + 32, o.y) +
                               !!ore_at(o.x, o.y - 32) + !!ore_at(o.x, o.y + 32);
            if (around < 4 && around > best_around) {
                best = &o;
                best_around = around;
            }
        });
    }
    ASSERT_NE(best, nullptr);
    ASSERT_GE(best_around, 1) << "a cross of ores on screen";
    Harness& h = *run;
    const auto& cam = h.world().camera();
    ASSERT_NE(h.first<ukko>(), nullptr);
    platform::SdlCanvas pixels{h.game().sprites(), h.game().fonts(), platform::kScreenW,
                               platform::kScreenH};
    ASSERT_TRUE(pixels.ok());
    auto picture = [&](const std::string& name) {
        h.game().frame({}, pixels);
        const auto file = testing_support::picture_dir() / ("morvask-splash-" + name + ".png");
        EXPECT_TRUE(pixels.save_png(file.string())) << file;
    };
    const double tx = best->x, ty = best->y;
    std::vector<std::pair<double, double>> around;
    for (auto [dx, dy] : {std::pair{-32.0, 0.0}, {32.0, 0.0}, {0.0, -32.0}, {0.0, 32.0}})
        if (ore_at(tx + dx, ty + dy)) around.push_back({tx + dx, ty + dy});
    auto units_around = [&] {
        double n = 0;
        for (auto [x, y] : around)
            if (const ore_1* o = ore_at(x, y)) n += o->rec.amount;
        return n;
    };
    const double units_before = units_around();
    h.tap(tx + 16 - cam.x, ty + 16 - cam.y);
    ASSERT_TRUE(h.first<ukko>()->path.running()) << "a free side to walk to";
    picture("tapped");
    bool flashed = false;
    for (int f = 0; f < 600 && !flashed; ++f) {
        h.run(1);
        for (auto [x, y] : around)
            if (const ore_1* o = ore_at(x, y); o && o->red < 255) flashed = true;
    }
    EXPECT_TRUE(flashed) << "the neighbours take the hits too";
    picture("neighbours-flash");
    for (int f = 0; f < 900 && ore_at(tx, ty); ++f) {
        h.run(1);
        if (f == 120) picture("working");
    }
    picture("worked-down");
    EXPECT_LT(units_around(), units_before) << "the splash breaks units of the neighbours";
}

}  // namespace
