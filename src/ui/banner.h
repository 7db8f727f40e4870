#pragma once
#include <string_view>

#include "platform/canvas.h"
#include "platform/entity.h"

// The banners that pop up over the field for a few seconds (an achievement won, a tome slot
// opened, the offline income): two outlined white lines on a picture that grows in from
// nothing, drawn at the picture's size so they grow and shrink with it.
namespace ui {

struct BannerText {
    std::string_view top, bottom;
    platform::FontId top_font = platform::FontId::fnt_small;
    platform::FontId bottom_font = platform::FontId::fnt_main;
    double top_dy = -12, bottom_dy = -2;  // from the banner's origin
};

// Centred 6 pixels right of the banner's origin, at half its scale and at its angle.
void draw_banner_text(platform::Canvas& c, const platform::Entity& banner, const BannerText& t);

}  // namespace ui
