// Scores posted to the boards fit the boards' whole 64-bit numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "scene/rm_main_controller.h"

namespace {

TEST(LeaderboardScore, IsWholeAndHeldWithinTheBoardsRange) {
    struct Case {
        double in, out;
    };
    // This is 2^63 - 1024, the largest double below 2^63, as doubles just under that power are
    // 1024 apart.
    const double max = 9223372036854774784.0;
    // Fractions are cut off, so 12.7 gives 12. Negative scores and NaN become 0.
    for (Case c : {Case{0, 0}, Case{12.7, 12}, Case{-5, 0}, Case{1e30, max}, Case{5e101, max},
                   Case{std::numeric_limits<double>::quiet_NaN(), 0},
                   Case{std::numeric_limits<double>::infinity(), max}}) {
        double got = scene::leaderboard_score(c.in);
        EXPECT_EQ(got, c.out) << c.in;
        EXPECT_LT(got, 9223372036854775808.0) << "fits a signed 64-bit integer";
    }
}

}  // namespace
