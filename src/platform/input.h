#pragma once

namespace platform {

// One frame of input. A touch is pressed in the frame it starts, held in every frame from the
// press on while it lasts (not in the release frame) and released in the frame it ends.
struct InputSnapshot {
    bool pressed = false;
    bool held = false;
    bool released = false;
    double screen_x = 0;  // touch position on the 360 x 640 screen
    double screen_y = 0;
    double x = 0;  // the same in scene coordinates (filled in by the world)
    double y = 0;
    bool secondary_released = false;
    bool back = false;
};

}  // namespace platform
