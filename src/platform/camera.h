#pragma once

namespace platform {

inline constexpr int kScreenW = 360;
inline constexpr int kScreenH = 640;

struct Camera {
    double x = 0;  // top-left of the view in scene pixels
    double y = 0;
    double w = kScreenW;
    double h = kScreenH;
    double shake_x = 0;  // added while drawing only
    double shake_y = 0;

    // Puts the view's centre on a point, kept inside a scene of the given size.
    void centre_on(double px, double py, double scene_w, double scene_h);
    // The same, but the view may run past the scene's top and bottom edges by what lies
    // outside the screen's band [top, bottom), so a point by those edges still stands in it.
    void centre_in_band(double px, double py, double scene_w, double scene_h, double top,
                        double bottom);
};

}  // namespace platform
