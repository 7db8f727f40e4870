#pragma once
#include <cmath>

namespace platform {

inline constexpr double kPi = 3.14159265358979323846;

struct Point {
    double x = 0;
    double y = 0;
};

// Half-open box: [x, x + w) by [y, y + h). A box with no width or height contains nothing.
struct Box {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;

    bool empty() const { return w <= 0 || h <= 0; }
    bool contains(double px, double py) const {
        return !empty() && px >= x && px < x + w && py >= y && py < y + h;
    }
    bool overlaps(const Box& o) const {
        return !empty() && !o.empty() && x < o.x + o.w && o.x < x + w && y < o.y + o.h &&
               o.y < y + h;
    }
};

// Directions are degrees counter-clockwise from east, with y growing downwards.
inline double lengthdir_x(double len, double dir) {
    return len * std::cos(dir * kPi / 180.0);
}
inline double lengthdir_y(double len, double dir) {
    return -len * std::sin(dir * kPi / 180.0);
}
inline double point_distance(double x1, double y1, double x2, double y2) {
    return std::hypot(x2 - x1, y2 - y1);
}
inline double point_direction(double x1, double y1, double x2, double y2) {
    double d = std::atan2(-(y2 - y1), x2 - x1) * 180.0 / kPi;
    return d < 0 ? d + 360.0 : d;
}

}  // namespace platform
