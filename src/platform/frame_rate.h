#pragma once
#include <deque>
#include <functional>

namespace platform {

// The rate the game is made to run at.
inline constexpr double kFramesPerSecond = 30;

// Frames per second as the frames actually come, from the start time of each frame over the
// last second.
class FrameRate {
  public:
    // Seconds on a timeline that never goes back.
    using Source = std::function<double()>;

    explicit FrameRate(Source source);

    // The device's monotonic clock.
    static Source real_time();
    // One fixed step per frame, for runs that go as fast as they can: these measure the rate
    // the game is played at, not the speed of the machine.
    static Source fixed_step(double frames_per_second);

    // Tests drive the timeline themselves.
    void set_source(Source source) { source_ = std::move(source); }

    // A frame starts now.
    void begin_frame();
    // 0 until two frames have started.
    double per_second() const;

  private:
    Source source_;
    std::deque<double> starts_;
};

}  // namespace platform
