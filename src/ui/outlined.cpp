/*
 * Packs its arguments into one text record for the platform's outlined draw, leaving scale and
 * angle at their defaults.
 */
#include "ui/outlined.h"

namespace scene {

void outlined(platform::Canvas& c, double x, double y, std::string text, platform::HAlign align,
              int colour, platform::FontId font) {
    platform::TextDraw d;
    d.font = font;
    d.x = x;
    d.y = y;
    d.text = std::move(text);
    d.halign = align;
    d.colour = colour;
    platform::draw_text_outlined(c, d);
}

}  // namespace scene
