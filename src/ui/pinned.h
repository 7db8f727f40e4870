#pragma once
#include "platform/camera.h"
#include "platform/entity.h"
#include "platform/world.h"

// The HUD entities that stand at fixed places on the screen in every play scene. Each
// remembers where it was placed and stands there relative to the view, so its placed
// position is its position on the screen.
struct hud_pinned : platform::Entity {
    double placed_x = 0, placed_y = 0;
    double placed_scale = 1;

    void draw(platform::Canvas& c) override;

  protected:
    void setup(const char* sprite, double depth, double speed);
    // Stands at its screen place, or, while the tutorial has not revealed it, 1000 pixels
    // left of the view where no touch reaches it.
    void pin(bool revealed = true);
    // Grows on a touch released over it and settles back to its placed scale.
    void pulse();
    void create() override {}
};

namespace scene {

// Screen places of the HUD, shared with the buttons that other parts of the game place.
namespace hud_place {
inline constexpr double icon_left_x = 16, icon_right_x = 196;
inline constexpr double icon_row_y[4] = {40, 60, 80, 100};
inline constexpr double options_x = 336, options_y = 24;
// The auto-trade switch stands at the bottom right, below the skill buttons, where the
// tutorial's words send the player.
inline constexpr double sell_all_x = 332, sell_all_y = 612;
// The skill buttons are 168 x 44, two to a row: their lines of text need the width, and two
// rows of them fit between the crafting-levels panel and the player's and target's bars
// along the bottom edge.
inline constexpr double skill_h = 44;
// Centres of the two rows.
inline constexpr double skill_row_y[2] = {514, 562};
// Centres of the three skill buttons (mining, lumberjack, attack).
inline constexpr double skill_x[3] = {90, 270, 90};
inline constexpr double skill_y[3] = {skill_row_y[1], skill_row_y[1], skill_row_y[0]};
// Centre of the universal-damage button, the same size, beside the attack button.
inline constexpr double unipower_x = 270, unipower_y = skill_row_y[0];
// The glows frame those buttons.
inline constexpr double glow_xscale = 3, glow_yscale = 2;
// The dock runs from just above the buttons to the bottom edge, under the bars too.
inline constexpr double dock_top = 490;
inline constexpr double dock_y = (dock_top + platform::kScreenH) / 2;
// The top of the field's clear band: below the boost and bonus buttons' captions. The
// player is kept between it and the dock where the view can follow.
inline constexpr double band_top = 190;
}  // namespace hud_place

}  // namespace scene
