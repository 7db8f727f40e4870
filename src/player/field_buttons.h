#pragma once
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/scene.h"
#include "platform/world.h"

// The field buttons of the HUD: the three skill buttons, the armor icon, the strength
// training and the two boosts. Each writes three lines of text beside its icon.
namespace player {

// Screen places of the buttons that the HUD's own places leave open.
namespace button_place {
// Top-left corner of the armor shirt; its caption runs down beside it.
inline constexpr double armor_x = 12, armor_y = 450;
// Centres of the boost and bonus badges, one under the other below the counters.
inline constexpr double boost_x = 24, boost_y = 124;
inline constexpr double bonus_x = 24, bonus_y = 160;
}  // namespace button_place

// Where a button's lines go: the first line's top left, then 10 px down a line.
struct ButtonLines {
    static constexpr double kSpacing = 10;
    // The price starts this far right of its coin.
    static constexpr double kAfterCoin = 4;

    double x = 0, y = 0;
    // The right edge of the button's place: longer lines shrink to end there. 0: no edge.
    double right = 0;

    void line(platform::Canvas& c, int i, const std::string& text,
              int colour = platform::c_white) const;
    // A label in white and a value after it in its own colour, as one line.
    void line(platform::Canvas& c, int i, const std::string& label, const std::string& value,
              int value_colour) const;
    // The coin, then the price.
    void price(platform::Canvas& c, int i, platform::SpriteId coin, const std::string& text) const;

  private:
    double room(double from) const;
};

// The lines of a button whose icon is `icon_w` pixels wide from `left`, centred on `mid_y`.
ButtonLines lines_beside(double left, double icon_w, double mid_y);

// What the field buttons' second lines read.
std::string skill_damage_line(double damage, double frames_per_hit);
std::string boost_time_line(double seconds_left);

std::vector<platform::Placement> field_button_placements();
void register_field_buttons(platform::World& world);

}  // namespace player
