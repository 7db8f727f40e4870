// The price formulas: multi-level prices from the closed form, and the tool part effects.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "state/game_state.h"
#include "state/prices.h"

namespace {

using scene::level_cost;
using scene::level_sum;

// Note the shift by one: the step from n - 1 to n is the cost of level n + 1, not of level n. The
// numbers stay small enough for doubles to hold them exactly, so plain equality is fair, and
// starting at -3 covers zero and negative levels too.
TEST(LevelSum, EachStepAddsTheCostOfTheLevelAfterIt) {
    for (double n = -3; n <= 2000; ++n)
        ASSERT_EQ(level_sum(n) - level_sum(n - 1), level_cost(n + 1)) << n;
}

struct PriceCase {
    std::string name;
    double level;
    double multibuy;
    double expected;
};

class UniversalDamagePrice : public testing::TestWithParam<PriceCase> {};

// Buying m levels from level L adds k^2 + 10k for k from L to L + m - 1. Level 5 alone costs 25 +
// 50 = 75, and ten levels from the first cost 385 + 550 = 935.
TEST_P(UniversalDamagePrice, SumsTheCostsOfTheLevelsBought) {
    GameState g;
    g.universal_damage_level = GetParam().level;
    g.multibuy = GetParam().multibuy;
    scene::price_uni_dmg(g);
    EXPECT_EQ(g.universal_damage_cost, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, UniversalDamagePrice,
                         testing::Values(PriceCase{"first_level", 1, 1, 11},
                                         PriceCase{"ten_from_the_first", 1, 10, 935},
                                         PriceCase{"fifth_level", 5, 1, 75},
                                         PriceCase{"hundred_from_level_50", 50, 100, 1172850}),
                         [](const auto& info) { return info.param.name; });

class SellLevelPrice : public testing::TestWithParam<PriceCase> {};

// The same sum as for universal damage, divided by 4. The rounding happens once, on the total: 935
// / 4 = 233.75 gives 233, whereas rounding each of the ten levels down first would give only 230.
TEST_P(SellLevelPrice, IsAQuarterRoundedDownWithNoMinimum) {
    GameState g;
    g.multibuy = GetParam().multibuy;
    g.sell_level_ore = GetParam().level;
    g.sell_level_lumber = GetParam().level;
    g.sell_level_leather = GetParam().level;
    scene::price_trade(g);
    EXPECT_EQ(g.sell_level_ore_cost, GetParam().expected);
    EXPECT_EQ(g.sell_level_lumber_cost, GetParam().expected);
    EXPECT_EQ(g.sell_level_leather_cost, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SellLevelPrice,
                         testing::Values(PriceCase{"first_level", 1, 1, 2},
                                         PriceCase{"ten_from_the_first", 1, 10, 233},
                                         PriceCase{"second_level", 2, 1, 6}),
                         [](const auto& info) { return info.param.name; });

// The cases above give all three resources the same level, so they could not tell a mixed-up field
// apart. Different levels here can.
TEST(SellLevelPrice, EachResourceFollowsItsOwnLevel) {
    GameState g;
    g.multibuy = 1;
    g.sell_level_ore = 1;
    g.sell_level_lumber = 2;
    g.sell_level_leather = 5;
    scene::price_trade(g);
    EXPECT_EQ(g.sell_level_ore_cost, 2);
    EXPECT_EQ(g.sell_level_lumber_cost, 6);
    EXPECT_EQ(g.sell_level_leather_cost, 18);  // 75 / 4
}

// The factor is a percentage of the full price, so 100 leaves the sum unchanged.
struct CraftCase {
    std::string name;
    double level;
    double multibuy;
    double factor;
    double expected;
    double others;  // every part at level 0 with factor 100
};

class ToolPartPrice : public testing::TestWithParam<CraftCase> {};

// Every part of every tool, with the factor of its own crafting skill.
TEST_P(ToolPartPrice, ScalesBySkillFactorAndCostsAtLeastTwo) {
    const CraftCase& c = GetParam();
    using G = GameState;
    // Member pointers tie each part's level to its cost and to the skill factor that scales it, so
    // one loop covers all nine parts. Each factor serves three of them.
    struct Part {
        double G::*level;
        double G::*cost;
        double G::*factor;
    };
    const Part parts[] = {
        {&G::ukko_damage_level_dig, &G::damage_cost_dig, &G::craft_level_1_effect},
        {&G::ukko_damage_level_lumber, &G::damage_cost_lumber, &G::craft_level_1_effect},
        {&G::ukko_damage_level_leather, &G::damage_cost_leather, &G::craft_level_1_effect},
        {&G::ukko_material_dig, &G::material_cost_dig, &G::craft_level_2_effect},
        {&G::ukko_material_lumber, &G::material_cost_lumber, &G::craft_level_2_effect},
        {&G::ukko_material_attack, &G::material_cost_attack, &G::craft_level_2_effect},
        {&G::ukko_speed_dig, &G::speed_cost_dig, &G::craft_level_3_effect},
        {&G::ukko_speed_lumber, &G::speed_cost_lumber, &G::craft_level_3_effect},
        {&G::ukko_speed_attack, &G::speed_cost_attack, &G::craft_level_3_effect},
    };
    for (const Part& p : parts) {
        // A new state for every part keeps the level and factor set for the previous one from
        // leaking into this check.
        GameState g;
        g.multibuy = c.multibuy;
        g.shop2_item_34_effect_multiplier = 1;
        g.craft_level_1_effect = g.craft_level_2_effect = g.craft_level_3_effect = 100;
        // Must come after the line that sets all three factors to 100, or the factor under test
        // would be overwritten.
        g.*p.factor = c.factor;
        g.*p.level = c.level;
        scene::price_craft(g);
        EXPECT_EQ(g.*p.cost, c.expected);
        // The other skills' factors stay at 100 and the other parts at level 0.
        for (const Part& other : parts) {
            // Parts that share the tested skill are left out because their price moves with the
            // factor too. At 72.1 a level 0 part of the same skill would cost 7, not 11.
            if (other.factor != p.factor) {
                EXPECT_EQ(g.*other.cost, c.others);
            }
        }
    }
}

// Parts count from level 0, so level 10 buys k = 11: 121 + 110 = 231. At a factor of 72.1 that is
// 166.55, rounded down to 166. At 18 the first level comes to 1.98, which rounds down to 1 and is
// then raised to the minimum of 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToolPartPrice,
    testing::Values(CraftCase{"first_level", 0, 1, 100, 11, 11},
                    CraftCase{"ten_from_the_first", 0, 10, 100, 935, 935},
                    CraftCase{"eleventh_level", 10, 1, 100, 231, 11},
                    CraftCase{"cheap_skill_hits_the_minimum", 0, 1, 18, 2, 11},
                    CraftCase{"skill_factor_rounds_down", 10, 1, 72.1, 166, 11},
                    CraftCase{"factor_zero_still_costs_two", 40, 1000, 0, 2, 338838500}),
    [](const auto& info) { return info.param.name; });

TEST(ToolPartPrice, HugeMultibuyStaysCloseToTheExactSum) {
    GameState g;
    g.multibuy = 1000000;
    g.universal_damage_level = 1;
    g.craft_level_1_effect = 100;
    g.shop2_item_34_effect_multiplier = 1;
    scene::price_uni_dmg(g);
    scene::price_craft(g);
    // Exact: n(n + 1)(2n + 1) / 6 + 5n(n + 1) for n = 10^6, beyond what a double holds exactly.
    const long double exact_uni = 333338833338500000.0L;
    // The tolerance is relative: 1e-12 of this price still allows an error of about 333 thousand.
    // One exact value serves both prices, since universal damage starts its sum at level 1 where a
    // tool part starts at 0.
    EXPECT_NEAR(g.universal_damage_cost / exact_uni, 1.0L, 1e-12L);
    EXPECT_NEAR(g.damage_cost_dig / exact_uni, 1.0L, 1e-12L);
    EXPECT_EQ(g.universal_damage_cost, std::floor(g.universal_damage_cost));
}

TEST(ToolEffects, HeadsWoodsAndHandlesNowAndAfterTheLevelsBought) {
    GameState g;
    g.multibuy = 10;
    g.shop2_item_34_effect_multiplier = 1.15;
    g.ukko_damage_level_dig = 7;
    g.ukko_damage_level_lumber = 0;
    g.ukko_material_lumber = 3;
    g.ukko_speed_dig = 0;
    g.ukko_speed_attack = 9;
    scene::price_craft(g);
    EXPECT_EQ(g.ukko_damage_effect_dig, 8);        // floor(8.05)
    EXPECT_EQ(g.ukko_damage_effect_dig_next, 19);  // floor(17 x 1.15)
    EXPECT_EQ(g.ukko_damage_effect_lumber, 0);
    EXPECT_EQ(g.ukko_damage_effect_lumber_next, 11);
    // Wood gives twice its level, now 2 x 3 = 6 and after ten more levels 2 x 13 = 26. The 1.15
    // multiplier that scales the head damage is not applied here.
    EXPECT_EQ(g.ukko_material_lumber_effect, 6);
    EXPECT_EQ(g.ukko_material_lumber_effect_next, 26);
    EXPECT_NEAR(g.ukko_speed_dig_effect, 0.89927, 5e-6);
    EXPECT_NEAR(g.ukko_speed_attack_effect, 0.36634, 5e-6);
    // A handle's value is (1.3129 x (level + 1))^-0.39, so it falls as the level rises. Level 9
    // plus the ten bought is 19, hence the factor 20.
    EXPECT_NEAR(g.ukko_speed_attack_effect_next, std::pow(1.3129 * 20, -0.39), 1e-12);
}

TEST(ToolEffects, TheBoostHalvesEveryHandleOnlyWhileItRuns) {
    GameState g;
    g.multibuy = 1;
    g.shop2_item_34_effect_multiplier = 1;
    g.ukko_speed_dig = 0;
    g.ukko_speed_lumber = 9;
    g.ukko_speed_attack = 99;
    scene::price_craft(g);
    // Kept as the reference for both halves of the test: the values while the boost runs, and the
    // complete state once it has ended.
    const GameState plain = g;
    g.ad_timer = 600;
    scene::price_craft(g);
    EXPECT_DOUBLE_EQ(g.ukko_speed_dig_effect, plain.ukko_speed_dig_effect / 2);
    EXPECT_DOUBLE_EQ(g.ukko_speed_lumber_effect, plain.ukko_speed_lumber_effect / 2);
    EXPECT_DOUBLE_EQ(g.ukko_speed_attack_effect, plain.ukko_speed_attack_effect / 2);
    EXPECT_DOUBLE_EQ(g.ukko_speed_attack_effect_next, plain.ukko_speed_attack_effect_next / 2);
    EXPECT_NEAR(plain.ukko_speed_attack_effect, 0.14924, 5e-6);
    g.ad_timer = 0;
    scene::price_craft(g);
    // Compares the whole state, so the handle values must be worked out afresh from the levels on
    // each call. Halving the stored values in place would leave them halved after the timer ran
    // out.
    EXPECT_EQ(g, plain);
}

}  // namespace

namespace {

// Far up, a difference of two running sums keeps none of the digits the levels add; the
// prices must still cover what the levels cost.
TEST(HighLevelPrices, CoverTheLevelsBoughtFarUpAndRunOutOfRangeAsInfinity) {
    struct Case {
        const char* name;
        double level, multibuy;
        long double exact;  // the sum of k^2 + 10k over the levels bought
    };
    // A long double, so that the reference sums are worked out in extended precision where the
    // platform offers it.
    const long double L = 1e17L;
    // The second case expands (L + i)^2 + 10(L + i) summed for i from 1 to m, with m = 10^6. Its
    // first term, m x L^2, is by far the largest.
    const Case cases[] = {
        {"one level at 10^17", 1e17, 1, (L + 1) * (L + 1) + 10 * (L + 1)},
        {"a million at 10^17", 1e17, 1e6,
         1e6L * L * L + L * 1e6L * (1e6L + 1) + 1e6L * (1e6L + 1) * (2e6L + 1) / 6 + 10 * 1e6L * L +
             5 * 1e6L * (1e6L + 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameState g;
        g.multibuy = c.multibuy;
        g.shop2_item_34_effect_multiplier = 1;
        g.craft_level_1_effect = g.craft_level_2_effect = g.craft_level_3_effect = 100;
        g.ukko_damage_level_dig = c.level;
        g.ukko_material_lumber = c.level;
        g.ukko_speed_attack = c.level;
        // Universal damage and the sell levels start their sums a level lower.
        g.universal_damage_level = c.level + 1;
        // Doubles near 1e17 lie 16 apart, so the added 1 is rounded away. The price shifts by far
        // less than the tolerance allows, so the same exact value still fits.
        g.sell_level_ore = c.level + 1;
        scene::price_craft(g);
        scene::price_uni_dmg(g);
        scene::price_trade(g);
        for (double cost : {g.damage_cost_dig, g.material_cost_lumber, g.speed_cost_attack,
                            g.universal_damage_cost})
            EXPECT_NEAR(cost / c.exact, 1.0L, 1e-12L);
        EXPECT_NEAR(g.sell_level_ore_cost / (c.exact / 4), 1.0L, 1e-12L);
    }
    GameState g;
    g.multibuy = 1000000;
    g.shop2_item_34_effect_multiplier = 1;
    g.craft_level_1_effect = 100;
    // Squaring 1e200 would give 1e400, beyond the largest double of about 1.8e308. The price has
    // to end as infinity and not as NaN, which would fail the comparison because it equals
    // nothing. The negative level must come out as positive infinity too, since its square is
    // positive.
    g.ukko_damage_level_dig = 1e200;
    g.universal_damage_level = -1e200;  // a damaged save
    scene::price_craft(g);
    scene::price_uni_dmg(g);
    EXPECT_EQ(g.damage_cost_dig, std::numeric_limits<double>::infinity());
    EXPECT_EQ(g.universal_damage_cost, std::numeric_limits<double>::infinity());
}

}  // namespace
