#include "townhall/ach_tausta.h"

#include <algorithm>

#include "field/particles.h"
#include "platform/game.h"
#include "ui/banner.h"

namespace {

constexpr double kStep = 0.4;  // scale gained or lost a frame
constexpr double kDepth = -15;
constexpr double kSparkleDepth = -16;
// Sums of 0.4 steps miss whole values by a hair; a size that close counts as reached.
constexpr double kTolerance = 1e-9;

struct Burst {
    int at;  // frame of the show
    int sparkles;
    double dx, dy;
};

constexpr Burst kBursts[] = {
    {5, 8, -60, 15}, {5, 8, -60, -20}, {8, 8, 0, 0}, {12, 8, 60, -5}, {15, 30, 90, -10},
};

double grown(double scale, double full) {
    return scale + kStep >= full - kTolerance ? full : scale + kStep;
}

double shrunk(double scale) {
    return scale - kStep <= kTolerance ? 0 : scale - kStep;
}

}  // namespace

void ach_tausta::create() {
    sprite_index = game().sprites().find("spr_ach_tausta");
    image_speed = 0;
    depth = kDepth;
    xorig = x;
    yorig = y;
    xscaleorig = image_xscale;
    yscaleorig = image_yscale;
    image_xscale = image_yscale = 0;
    end_show();
}

void ach_tausta::draw(platform::Canvas& c) {
    pin();
    // Still at last frame's size: the lines below are already at this frame's.
    if (image_xscale > 0 && image_yscale > 0) draw_self(c);
    resize_and_count();
    draw_lines(c);
}

void ach_tausta::pin() {
    // The shake moves the view as it is drawn; the banner holds still against it.
    const auto& cam = world().camera();
    x = cam.x - cam.shake_x + xorig;
    y = cam.y - cam.shake_y + yorig;
}

void ach_tausta::resize_and_count() {
    if (!triggered) {
        image_xscale = shrunk(image_xscale);
        image_yscale = shrunk(image_yscale);
        return;
    }
    image_xscale = grown(image_xscale, xscaleorig);
    image_yscale = grown(image_yscale, yscaleorig);
    count_frame(kShowFrames);
    sparkle();
}

void ach_tausta::sparkle() {
    for (const Burst& b : kBursts)
        if (counter == b.at)
            field::puffs<dust_3>(world(), b.sparkles, x + b.dx, y + b.dy, kSparkleDepth);
}

void ach_tausta::draw_lines(platform::Canvas& c) const {
    if (!(image_xscale > 0 && image_yscale > 0)) return;
    ui::draw_banner_text(c, *this,
                         {.top = "NEW ACHIEVEMENT",
                          .bottom = "UNLOCKED",
                          .bottom_font = platform::FontId::fnt_small,
                          .top_dy = -10,
                          .bottom_dy = 0});
}

namespace townhall {

std::vector<platform::Placement> achievement_banner_placements() {
    namespace p = ach_place;
    return {{"ach_tausta", p::banner_x, p::banner_y, p::banner_scale, p::banner_scale}};
}

void register_achievement_banner(platform::World& world) {
    world.kinds().add<ach_tausta>("ach_tausta");
}

}  // namespace townhall
