#pragma once
#include <utility>

#include "platform/sprite.h"

namespace art {

// A catalogue entry: size, frames, origin and the painter of each frame.
inline platform::SpriteDef make_sprite(const char* name, int w, int h, int frames, double ox,
                                       double oy, platform::Painter painter) {
    platform::SpriteDef d;
    d.name = name;
    d.width = w;
    d.height = h;
    d.frames = frames;
    d.origin_x = ox;
    d.origin_y = oy;
    d.painter = std::move(painter);
    return d;
}

}  // namespace art
