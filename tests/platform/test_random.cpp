/*
 * Checks a seeded random generator for exact values, for repeatability between runs from one seed,
 * and for the bounds and spread of its ranged calls. The seeds are constants, so even the
 * statistical checks give the same result on each run. Integer ranges include both ends and may be
 * given in either order, while real ranges leave one end out.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <climits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/random.h"

using platform::Random;

// The generator is fixed arithmetic: these come from an independent reference of the same
// algorithm, so a change of algorithm or seeding (or a platform dependence) shows here.
TEST(Random, SequenceMatchesTheReferenceAlgorithm) {
    Random a(1);
    EXPECT_EQ(a.next_u64(), 0xb3f2af6d0fc710c5ull);
    EXPECT_EQ(a.next_u64(), 0x853b559647364ceaull);
    EXPECT_EQ(a.next_u64(), 0x92f89756082a4514ull);
    Random b(0xDEADBEEF);
    EXPECT_EQ(b.next_u64(), 0xc5555444a74d7e83ull);

    // Also fixes how raw numbers are turned into a range, which could change while the raw
    // sequence stayed the same.
    Random c(42);
    std::vector<int> rolls;
    for (int i = 0; i < 8; ++i) rolls.push_back(c.irandom_range(1, 100));
    EXPECT_EQ(rolls, (std::vector<int>{43, 3, 10, 94, 77, 85, 55, 8}));
}

TEST(Random, SeedFixesTheSequenceAndFreshSeedStaysRepeatable) {
    Random a(7), b(7), c(8);
    std::vector<int> sa, sb, sc;
    for (int i = 0; i < 50; ++i) {
        sa.push_back(a.irandom_range(1, 1000));
        sb.push_back(b.irandom_range(1, 1000));
        sc.push_back(c.irandom_range(1, 1000));
    }
    EXPECT_EQ(sa, sb);
    EXPECT_NE(sa, sc);

    // Fifty rolls have been taken by now, so setting the seed has to restart the sequence, not
    // just store the number.
    a.set_seed(7);
    EXPECT_EQ(a.irandom_range(1, 1000), sa[0]);

    // Two runs from one seed that both take fresh seeds still agree roll for roll.
    Random x(99), y(99), z(99);
    x.fresh_seed();
    y.fresh_seed();
    int same = 0, differs_from_unseeded = 0;
    for (int i = 0; i < 50; ++i) {
        int vx = x.irandom_range(1, 1000), vy = y.irandom_range(1, 1000);
        same += vx == vy;
        differs_from_unseeded += vx != z.irandom_range(1, 1000);
    }
    EXPECT_EQ(same, 50);
    // Two unrelated sequences agree on about one roll in 1000, so nearly all 50 should differ; 40
    // leaves a wide margin.
    EXPECT_GT(differs_from_unseeded, 40);
}

// The ends as passed and the ends expected, lowest first: 10 and 1 must behave as 1 to 10.
struct IntRange {
    int lo, hi, want_lo, want_hi;
};

void PrintTo(const IntRange& r, std::ostream* os) {
    *os << r.lo << " to " << r.hi;
}

class RandomIntRange : public ::testing::TestWithParam<IntRange> {};

TEST_P(RandomIntRange, StaysInsideAndReachesBothEnds) {
    const auto p = GetParam();
    Random r(3);
    bool saw_lo = false, saw_hi = false;
    for (int i = 0; i < 20000; ++i) {
        int v = r.irandom_range(p.lo, p.hi);
        ASSERT_GE(v, p.want_lo);
        ASSERT_LE(v, p.want_hi);
        saw_lo |= v == p.want_lo;
        saw_hi |= v == p.want_hi;
    }
    // Subtracting in 64 bits avoids overflow for INT_MIN to INT_MAX. Both ends are demanded only
    // where 20000 rolls can be expected to hit them; 1 to 10000 still qualifies, with a difference
    // of 9999.
    if (int64_t(p.want_hi) - p.want_lo < 10000) {
        EXPECT_TRUE(saw_lo);
        EXPECT_TRUE(saw_hi);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RandomIntRange,
                         ::testing::Values(IntRange{1, 100, 1, 100}, IntRange{0, 1, 0, 1},
                                           IntRange{5, 5, 5, 5}, IntRange{10, 1, 1, 10},
                                           IntRange{-3, 3, -3, 3}, IntRange{1, 10000, 1, 10000},
                                           IntRange{INT_MIN, INT_MAX, INT_MIN, INT_MAX},
                                           IntRange{INT_MAX, INT_MIN, INT_MIN, INT_MAX}));

TEST(Random, PercentRollsAreEvenlySpread) {
    Random r(11);
    std::map<int, int> counts;
    const int n = 200000;
    for (int i = 0; i < n; ++i) counts[r.irandom_range(1, 100)]++;
    // Has to come before the sum, since a value that was not rolled has no entry and would be left
    // out of it.
    ASSERT_EQ(counts.size(), 100u);
    double chi2 = 0;
    // Each value is expected 2000 times; one rolled 2100 times adds 100 * 100 / 2000 = 5.
    for (auto& [v, c] : counts) chi2 += (c - n / 100.0) * (c - n / 100.0) / (n / 100.0);
    // 99 degrees of freedom: far beyond 160 happens less than once in ten thousand runs.
    EXPECT_LT(chi2, 160);
}

TEST(Random, RealRangesAreHalfOpen) {
    Random r(5);
    double lowest = 1e9, highest = -1e9;
    for (int i = 0; i < 20000; ++i) {
        double v = r.random(10);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 10);
        double w = r.random_range(-2.5, 4);
        ASSERT_GE(w, -2.5);
        ASSERT_LT(w, 4);
        double swapped = r.random_range(4, -2.5);
        ASSERT_GE(swapped, -2.5);
        ASSERT_LT(swapped, 4);
        // With a negative limit 0 can come up and the limit itself cannot.
        double neg = r.random(-3);
        ASSERT_LE(neg, 0);
        ASSERT_GT(neg, -3);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    // About 20 of the 20000 draws should fall below 0.01, and as many above 9.99.
    EXPECT_LT(lowest, 0.01);
    EXPECT_GT(highest, 9.99);
    // A range of no width gives its one value, although a half-open range would strictly be empty.
    EXPECT_EQ(r.random(0), 0);
    EXPECT_EQ(r.random_range(2, 2), 2);
}

TEST(Random, ChooseTakesEveryValue) {
    Random r(8);
    std::set<std::string> seen;
    for (int i = 0; i < 300; ++i) seen.insert(r.choose<std::string>({"ore", "tree", "enemy"}));
    EXPECT_EQ(seen, (std::set<std::string>{"enemy", "ore", "tree"}));
    std::set<int> waits;
    for (int i = 0; i < 300; ++i) waits.insert(r.choose({120, 180, 250}));
    EXPECT_EQ(waits, (std::set<int>{120, 180, 250}));
    EXPECT_EQ(r.choose({7}), 7);
    // An empty list gives 0 for int instead of failing.
    EXPECT_EQ(r.choose(std::initializer_list<int>{}), 0);
}
