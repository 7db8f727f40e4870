// Node kind rolls: which table a scene uses, its boundaries and its roll range.
#include <gtest/gtest.h>

#include "field/rarity.h"
#include "state/scene_ids.h"

namespace {

using field::Family;

// Checks the steps that lead from a node family and a scene to a node id. The first test feeds
// rolls straight to rarity_id, where a row covers every roll up to and including its threshold: in
// table 1 a roll of 200 gives id 1 and 201 gives id 2. The second checks which table and which
// roll range a family gets in a scene, with table 1 as the usual fallback.
TEST(Rarity, ThresholdsTakeTheFirstRowAtOrAboveTheRoll) {
    struct Case {
        int table, roll, id;
    };
    const Case cases[] = {
        {1, 0, 1},      {1, 1, 1},      {1, 200, 1},     {1, 201, 2},    {1, 995, 8},
        {1, 996, 9},    {1, 1000, 9},   {2, 950, 1},     {2, 951, 2},    {2, 1000, 10},
        {4, 710, 11},   {4, 711, 12},   {5, 501, 16},    {5, 502, 17},   {6, 500, 17},
        {6, 501, 16},   {11, 1000, 37}, {12, 1000, 1},   {12, 1001, 35}, {12, 5010, 37},
        {12, 5011, 38}, {13, 9999, 44}, {14, 10000, 49}, {14, 9990, 47},
    };
    for (const Case& c : cases)
        EXPECT_EQ(field::rarity_id(c.table, c.roll), c.id)
            << "table " << c.table << " roll " << c.roll;
}

TEST(Rarity, ScenesPickTheirTablesAndRanges) {
    struct Case {
        Family f;
        int scene, table, lo, hi;
    };
    // The cases add offsets to these ids, so mine + 2 means two ids past rm_mine1.
    const int mine = scenes::rm_mine1, forest = scenes::rm_forest1;
    // The range has to suit the table. Table 12 needs rolls up to 10000, since its id 35 starts at
    // 1001. The ore cases on table 1 roll from 0, which still gives the first row.
    const Case cases[] = {
        {Family::ore, mine + 2, 3, 1, 1000},
        {Family::tree, mine + 4, 1, 1, 1000},
        {Family::tree, mine + 5, 6, 1, 1000},
        {Family::enemy, mine + 11, 12, 1, 10000},
        {Family::ore, mine + 13, 14, 1, 10000},
        {Family::ore, forest + 2, 1, 0, 1000},
        {Family::tree, forest + 4, 5, 1, 1000},
        {Family::enemy, forest + 5, 1, 1, 1000},
        {Family::ore, scenes::rm_main, 1, 0, 1000},
        {Family::enemy, scenes::rm_mine_DAILY, 1, 1, 1000},
        {Family::tree, scenes::rm_shop4, 1, 1, 1000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(field::rarity_table(c.f, c.scene), c.table) << c.scene;
        auto r = field::rarity_roll_range(c.f, c.scene);
        EXPECT_EQ(r.lo, c.lo) << c.scene;
        EXPECT_EQ(r.hi, c.hi) << c.scene;
    }
}

}  // namespace
