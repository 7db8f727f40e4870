// Amulet and tome effects: what the parts of the selected slots give, and when the game reads
// them.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "craft/amulet_tome_effects.h"
#include "player/ukko.h"
#include "state/game_state.h"
#include "state/scene_ids.h"
#include "support/harness.h"

namespace {

using G = GameState;
using testing_support::Harness;

// Member pointers that let one test body run over the amulet's and the tome's fields of GameState
// alike, written as g.*k.values[i]. Index i means the same part in types, rarities, values and
// texts, in the order chain, gem, enchant. Within types and rarities the slot number is the second
// index.
struct Kind {
    const char* name;
    double G::*selected;
    std::array<state::Entries<3> G::*, 3> types, rarities;
    std::array<double G::*, 3> values;
    std::array<std::string G::*, 3> texts;
    // Index into pet_effect_total_ of the pet that strengthens this kind.
    int pet;
    void (*compute)(GameState&);
    // Entry 0 is a null member pointer, which must not be applied to a state, so loops over the
    // types start at 1.
    std::array<double G::*, 22> totals;  // by part type 1-21
};

// The position in totals is the part type: 9 is the ore trading power, 19 the AD bonus, 21 the
// gold. The tests write these numbers out, so an entry moved here makes them check the wrong
// field.
const Kind kAmulet = {
    "amulet",
    &G::amulet_slot_selected,
    {&G::amulet_chain_, &G::amulet_gem_, &G::amulet_enchant_},
    {&G::amulet_chain_rarity_, &G::amulet_gem_rarity_, &G::amulet_enchant_rarity_},
    {&G::amulet_chain_effect, &G::amulet_gem_effect, &G::amulet_enchant_effect},
    {&G::amulet_desc_chain, &G::amulet_desc_gem, &G::amulet_desc_enchant},
    27,
    craft::amulet_effects,
    {nullptr,
     &G::amulet_effect_more_ores,
     &G::amulet_effect_more_lumber,
     &G::amulet_effect_more_leather,
     &G::amulet_effect_more_all,
     &G::amulet_effect_ore_damage,
     &G::amulet_effect_tree_damage,
     &G::amulet_effect_enemy_damage,
     &G::amulet_effect_all_damage,
     &G::amulet_effect_ore_tradingpower,
     &G::amulet_effect_lumber_tradingpower,
     &G::amulet_effect_leather_tradingpower,
     &G::amulet_effect_all_tradingpower,
     &G::amulet_effect_ore_speed,
     &G::amulet_effect_lumber_speed,
     &G::amulet_effect_leather_speed,
     &G::amulet_effect_all_speed,
     &G::amulet_effect_dailymine_dmg,
     &G::amulet_effect_guard_dmg,
     &G::amulet_effect_AD_bonus,
     &G::amulet_effect_prestige_bonus,
     &G::amulet_effect_gold},
};

// Its totals stand in the same type order as the amulet's, which lets both kinds share is_amount
// and the loops. Only the meaning of type 19 differs: the tome's text for it is armor, the
// amulet's is amber.
const Kind kTome = {
    "tome",
    &G::tome_slot_selected,
    {&G::tome_chain_, &G::tome_gem_, &G::tome_enchant_},
    {&G::tome_chain_rarity_, &G::tome_gem_rarity_, &G::tome_enchant_rarity_},
    {&G::tome_chain_effect, &G::tome_gem_effect, &G::tome_enchant_effect},
    {&G::tome_desc_chain, &G::tome_desc_gem, &G::tome_desc_enchant},
    37,
    craft::tome_effects,
    {nullptr,
     &G::tome_effect_more_ores,
     &G::tome_effect_more_lumber,
     &G::tome_effect_more_leather,
     &G::tome_effect_more_all,
     &G::tome_effect_ore_damage,
     &G::tome_effect_tree_damage,
     &G::tome_effect_enemy_damage,
     &G::tome_effect_all_damage,
     &G::tome_effect_ore_tradingpower,
     &G::tome_effect_lumber_tradingpower,
     &G::tome_effect_leather_tradingpower,
     &G::tome_effect_all_tradingpower,
     &G::tome_effect_ore_speed,
     &G::tome_effect_lumber_speed,
     &G::tome_effect_leather_speed,
     &G::tome_effect_all_speed,
     &G::tome_effect_dailymine_dmg,
     &G::tome_effect_guard_dmg,
     &G::tome_effect_AD_bonus,
     &G::tome_effect_prestige_bonus,
     &G::tome_effect_gold},
};

// These two types add up from 0 as plain amounts. The others are factors and rest at 1.
bool is_amount(int type) {
    return type == 19 || type == 21;
}

// The default of 0 exempts nothing, because the loop starts at type 1. A test that fills one type
// passes it as the exception and so proves that no other total moved.
void expect_neutral(const GameState& g, const Kind& k, int except = 0) {
    for (int t = 1; t <= 21; ++t) {
        if (t != except) {
            EXPECT_EQ(g.*k.totals[t], is_amount(t) ? 0 : 1) << k.name << " " << t;
        }
    }
}

// Doubles, as in the state, so that a test can also store a type such as 2.5. The pair {0, 0} is
// an empty part.
struct Part {
    double type, rarity;
};

// Overwrites all three parts of the slot, so nothing from an earlier call is left in it. It
// neither selects the slot nor computes: the totals stay old until compute runs.
void put(GameState& g, const Kind& k, int slot, std::array<Part, 3> parts) {
    for (int i = 0; i < 3; ++i) {
        (g.*k.types[i])[slot] = parts[i].type;
        (g.*k.rarities[i])[slot] = parts[i].rarity;
    }
}

// A new game after start-up: every slot empty, every pet at level 1.
struct Effects : testing::Test {
    // Declared before g, which refers into it: members are initialised in this order.
    Harness h;
    GameState& g = h.g();
};

TEST_F(Effects, EmptySlotsGiveNothing) {
    for (const Kind* k : {&kAmulet, &kTome}) {
        EXPECT_EQ(g.*k->totals[21], 1) << "start-up's value, until the first computation";
        // The gold total must go from 1 to 0 here, which shows that the computation resets the
        // totals even when there is nothing to add.
        k->compute(g);
        expect_neutral(g, *k);
        for (int i = 0; i < 3; ++i) {
            // A part's own value rests at 1 when empty, even though the totals of types 19 and 21
            // rest at 0.
            EXPECT_EQ(g.*k->values[i], 1) << k->name;
            EXPECT_EQ(g.*k->texts[i], "X universal damage") << k->name;
        }
    }
}

// Every type at rarity 10 with the pets at level 1: the value of its own total, and no other.
TEST_F(Effects, EachTypeFeedsItsOwnTotal) {
    // Indexed by type, entry 0 being filler. At rarity 10 a single-resource type gives 1 + 10 x
    // 0.1 = 2, while types 4, 8, 12 and 16, which cover all resources, give 1 + 10 x 0.05 = 1.5.
    const double amulet[22] = {0, 2,   2, 2, 1.5, 2,   2, 2, 1.5, 2,   2,
                               2, 1.5, 2, 2, 2,   1.5, 2, 2, 10,  1.2, 1000};
    // Differs from the amulet's only in the last three: armor 6, prestige 1.1 and gold 100000.
    const double tome[22] = {0, 2,   2, 2, 1.5, 2,   2, 2, 1.5, 2,   2,
                             2, 1.5, 2, 2, 2,   1.5, 2, 2, 6,   1.1, 100000};
    for (const Kind* k : {&kAmulet, &kTome}) {
        for (int t = 1; t <= 21; ++t) {
            // Slot 1 counts without being selected here, since a new game starts on it.
            put(g, *k, 1, {{{double(t), 10}, {0, 0}, {0, 0}}});
            k->compute(g);
            const double expected = k == &kAmulet ? amulet[t] : tome[t];
            EXPECT_NEAR(g.*k->totals[t], expected, 1e-9) << k->name << " type " << t;
            EXPECT_NEAR(g.*k->values[0], expected, 1e-9) << k->name << " type " << t;
            expect_neutral(g, *k, t);
        }
    }
}

// One row of the parameterised test: type says which total is compared with total, and name
// becomes the suffix of the test's name, so it may hold only letters, digits and underscores.
struct SumCase {
    std::string name;
    const Kind* kind;
    std::array<Part, 3> parts;
    double pet;  // the total of the pet that strengthens the kind
    int type;
    double total;
};

class Sums : public testing::TestWithParam<SumCase> {};

TEST_P(Sums, ThePartsOfTheSelectedSlotAddUp) {
    Harness h;
    GameState& g = h.g();
    const SumCase& c = GetParam();
    g.*c.kind->selected = 2;
    put(g, *c.kind, 2, c.parts);
    // No frame runs between this write and the computation, so compute reads exactly this value.
    g.pet_effect_total_[c.kind->pet] = c.pet;
    c.kind->compute(g);
    EXPECT_NEAR(g.*c.kind->totals[c.type], c.total, 1e-9);
}

// The pet multiplies the excess and not the whole factor: 1 + 4 x 0.1 x 1.125 = 1.45 for the
// amulet, 1 + 5 x 0.01 x 1.5 = 1.075 for the tome. The amulet's amounts drop their fraction: 1 x
// 1.2 gives 1 and 3 x 100 x 1.005 = 301.5 gives 301. Tome armor steps with rarity, 2 at 7, 4 at 8
// and 6 at 10, and a pet total of 2 does not double it, so rarities 10 and 1 give 6 + 2 = 8.
INSTANTIATE_TEST_SUITE_P(
    Cases, Sums,
    testing::Values(
        // Excesses add: 1 + 0.5 + 0.3, not 1.5 x 1.3.
        SumCase{"two_ore_parts", &kAmulet, {{{1, 5}, {1, 3}, {0, 0}}}, 1, 1, 1.8},
        SumCase{"three_tome_speed_parts", &kTome, {{{13, 2}, {13, 3}, {13, 5}}}, 1, 13, 2},
        SumCase{"three_tome_gold_parts", &kTome, {{{21, 10}, {21, 10}, {21, 10}}}, 1, 21, 300000},
        SumCase{"pet_strengthens_the_amulet", &kAmulet, {{{1, 4}, {0, 0}, {0, 0}}}, 1.125, 1, 1.45},
        SumCase{"pet_strengthens_the_tome", &kTome, {{{20, 5}, {0, 0}, {0, 0}}}, 1.5, 20, 1.075},
        SumCase{"amulet_amber_whole", &kAmulet, {{{19, 1}, {0, 0}, {0, 0}}}, 1.2, 19, 1},
        SumCase{"amulet_gold_whole", &kAmulet, {{{21, 3}, {0, 0}, {0, 0}}}, 1.005, 21, 301},
        // A tome's armor goes by rarity only.
        SumCase{"tome_armor_7", &kTome, {{{19, 7}, {0, 0}, {0, 0}}}, 2, 19, 2},
        SumCase{"tome_armor_8", &kTome, {{{19, 8}, {0, 0}, {0, 0}}}, 2, 19, 4},
        SumCase{"tome_armor_10_and_1", &kTome, {{{19, 10}, {19, 1}, {0, 0}}}, 2, 19, 8}),
    [](const auto& info) { return info.param.name; });

TEST_F(Effects, OnlyTheSelectedSlotCounts) {
    put(g, kAmulet, 1, {{{9, 5}, {0, 0}, {0, 0}}});
    put(g, kAmulet, 3, {{{21, 10}, {21, 10}, {21, 10}}});
    // Slot 2 is empty between two filled ones, so a part read from either neighbour would show.
    g.amulet_slot_selected = 2;
    craft::amulet_effects(g);
    expect_neutral(g, kAmulet);
    g.amulet_slot_selected = 1;
    craft::amulet_effects(g);
    EXPECT_NEAR(g.amulet_effect_ore_tradingpower, 1.5, 1e-9);
    expect_neutral(g, kAmulet, 9);
}

TEST_F(Effects, PartTextsFollowTheirTypes) {
    // Type 19 goes into both kinds because its text depends on the kind. The texts of factors
    // begin with X, those of type 19 with a space.
    put(g, kAmulet, 1, {{{0, 0}, {19, 4}, {1, 2}}});
    put(g, kTome, 1, {{{19, 4}, {16, 1}, {0, 0}}});
    craft::amulet_effects(g);
    craft::tome_effects(g);
    EXPECT_EQ(g.amulet_desc_chain, "X universal damage");
    EXPECT_EQ(g.amulet_chain_effect, 1) << "an empty part among rolled ones";
    EXPECT_EQ(g.amulet_desc_gem, " more amber from bonus AD");
    EXPECT_EQ(g.amulet_desc_enchant, "X more ores");
    EXPECT_EQ(g.tome_desc_chain, " ARMOR");
    EXPECT_EQ(g.tome_desc_gem, "X all speed");
    EXPECT_EQ(g.tome_desc_enchant, "X universal damage");
    EXPECT_NEAR(g.tome_gem_effect, 1.05, 1e-9);
}

TEST_F(Effects, StoredNumbersThatNameNothingGiveNothing) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Every slot holds gold, so a bad slot number that ended up at any of them would give a total
    // other than 0.
    for (int s = 1; s <= 3; ++s) put(g, kTome, s, {{{21, 10}, {21, 10}, {21, 10}}});
    // 0 and 4 lie just outside the slots and 1.5 would truncate to slot 1. NaN fails every
    // comparison, so it passes a check that only rejects numbers below 1 or above 3.
    for (double slot : {0.0, 4.0, 1.5, -1e300, nan}) {
        g.tome_slot_selected = slot;
        craft::tome_effects(g);
        expect_neutral(g, kTome);
    }
    g.tome_slot_selected = 1;
    // Each part breaks one rule: a type past 21, a rarity past 10, a type that is not whole. Such
    // a part counts as an empty one, down to its value and text.
    put(g, kTome, 1, {{{22, 10}, {21, 11}, {2.5, 3}}});
    craft::tome_effects(g);
    expect_neutral(g, kTome);
    EXPECT_EQ(g.tome_chain_effect, 1);
    EXPECT_EQ(g.tome_desc_chain, "X universal damage");
}

// Run every frame, the computation must not allocate: once the texts have their room, every
// change of text keeps its storage.
TEST_F(Effects, TextsChangeWithoutAllocatingAfterTheFirstComputation) {
    for (const Kind* k : {&kAmulet, &kTome}) {
        k->compute(g);
        std::array<const char*, 3> storage;
        // A string that outgrows its room moves to new storage, so an unchanged pointer shows that
        // the new text fitted.
        for (int i = 0; i < 3; ++i) storage[i] = (g.*k->texts[i]).data();
        // The first and third parts walk the types downwards while the second walks them upwards,
        // so each text changes between turns and meets longer and shorter ones in turn.
        for (int t = 21; t >= 0; --t) {
            put(g, *k, 1, {{{double(t), 5}, {double(21 - t), 5}, {double(t), 1}}});
            k->compute(g);
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ((g.*k->texts[i]).data(), storage[i]) << k->name << " type " << t;
        }
    }
}

// In play the effects follow the selected tome every frame, after the update: the player's
// armor takes a new armor part one frame later.
TEST(EffectsInPlay, ArmorFromTheTomeOneFrameAfterItIsComputed) {
    Harness h;
    h.go(scenes::rm_main);
    h.run(15);
    const ukko* p = h.first<ukko>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->armor, 0);
    h.g().tome_slot_selected = 2;
    put(h.g(), kTome, 2, {{{19, 10}, {0, 0}, {0, 0}}});
    h.run(1);
    EXPECT_EQ(h.g().tome_effect_AD_bonus, 6);
    EXPECT_EQ(p->armor, 0);
    h.run(1);
    EXPECT_EQ(p->armor, 6);
    h.g().tome_slot_selected = 1;
    // One frame to compute the empty slot 1, one more for the player to read the result.
    h.run(2);
    EXPECT_EQ(p->armor, 0);
}

}  // namespace
