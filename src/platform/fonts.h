#pragma once
#include <string>
#include <string_view>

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
    TTF_Font* fonts_[3] = {nullptr, nullptr, nullptr};
    bool ttf_ = false;
};

}  // namespace platform
