#pragma once
#include <vector>

#include "platform/entity.h"
#include "platform/world.h"
#include "ui/banner.h"
#include "ui/cover.h"

// "NEW ACHIEVEMENT" / "UNLOCKED": one show of 120 frames for every grant of the achievement
// checks, whichever scene it happens in. A grant while it shows neither restarts nor extends
// the show; a grant while it shrinks away starts a new one from the size it has.
struct ach_tausta : platform::Entity, ui::BannerShow, ui::Board {
    static constexpr int kShowFrames = 120;

    double xorig = 0, yorig = 0;            // its place on the screen
    double xscaleorig = 1, yscaleorig = 1;  // its full size

    void create() override;
    void draw(platform::Canvas& c) override;

  private:
    void pin();
    void resize_and_count();
    void sparkle();
    void draw_lines(platform::Canvas& c) const;
};

namespace townhall {

// Over the scene's title, which gives way to it while it shows: everywhere else on the
// screen a panel's prices or buttons may stand.
namespace ach_place {
inline constexpr double banner_x = 180, banner_y = 17;
inline constexpr double banner_scale = 1.6;  // the lines at 0.8 fit the inset
}  // namespace ach_place

std::vector<platform::Placement> achievement_banner_placements();
void register_achievement_banner(platform::World& world);

}  // namespace townhall
