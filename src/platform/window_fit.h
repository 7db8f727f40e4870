#pragma once

namespace platform {

// A part of the desktop in pixels: the display's usable area, without its panels and docks.
struct Area {
    int x = 0, y = 0, w = 0, h = 0;
};

// What the window manager adds around the window's inside.
struct Borders {
    int top = 0, left = 0, bottom = 0, right = 0;
};

// The window's inside: its whole-number scale of 360 x 640 and where it stands.
struct WindowPlan {
    int scale = 1;
    int x = 0, y = 0, w = 0, h = 0;
    bool lowered = false;  // the asked scale did not fit
};

inline constexpr int kMaxWindowScale = 8;

// The largest whole scale that fits the usable area with its borders (`asked` 0), or the asked
// one lowered to fit; never below 1. The window is centred in the area and, where it is larger
// than the area, kept on its top-left corner so the HUD at the top stays in sight.
WindowPlan plan_window(const Area& usable, int asked, const Borders& borders = {});

}  // namespace platform
