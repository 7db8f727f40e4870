/*
 * Writes the text beside the field buttons' icons, and places and registers those buttons.
 * lines_beside turns an icon's box into a ButtonLines, whose line and price methods then write
 * line i at 10 pixels per line below the first, shrinking text that would pass the right edge. The
 * names in the placement list have to match the registered ones, since a placement finds its kind
 * by name.
 */
#include "player/field_buttons.h"

#include <cmath>
#include <limits>

#include "player/boost_buttons.h"
#include "player/skill_buttons.h"
#include "state/display_strings.h"
#include "ui/field_taps.h"
#include "ui/fitted_text.h"
#include "ui/outlined.h"
#include "ui/pinned.h"

namespace player {

namespace {

constexpr double kGap = 3;         // between an icon and its lines
constexpr double kFirstLine = 15;  // the first line's top above the icon's middle
constexpr double kCoinMiddle = 6;  // below a line's top

}  // namespace

// An edge of zero gives endless room, so the text keeps its full size.
double ButtonLines::room(double from) const {
    return right > 0 ? right - from : std::numeric_limits<double>::infinity();
}

void ButtonLines::line(platform::Canvas& c, int i, const std::string& text, int colour) const {
    scene::outlined_fitted(c, x, y + kSpacing * i, text, room(x), colour);
}

void ButtonLines::line(platform::Canvas& c, int i, const std::string& label,
                       const std::string& value, int value_colour) const {
    const auto font = platform::FontId::fnt_small;
    // Shrunk as one line, so the value stays just after its label.
    const double scale = scene::fit_scale(c, font, label + value, room(x));
    // Both halves get the width they have at the shared scale, plus half a pixel so that rounding
    // doesn't shrink one further. With a 40-wide label, a 20-wide value and a scale of 0.5, the
    // value starts 20 right of x and has 10.5 to fit in.
    const double label_w = c.measure(font, label).w * scale;
    const double whole_w = c.measure(font, label + value).w * scale;
    scene::outlined_fitted(c, x, y + kSpacing * i, label, label_w + 0.5);
    scene::outlined_fitted(c, x + label_w, y + kSpacing * i, value, whole_w - label_w + 0.5,
                           value_colour);
}

void ButtonLines::price(platform::Canvas& c, int i, platform::SpriteId coin,
                        const std::string& text) const {
    const double top = y + kSpacing * i;
    const platform::SpriteDef* def = c.sprites().get(coin);
    const double w = def ? def->width : 0;
    // The coin stands where the line begins, level with the middle of the digits.
    platform::SpriteDraw d;
    d.sprite = coin;
    // Adding the origin puts the coin's left edge at x, wherever its origin lies. A coin without a
    // definition counts as zero wide, so the price begins 4 right of x.
    d.x = x + (def ? def->origin_x : 0);
    d.y = top + kCoinMiddle;
    c.sprite(d);
    const double from = x + w + kAfterCoin;
    scene::outlined_fitted(c, from, top, text, room(from));
}

// Fifteen up from the middle centres three lines of 10. The right edge stays 0, so nothing shrinks
// until the caller sets one.
ButtonLines lines_beside(double left, double icon_w, double mid_y) {
    return {left + icon_w + kGap, mid_y - kFirstLine};
}

// Hits are timed in frames, 30 to the second: 10 damage every 15 frames is 10 / 0.5, or 20 a
// second.
std::string skill_damage_line(double damage, double frames_per_hit) {
    const double per_second = damage / (frames_per_hit / 30);
    return "dmg " + state::number_text(damage) + " (total dps " + state::number_text(per_second) +
           ")";
}

std::string boost_time_line(double seconds_left) {
    // Written as a negation so that NaN ends here too. Further down, 65 seconds splits into 1 and
    // 5 and reads 1:05.
    if (!(seconds_left > 0)) return "";
    const double minutes = std::floor(seconds_left / 60);
    const double seconds = seconds_left - 60 * minutes;
    return state::number_text(minutes) + ":" + (seconds < 10 ? "0" : "") +
           state::number_text(seconds);
}

std::vector<platform::Placement> field_button_placements() {
    namespace hud = scene::hud_place;
    namespace p = button_place;
    return {
        {"upg_power_mining", hud::skill_x[0], hud::skill_y[0], 2, 2},
        {"upg_power_lumber", hud::skill_x[1], hud::skill_y[1], 2, 2},
        {"upg_power_attack", hud::skill_x[2], hud::skill_y[2], 2, 2},
        {"universal_dmg_upgrade", hud::unipower_x, hud::unipower_y, 2, 2},
        {"upg_power_armor", p::armor_x, p::armor_y, 2, 2},
        {"AD", p::boost_x, p::boost_y, 2, 2},
        {"AD2", p::bonus_x, p::bonus_y, 2, 2},
    };
}

void register_field_buttons(platform::World& world) {
    auto& k = world.kinds();
    k.add<upg_power_mining>("upg_power_mining");
    ui::stops_field_taps(world, "upg_power_mining");
    k.add<upg_power_lumber>("upg_power_lumber");
    ui::stops_field_taps(world, "upg_power_lumber");
    k.add<upg_power_attack>("upg_power_attack");
    ui::stops_field_taps(world, "upg_power_attack");
    // The armor icon is the one kind here registered without stops_field_taps.
    k.add<upg_power_armor>("upg_power_armor");
    k.add<universal_dmg_upgrade>("universal_dmg_upgrade");
    ui::stops_field_taps(world, "universal_dmg_upgrade");
    k.add<AD>("AD");
    ui::stops_field_taps(world, "AD");
    k.add<AD2>("AD2");
    ui::stops_field_taps(world, "AD2");
}

}  // namespace player
