#pragma once
#include <string_view>

#include "platform/canvas.h"
#include "platform/entity.h"

// The banners that pop up over the field for a few seconds (an achievement won, a tome slot
// opened, the offline income): two outlined white lines on a picture that grows in from
// nothing, drawn at the picture's size so they grow and shrink with it.
namespace ui {

// The show every banner runs: started from outside, counted here, over after its frames.
struct BannerShow {
    bool triggered = false;  // set by what the banner announces, cleared only by the banner
    int counter = 0;         // frames of the running show

  protected:
    // Counts one frame of the show; true when the last frame has gone and the show is over.
    bool count_frame(int show_frames) {
        if (++counter < show_frames) return false;
        end_show();
        return true;
    }
    void end_show() {
        counter = 0;
        triggered = false;
    }
};

struct BannerText {
    std::string_view top, bottom;
    platform::FontId top_font = platform::FontId::fnt_small;
    platform::FontId bottom_font = platform::FontId::fnt_main;
    double top_dy = -12, bottom_dy = -2;  // from the banner's origin
};

// Centred 6 pixels right of the banner's origin, at half its scale and at its angle.
void draw_banner_text(platform::Canvas& c, const platform::Entity& banner, const BannerText& t);

}  // namespace ui
