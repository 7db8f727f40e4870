#pragma once
#include <vector>

#include "platform/geometry.h"

namespace platform {

struct Path {
    std::vector<Point> points;
    double length = 0;  // sum of the straight segments, in pixels
};

// Walks an entity along a path at a speed; the world advances it once per frame.
class PathFollower {
  public:
    void start(Path path, double speed);
    void stop() { running_ = false; }
    bool running() const { return running_; }
    // Position along the path from 0 (start) to 1 (end).
    double position() const;
    double speed() const { return speed_; }
    void set_speed(double s) { speed_ = s; }
    const Path& path() const { return path_; }

    // Moves `travelled` forward by the speed and returns the new point; stops at the end.
    Point advance();

  private:
    Point point_at(double dist) const;

    Path path_;
    double speed_ = 0;
    double travelled_ = 0;
    bool running_ = false;
};

}  // namespace platform
