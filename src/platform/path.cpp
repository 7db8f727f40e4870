/*
 * Moves a point along a polyline by distance: advance() adds the speed to travelled_, caps it at
 * the path length and has point_at() turn it into coordinates.
 */
#include "platform/path.h"

#include <algorithm>

namespace platform {

void PathFollower::start(Path path, double speed) {
    path_ = std::move(path);
    speed_ = speed;
    travelled_ = 0;
    running_ = !path_.points.empty();
}

double PathFollower::position() const {
    if (path_.length <= 0) return running_ ? 0 : 1;
    return std::clamp(travelled_ / path_.length, 0.0, 1.0);
}

Point PathFollower::point_at(double dist) const {
    const auto& p = path_.points;
    if (p.empty()) return {};
    for (size_t i = 1; i < p.size(); ++i) {
        double seg = point_distance(p[i - 1].x, p[i - 1].y, p[i].x, p[i].y);
        // With segments of 10 and 20, a dist of 15 leaves 5 for the second, so t is 0.25.
        // Zero-length segments are passed over, as they would divide by zero.
        if (dist <= seg && seg > 0) {
            double t = dist / seg;
            return {p[i - 1].x + (p[i].x - p[i - 1].x) * t, p[i - 1].y + (p[i].y - p[i - 1].y) * t};
        }
        dist -= seg;
    }
    return p.back();
}

Point PathFollower::advance() {
    travelled_ = std::min(travelled_ + speed_, path_.length);
    if (travelled_ >= path_.length) running_ = false;
    return point_at(travelled_);
}

}  // namespace platform
