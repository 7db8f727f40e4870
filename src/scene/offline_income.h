#pragma once
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/entity.h"
#include "platform/world.h"
#include "scene/hud.h"
#include "ui/banner.h"
#include "ui/cover.h"

struct GameState;

// Time in which the game did not run is paid as trading income: the controller keeps a
// reference time fresh while the game runs, so a gap in it is time away.
struct offline_controller : platform::Entity {
    enum Timer { refresh, payment };

    void create() override;
    void step() override;
    void alarm(int timer) override;

  private:
    // Moves the reference to now, never back: a clock set back by a moment leaves it where it
    // was; one set back by more than the gap brings it back to now (see step()).
    void renew(bool with_seconds);
};

// The banner that shows the gold of the last payment for 150 frames.

struct offline_tausta : hud_pinned, ui::BannerShow, ui::Board {
    static constexpr int kShowFrames = 150;

    double shown = 0;  // the amount on the banner

    void create() override;
    void draw(platform::Canvas& c) override;

  private:
    void sparkle();
    void draw_lines(platform::Canvas& c) const;
};

namespace scene {

// Seconds from a reference time to now on the clock's zone-free timeline, to the
// millisecond; 0 while the clock reads earlier than the reference.
double time_away(const platform::Clock& clock, double reference_days);

// Sells what automatic trading would have sold in the seconds away (the gap field), up to
// the stock, and clears the gap. Leaves the live sale counters alone.
void pay_offline_income(GameState& g);

// The banner's amount: plain below a million, then shortened with the display suffixes.
std::string offline_amount_text(double amount);

// Where the banner stands on the screen: under the view's middle, clear of the counters,
// the tutorial panel and the skill buttons.
namespace offline_place {
inline constexpr double banner_x = 180, banner_y = 418;
inline constexpr double banner_scale = 2;
}  // namespace offline_place

std::vector<platform::Placement> offline_placements();
void register_offline(platform::World& world);

}  // namespace scene
