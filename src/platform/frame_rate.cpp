/*
 * Turns the start times of frames, taken from a replaceable clock, into a rate: begin_frame stores
 * a start and drops the old ones, and per_second divides the intervals still held by the time they
 * span.
 */
#include "platform/frame_rate.h"

#include <chrono>

namespace platform {

FrameRate::FrameRate(Source source) : source_(std::move(source)) {}

FrameRate::Source FrameRate::real_time() {
    return [] {
        using namespace std::chrono;
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    };
}

FrameRate::Source FrameRate::fixed_step(double frames_per_second) {
    return [frames = 0.0, frames_per_second]() mutable { return frames++ / frames_per_second; };
}

void FrameRate::begin_frame() {
    const double now = source_();
    starts_.push_back(now);
    // The last second, and the start before it: a frame that took longer still counts.
    while (starts_.size() > 2 && now - starts_[1] >= 1) starts_.pop_front();
}

double FrameRate::per_second() const {
    if (starts_.size() < 2) return 0;
    const double span = starts_.back() - starts_.front();
    // 31 starts over 1 second are 30 intervals, so 30; starts that all share one time give 0.
    return span > 0 ? double(starts_.size() - 1) / span : 0;
}

}  // namespace platform
