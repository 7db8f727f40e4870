/*
 * Draws both lines from one text record, changing only font, y and text in between, so they share
 * x, scale, angle and colour.
 */
#include "ui/banner.h"

#include <string>

namespace ui {

void draw_banner_text(platform::Canvas& c, const platform::Entity& banner, const BannerText& t) {
    platform::TextDraw d;
    d.x = banner.x + 6;
    d.halign = platform::HAlign::center;
    d.xscale = banner.image_xscale / 2;
    d.yscale = banner.image_yscale / 2;
    d.angle = banner.image_angle;
    d.colour = platform::c_white;
    d.font = t.top_font;
    // The offsets are plain pixels, not scaled, so the lines keep their distance while the banner
    // grows.
    d.y = banner.y + t.top_dy;
    d.text = std::string(t.top);
    platform::draw_text_outlined(c, d);
    d.font = t.bottom_font;
    d.y = banner.y + t.bottom_dy;
    d.text = std::string(t.bottom);
    platform::draw_text_outlined(c, d);
}

}  // namespace ui
