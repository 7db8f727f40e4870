/*
 * Remembers where an entity was placed and, on each draw, puts it at that offset from the camera.
 * setup has to run before pin or pulse, which work from the position and scale it saves.
 */
#include "ui/pinned.h"
#include "ui/cover.h"

#include <algorithm>

#include "platform/game.h"

namespace {

constexpr double kParkedLeft = 1000;
constexpr double kPulseGrow = 1.2;
constexpr double kPulseSettle = 1.03;

}  // namespace

void hud_pinned::setup(const char* sprite, double d, double speed) {
    sprite_index = game().sprites().find(sprite);
    depth = d;
    image_speed = speed;
    placed_x = x;
    placed_y = y;
    // Only the x scale is saved; pulse settles both axes to it.
    placed_scale = image_xscale;
    pin();
}

void hud_pinned::pin(bool revealed) {
    const auto& cam = world().camera();
    x = revealed ? cam.x + placed_x : cam.x - kParkedLeft;
    y = cam.y + placed_y;
}

void hud_pinned::pulse() {
    if (ui::released_on(*this)) {
        image_xscale *= kPulseGrow;
        image_yscale *= kPulseGrow;
    } else if (image_xscale > placed_scale) {
        // A scale of 1 jumps to 1.2 on release and is back in seven frames, the last one stopped
        // at 1 by the max.
        image_xscale = std::max(placed_scale, image_xscale / kPulseSettle);
        image_yscale = std::max(placed_scale, image_yscale / kPulseSettle);
    }
}

void hud_pinned::draw(platform::Canvas& c) {
    pin();
    draw_self(c);
}
