#pragma once
#include <string>

#include "platform/canvas.h"

namespace scene {

// The game's text: outlined, in the small font and white unless told otherwise.
void outlined(platform::Canvas& c, double x, double y, std::string text,
              platform::HAlign align = platform::HAlign::left, int colour = platform::c_white,
              platform::FontId font = platform::FontId::fnt_small);

}  // namespace scene
