#include "scene/credits.h"

#include <cctype>

#include "platform/game.h"
#include "state/scene_ids.h"
#include "ui/cover.h"

namespace {

// Half a caption line's height around its centre, and half the widest line's width.
constexpr double kLineHalf = 12, kHalfWidth = 130;

std::string upper(std::string s) {
    for (char& ch : s) ch = char(std::toupper(static_cast<unsigned char>(ch)));
    return s;
}

}  // namespace

void intro_texts::create() {
    persistent = true;
    depth = -1000;
    text_3 = "MUSIC BY " + upper(services().settings().music_artist);
    text = text_1;
    textl2 = text_1_2;
    xorig = x;
}

void intro_texts::alarm(int i) {
    if (i == 0) counter = 1;
}

void intro_texts::draw_gui(platform::Canvas& c) {
    if (alarm_started == 0 && world().scene_index() == scenes::rm_main) {
        alarm_started = 1;
        set_alarm(0, 30);
    }
    platform::TextDraw t;
    t.font = platform::FontId::fnt_main;
    t.halign = platform::HAlign::center;
    t.valign = platform::VAlign::middle;
    t.x = x;
    // They give way to a board where they run: a building's, or a panel opened over the hub.
    const platform::Camera& view = world().camera();
    const platform::Box place{view.x + x - kHalfWidth, view.y + y - kLineHalf, 2 * kHalfWidth,
                              30 + 2 * kLineHalf};
    if (!ui::board_over(world(), place)) {
        t.y = y;
        t.text = text;
        platform::draw_text_outlined(c, t);
        t.y = y + 30;
        t.text = textl2;
        platform::draw_text_outlined(c, t);
    }

    if (counter < 1) return;
    ++counter;
    // Each caption: slide in toward the centre, one step out, then wait at the start point.
    const std::string* lines[3][2] = {
        {&text_1, &text_1_2}, {&text_2, &text_2_2}, {&text_3, &text_3_2}};
    for (int k = 0; k < 3; ++k) {
        int start = 80 * k;
        if (counter <= start + 60) {
            text = *lines[k][0];
            textl2 = *lines[k][1];
            if (x > 180) x += (180 - x) / 5;
            return;
        }
        if (counter == start + 61) {
            if (x > -180) x += (-180 - x) / 5;
            return;
        }
        if (counter <= start + 80) {
            if (k == 2) {
                destroy();
                return;
            }
            x = xorig;
            return;
        }
    }
}

namespace state {

void register_credits(platform::World& world) {
    world.kinds().add<intro_texts>("intro_texts");
}

}  // namespace state
