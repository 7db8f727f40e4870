/*
 * Checks the bounds rules of the two lookup containers and of the conversion from a saved number
 * to an index. A double counts as an index only when it is whole and within the limits. A bad
 * index through the operators reads as 0 and swallows writes, while find and get report the miss
 * to the caller.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "state/entries.h"

namespace {

TEST(Entries, EntryNumberTakesOnlyWholeNumbersInRange) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    struct Case {
        double v;
        std::optional<int> want;
    };
    for (const Case& c : {
             Case{1, 1},
             Case{39, 39},
             Case{0, std::nullopt},
             Case{40, std::nullopt},
             Case{-1, std::nullopt},
             Case{2.5, std::nullopt},
             Case{38.999999999, std::nullopt},
             Case{1e300, std::nullopt},
             Case{-1e300, std::nullopt},
             Case{4294967297.0, std::nullopt},  // wraps to 1 through a 32-bit cast
             Case{kInf, std::nullopt},
             Case{-kInf, std::nullopt},
             Case{std::nan(""), std::nullopt},
         })
        EXPECT_EQ(state::entry_number(c.v, 1, 39), c.want) << c.v;
}

TEST(Entries, OutOfRangeIndexNeitherReadsNorWritesOutside) {
    state::Entries<3> e;
    e.fill(5);
    // Entries<3> holds indices 0 to 3, so 4 is the first one past the end. The dropped 99s must
    // not be remembered either, which is why e[4] still has to read 0 further down.
    e[-1] = 99;
    e[4] = 99;
    e[1000000] = 99;
    for (int i = 0; i <= 3; ++i) EXPECT_EQ(e[i], 5);
    EXPECT_EQ(e[4], 0);
    EXPECT_EQ(std::as_const(e)[-7], 0);

    EXPECT_EQ(e.get(2), 5);
    EXPECT_EQ(e.get(3.5, -1), -1);
    EXPECT_EQ(e.get(std::nan(""), -1), -1);
    EXPECT_EQ(e.find(1e19), nullptr);
    ASSERT_NE(e.find(3), nullptr);
    *e.find(3) = 8;
    EXPECT_EQ(e[3], 8);
}

TEST(Entries, GridLooksUpBothIndicesFromOne) {
    state::Grid<2, 3> g;
    g(1, 1) = 11;
    g(2, 3) = 23;
    g(0, 1) = 99;
    g(3, 1) = 99;
    g(1, 4) = 99;
    EXPECT_EQ(g(1, 1), 11);
    EXPECT_EQ(g(2, 3), 23);
    EXPECT_EQ(g(1, 2), 0);
    EXPECT_EQ(g(2, 1), 0);  // a write past a row's end does not land in the next row
    EXPECT_EQ(g.find(2, 3), 23);
    EXPECT_FALSE(g.find(2, 4));
    EXPECT_FALSE(g.find(0, 1));
    EXPECT_FALSE(g.find(1.5, 1));
}

}  // namespace
