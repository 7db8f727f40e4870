/*
 * Converts stored 0xAABBGGRR pixels to 0xAARRGGBB by swapping the red and blue bytes: 0xFF102030
 * becomes 0xFF302010.
 */
#include "platform/pixmap.h"

namespace platform {

std::vector<uint32_t> Pixmap::argb() const {
    std::vector<uint32_t> out(px_.size());
    for (std::size_t i = 0; i < px_.size(); ++i) {
        uint32_t v = px_[i];
        uint32_t b = (v >> 16) & 0xFF, g = (v >> 8) & 0xFF, r = v & 0xFF;
        out[i] = (v & 0xFF000000u) | (r << 16) | (g << 8) | b;
    }
    return out;
}

}  // namespace platform
