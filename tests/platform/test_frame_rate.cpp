// The measured frame rate: frames over the last second of their start times.
#include <gtest/gtest.h>

#include <vector>

#include "platform/frame_rate.h"

namespace {

using platform::FrameRate;

// Runs frames that each last the given seconds, in turn, and reads the rate after the last.
double rate_after(const std::vector<std::pair<int, double>>& runs) {
    double now = 0;
    FrameRate r([&] { return now; });
    for (const auto& [frames, seconds] : runs)
        for (int i = 0; i < frames; ++i) {
            r.begin_frame();
            now += seconds;
        }
    return r.per_second();
}

TEST(FrameRate, CountsTheFramesOfTheLastSecond) {
    const struct {
        const char* what;
        std::vector<std::pair<int, double>> runs;
        double rate;
    } cases[] = {
        {"nothing yet", {}, 0},
        {"one frame is no rate", {{1, 1.0 / 30}}, 0},
        {"steady at 30", {{90, 1.0 / 30}}, 30},
        {"steady at 20", {{60, 1.0 / 20}}, 20},
        {"fast frames", {{300, 1.0 / 240}}, 240},
        {"slowed down for two seconds", {{64, 1.0 / 32}, {16, 0.125}}, 8},
        // 20 fast frames and 3 slow ones in the last second.
        {"just slowed down", {{64, 1.0 / 32}, {4, 0.125}}, 23},
        {"one frame took two seconds", {{30, 1.0 / 30}, {1, 2}, {1, 1.0 / 30}}, 0.5},
    };
    for (const auto& c : cases) EXPECT_NEAR(rate_after(c.runs), c.rate, 1e-6) << c.what;
}

TEST(FrameRate, AFixedStepMeasuresItsOwnRateWhateverTheMachine) {
    FrameRate r(FrameRate::fixed_step(30));
    for (int i = 0; i < 100; ++i) r.begin_frame();
    EXPECT_NEAR(r.per_second(), 30, 1e-9);
}

}  // namespace
