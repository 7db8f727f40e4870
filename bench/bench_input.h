#pragma once
#include "platform/canvas.h"
#include "platform/game.h"
#include "platform/input.h"

namespace bench {

// One tap on the screen: pressed in one frame, released in the next, as a finger would.
inline void tap(platform::Game& game, platform::Canvas& c, double x, double y) {
    platform::InputSnapshot in;
    in.pressed = true;
    in.screen_x = x;
    in.screen_y = y;
    game.frame(in, c);
    in.pressed = false;
    in.released = true;
    game.frame(in, c);
}

}  // namespace bench
