/*
 * Turns a random roll into a kind id through cumulative tables. roll_kind gets the range for the
 * family and scene, rolls once, picks the table for the same pair and returns the id of the first
 * row whose threshold reaches the roll. Range and table have to agree: mines from 12 on roll up to
 * 10000 because the deep tables' thresholds run that far. Nothing is kept between calls.
 */
#include "field/rarity.h"

#include <array>
#include <span>

#include "state/scene_ids.h"

namespace field {

namespace {

// Thresholds are cumulative and must rise, so a row's share is its threshold less the one before:
// in kT1, id 2 takes 600 - 200 = 400 rolls.
struct Row {
    int threshold;
    int id;
};

constexpr Row kT1[] = {{200, 1}, {600, 2}, {800, 3}, {840, 4}, {940, 5},
                       {955, 6}, {985, 7}, {995, 8}, {1000, 9}};
// Ids need not follow the order of the rows: rolls 901 to 950 give id 1 here.
constexpr Row kT2[] = {{500, 3}, {750, 4}, {900, 5}, {950, 1}, {999, 2}, {1000, 10}};
constexpr Row kT3[] = {{150, 1}, {320, 2}, {490, 3}, {590, 4}, {690, 5},
                       {790, 6}, {890, 7}, {990, 8}, {995, 9}, {1000, 11}};
constexpr Row kT4[] = {{240, 2},  {360, 3},  {460, 4},  {520, 5},  {640, 6},  {660, 7},  {700, 8},
                       {710, 11}, {850, 12}, {930, 13}, {990, 14}, {999, 15}, {1000, 16}};
constexpr Row kT5[] = {{100, 1}, {400, 12}, {500, 13}, {501, 16}, {750, 17}, {999, 18}, {1000, 19}};

// Tables 6-11 share thresholds, as do 12-14.
constexpr std::array<int, 7> kMidThresholds = {100, 400, 500, 501, 750, 999, 1000};
// Row 0 belongs to table 6. Column 3 is reached by roll 501 alone, which gives id 16 on table 6.
constexpr std::array<std::array<int, 7>, 6> kMidIds = {{
    {1, 15, 17, 16, 20, 21, 22},
    {1, 20, 21, 22, 23, 24, 25},
    {1, 23, 24, 25, 26, 27, 28},
    {1, 26, 27, 28, 29, 30, 31},
    {1, 29, 30, 31, 32, 33, 34},
    {1, 32, 33, 34, 35, 36, 37},
}};
constexpr std::array<int, 8> kDeepThresholds = {1000, 4000, 5000, 5010, 7500, 9990, 9999, 10000};
constexpr std::array<std::array<int, 8>, 3> kDeepIds = {{
    {1, 35, 36, 37, 38, 39, 40, 41},
    {1, 38, 39, 40, 42, 43, 44, 45},
    {1, 42, 43, 44, 46, 47, 48, 49},
}};

template <size_t N>
int lookup(const std::array<int, N>& thresholds, const std::array<int, N>& ids, int roll) {
    for (size_t i = 0; i < N; ++i)
        if (thresholds[i] >= roll) return ids[i];
    // A roll above the last threshold takes the last id, so a lookup cannot come back empty.
    return ids[N - 1];
}

int lookup(std::span<const Row> rows, int roll) {
    for (const Row& r : rows)
        if (r.threshold >= roll) return r.id;
    return rows.back().id;
}

}  // namespace

int rarity_table(Family family, int scene) {
    if (scenes::is_mine(scene)) {
        int n = scenes::mine_number(scene);
        // Trees keep table 1 through mine 5 and take the mine's own number after that: mine 6
        // gives table 6.
        return family == Family::tree && n <= 5 ? 1 : n;
    }
    if (scenes::is_forest(scene)) {
        int n = scenes::forest_number(scene);
        return family == Family::ore || n >= 6 ? 1 : n;
    }
    return 1;
}

RollRange rarity_roll_range(Family family, int scene) {
    if (scenes::is_mine(scene) && scenes::mine_number(scene) >= 12) return {1, 10000};
    // Ores away from the mines roll from 0, one value more than the others.
    if (family == Family::ore && !scenes::is_mine(scene)) return {0, 1000};
    return {1, 1000};
}

int rarity_id(int table, int roll) {
    switch (table) {
        case 1:
            return lookup(kT1, roll);
        case 2:
            return lookup(kT2, roll);
        case 3:
            return lookup(kT3, roll);
        case 4:
            return lookup(kT4, roll);
        case 5:
            return lookup(kT5, roll);
        default:
            break;
    }
    if (table >= 6 && table <= 11) return lookup(kMidThresholds, kMidIds[table - 6], roll);
    if (table >= 12 && table <= 14) return lookup(kDeepThresholds, kDeepIds[table - 12], roll);
    return lookup(kT1, roll);
}

int roll_kind(Family family, int scene, platform::Random& rnd, int* roll_out) {
    RollRange r = rarity_roll_range(family, scene);
    int roll = rnd.irandom_range(r.lo, r.hi);
    if (roll_out) *roll_out = roll;
    return rarity_id(rarity_table(family, scene), roll);
}

}  // namespace field
