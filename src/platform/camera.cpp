/*
 * Turns a point into the view's top-left corner, clamped to what the scene allows.
 */
#include "platform/camera.h"

#include <algorithm>

namespace platform {

void Camera::centre_on(double px, double py, double scene_w, double scene_h) {
    // The inner max keeps the range valid for a scene narrower than the view; x is then 0.
    x = std::clamp(px - w / 2, 0.0, std::max(0.0, scene_w - w));
    y = std::clamp(py - h / 2, 0.0, std::max(0.0, scene_h - h));
}

void Camera::centre_in_band(double px, double py, double scene_w, double scene_h, double top,
                            double bottom) {
    centre_on(px, py, scene_w, scene_h);
    // With top 100, bottom 540 and a scene 1000 high, y may run from -100 to 460.
    const double lowest = -top, highest = std::max(lowest, scene_h - bottom);
    y = std::clamp(py - h / 2, lowest, highest);
}

}  // namespace platform
