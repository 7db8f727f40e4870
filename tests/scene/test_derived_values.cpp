// Derived values: what the controller recomputes every frame from levels, items, hats,
// pets and the boost.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scene/derived_values.h"
#include "state/game_state.h"
#include "state/scene_ids.h"
#include "support/harness.h"

namespace {

using G = GameState;

// A new game's state once the hub has run long enough for its prices and pet effects.
GameState new_game() {
    testing_support::Harness h;
    h.go(scenes::rm_main);
    h.run(15);
    // The return copies the state out before the harness dies at the end of the function. Each
    // test then owns a detached GameState that no frame touches, so only its own derive calls
    // change it.
    return h.g();
}

// The two derive functions run in the order of a frame's update: derive_values first, then
// derive_last_values for what is settled at the end, such as pets_owned.
TEST(DerivedValues, NewGame) {
    GameState g = new_game();
    scene::derive_values(g, scenes::rm_main);
    scene::derive_last_values(g);
    EXPECT_EQ(g.total_universal_damage_effect, 1);
    EXPECT_EQ(g.damage_dig, 1);
    EXPECT_EQ(g.damage_lumber, 1);
    EXPECT_EQ(g.damage_attack, 1);
    // The hit-rate tests below compute a neutral counter as ukko_speed_dig_effect x 30, so 26.978
    // stands for an effect of about 0.8993. It is rounded to three decimals, hence the tolerance
    // of half a unit in the last one.
    EXPECT_NEAR(g.dig_counter_max, 26.978, 5e-4);
    EXPECT_NEAR(g.lumber_counter_max, 26.978, 5e-4);
    EXPECT_EQ(g.power_cost_dig, 11);
    EXPECT_EQ(g.oreselleffect, 1);
    EXPECT_EQ(g.armor_effect, 0);
    EXPECT_EQ(g.armor_effect_next, 2);
    EXPECT_EQ(g.splashable_extra_nodes_max, 0);
    EXPECT_EQ(g.pets_owned, 2) << "pet 1 and the starter set's pet";
    EXPECT_EQ(g.shop2_item_34_effect_multiplier, 1);
    // Owned through the amber shop's starting items.
    EXPECT_EQ(g.shop3_item_level_[18], 1);
    for (int i : {19, 20, 21}) EXPECT_EQ(g.shop1_item_level_[i], 1) << i;
    EXPECT_EQ(g.shop2_item_level_[10], 1);
}

// One row per hat id. The pointer to member lets a single test body read whichever effect field
// the row names, and worn is a double so that ids no hat has can be tried too.
struct HatCase {
    double worn;
    double G::*field;  // null: every effect neutral
    double value;
};

class Hats : public testing::TestWithParam<HatCase> {};

TEST_P(Hats, OnlyTheWornHatDiffersFromItsNeutralValue) {
    // The list has to name every hat effect by hand: a field left out would go unchecked for
    // lingering or wrong values.
    const double G::*all[] = {&G::hat_effect_35, &G::hat_effect_36, &G::hat_effect_37,
                              &G::hat_effect_38, &G::hat_effect_39, &G::hat_effect_40,
                              &G::hat_effect_41, &G::hat_effect_42, &G::hat_effect_43,
                              &G::hat_effect_44, &G::hat_effect_45, &G::hat_effect_46};
    GameState g = new_game();
    g.hat_equipped = 40;  // last frame's hat must not linger
    // This pass really puts hat 40's value of 4 into hat_effect_40. Without it the field would
    // still be neutral, and a derive_values that forgot to reset it would pass.
    scene::derive_values(g, scenes::rm_main);
    g.hat_equipped = GetParam().worn;
    scene::derive_values(g, scenes::rm_main);
    for (const double G::*f : all) {
        // Two of the effects are added to something and so rest at 0; the other ten multiply and
        // rest at 1.
        const bool addend = f == &G::hat_effect_35 || f == &G::hat_effect_40;
        // With hat 43 worn, hat_effect_43 must be 1.25, fields 35 and 40 must be 0 and the other
        // nine 1. A null field equals no entry of the list, so such a row expects neutral values
        // throughout.
        const double expected = f == GetParam().field ? GetParam().value : addend ? 0 : 1;
        EXPECT_EQ(g.*f, expected) << "hat " << GetParam().worn;
    }
}

// The last rows hold ids without a hat: 47 is one past the highest, 38.5 lies between two valid
// ids and must not be truncated to 38, and -1e300 fits no integer type, so converting it would be
// undefined behaviour in C++.
INSTANTIATE_TEST_SUITE_P(
    Cases, Hats,
    testing::Values(HatCase{0, nullptr, 0}, HatCase{35, &G::hat_effect_35, 1},
                    HatCase{36, &G::hat_effect_36, 2}, HatCase{37, &G::hat_effect_37, 2},
                    HatCase{38, &G::hat_effect_38, 2}, HatCase{39, &G::hat_effect_39, 2},
                    HatCase{40, &G::hat_effect_40, 4}, HatCase{41, &G::hat_effect_41, 2},
                    HatCase{42, &G::hat_effect_42, 2}, HatCase{43, &G::hat_effect_43, 1.25},
                    HatCase{44, &G::hat_effect_44, 10}, HatCase{45, &G::hat_effect_45, 2},
                    HatCase{46, &G::hat_effect_46, 2},
                    // A damaged save's hat is no hat.
                    HatCase{47, nullptr, 0}, HatCase{38.5, nullptr, 0},
                    HatCase{-1e300, nullptr, 0}));

// A row changes a new game's state through set, a plain function pointer. Lambdas convert to it
// only while they capture nothing, so a row's numbers have to be written inside its body.
struct DamageCase {
    std::string name;
    void (*set)(GameState&);
    int scene;
    double expected;
};

class UniversalDamage : public testing::TestWithParam<DamageCase> {};

// The setter runs after new_game and before a single derive_values, so its inputs are the last
// word. Levels and effects are written directly, without buying anything.
TEST_P(UniversalDamage, MultipliesTheBaseByEveryOwnedFactorAndRoundsDown) {
    GameState g = new_game();
    GetParam().set(g);
    scene::derive_values(g, GetParam().scene);
    EXPECT_EQ(g.total_universal_damage_effect, GetParam().expected);
    // Added to every tool's hits.
    EXPECT_EQ(g.damage_dig, g.ukko_damage_effect_dig + GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, UniversalDamage,
                         testing::Values(DamageCase{"level_and_warriors_legacy",
                                                    [](G& g) {
                                                        // The result is 35, which is 25 more than the level
                                                        // of 10 alone would give.
                                                        g.universal_damage_level = 10;
                                                        g.shop2_item_level_[1] = 25;
                                                    },
                                                    scenes::rm_main, 35},
                                         DamageCase{"warriors_legacy_tenth_in_the_other_universe",
                                                    [](G& g) {
                                                        // In universe 1 the same item brings a tenth of that
                                                        // gain: 2.5 instead of 25. The sum 12.5 is then cut
                                                        // to 12.
                                                        g.universe = 1;
                                                        g.universal_damage_level = 10;
                                                        g.shop2_item_level_[1] = 25;
                                                    },
                                                    scenes::rm_main, 12},
                                         DamageCase{"gauntlets_boots_helmet_and_hat_double_each",
                                                    [](G& g) {
                                                        // Four independent doublings of the base: 3 x 2 x 2
                                                        // x 2 x 2 = 48. Losing any one of them would give
                                                        // 24.
                                                        g.universal_damage_level = 3;
                                                        g.shop2_item_level_[25] =
                                                            g.shop2_item_level_[26] = 1;
                                                        g.shop3_item_level_[21] = 1;
                                                        g.hat_equipped = 41;
                                                    },
                                                    scenes::rm_main, 48},
                                         DamageCase{"pet_mastery_and_pet_23_round_down",
                                                    [](G& g) {
                                                        // 7 x 1.15 x 1.1 = 8.855, which gives 8. Rounding to
                                                        // the nearest would give 9, so the numbers tell the
                                                        // two apart.
                                                        g.universal_damage_level = 7;
                                                        g.shop2_item_34_effect_multiplier = 1.15;
                                                        g.pet_effect_total_[23] = 1.1;
                                                    },
                                                    scenes::rm_main, 8},
                                         DamageCase{"pet_17_only_in_the_daily_mine",
                                                    [](G& g) {
                                                        // 10 x 1.5 = 15 in this scene. The next row keeps
                                                        // the same numbers and changes just the scene, and
                                                        // the factor must drop out, leaving 10.
                                                        g.universal_damage_level = 10;
                                                        g.pet_effect_total_[17] = 1.5;
                                                    },
                                                    scenes::rm_mine_DAILY, 15},
                                         DamageCase{"pet_17_nowhere_else",
                                                    [](G& g) {
                                                        g.universal_damage_level = 10;
                                                        g.pet_effect_total_[17] = 1.5;
                                                    },
                                                    scenes::rm_mine1, 10}),
                         [](const auto& info) { return info.param.name; });

// A row says which automine flag to raise, whether the newer implants stay owned, and by how much
// damage must shrink.
struct AutomineCase {
    std::string name;
    double G::*mode;  // null: none on
    bool second_generation;
    double divisor;
};

class Automining : public testing::TestWithParam<AutomineCase> {};

TEST_P(Automining, DividesAllThreeToolsWhicheverModeIsOn) {
    GameState g = new_game();
    // 11 divides evenly by neither 1.5 nor 3, so the expected 7.33 and 3.67 also show that damage
    // is not rounded again after the division.
    g.universal_damage_level = 11;  // 11 damage per hit
    // A new game already owns the second generation, so those rows need no setup. The others must
    // lose it and keep the basic implants, shop 1's items 19 to 21.
    if (!GetParam().second_generation) {
        g.shop3_item_level_.set(15, 17, 0);
        // Item 19 grants items 12 to 17 on the next derive_values, as the ownership test below
        // shows, which would undo the clearing above.
        g.shop3_item_level_[19] = 0;  // would hand them back
        g.shop1_item_level_.set(19, 21, 1);
    }
    if (GetParam().mode) g.*GetParam().mode = 1;
    scene::derive_values(g, scenes::rm_mine1);
    EXPECT_DOUBLE_EQ(g.damage_dig, 11 / GetParam().divisor);
    EXPECT_DOUBLE_EQ(g.damage_lumber, 11 / GetParam().divisor);
    EXPECT_DOUBLE_EQ(g.damage_attack, 11 / GetParam().divisor);
}

// Each row raises at most one flag, yet all three tools must slow down: automining leather alone
// also takes digging from 11 to 7.33, or to 3.67 with the basic implant.
INSTANTIATE_TEST_SUITE_P(
    Cases, Automining,
    testing::Values(AutomineCase{"off", nullptr, true, 1},
                    AutomineCase{"ore_second_generation", &G::automineore, true, 1.5},
                    AutomineCase{"lumber_second_generation", &G::autominelumber, true, 1.5},
                    AutomineCase{"leather_second_generation", &G::automineleather, true, 1.5},
                    AutomineCase{"ore_basic_implant", &G::automineore, false, 3},
                    AutomineCase{"leather_basic_implant", &G::automineleather, false, 3}),
    [](const auto& info) { return info.param.name; });

TEST(Automining, WithoutAnyImplantNothingIsDivided) {
    GameState g = new_game();
    g.shop3_item_level_.set(15, 17, 0);
    g.shop3_item_level_[19] = 0;  // would hand the implants back
    // A new game owns these three as well, and derive_values sets them without ever clearing them,
    // so they have to be zeroed by hand before the call.
    g.shop1_item_level_.set(19, 21, 0);
    g.automineore = 1;
    scene::derive_values(g, scenes::rm_mine1);
    EXPECT_EQ(g.damage_dig, 1);
}

// The amulet's and the tome's bonuses add up, then the pets multiply. Digging gets (1 + 0.2 + 0.3)
// x 1.1 x 2 = 3.3 times the speed, so a wait of 26.978 falls to about 8.2.
TEST(HitRates, PetAndAmuletSpeedsShortenTheWaitBetweenHits) {
    GameState g = new_game();
    g.amulet_effect_ore_speed = 1.2;
    g.tome_effect_all_speed = 1.3;
    g.pet_effect_total_[13] = 1.1;
    g.pet_effect_total_[16] = 2;
    g.pet_effect_total_[15] = 1.25;
    scene::derive_values(g, scenes::rm_mine1);
    // One base serves all three tools because a new game starts them at the same speed. If the
    // starting speeds ever differ, each needs a base of its own.
    const double base = g.ukko_speed_dig_effect * 30;
    EXPECT_DOUBLE_EQ(g.dig_counter_max, base / ((1 + 0.2 + 0.3) * 1.1 * 2));
    // Lumber gets neither the ore amulet nor pet 13 or 15, just the tome and pet 16: 1.3 x 2 =
    // 2.6.
    EXPECT_DOUBLE_EQ(g.lumber_counter_max, base / (1.3 * 2));
    EXPECT_DOUBLE_EQ(g.attack_counter_max, base / (1.3 * 1.25 * 2));
}

// The pet's total of 20 is a percentage, giving a divisor of 1.2. A mine is used because the hub
// would force the floor back to 1 and the cutoff could not be reached.
TEST(HitRates, Pet35SpeedsUpOnlyTheFirstFloors) {
    GameState g = new_game();
    g.pet_effect_total_[35] = 20;
    const double base = g.ukko_speed_dig_effect * 30;
    // Both ends of the range are tried, since floor 20 still counts.
    for (double floor : {1.0, 20.0}) {
        g.cave_floor = floor;
        scene::derive_values(g, scenes::mine(3));
        EXPECT_DOUBLE_EQ(g.dig_counter_max, base / 1.2) << floor;
        EXPECT_DOUBLE_EQ(g.attack_counter_max, base / 1.2) << floor;
    }
    // The first floor past the range must bring back the full wait, so the speed-up is worked out
    // anew from the floor and does not stick.
    g.cave_floor = 21;
    scene::derive_values(g, scenes::mine(3));
    EXPECT_DOUBLE_EQ(g.dig_counter_max, base);
}

// The mine comes first to show that derive_values leaves a floor of 7 alone there; the hub then
// overwrites the very same value.
TEST(CaveFloor, TheHubAlwaysCountsAsTheFirstFloor) {
    GameState g = new_game();
    g.cave_floor = 7;
    scene::derive_values(g, scenes::mine(5));
    EXPECT_EQ(g.cave_floor, 7);
    scene::derive_values(g, scenes::rm_main);
    EXPECT_EQ(g.cave_floor, 1);
}

TEST(TradingPowers, RingBoostBackpacksAndPet19) {
    GameState g = new_game();
    g.sell_level_ore = 3;
    g.sell_level_lumber = 5;
    g.sell_level_leather = 7;
    g.shop1_item_level_[8] = 1;   // x2
    g.shop4_item_level_[10] = 2;  // ore x3
    g.shop4_item_level_[12] = 1;  // leather x2
    g.pet_effect_total_[19] = 1.05;
    g.ukko_material_dig_effect = 4;  // pet 19 gives 1 + 0.05 x 4, for all three
    scene::derive_values(g, scenes::rm_main);
    // 3 x 2 x 3 x 1.2 = 21.6, cut to 21. Lumber has no backpack here and gets 5 x 2 x 1.2 = 12,
    // and leather gets 33.6, cut to 33. Extra power is multiplied in before the rounding, not
    // after.
    EXPECT_EQ(g.oreselleffect, std::floor(3 * 2 * 3 * 1.2));
    EXPECT_EQ(g.lumberselleffect, 12);
    EXPECT_EQ(g.leatherselleffect, std::floor(7 * 2 * 2 * 1.2));
    // Any time left on the boost doubles the power; the levels are unchanged since the first pass.
    g.ad_timer = 10;
    scene::derive_values(g, scenes::rm_main);
    EXPECT_EQ(g.lumberselleffect, 24);
}

TEST(ShopEffects, LegacyAndAmberShopLevels) {
    GameState g = new_game();
    g.shop2_item_level_[2] = 4;
    g.shop2_item_level_[3] = 6;
    g.shop3_item_level_[1] = 5;
    g.shop3_item_level_[2] = 3;
    g.shop3_item_level_[4] = 9;
    g.shop3_item_level_[6] = 2;
    g.shop3_item_level_[34] = 1;
    g.pet_effect_total_[28] = 4;
    g.ad_timer = 1;
    g.armor_level = 10;
    scene::derive_values(g, scenes::rm_main);
    EXPECT_EQ(g.legacy_amount_effect, 8);
    EXPECT_EQ(g.legacy_amount_effect_showshop, 8);
    EXPECT_EQ(g.legacy_trade_effect, 12);
    EXPECT_EQ(g.premium_selling_power_effect, 10);
    // Ore's 3 and leather's 9 match the levels given to items 2 and 4, while lumber's stays 0, so
    // the materials must not read one another's item.
    EXPECT_EQ(g.premium_oreamountperclaim_effect, 3);
    EXPECT_EQ(g.premium_lumberamountperclaim_effect, 0);
    EXPECT_EQ(g.premium_leatheramountperclaim_effect, 9);
    EXPECT_EQ(g.premium_lumberamount_effect, 20);
    EXPECT_EQ(g.splashable_extra_nodes_max, 14);
    // Level 10 gives (10 - 1) x 2 = 18 now and 20 after the next upgrade. A new game's 0 and 2 fit
    // the same rule at level 1.
    EXPECT_EQ(g.armor_effect, 18);
    EXPECT_EQ(g.armor_effect_next, 20);
}

// The expected costs fit level x (10 + level): 2 x 12 = 24 and 40 x 50 = 2000, and the untouched
// skill's 11 is the value for level 1.
TEST(SkillCosts, FollowEachSkillLevel) {
    GameState g = new_game();
    g.ukko_power_lumber = 2;
    g.ukko_power_attack = 40;
    scene::derive_values(g, scenes::rm_main);
    EXPECT_EQ(g.power_cost_dig, 11);
    EXPECT_EQ(g.power_cost_lumber, 24);
    EXPECT_EQ(g.power_cost_attack, 2000);
}

TEST(CraftLevelRecord, KeepsTheHighestSumAndNeverGoesDown) {
    GameState g = new_game();
    g.craft_level_1 = 10;
    g.craft_level_2 = 5;
    g.craft_level_3 = 2;
    scene::derive_values(g, scenes::rm_main);
    EXPECT_EQ(g.highest_total_craft_levels, 17);
    // The sum falls to 1 + 5 + 2 = 8, below the record of 17, which has to survive the
    // recomputation.
    g.craft_level_1 = 1;
    scene::derive_values(g, scenes::rm_main);
    EXPECT_EQ(g.highest_total_craft_levels, 17);
}

TEST(DerivedOwnership, OnlyEverSetsItemsAndFollowsTheAmberShop) {
    GameState g = new_game();
    // A new game owns these already, so everything the test watches is cleared first. Otherwise
    // the checks below would pass on what the start of the game had left behind.
    g.shop3_item_level_.set(12, 19, 0);
    g.shop3_item_level_[36] = 0;
    g.shop1_item_level_.set(19, 21, 0);
    g.shop2_item_level_[10] = 0;
    // A single second-generation implant brings its basic counterpart, item 20 of shop 1, and
    // nothing for its neighbours.
    g.shop3_item_level_[16] = 1;
    scene::derive_values(g, scenes::rm_main);
    EXPECT_EQ(g.shop1_item_level_[20], 1);
    EXPECT_EQ(g.shop1_item_level_[19], 0);
    EXPECT_EQ(g.shop3_item_level_[18], 0) << "needs 12 to 17 all";
    EXPECT_EQ(g.shop2_item_level_[10], 0) << "set only at the end of the update";
    scene::derive_last_values(g);
    EXPECT_EQ(g.shop2_item_level_[10], 1);

    // Item 19 sets off a chain that has to finish within one call: it grants 12 to 17 and 36, the
    // full 12 to 17 grant 18, and the implants among them grant shop 1's 19 to 21. Checking in
    // another order would leave some of it for the next frame.
    g.shop3_item_level_[19] = 1;
    scene::derive_values(g, scenes::rm_main);
    for (int i : {12, 13, 14, 15, 16, 17, 36}) EXPECT_EQ(g.shop3_item_level_[i], 1) << i;
    EXPECT_EQ(g.shop3_item_level_[18], 1);
    for (int i : {19, 20, 21}) EXPECT_EQ(g.shop1_item_level_[i], 1) << i;

    // Selling an item back would not undo what it gave.
    g.shop3_item_level_.set(12, 19, 0);
    // Both functions run again with their sources gone, to show that neither takes back a derived
    // item.
    scene::derive_values(g, scenes::rm_main);
    scene::derive_last_values(g);
    EXPECT_EQ(g.shop1_item_level_[20], 1);
    EXPECT_EQ(g.shop2_item_level_[10], 1);
}

TEST(PetMastery, CountsOwnedPets) {
    GameState g = new_game();
    // Index 139 is the last one that counts as a pet. Two new pets join the two of a new game,
    // making 4.
    g.shopth_item_level_[105] = g.shopth_item_level_[139] = 1;
    g.shopth_item_level_[140] = 1;  // beyond the pets
    g.shop2_item_level_[34] = 4;
    scene::derive_last_values(g);
    EXPECT_EQ(g.pets_owned, 4) << "with pets 1 and 10 of every game";
    // Level 4 x 4 pets x 0.05 gives 1.8. Counting index 140 as a fifth pet would give 2.
    EXPECT_DOUBLE_EQ(g.shop2_item_34_effect_multiplier, 1 + 4 * 4 * 0.05);
}

// Glow kinds of other subsystems, found by name.
struct glow : platform::Entity {};
// The types are empty and differ only in identity, so that each can be registered under a name of
// its own and created separately.
struct glow_mining : glow {};
struct glow_lumber : glow {};
struct glow_attack : glow {};
struct glow_wood : glow {};
struct glow_handle : glow {};
struct glow_head : glow {};

// Holds a world with one glow of each kind and keeps pointers to them. The entities belong to the
// harness's world, so the pointers are good only as long as this fixture lives.
struct Glows {
    testing_support::Harness h;
    platform::Entity *mining, *lumber, *attack, *wood, *handle, *head;
    Glows() {
        // The names must be registered before the entities are created, since it is by these names
        // that set_glows finds them.
        auto& k = h.world().kinds();
        k.add<glow_mining>("upg_power_mining_possible");
        k.add<glow_lumber>("upg_power_lumber_possible");
        k.add<glow_attack>("upg_power_attack_possible");
        k.add<glow_wood>("craft_possible_1");
        k.add<glow_handle>("craft_possible_2");
        k.add<glow_head>("craft_possible_3");
        mining = h.world().create<glow_mining>(0, 0);
        lumber = h.world().create<glow_lumber>(0, 0);
        attack = h.world().create<glow_attack>(0, 0);
        wood = h.world().create<glow_wood>(0, 0);
        handle = h.world().create<glow_handle>(0, 0);
        head = h.world().create<glow_head>(0, 0);
    }
    // Shown glows in the order head, wood, handle.
    std::vector<bool> crafting() const { return {head->visible, wood->visible, handle->visible}; }
};

TEST(Glows, SkillButtonsGlowWhileTheGoldCoversTheirCost) {
    Glows w;
    GameState& g = w.h.g();
    // The costs are written by hand and no frame runs before set_glows, so nothing recomputes them
    // from the skill levels. A cost equal to the gold, 24 against 24, counts as covered; 25 does
    // not.
    g.power_cost_dig = 11;
    g.power_cost_lumber = 24;
    g.power_cost_attack = 25;
    g.money = 24;
    scene::set_glows(w.h.world(), g);
    EXPECT_TRUE(w.mining->visible);
    EXPECT_TRUE(w.lumber->visible);
    EXPECT_FALSE(w.attack->visible);
}

struct CraftGlowCase {
    std::string name;
    double tab;
    double armor_level;
    std::vector<bool> shown;  // head or armor, wood, handle
};

class CraftingGlows : public testing::TestWithParam<CraftGlowCase> {};

TEST_P(CraftingGlows, FollowTheSelectedTabWhetherThePanelIsOpenOrNot) {
    Glows w;
    GameState& g = w.h.g();
    // The panel is closed in all the cases: the glows must be right without it, going by the
    // selected tab alone.
    g.craft_menu_open = 0;
    g.craft_menu_selected = GetParam().tab;
    g.armor_level = GetParam().armor_level;
    g.ores = 100;
    g.lumber = 100;
    g.leather = 100;
    // Affordable: the pickaxe's head and wood, the axe's handle, the weapon's wood, armor.
    g.damage_cost_dig = 100, g.material_cost_dig = 50, g.speed_cost_dig = 101;
    // With 100 of each material, 100 is just affordable and 101 just not. A tool's damage cost
    // drives the head, its material cost the wood and its speed cost the handle, so the axe lights
    // the handle alone.
    g.damage_cost_lumber = 101, g.material_cost_lumber = 101, g.speed_cost_lumber = 2;
    g.damage_cost_leather = 101, g.material_cost_attack = 100, g.speed_cost_attack = 101;
    g.armor_cost = 100;
    scene::set_glows(w.h.world(), g);
    EXPECT_EQ(w.crafting(), GetParam().shown);
}

// Armor costs exactly what the player has in both armor rows, so only the level of 10 can put the
// second one out. Tab 2.5 must not be rounded: as 2 it would light the handle, as 3 the wood.
INSTANTIATE_TEST_SUITE_P(
    Cases, CraftingGlows,
    testing::Values(CraftGlowCase{"pickaxe", 1, 1, {true, true, false}},
                    CraftGlowCase{"axe", 2, 1, {false, false, true}},
                    CraftGlowCase{"weapon", 3, 1, {false, true, false}},
                    CraftGlowCase{"armor", 4, 9, {true, false, false}},
                    CraftGlowCase{"armor_at_the_last_tier", 4, 10, {false, false, false}},
                    CraftGlowCase{"amulets", 5, 1, {false, false, false}},
                    CraftGlowCase{"tomes", 6, 1, {false, false, false}},
                    CraftGlowCase{"no_such_tab", 2.5, 1, {false, false, false}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
