/*
 * Checks the audio class in three ways: by its gain and play state counted in ticks, by the raw
 * samples its synthesizer returns, and by what reaches an SDL output driver. Time in the state
 * tests moves only through tick(), 30 of them to a second, so they need no clock or sound device.
 * Those tests construct Audio with true, while the output tests pass false and first choose a
 * driver through an SDL hint. One output test lets real time pass and reads back the file the
 * driver wrote.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio.h"
#include "support/harness.h"

using platform::Audio;
using platform::DebugLog;

// One fade: the gain is set to from at once, then sent to to over ms, and after frames ticks it
// must read want.
struct FadeCase {
    double from, to;
    int ms, frames;
    double want;
};

void PrintTo(const FadeCase& c, std::ostream* os) {
    *os << c.from << " to " << c.to << " over " << c.ms << " ms, " << c.frames << " frames";
}

class AudioFade : public ::testing::TestWithParam<FadeCase> {};

TEST_P(AudioFade, GainMovesLinearlyFrameByFrame) {
    const auto& p = GetParam();
    DebugLog log;
    Audio a(true, log);
    a.play("snd_music", true);
    a.set_gain("snd_music", p.from);
    // A fade of 1000 ms takes 30 ticks, so 15 ticks from 0 to 1 give 0.5, and 45 ticks stay at 1.
    // One of 10 ms is shorter than a tick and is done after the first. With 0 ms the gain changes
    // without a tick, and targets outside 0 to 1 are clamped: 3 reads as 1 and -1 as 0.
    a.set_gain("snd_music", p.to, p.ms);
    for (int i = 0; i < p.frames; ++i) a.tick();
    EXPECT_NEAR(a.gain("snd_music"), p.want, 1e-12);
    // The other track is untouched.
    EXPECT_EQ(a.gain("snd_music2"), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, AudioFade,
                         ::testing::Values(FadeCase{0, 1, 1000, 15, 0.5},
                                           FadeCase{0, 1, 1000, 0, 0},
                                           FadeCase{0, 1, 1000, 1, 1.0 / 30},
                                           FadeCase{0, 1, 1000, 30, 1}, FadeCase{0, 1, 1000, 45, 1},
                                           FadeCase{1, 0, 500, 5, 1 - 5.0 / 15},
                                           FadeCase{1, 0, 10, 1, 0}, FadeCase{0.2, 0.8, 0, 0, 0.8},
                                           FadeCase{0, 3, 0, 0, 1}, FadeCase{0.5, -1, 0, 0, 0}));

TEST(Audio, ANewFadeStartsFromWhereTheOldOneIs) {
    DebugLog log;
    // The track is never played in this test, so gains and fades must work on a silent track too.
    Audio a(true, log);
    a.set_gain("snd_music", 0);
    a.set_gain("snd_music", 1, 1000);
    for (int i = 0; i < 15; ++i) a.tick();
    // The first fade is halfway, at 0.5. The new one runs from there to 0 in 30 ticks, so 15 more
    // ticks leave 0.25; starting over from 1 would give 0.5.
    a.set_gain("snd_music", 0, 1000);
    for (int i = 0; i < 15; ++i) a.tick();
    EXPECT_NEAR(a.gain("snd_music"), 0.25, 1e-12);
    EXPECT_TRUE(a.fading("snd_music"));
    a.set_gain("snd_music", 0.7);  // an immediate gain ends the fade
    a.tick();
    EXPECT_FALSE(a.fading("snd_music"));
    EXPECT_EQ(a.gain("snd_music"), 0.7);
}

TEST(Audio, TracksPlayLoopedOrOnceAndKeepTheirGain) {
    DebugLog log;
    Audio a(true, log);
    // A gain set before playing is the gain it plays at.
    a.set_gain("snd_music", 0);
    EXPECT_TRUE(a.play("snd_music", true));
    EXPECT_TRUE(a.playing("snd_music"));
    EXPECT_EQ(a.gain("snd_music"), 0);
    EXPECT_FALSE(a.playing("snd_music2"));

    EXPECT_FALSE(a.play("snd_nothing", true));
    EXPECT_FALSE(a.playing("snd_nothing"));

    // The length in ticks is rounded up, so a track ending partway through a tick still counts as
    // playing until that tick is over. The checks below pin the end to exactly this tick.
    const int once_frames = int(std::ceil(Audio::track_seconds("snd_music2") * 30));
    ASSERT_GT(once_frames, 30);
    a.play("snd_music2", false);
    for (int i = 0; i < once_frames - 1; ++i) a.tick();
    EXPECT_TRUE(a.playing("snd_music2"));
    a.tick();
    EXPECT_FALSE(a.playing("snd_music2"));
    // The looped one plays on past its length.
    for (int i = 0; i < once_frames * 3; ++i) a.tick();
    EXPECT_TRUE(a.playing("snd_music"));
    a.stop("snd_music");
    EXPECT_FALSE(a.playing("snd_music"));
    // A track nobody set a gain for reads 1, so the 0 here shows that stopping leaves the gain as
    // it was.
    EXPECT_EQ(a.gain("snd_music"), 0);
}

TEST(AudioSynth, EachTrackIsAnAudibleLoopThatJoinsSmoothly) {
    std::vector<std::vector<float>> loops;
    for (const std::string& name : Audio::track_names()) {
        auto s = platform::synthesize_track(name, 22050);
        ASSERT_EQ(s.size(), size_t(Audio::track_seconds(name) * 22050)) << name;
        EXPECT_GT(Audio::track_seconds(name), 4) << name;
        EXPECT_LT(Audio::track_seconds(name), 30) << name;
        double peak = 0, energy = 0, biggest_step = 0;
        for (size_t i = 0; i < s.size(); ++i) {
            ASSERT_TRUE(std::isfinite(s[i]));
            peak = std::max(peak, double(std::abs(s[i])));
            energy += double(s[i]) * s[i];
            // The largest jump between neighbouring samples is the yardstick for the seam: going
            // from the last sample back to the first may not jump further than the track does
            // within itself.
            if (i > 0) biggest_step = std::max(biggest_step, double(std::abs(s[i] - s[i - 1])));
        }
        EXPECT_LE(peak, 1.0) << name;
        // This is the root mean square, so a track that is silent but for a single spike does not
        // pass as audible.
        EXPECT_GT(std::sqrt(energy / double(s.size())), 0.05) << name;
        // No click where the loop starts over.
        EXPECT_LE(std::abs(s.front() - s.back()), biggest_step) << name;
        loops.push_back(std::move(s));
    }
    ASSERT_EQ(loops.size(), 2u);
    EXPECT_NE(loops[0], loops[1]);
    EXPECT_TRUE(platform::synthesize_track("snd_nothing", 22050).empty());
}

namespace {

// Points SDL at one audio driver for the length of a test.
class AudioDriver {
  public:
    explicit AudioDriver(const char* name) {
        // Override priority makes the hint win over a driver named in the environment. The hint is
        // read when audio is opened, so this object has to exist before the Audio that should use
        // it.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, name, SDL_HINT_OVERRIDE);
    }
    ~AudioDriver() { SDL_ResetHint(SDL_HINT_AUDIODRIVER); }
};

// Plays one track on SDL's file-writing driver and returns the samples it wrote.
std::vector<float> record(double gain, bool* opened) {
    auto dir = testing_support::make_temp_dir("audio");
    auto file = dir / "out.raw";
    ::setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    ::setenv("SDL_DISKAUDIODELAY", "1", 1);
    std::vector<float> samples;
    {
        // Locals are destroyed in reverse order, so the Audio goes first and the hint last. The
        // block ends before the file is read, so the Audio is gone by then.
        AudioDriver disk("disk");
        DebugLog log;
        Audio a(false, log);
        *opened = a.has_output();
        a.set_gain("snd_music", gain);
        a.play("snd_music", true);
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
    }
    std::ifstream in(file, std::ios::binary);
    // The file has no header; reading it as floats holds only while the output is opened with
    // float samples.
    float v;
    while (in.read(reinterpret_cast<char*>(&v), sizeof v)) samples.push_back(v);
    std::filesystem::remove_all(dir);
    return samples;
}

}  // namespace

TEST(AudioOutput, TheDesktopOutputPlaysTheTrackAtItsGain) {
    bool opened = false;
    auto loud = record(1.0, &opened);
    // This has to come before the size check, since without the driver there are no samples to
    // judge.
    if (!opened) GTEST_SKIP() << "this SDL has no file-writing audio driver";
    ASSERT_GT(loud.size(), 4096u);
    float peak = 0;
    for (float v : loud) peak = std::max(peak, std::abs(v));
    EXPECT_GT(peak, 0.2f);

    auto muted = record(0.0, &opened);
    ASSERT_GT(muted.size(), 4096u);
    float muted_peak = 0;
    for (float v : muted) muted_peak = std::max(muted_peak, std::abs(v));
    EXPECT_LT(muted_peak, 1e-6f);
}

TEST(AudioOutput, NoSoundDevicePlaysSilentlyAndKeepsTheState) {
    AudioDriver none("no_such_driver");
    DebugLog log;
    Audio a(false, log);
    EXPECT_FALSE(a.has_output());
    // Failing to open a device is not silent: it leaves at least one line in the log.
    EXPECT_FALSE(log.lines().empty());
    EXPECT_TRUE(a.play("snd_music", true));
    a.set_gain("snd_music", 0);
    a.set_gain("snd_music", 1, 1000);
    for (int i = 0; i < 15; ++i) a.tick();
    EXPECT_NEAR(a.gain("snd_music"), 0.5, 1e-12);
    EXPECT_TRUE(a.playing("snd_music"));
}
