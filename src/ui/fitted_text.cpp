/*
 * Measures a text at full size and shrinks it by the ratio of room to width when it is too wide.
 */
#include "ui/fitted_text.h"

#include <algorithm>

namespace scene {

double fit_scale(const platform::Canvas& c, platform::FontId font, std::string_view text,
                 double room) {
    const double w = c.measure(font, text).w;
    if (w <= room) return 1;
    // A width of 120 in a room of 90 gives 0.75.
    return room > 0 ? room / w : 0;
}

void outlined_fitted(platform::Canvas& c, double x, double y, std::string text, double room,
                     int colour, platform::FontId font) {
    const double scale = fit_scale(c, font, text, room);
    if (scale <= 0) return;
    platform::TextDraw d;
    d.font = font;
    d.x = x;
    // Half the lost height goes above the text: 20 pixels at 0.75 lose 5, so y moves down 2.5.
    d.y = y + c.measure(font, text).h * (1 - scale) / 2;
    d.xscale = d.yscale = scale;
    d.text = std::move(text);
    d.colour = colour;
    platform::draw_text_outlined(c, d);
}

}  // namespace scene
