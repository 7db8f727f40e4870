#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

// An RGBA picture that sprite painters draw into; the SDL backend turns it into a texture.
// Colours here are the game's blue-green-red integers; alpha is 0-255.
class Pixmap {
  public:
    Pixmap(int w, int h) : w_(w), h_(h), px_(static_cast<std::size_t>(w) * h, 0) {}

    int width() const { return w_; }
    int height() const { return h_; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }

    void set(int x, int y, int bgr, int alpha = 255) {
        if (inside(x, y)) px_[index(x, y)] = pack(bgr, alpha);
    }
    void clear(int x, int y) {
        if (inside(x, y)) px_[index(x, y)] = 0;
    }
    int bgr(int x, int y) const { return inside(x, y) ? int(px_[index(x, y)] & 0xFFFFFF) : 0; }
    int alpha(int x, int y) const { return inside(x, y) ? int(px_[index(x, y)] >> 24) : 0; }
    bool opaque(int x, int y) const { return alpha(x, y) > 0; }

    // Pixels as 0xAARRGGBB, row by row.
    std::vector<uint32_t> argb() const;

  private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * w_ + x; }
    static uint32_t pack(int bgr, int alpha) {
        return (uint32_t(alpha & 0xFF) << 24) | (uint32_t(bgr) & 0xFFFFFF);
    }

    int w_;
    int h_;
    std::vector<uint32_t> px_;  // 0xAABBGGRR in the game's order
};

}  // namespace platform
