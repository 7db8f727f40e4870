/*
 * Pins down how the catalogue turns a kind id, the game state, a random generator and a scene into
 * a finished node record. Most tests start from a new game, change the few state fields that
 * matter, build records through one helper and compare them with written-out values. They go from
 * the bare tables through stack sizes, modifiers, strange places, the daily mine and the
 * alternative universe to pet XP, special kinds and overlay sprites. Stack and modifier both draw
 * from the generator, in that order, so tests of random results either repeat the roll many times
 * or predict it from a copy.
 */
#include "field/node_catalogue.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "field/node_record.h"
#include "field/node_tables.h"
#include "platform/random.h"
#include "state/game_state.h"
#include "state/save_file.h"
#include "state/scene_ids.h"
#include "state/start_values.h"

namespace {

using field::AmountClass;
using field::Family;
using field::NodeContext;
using field::NodeRecord;

constexpr int kHome = scenes::rm_mine1;
constexpr int kDaily = scenes::rm_mine_DAILY;
constexpr int kFrozenMine = scenes::mine(5);  // rm_mine5
// The hit points of ids 38 to 49 are written as multiples of this. The largest, id 49, has 1e7 *
// kH = 3.6e19, which is more than an unsigned 64-bit integer can hold.
constexpr double kH = 3.6e12;

// A new game's state, as start-up leaves it.
GameState new_game() {
    GameState g;
    state::start::set_before_load(g);
    state::load_text(g, "", 0);
    state::start::set_start_values(g);
    return g;
}

// Sets the id of the chosen family alone and runs that family's filler, leaving the other two ids
// at their defaults. Each call takes rolls from the generator, so two calls with equal arguments
// may differ in stack and modifier.
NodeRecord make(Family f, int kind, const GameState& g, platform::Random& rng, int scene = kHome) {
    NodeRecord n;
    const NodeContext ctx{scene};
    switch (f) {
        case Family::ore:
            n.ore_id = kind;
            field::ores(n, g, rng, ctx);
            break;
        case Family::tree:
            n.tree_id = kind;
            field::trees(n, g, rng, ctx);
            break;
        case Family::enemy:
            n.enemy_id = kind;
            field::enemies(n, g, rng, ctx);
            break;
    }
    return n;
}

// Every roll a modifier roll, and all three modifiers unlocked.
void always_modified(GameState& g) {
    // The chance is 9 in 100 times the hat and pet effects, so with a hat effect of 1 this gives 9
    // x 12 = 108, above the highest roll of 100. The three shop items unlock modifiers 1, 2 and 3;
    // a roll that picks a locked one leaves the node plain.
    g.pet_effect_total_[26] = 12;
    g.shop2_item_level_[29] = g.shop2_item_level_[30] = g.shop2_item_level_[31] = 1;
}

// Rolls until the node comes out with the wanted modifier.
NodeRecord with_mod(int mod, Family f, int kind, const GameState& g, platform::Random& rng,
                    int scene = kHome) {
    // The limit keeps a modifier that cannot come, such as a locked one, from looping forever. The
    // failure is not fatal: the caller goes on with an empty record, so its own checks may fail as
    // well.
    for (int i = 0; i < 1000; ++i) {
        NodeRecord n = make(f, kind, g, rng, scene);
        if (n.mod_id == mod) return n;
    }
    ADD_FAILURE() << "modifier " << mod << " never came";
    return {};
}

constexpr Family kFamilies[] = {Family::ore, Family::tree, Family::enemy};

// Every test gets its own new game and a generator with the same seed, so changes to the state
// don't leak between tests and the rolls repeat from run to run.
class Catalogue : public ::testing::Test {
  protected:
    GameState g = new_game();
    platform::Random rng{7};
};

// ---- The tables ---------------------------------------------------------------------------

TEST_F(Catalogue, FamiliesShareTheirTiersButForTheNamedExceptions) {
    // In a new game all three modifiers are locked and no place or universe multiplies anything,
    // so these are the bare table values. Ore serves as the reference for hit points and tree for
    // worth.
    for (int id = 1; id <= field::kKinds; ++id) {
        NodeRecord ore = make(Family::ore, id, g, rng);
        NodeRecord tree = make(Family::tree, id, g, rng);
        NodeRecord enemy = make(Family::enemy, id, g, rng);
        EXPECT_EQ(tree.hp_max, ore.hp_max) << id;
        // Enemy 11 has 950 hit points against the ore's 999, and enemy 19 has 4e6 against 2e6. The
        // fixed numbers after the loop anchor the comparison, which would otherwise pass if the
        // families were wrong together.
        EXPECT_EQ(enemy.hp_max, id == 11 ? 950 : id == 19 ? 4e6 : ore.hp_max) << id;
        const double ore_worth = id == 14 ? 1500 : tree.worth;
        EXPECT_EQ(ore.worth, ore_worth) << id;
        EXPECT_EQ(enemy.worth, tree.worth) << id;
    }
    EXPECT_EQ(make(Family::ore, 11, g, rng).hp_max, 999);
    EXPECT_EQ(make(Family::tree, 14, g, rng).worth, 1550);
    EXPECT_EQ(make(Family::ore, 19, g, rng).hp_max, 2e6);
}

TEST_F(Catalogue, HighTiersFollowTheGroupRule) {
    struct Group {
        std::vector<int> ids;
        std::vector<double> hp;
        double divisor;
    };
    // Within a group, worth is hit points divided by one shared number. Id 29 gives 300e6 / 4 =
    // 75e6, and id 49 gives 3.6e19 / 30000 = 1.2e15.
    const std::vector<Group> groups = {
        {{29, 30, 31}, {300e6, 900e6, 30e9}, 4},
        {{32, 33, 34}, {6e9, 18e9, 600e9}, 8},
        {{35, 36, 37}, {180e9, 540e9, 18e12}, 30},
        {{38, 39, 40, 41}, {kH, 3 * kH, 100 * kH, 1000 * kH}, 150},
        {{42, 43, 44, 45}, {100 * kH, 300 * kH, 10000 * kH, 100000 * kH}, 1500},
        {{46, 47, 48, 49}, {10000 * kH, 30000 * kH, 1e6 * kH, 1e7 * kH}, 30000},
    };
    for (const Group& gr : groups)
        for (std::size_t i = 0; i < gr.ids.size(); ++i)
            for (Family f : kFamilies) {
                NodeRecord n = make(f, gr.ids[i], g, rng);
                EXPECT_DOUBLE_EQ(n.hp_max, gr.hp[i]) << gr.ids[i];
                EXPECT_DOUBLE_EQ(n.worth, gr.hp[i] / gr.divisor) << gr.ids[i];
            }
}

TEST_F(Catalogue, NamesAreTheTablesOwn) {
    struct Case {
        Family f;
        int id;
        const char* name;
    };
    const std::vector<Case> cases = {
        {Family::ore, 1, "Granite"},
        {Family::ore, 20, "moon rock"},
        {Family::ore, 37, "Heart of the evil"},
        {Family::ore, 49, "Earth Core"},
        {Family::tree, 1, "Basswood Tree"},
        {Family::tree, 8, "fringe tree"},
        {Family::tree, 28, "4th dimension tree"},
        {Family::tree, 49, "The Tree"},
        {Family::enemy, 1, "Baby rat"},
        {Family::enemy, 16, "*Faceless*"},
        {Family::enemy, 31, "The missing gene"},
        {Family::enemy, 49, "Sleeping Tome Keeper"},
        {Family::enemy, 1005, "Mutated Expirement"},
        {Family::enemy, 10010, "Half fish half man"},
    };
    // Names are compared letter for letter, capitals included. The asterisks of "*Faceless*"
    // belong to the table's name and are not the mark of the alternative universe, which adds a
    // second pair.
    for (const Case& c : cases) EXPECT_EQ(make(c.f, c.id, g, rng).name, c.name);
}

TEST_F(Catalogue, EnemiesStrikeByTier) {
    for (int id = 1; id <= field::kKinds; ++id) {
        NodeRecord n = make(Family::enemy, id, g, rng);
        // Id 2 strikes at 15 although its neighbours on both sides take 30, so the slow ids are
        // not one unbroken range.
        const bool slow = id == 1 || (id >= 3 && id <= 9);
        EXPECT_EQ(n.atk_max, slow ? 30 : 15) << id;
        EXPECT_EQ(n.atk_cur, 0);
        // Damage is fixed here for ids 1 to 11 and from 46 up. For the ids between, the expected
        // value is the record's own, so what holds them is the check below that damage does not
        // fall from one id to the next.
        const double tier_dmg = id <= 2 ? 2 : id <= 11 ? 5 : id >= 46 ? 41 : n.dmg;
        EXPECT_EQ(n.dmg, tier_dmg) << id;
        if (id > 1) {
            EXPECT_GE(n.dmg, make(Family::enemy, id - 1, g, rng).dmg) << "damage never falls";
        }
    }
}

TEST_F(Catalogue, TreesLeaveTheEnemyFieldsAlone) {
    // Built by hand instead of through the helper, because the enemy fields must hold odd values
    // before the filler runs. Finding 7 and 99 afterwards shows that it neither sets nor clears
    // them.
    NodeRecord n;
    n.tree_id = 5;
    n.dmg = 7;
    n.atk_max = 99;
    field::trees(n, g, rng, {kHome});
    EXPECT_EQ(n.dmg, 7);
    EXPECT_EQ(n.atk_max, 99);
}

TEST_F(Catalogue, OreTwelveIsFrozenInTheFrozenMine) {
    NodeRecord lava = make(Family::ore, 12, g, rng);
    // The scene changes name and picture but not the tier, so hit points stay equal. The exception
    // is for ore alone: tree 12 keeps its name in the same mine.
    NodeRecord frozen = make(Family::ore, 12, g, rng, kFrozenMine);
    EXPECT_EQ(lava.name, "Lava");
    EXPECT_EQ(frozen.name, "Frozen Rock");
    EXPECT_NE(lava.sprite, frozen.sprite);
    EXPECT_EQ(frozen.hp_max, lava.hp_max);
    EXPECT_EQ(make(Family::tree, 12, g, rng, kFrozenMine).name, "Charred Tree");
}

// ---- Stack sizes --------------------------------------------------------------------------

TEST(StackSize, ClassBoundaries) {
    // The largest double below 1.5, standing for the top of the stack roll. At exactly 1.5 the
    // base100 class would give 150 instead of 149.
    const double top = std::nextafter(1.5, 0.0);
    struct Case {
        AmountClass c;
        double r, p, units;
    };
    // The base classes multiply the roll by their base, round down and add the bonus p: base5 at
    // 0.5 gives 2.5, so 2, and base10 at 0.5 with p = 3 gives 5 + 3 = 8. The last three classes
    // ignore the roll and start at 1, adding all of p, a half or a fiftieth of it, rounded down:
    // 999999 / 50 is 19999, so 20000 units.
    const std::vector<Case> cases = {
        {AmountClass::base100, 0.5, 0, 50},  {AmountClass::base100, top, 0, 149},
        {AmountClass::base20, 0.5, 0, 10},   {AmountClass::base20, top, 0, 29},
        {AmountClass::base10, 0.5, 0, 5},    {AmountClass::base10, top, 0, 14},
        {AmountClass::base10, 0.5, 3, 8},    {AmountClass::base5, 0.5, 0, 2},
        {AmountClass::base5, top, 0, 7},     {AmountClass::base2, 0.5, 0, 1},
        {AmountClass::base2, 0.999, 0, 1},   {AmountClass::base2, 1.0, 0, 2},
        {AmountClass::base2, top, 0, 2},     {AmountClass::single, top, 0, 1},
        {AmountClass::single, 0.5, 4, 5},    {AmountClass::half, top, 1, 1},
        {AmountClass::half, 0.5, 2, 2},      {AmountClass::fiftieth, top, 49, 1},
        {AmountClass::fiftieth, 0.5, 50, 2}, {AmountClass::fiftieth, 0.5, 999999, 20000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(field::stack_size(c.c, c.r, c.p), c.units) << int(c.c) << " r " << c.r;
}

// The ids of each class, as the stacks show them over many rolls.
TEST_F(Catalogue, EachIdRollsItsClassRange) {
    struct Class {
        std::vector<int> ids;
        double lo, hi;
    };
    const std::vector<Class> classes = {
        {{1}, 50, 149},
        {{18, 21, 24, 27, 30, 33, 36, 38, 42, 46}, 10, 29},
        {{2, 3, 4, 12, 13, 14, 15, 17, 20, 23, 26, 29, 32, 35, 39, 43, 47}, 5, 14},
        {{5, 10}, 2, 7},
        {{6, 7, 8, 9}, 1, 2},
        {{11, 16, 19, 22, 25, 28, 31, 34, 37, 40, 41, 44, 45, 48, 49}, 1, 1},
    };
    std::set<int> covered;
    for (const Class& c : classes)
        for (int id : c.ids) {
            covered.insert(id);
            for (Family f : kFamilies) {
                double lo = 1e9, hi = 0;
                // Both ends of the range have to turn up, not just stay unbroken. Kind 1 has 100
                // possible stacks, so one end comes about once in 100 rolls and needs far more
                // tries than a class with 20 values or fewer.
                for (int i = 0; i < (id == 1 ? 4000 : 300); ++i) {
                    const double a = make(f, id, g, rng).amount;
                    lo = std::min(lo, a);
                    hi = std::max(hi, a);
                }
                EXPECT_EQ(lo, c.lo) << "id " << id;
                EXPECT_EQ(hi, c.hi) << "id " << id;
            }
        }
    // The lists hold 49 entries in all, so 49 distinct ids means that no id is missing and none
    // stands in two classes.
    EXPECT_EQ(covered.size(), 49u);
}

TEST_F(Catalogue, StackBonusIsEachFamilysOwnAndNotInTheDailyMine) {
    // Kind 19 gains one unit for each full 50 of its family's bonus: 50 gives 1 + 1 = 2, while 49
    // further down still gives 1. The ore and the enemy don't react to the tree's field.
    g.premium_lumberamountperclaim_effect = 50;
    EXPECT_EQ(make(Family::tree, 19, g, rng).amount, 2);
    EXPECT_EQ(make(Family::ore, 19, g, rng).amount, 1);
    EXPECT_EQ(make(Family::enemy, 19, g, rng).amount, 1);
    EXPECT_EQ(make(Family::tree, 19, g, rng, kDaily).amount, 1);
    g.premium_lumberamountperclaim_effect = 49;
    EXPECT_EQ(make(Family::tree, 19, g, rng).amount, 1);
    // Kind 16 gains a unit for every 2 points of bonus, so 2 gives 1 + 1 = 2. Kind 11 below takes
    // the bonus whole, so 3 gives 1 + 3 = 4.
    g.premium_oreamountperclaim_effect = 2;
    EXPECT_EQ(make(Family::ore, 16, g, rng).amount, 2);
    g.premium_leatheramountperclaim_effect = 3;
    EXPECT_EQ(make(Family::enemy, 11, g, rng).amount, 4);
}

// ---- Modifiers, places and the alternative universe ---------------------------------------

// The roll after the stack's roll decides; predicted from a copy of the generator.
TEST(CatalogueModifier, ThresholdFallsWhereTheChanceSays) {
    struct Case {
        double hat, pet26;
        int last_in;  // the highest roll that still gives a modifier
    };
    // The edge is 9 times hat times pet, rounded down: 1 x 1.5 gives 13.5, so a roll of 13 still
    // gives a modifier and 14 does not.
    const std::vector<Case> cases = {{1, 1, 9}, {2, 1, 18}, {1, 1.5, 13}, {2, 1.5, 27}};
    for (const Case& c : cases) {
        GameState g = new_game();
        g.hat_effect_42 = c.hat;
        g.pet_effect_total_[26] = c.pet26;
        g.shop2_item_level_[29] = g.shop2_item_level_[30] = g.shop2_item_level_[31] = 1;
        bool saw_edge = false, saw_past = false;
        // Seeds are tried until one has rolled the edge itself and one the number just past it;
        // other rolls say nothing about the boundary and are skipped.
        for (uint64_t seed = 1; seed < 20000 && !(saw_edge && saw_past); ++seed) {
            platform::Random rng(seed);
            // The copy has its own state, so looking ahead does not advance the generator the
            // record is made with. The first draw is thrown away because it is the stack's;
            // dropping that line would read the wrong number.
            platform::Random peek = rng;
            peek.random_range(0.5, 1.5);
            const int d = peek.irandom_range(1, 100);
            if (d != c.last_in && d != c.last_in + 1) continue;
            const NodeRecord n = make(Family::ore, 3, g, rng);
            if (d == c.last_in) {
                saw_edge = true;
                EXPECT_NE(n.mod_id, 0) << "roll " << d << " seed " << seed;
            } else {
                saw_past = true;
                EXPECT_EQ(n.mod_id, 0) << "roll " << d << " seed " << seed;
            }
        }
        // Without this the case would pass unnoticed if no seed had reached either side of the
        // edge.
        EXPECT_TRUE(saw_edge && saw_past) << "hat " << c.hat << " pet " << c.pet26;
    }
}

TEST_F(Catalogue, LockedModifiersNeverStand) {
    g.pet_effect_total_[26] = 12;  // every call rolls a modifier
    std::set<int> mods;
    // A roll that lands on a locked modifier gives 0; it is not passed on to an unlocked one.
    for (int i = 0; i < 300; ++i) mods.insert(make(Family::ore, 2, g, rng).mod_id);
    EXPECT_EQ(mods, std::set<int>{0});
    g.shop2_item_level_[30] = 1;  // only RICH unlocked
    // The set is not emptied in between, so its 0 may date from the first loop. What this adds is
    // that 2 does come and that 1 and 3 stay away.
    for (int i = 0; i < 300; ++i) mods.insert(make(Family::ore, 2, g, rng).mod_id);
    EXPECT_EQ(mods, (std::set<int>{0, 2}));
}

TEST_F(Catalogue, ModifierPrefixesAndEffects) {
    always_modified(g);
    // Black Diamond: worth 6000, a stack of exactly 1 + P.
    NodeRecord sizeable = with_mod(1, Family::ore, 11, g, rng);
    EXPECT_EQ(sizeable.name, "SIZEABLE Black Diamond");
    // Kind 11 is a single unit, so the doubled stack reads 2 while worth stays 6000. RICH below is
    // the reverse, one unit worth 12000, and LEGENDARY changes neither number in the record.
    EXPECT_EQ(sizeable.amount, 2);
    EXPECT_EQ(sizeable.worth, 6000);
    NodeRecord rich = with_mod(2, Family::tree, 11, g, rng);
    EXPECT_EQ(rich.name, "RICH Ancient Apple Tree");
    EXPECT_EQ(rich.amount, 1);
    EXPECT_EQ(rich.worth, 12000);
    NodeRecord legendary = with_mod(3, Family::enemy, 11, g, rng);
    EXPECT_EQ(legendary.name, "LEGENDARY Wraith");
    EXPECT_EQ(legendary.worth, 6000);
}

TEST_F(Catalogue, DailyMineKeepsSizeableStacksButDoublesRichWorth) {
    always_modified(g);
    NodeRecord sizeable = with_mod(1, Family::ore, 11, g, rng, kDaily);
    EXPECT_EQ(sizeable.name, "SIZEABLE Black Diamond");
    // Here the modifier keeps its prefix but loses its effect on the stack: 1 unit, where the same
    // ore at home has 2.
    EXPECT_EQ(sizeable.amount, 1);
    NodeRecord rich = with_mod(2, Family::ore, 11, g, rng, kDaily);
    EXPECT_EQ(rich.worth, 12000);
}

TEST_F(Catalogue, StrangeAndStrangerPlaces) {
    // A strange place doubles both worth and stack, 6000 to 12000 and 1 to 2. The stranger place
    // further down triples both, to 18000 and 3. The first flag is cleared in between, since the
    // two effects would multiply.
    g.strange_area = 1;
    NodeRecord strange = make(Family::enemy, 11, g, rng);
    EXPECT_EQ(strange.name, "STRANGE Wraith");
    EXPECT_EQ(strange.worth, 12000);
    EXPECT_EQ(strange.amount, 2);
    EXPECT_TRUE(strange.strange);
    g.strange_area = 0;
    g.strange_area_2 = 1;
    NodeRecord stranger = make(Family::tree, 11, g, rng);
    EXPECT_EQ(stranger.name, "STRANGER Ancient Apple Tree");
    EXPECT_EQ(stranger.worth, 18000);
    EXPECT_EQ(stranger.amount, 3);
    EXPECT_TRUE(stranger.stranger);
}

TEST_F(Catalogue, PrefixesNestFromTheOutsideIn) {
    always_modified(g);
    g.strange_area = 1;
    g.universe = 1;
    NodeRecord n = with_mod(3, Family::ore, 5, g, rng);
    // From the inside: table name, modifier, place, then the asterisks of the alternative universe
    // around it all. Worth multiplies along the same chain, with LEGENDARY adding no factor: 128 x
    // 2 x 3333.33 is about 853333.
    EXPECT_EQ(n.name, "*STRANGE LEGENDARY Gold*");
    EXPECT_DOUBLE_EQ(n.worth, 128 * 2 * 3333.3333333333335);
    EXPECT_EQ(n.hp_max, 100 * 100000.0);
    EXPECT_EQ(n.hp_cur, n.hp_max);
}

TEST_F(Catalogue, RunningTwiceRebuildsTheRecord) {
    always_modified(g);
    g.strange_area_2 = 1;
    g.universe = 1;
    NodeRecord n = with_mod(2, Family::enemy, 16, g, rng);
    ASSERT_EQ(n.name, "*STRANGER RICH *Faceless**");
    const double first_hp = n.hp_max;
    // The same record goes through the filler again and again, with the modifier rolled anew each
    // time. Any of the modifiers may be left at the end, but its prefix must appear once, so the
    // name has to be rebuilt from the table and not from the old name.
    for (int i = 0; i < 20; ++i) field::enemies(n, g, rng, {kHome});
    const std::string once[] = {"*STRANGER RICH *Faceless**", "*STRANGER SIZEABLE *Faceless**",
                                "*STRANGER LEGENDARY *Faceless**", "*STRANGER *Faceless**"};
    EXPECT_TRUE(std::find(std::begin(once), std::end(once), n.name) != std::end(once)) << n.name;
    EXPECT_EQ(n.hp_max, first_hp) << "hit points are not multiplied again";
}

TEST_F(Catalogue, FrighteningMaskMakesKindOneASingleUnit) {
    always_modified(g);
    // This item pins kind 1 to one unit, even against the doubling of SIZEABLE and the tripling of
    // the stranger place, which would otherwise apply to a stack of 50 to 149. The prefixes stay.
    g.shop2_item_level_[24] = 1;
    g.strange_area_2 = 1;
    for (Family f : kFamilies) {
        NodeRecord n = with_mod(1, f, 1, g, rng);
        EXPECT_EQ(n.amount, 1);
        EXPECT_EQ(n.name.rfind("STRANGER SIZEABLE ", 0), 0u) << n.name;
    }
    // Kind 2 rolls at least 5, tripled by the stranger place to 15; a SIZEABLE roll can only raise
    // that.
    EXPECT_GE(make(Family::ore, 2, g, rng).amount, 15) << "only kind 1 wears the mask";
}

TEST_F(Catalogue, DailyMineWorthFollowsTheFamilysWeight) {
    // Each level adds a fifth of the worth in the daily mine, entry 4 for ores and entry 5 for
    // trees: 43 x 1.2 = 51.6 and 43 x 1.4 = 60.2. Neither touches the enemy.
    g.shop4_item_level_[4] = 1;
    g.shop4_item_level_[5] = 2;
    NodeRecord silver = make(Family::ore, 4, g, rng, kDaily);
    EXPECT_DOUBLE_EQ(silver.worth, 51.6);
    // XP is the length of the worth written out, with two decimals when it is not whole. The point
    // counts as a character, so "51.60" makes 5.
    EXPECT_EQ(silver.xp_worth, 5) << "\"51.60\"";
    EXPECT_DOUBLE_EQ(make(Family::tree, 4, g, rng, kDaily).worth, 43 * 1.4);
    EXPECT_EQ(make(Family::enemy, 4, g, rng, kDaily).worth, 43);
    EXPECT_EQ(make(Family::ore, 4, g, rng).worth, 43) << "outside the daily mine";
}

TEST_F(Catalogue, DailyMineHitPointsFallWithPetTwentyOne) {
    // The pet's total divides hit points: Granite's 3 become 1.5, kept as a fraction, and the
    // barrel's 100 become 50. Current hit points follow the reduced maximum.
    g.pet_effect_total_[21] = 2;
    NodeRecord granite = make(Family::ore, 1, g, rng, kDaily);
    EXPECT_EQ(granite.hp_max, 1.5);
    EXPECT_EQ(granite.hp_cur, 1.5);
    EXPECT_EQ(make(Family::enemy, field::kAmberBarrel, g, rng, kDaily).hp_max, 50);
    EXPECT_EQ(make(Family::ore, 1, g, rng).hp_max, 3) << "outside the daily mine";
    // 3 / 10 would be 0.3, but hit points do not go below 1. A total of 0 leaves the 10 of tree 2
    // undivided.
    g.pet_effect_total_[21] = 10;
    EXPECT_EQ(make(Family::tree, 1, g, rng, kDaily).hp_max, 1);
    g.pet_effect_total_[21] = 0;  // before the pet card's first count
    EXPECT_EQ(make(Family::tree, 2, g, rng, kDaily).hp_max, 10);
}

TEST_F(Catalogue, AlternativeUniverse) {
    g.universe = 1;
    g.shop2_item_level_[24] = 1;  // a stack of 1 keeps the big-stack XP out
    NodeRecord granite = make(Family::ore, 1, g, rng);
    EXPECT_EQ(granite.name, "*Granite*");
    // The universe multiplies hit points by 100000, so 3 become 300000, and worth by 3333.33, so 1
    // becomes that number. The worth written with decimals has 7 characters, and the encyclopedia
    // item adds 3 XP to them.
    EXPECT_EQ(granite.hp_max, 300000);
    EXPECT_EQ(granite.worth, 3333.3333333333335);
    EXPECT_EQ(granite.xp_worth, 7) << "\"3333.33\"";
    g.shop3_item_level_[35] = 1;
    EXPECT_EQ(make(Family::ore, 1, g, rng).xp_worth, 10) << "with the Pet Encyclopedia";
    g.shop3_item_level_[35] = 0;
    NodeRecord hole = make(Family::ore, 28, g, rng);
    // This product comes out whole, so it is counted without decimals: 5000000000000 has 13
    // digits.
    EXPECT_EQ(hole.worth, 5e12);
    EXPECT_EQ(hole.xp_worth, 13);
    EXPECT_EQ(make(Family::enemy, 16, g, rng).name, "**Faceless**");
}

// ---- Pet XP -------------------------------------------------------------------------------

TEST_F(Catalogue, PetXpCountsTheWorthsCharactersAndBigStacks) {
    struct Case {
        double p;  // Energy Stone: worth 4,000,000 (7 characters), a stack of 1 + P / 50
        double stack, xp;
    };
    // The bonus sets the stack: 2950 / 50 + 1 = 60. The four cases fit one extra XP for each full
    // ten units above 60, so 61 still gives 7, 70 gives 7 + 1 and 149 gives 7 + 8 = 15.
    const std::vector<Case> cases = {{2950, 60, 7}, {3000, 61, 7}, {3450, 70, 8}, {7400, 149, 15}};
    for (const Case& c : cases) {
        g.premium_oreamountperclaim_effect = c.p;
        NodeRecord n = make(Family::ore, 19, g, rng);
        ASSERT_EQ(n.amount, c.stack);
        EXPECT_EQ(n.xp_worth, c.xp) << "stack " << c.stack;
    }
    g.premium_oreamountperclaim_effect = 0;
    EXPECT_EQ(make(Family::ore, 9, g, rng).xp_worth, 4) << "\"2200\"";
    EXPECT_EQ(make(Family::tree, 11, g, rng).xp_worth, 4) << "\"6000\"";
}

// Worth past every 64-bit integer still counts its digits.
TEST_F(Catalogue, PetXpOfWorthBeyondSixtyFourBits) {
    always_modified(g);
    g.universe = 1;
    g.strange_area = 1;
    g.strange_area_2 = 1;
    NodeRecord core = with_mod(2, Family::ore, 49, g, rng);
    // Table worth 1.2e15, times 3333.33 for the universe, is 4e18; RICH, strange and stranger then
    // multiply by 2 x 2 x 3 = 12, giving about 4.8e19. That has 20 digits, and counting them
    // through a 64-bit integer would overflow.
    EXPECT_GT(core.worth, 1e19);
    EXPECT_LT(core.worth, 1e20);
    EXPECT_EQ(core.worth, std::floor(core.worth));
    EXPECT_EQ(core.xp_worth, 20);
    EXPECT_DOUBLE_EQ(core.hp_max, 3.6e19 * 100000);
}

// ---- Special kinds ------------------------------------------------------------------------

TEST_F(Catalogue, AmberBarrel) {
    always_modified(g);
    g.strange_area = 1;
    g.universe = 1;
    std::set<double> worths, amounts;
    // Modifiers, the strange place and the universe are switched on so that the barrel can be seen
    // to ignore them. The many rounds are there for the sets below, which must hold both possible
    // worths.
    for (int i = 0; i < 200; ++i) {
        NodeRecord b = make(Family::enemy, field::kAmberBarrel, g, rng);
        EXPECT_EQ(b.name, "Amber Barrel");
        EXPECT_EQ(b.hp_max, 100);
        EXPECT_EQ(b.mod_id, 0);
        EXPECT_EQ(b.xp_worth, 1);
        EXPECT_EQ(b.dmg, 0);
        EXPECT_EQ(b.atk_max, 999999);
        EXPECT_EQ(b.sprite, "spr_amber_barrel");
        worths.insert(b.worth);
        amounts.insert(b.amount);
    }
    EXPECT_EQ(worths, (std::set<double>{4, 6})) << "the Amber Tome of a new game";
    EXPECT_EQ(amounts, std::set<double>{1});
    g.shop2_item_level_[13] = 1;
    g.shop2_item_level_[14] = 1;
    // The worths start over, but the amounts keep their 1 from the first round. The comparison
    // below therefore shows that 2 and 3 appear and nothing larger does.
    worths.clear();
    for (int i = 0; i < 200; ++i) {
        NodeRecord b = make(Family::enemy, field::kAmberBarrel, g, rng);
        worths.insert(b.worth);
        amounts.insert(b.amount);
    }
    EXPECT_EQ(worths, (std::set<double>{8, 12}));
    EXPECT_EQ(amounts, (std::set<double>{1, 2, 3}));
    // Both entries double the worth, so clearing them takes the highest value from 12 back to 12 /
    // 2 / 2 = 3.
    g.shop3_item_level_[36] = 0;
    g.shop2_item_level_[13] = 0;
    EXPECT_LE(make(Family::enemy, field::kAmberBarrel, g, rng).worth, 3);
}

TEST_F(Catalogue, GuardiansKeepTheirValuesEverywhere) {
    // Several guardians are defined by half the hit points of an ordinary enemy. It is read from
    // the plain state, so 1005 expects 300e6 / 2 = 150e6 whatever the second state below does.
    auto half_tier = [&](int id) { return make(Family::enemy, id, g, rng).hp_max / 2; };
    struct Case {
        int id;
        double hp, dmg;
        const char* sprite;
    };
    const std::vector<Case> cases = {
        {1001, 16000, 13, "spr_guardian_1001"},
        {1002, 160000, 16, "spr_enemy_20"},
        {1004, 16e6, 22, "spr_enemy_28"},
        {1005, half_tier(29), 26, "spr_enemy_29"},
        {1006, half_tier(32), 30, "spr_enemy_32"},
        {1007, half_tier(35), 34, "spr_enemy_35"},
        {1008, 50 * half_tier(35), 34, "spr_guardian_1008"},
        {1009, 5 * half_tier(38), 34, "spr_guardian_1009"},
        {1010, 5 * half_tier(38), 34, "spr_enemy_40"},
        {1011, 10 * half_tier(42), 38, "spr_enemy_42"},
        {1012, 50 * half_tier(46), 42, "spr_enemy_48"},
        {10002, 3.2e6, 38, "spr_guardian_10002"},
        {10008, 3.2e12, 38, "spr_guardian_10008"},
        {10009, 3 * make(Family::enemy, 35, g, rng).hp_max, 38, "spr_guardian_10009"},
        {10011, 540e9, 38, "spr_guardian_10011"},
    };
    // A copy, so the changes below leave the plain state alone. Each guardian is built from both
    // and has to match the same row, which shows that modifiers, universe, place and stack bonus
    // pass it by.
    GameState odd = g;  // everything that would change an ordinary node
    always_modified(odd);
    odd.universe = 1;
    odd.strange_area = 1;
    odd.premium_leatheramountperclaim_effect = 500;
    for (const Case& c : cases)
        for (const GameState* s : {&g, &odd})
            for (int i = 0; i < 10; ++i) {
                NodeRecord n = make(Family::enemy, c.id, *s, rng);
                EXPECT_DOUBLE_EQ(n.hp_max, c.hp) << c.id;
                EXPECT_EQ(n.dmg, c.dmg) << c.id;
                EXPECT_EQ(n.sprite, c.sprite) << c.id;
                EXPECT_EQ(n.worth, 1);
                EXPECT_EQ(n.amount, 1);
                EXPECT_EQ(n.atk_max, 15);
                EXPECT_EQ(n.mod_id, 0);
                EXPECT_EQ(n.xp_worth, 1);
                EXPECT_EQ(n.name.find_first_of("*"), std::string::npos) << n.name;
                EXPECT_FALSE(n.strange);
            }
    EXPECT_EQ(make(Family::enemy, 1009, odd, rng).name, "Lost Wanderer");
}

TEST_F(Catalogue, UnknownIdsStillGiveASoundRecord) {
    // An id outside the table gets an empty name and ones for the numbers, so code that divides by
    // hit points or worth meets no zero. A worth of "1" is one character long, hence 1 XP.
    NodeRecord n = make(Family::ore, 50, g, rng);
    EXPECT_EQ(n.name, "");
    EXPECT_EQ(n.hp_max, 1);
    EXPECT_EQ(n.hp_cur, 1);
    EXPECT_EQ(n.worth, 1);
    EXPECT_EQ(n.amount, 1);
    EXPECT_EQ(n.xp_worth, 1);
    // For enemies 999 is the barrel, but the tree filler treats it like any other id it does not
    // know.
    EXPECT_EQ(make(Family::tree, 999, g, rng).name, "") << "trees have no special kinds";
}

TEST(NodeOverlays, GlowForLegendaryAndStrangeCrownForGuardians) {
    NodeRecord n;
    EXPECT_EQ(field::node_overlays(n).behind, "");
    n.strange = true;
    EXPECT_EQ(field::node_overlays(n).behind, "spr_aura_strange");
    // The strange flag is still set here, so this shows that the legendary glow takes precedence
    // when both apply. There is room for one sprite behind the node.
    n.mod_id = 3;
    EXPECT_EQ(field::node_overlays(n).behind, "spr_aura_legendary");
    n = {};
    n.stranger = true;
    EXPECT_EQ(field::node_overlays(n).behind, "spr_aura_stranger");
    n = {};
    // One id from each of the two guardian ranges. The barrel is also a special enemy but gets no
    // crown.
    n.enemy_id = 1012;
    EXPECT_EQ(field::node_overlays(n).in_front, "spr_node_crown");
    n.enemy_id = 10002;
    EXPECT_EQ(field::node_overlays(n).in_front, "spr_node_crown");
    n.enemy_id = field::kAmberBarrel;
    EXPECT_EQ(field::node_overlays(n).in_front, "");
}

}  // namespace
