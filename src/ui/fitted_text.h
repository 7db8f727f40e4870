#pragma once
#include <string>
#include <string_view>

#include "platform/canvas.h"

namespace scene {

// The scale at which a text fits a place `room` pixels wide: 1 while it fits, less once a
// large number would run past the place's edge. A place of no width takes no text.
double fit_scale(const platform::Canvas& c, platform::FontId font, std::string_view text,
                 double room);

// An outlined text, left-aligned at (x, y), shrunk both ways to fit `room` and kept on the
// middle of its line.
void outlined_fitted(platform::Canvas& c, double x, double y, std::string text, double room,
                     int colour = platform::c_white,
                     platform::FontId font = platform::FontId::fnt_small);

}  // namespace scene
