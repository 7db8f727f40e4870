/*
 * Puts load-time values into the game state: constant tables for pets, achievements and level
 * caps, start values for a few derived fields, and the move of the old single amulet into slot 1.
 * Each function takes the state by reference and fills its own fields, so the table setters do not
 * depend on each other's order. The amulet move is the one step that tests values already in the
 * state, so the saved amulet fields have to be in place before it runs.
 */
#include "state/load_fixups.h"

#include <array>

#include "state/game_state.h"
#include "state/pet_catalogue.h"

namespace state::fixups {
namespace {

// Indexed by rank minus 1, so the third entry, 50, is the reward for rank 3.
constexpr std::array<double, 5> kAmberForRank = {10, 30, 50, 70, 100};

// Counter values for ranks 1-5 of the twelve tiered achievement lines.
constexpr std::array<std::array<double, 5>, 12> kRankThresholds = {{
    {100, 500, 2500, 10000, 100000},           // ore stacks depleted
    {100, 500, 2500, 10000, 100000},           // tree stacks depleted
    {100, 500, 2500, 10000, 100000},           // enemy stacks depleted
    {3, 10, 50, 100, 500},                     // retirements
    {2, 8, 24, 168, 672},                      // hours played
    {4000, 40000, 500000, 2500000, 10000000},  // ore sales
    {4000, 40000, 500000, 2500000, 10000000},  // lumber sales
    {4000, 40000, 500000, 2500000, 10000000},  // leather sales
    {50, 250, 1000, 4000, 20000},              // ambers found
    {5, 10, 15, 20, 25},                       // ore kinds found
    {5, 10, 15, 20, 25},                       // tree kinds found
    {5, 10, 15, 20, 25},                       // enemy kinds found
}};
// Looked up once a line holds its last rank; no counter gets there.
constexpr double kBeyondLastRank = 999999999;

}  // namespace

void set_pet_tables(GameState& g) {
    g.splashable_extra_nodes_max = 0;
    for (int p = 1; p <= player::kPetCount; ++p) {
        const player::PetRow& row = player::pet_row(p);
        g.pet_effect_per_level_base_[p] = row.base;
        g.pet_effect_per_level_[p] = row.base;
        g.pet_effect_total_[p] = 1;
        g.pet_diet_[p] = row.diet;
    }
}

void migrate_old_amulet(GameState& g) {
    // The sum tests all three types at once: a chain of type 3 with no gem and no enchant gives 3
    // and counts as an amulet. Rarities stay out of both tests, so a leftover rarity alone neither
    // starts the copy nor blocks it.
    const bool old_has_part = g.amulet_chain + g.amulet_gem + g.amulet_enchant >= 1;
    const bool slot_empty = g.amulet_chain_[1] + g.amulet_gem_[1] + g.amulet_enchant_[1] == 0;
    // After a copy the slot's sum is at least 1, so a second call returns here and cannot
    // overwrite slot 1.
    if (!old_has_part || !slot_empty) return;
    g.amulet_chain_[1] = g.amulet_chain;
    g.amulet_gem_[1] = g.amulet_gem;
    g.amulet_enchant_[1] = g.amulet_enchant;
    g.amulet_chain_rarity_[1] = g.amulet_chain_rarity;
    g.amulet_gem_rarity_[1] = g.amulet_gem_rarity;
    g.amulet_enchant_rarity_[1] = g.amulet_enchant_rarity;
}

void clear_offline_income(GameState& g) {
    g.offline_income_trade = 0;
}

void set_tutorial_end(GameState& g) {
    g.tutorial_level_max = 10;
}

void set_achievement_tables(GameState& g) {
    // The state's tables count ranks and lines from 1 while the constant arrays count from 0,
    // hence the minus 1 on each index.
    for (int r = 1; r <= 5; ++r) g.ambertocome_[r] = kAmberForRank[r - 1];
    for (int a = 1; a <= 12; ++a)
        for (int t = 1; t <= 5; ++t) g.ach_value_(a, t) = kRankThresholds[a - 1][t - 1];
    // Column 6 lies outside the rank loop above and has to be filled separately, so that a lookup
    // of the next rank from rank 5 still finds a number.
    for (int a = 1; a <= 12; ++a) g.ach_value_(a, 6) = kBeyondLastRank;
}

void clear_playtime_hours(GameState& g) {
    g.playtime_hours = 0;
}

// Each table is zeroed before its ranges are set, so an entry that no range names keeps a cap of
// 0. In the third shop that holds for 23 to 25 and 27 to 29. Ranges include both ends: 1 to 12 is
// followed by 13 to 37 without a gap. A new item needs its cap added here as well as its entry
// number.
void set_level_caps(GameState& g) {
    auto& th = g.shopth_item_levelmax_;
    th.fill(0);
    th.set(1, 12, 5);             // tiered achievements
    th.set(13, 37, 1);            // one-off achievements
    th.set(101, 139, 1);          // pets
    th.set(201, 249, 999999999);  // ore, tree and enemy collections
    th.set(301, 349, 999999999);
    th.set(401, 449, 999999999);

    auto& s1 = g.shop1_item_levelmax_;
    s1.fill(0);
    s1.set(1, 24, 1);
    s1[999] = 1;

    auto& s2 = g.shop2_item_levelmax_;
    s2.fill(0);
    s2.set(1, 3, 99999999);
    s2.set(4, 33, 1);
    s2[34] = 99999999;
    s2.set(35, 59, 1);

    auto& s3 = g.shop3_item_levelmax_;
    s3.fill(0);
    s3.set(1, 7, 999999);
    s3.set(8, 19, 1);
    s3[20] = 999999;
    s3.set(21, 22, 1);
    s3[26] = 1;
    s3.set(30, 36, 1);

    auto& s4 = g.shop4_item_levelmax_;
    s4.fill(0);
    s4.set(1, 3, 10);
    s4.set(4, 12, 999999);
    s4.set(13, 14, 1);
}

void clear_craft_values(GameState& g) {
    g.craft_xp_needed_1 = g.craft_xp_needed_2 = g.craft_xp_needed_3 = 0;
    g.craft_level_1_effect = g.craft_level_2_effect = g.craft_level_3_effect = 0;
    g.craft_level_1_effectnext = g.craft_level_2_effectnext = g.craft_level_3_effectnext = 0;
}

}  // namespace state::fixups
