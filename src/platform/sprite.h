#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/geometry.h"
#include "platform/pixmap.h"

namespace platform {

using SpriteId = int;
inline constexpr SpriteId kNoSprite = -1;

// Paints one frame of a sprite at its own size.
using Painter = std::function<void(Pixmap&, int frame)>;

struct SpriteDef {
    std::string name;
    int width = 0;
    int height = 0;
    int frames = 1;
    double origin_x = 0;
    double origin_y = 0;
    // Collision box relative to the sprite's top-left corner; empty means the whole picture.
    Box box;
    Painter painter;
};

// The sprite catalogue: names to sizes, origins, frames, boxes and painters.
class SpriteSet {
  public:
    SpriteId add(SpriteDef def);
    SpriteId find(std::string_view name) const;  // kNoSprite when missing
    const SpriteDef* get(SpriteId id) const {
        return id >= 0 && id < int(defs_.size()) ? &defs_[id] : nullptr;
    }
    int size() const { return int(defs_.size()); }

    // The box in sprite-local pixels (whole picture when none was given).
    Box local_box(SpriteId id) const;

  private:
    std::vector<SpriteDef> defs_;
    std::unordered_map<std::string, SpriteId> by_name_;
};

}  // namespace platform
