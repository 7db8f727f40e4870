/*
 * Picks the window's whole-number scale by trying from the largest down, then centres the window
 * with its borders in the usable area.
 */
#include "platform/window_fit.h"

#include <algorithm>

#include "platform/camera.h"

namespace platform {

namespace {

bool fits(const Area& a, const Borders& b, int scale) {
    return kScreenW * scale + b.left + b.right <= a.w && kScreenH * scale + b.top + b.bottom <= a.h;
}

// Centred in the free length, and never before its start.
int place(int start, int length, int before, int after, int size) {
    // Negative when the window is too long for the area; the max below then keeps it at the start.
    const int free = length - before - after - size;
    return start + before + std::max(0, free / 2);
}

}  // namespace

WindowPlan plan_window(const Area& usable, int asked, const Borders& borders) {
    // Scale 1 is not tested, so it is the answer even where it does not fit. A 3840 x 2160 area
    // without borders gives 3, since 4 needs 2560 rows; x is then (3840 - 1080) / 2 = 1380.
    int largest = 1;
    for (int k = kMaxWindowScale; k > 1; --k)
        if (fits(usable, borders, k)) {
            largest = k;
            break;
        }
    WindowPlan p;
    p.scale = asked > 0 ? std::min(asked, largest) : largest;
    p.lowered = asked > p.scale;
    p.w = kScreenW * p.scale;
    p.h = kScreenH * p.scale;
    p.x = place(usable.x, usable.w, borders.left, borders.right, p.w);
    p.y = place(usable.y, usable.h, borders.top, borders.bottom, p.h);
    return p;
}

}  // namespace platform
