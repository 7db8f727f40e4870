#pragma once
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/canvas.h"

typedef struct _TTF_Font TTF_Font;

namespace platform {

// The game's three fonts, loaded from DejaVu. Both canvases measure text through this, so a
// test sees the same widths as the window.
class Fonts {
  public:
    Fonts();
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    bool loaded() const { return fonts_[0] != nullptr; }
    TTF_Font* get(FontId f) const { return fonts_[int(f)]; }
    int point_size(FontId f) const;
    // Size of a possibly multi-line text ('\n' breaks lines) at scale 1.
    TextSize measure(FontId f, std::string_view text) const;
    int line_height(FontId f) const;

  private:
    TextSize measure_now(FontId f, std::string_view text) const;

    TTF_Font* fonts_[3] = {nullptr, nullptr, nullptr};
    bool ttf_ = false;
    // Sizes measured, per font: the same labels are measured every frame.
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    mutable std::unordered_map<std::string, TextSize, Hash, std::equal_to<>> sizes_[3];
};

}  // namespace platform
