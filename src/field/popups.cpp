/*
 * Moves and draws the icons and texts that fly out when something is gained. Each popup notes its
 * origin and rolls a direction and life at creation, gets its speed on its first step, halts once
 * past its rolled distance and is removed when its life runs out. Speed waits for the first step
 * because makers set the worth only after creation, and an icon's range depends on it.
 */
#include "field/popups.h"

#include <cmath>

#include "platform/game.h"
#include "state/display_strings.h"
#include "ui/text_colours.h"

namespace {

using namespace ui::text_colour;
constexpr int kOreIconLimit = 60;    // a new ore icon goes at once from this many on
constexpr int kOtherIconLimit = 50;  // the same for lumber and leather icons
constexpr int kAmberGivesWay = 50;   // ore icons alive that push amber icons out

void draw_popup_text(platform::Canvas& c, double x, double y, std::string text, int colour) {
    platform::TextDraw t;
    t.font = platform::FontId::fnt_main;
    t.halign = platform::HAlign::center;
    t.x = x;
    t.y = y;
    t.text = std::move(text);
    t.colour = colour;
    platform::draw_text_outlined(c, t);
}

}  // namespace

// Life is in steps. The origin is noted here, so the popup must already be at its starting point.
void popup_base::start(int life_lo, int life_hi, double fixed_depth) {
    auto& rnd = services().random();
    xorig = x;
    yorig = y;
    direction = rnd.random_range(1, 359);
    life = rnd.irandom_range(life_lo, life_hi);
    depth = fixed_depth;
}

// The divisor is roughly the number of steps the flight takes. Rounding up keeps the speed whole
// and above 0: a distance of 33 over 6 gives 5.5, so 6.
bool popup_base::set_speed_once(double dist_lo, double dist_hi, double divisor) {
    if (speedset) return false;
    speedset = 1;
    dist = services().random().irandom_range(int(dist_lo), int(dist_hi));
    speed = std::ceil(dist / divisor);
    return true;
}

// True only on the step that halts it, since the speed is 0 afterwards. It may overshoot: at speed
// 6 with distance 33 it passes 30 and stops near 36.
bool popup_base::stop_when_far() {
    if (speed == 0 || platform::point_distance(xorig, yorig, x, y) <= dist) return false;
    speed = 0;
    return true;
}

bool popup_base::grow_old() {
    if (++age < life) return false;
    destroy();
    return true;
}

void popup_icon::start_icon(const char* sprite) {
    start(15, 25, -2);
    sprite_index = game().sprites().find(sprite);
    image_speed = 0;
    int frames = frame_count();
    // The frame count itself stands for the first frame, as the game always drew it.
    image_index = services().random().irandom_range(0, frames) % frames;
    image_xscale = 2;
    // Half of the icons are drawn upside down for variety.
    image_yscale = services().random().irandom_range(0, 1) ? 2 : -2;
}

// At a worth of 1 the farthest roll is 56; at 200 it is 255, which meets the fixed range for
// bigger gains without a jump.
void popup_icon::fly(bool dust_on_stop) {
    const double worth = worth_now();
    // Small gains fly a little farther the more they are worth; big ones fly far.
    if (worth <= 200)
        set_speed_once(33, 55 + worth, 6);
    else
        set_speed_once(33, 255, 6);
    if (stop_when_far() && dust_on_stop && !dust_created) {
        dust_created = 1;
        if (platform::Entity* d = world().create("dust", x, y)) d->depth = depth - 1;
    }
    grow_old();
}

void money_text_ores::create() {
    start_icon<money_text_ores>("spr_icon_ores");
    // The count includes this icon, so the 60th removes itself and 59 stay.
    if (world().count<money_text_ores>() >= kOreIconLimit) destroy();
}

void money_text_lumber::create() {
    start_icon<money_text_lumber>("spr_icon_lumber");
    if (world().count<money_text_lumber>() >= kOtherIconLimit) destroy();
}

void money_text_leather::create() {
    start_icon<money_text_leather>("spr_icon_leather");
    if (world().count<money_text_leather>() >= kOtherIconLimit) destroy();
}

void money_text_amber::create() {
    start_icon<money_text_amber>("spr_icon_amber");
}

void money_text_amber::step() {
    fly(false);
    // fly() may just have ended this icon, so alive() is asked first to avoid destroying it twice.
    if (alive() && world().count<money_text_ores>() >= kAmberGivesWay) destroy();
}

void money_text_worth::create() {
    start(35, 45, -3);
}

void money_text_worth::step() {
    set_speed_once(40, 70, 10);
    stop_when_far();
    grow_old();
}

void money_text_worth::draw(platform::Canvas& c) {
    // The text is made once, at the first draw, when the maker has set the worth. Changing worth
    // later doesn't change what is shown.
    if (!worthset) {
        worthset = 1;
        draw_worth = state::big_number(worth, state::kShortSuffixRows);
    }
    draw_popup_text(c, x, y, "+" + draw_worth, kYellow);
}

void money_text_worth_PET_XP::create() {
    start(55, 65, -4);
}

void money_text_worth_PET_XP::step() {
    // Distances of 10 to 20 over 20 all round up to speed 1, so this text creeps, then rests: it
    // lives at least 55 steps.
    set_speed_once(10, 20, 20);
    stop_when_far();
    grow_old();
}

// A worth that is infinite or not a number leaves the digits out and shows just the XP label.
void money_text_worth_PET_XP::draw(platform::Canvas& c) {
    // Never shortened: XP reads in full digits.
    std::string digits = std::isfinite(worth) ? state::number_text(worth) : "";
    draw_popup_text(c, x, y, digits + " XP", platform::c_white);
}

namespace player {

void register_popups(platform::World& world) {
    auto& k = world.kinds();
    k.add<money_text_ores>("money_text_ores");
    k.add<money_text_lumber>("money_text_lumber");
    k.add<money_text_leather>("money_text_leather");
    k.add<money_text_amber>("money_text_amber");
    k.add<money_text_worth>("money_text_worth");
    k.add<money_text_worth_PET_XP>("money_text_worth_PET_XP");
}

}  // namespace player
