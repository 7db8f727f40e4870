/*
 * Moves panels, the controls that ride on them and the icons that pop in. A panel's draw places it
 * even while closed, and ride reads the panel's current position, so controls follow it off screen
 * too. PopIn's clock moves only in tick; grow just reads it.
 */
#include "ui/panel.h"

#include "platform/world.h"

void PanelBase::setup_panel(const char* sprite, double d, const PanelSlide& slide) {
    // setup moves the panel to the view, so the scene position is saved first and put back as the
    // slide's start.
    const double placed_at_x = x, placed_at_y = y;
    setup(sprite, d, 0);
    slide_ = slide;
    x = slide.start_x.value_or(placed_at_x);
    y = placed_at_y;
}

void PanelBase::place() {
    const auto& cam = world().camera();
    y = cam.y + placed_y;
    if (!open()) {
        x = cam.x + slide_.parked;
        return;
    }
    const double target = cam.x + placed_x;
    // From -1000 at step 80 toward 160, x reaches 120 after 14 frames and is held at 160 on the
    // 15th.
    if (slide_.step > 0) {
        if (x < target) x += slide_.step;
        if (x >= target) x = target;
    } else {
        if (x > target) x += slide_.step;
        if (x <= target) x = target;
    }
}

void PanelBase::draw(platform::Canvas& c) {
    place();
    if (open()) draw_self(c);
}

void PanelControl::ride(const hud_pinned& panel, double extra_x) {
    x = panel.x + placed_x - panel.placed_x + extra_x;
    y = panel.y + placed_y - panel.placed_y;
}

bool PopIn::tick() {
    if (counter_ >= kEnd) return false;
    counter_ += kStep;
    return true;
}

void PopIn::grow(platform::Entity& icon, int place, double target) const {
    // Place 5 starts growing after three ticks, at clock 6, and place 16 after eight.
    if (counter_ < place) return;
    if (icon.image_xscale < target) icon.image_xscale += kGrowth;
    if (icon.image_yscale < target) icon.image_yscale += kGrowth;
}

void PopIn::collapse(platform::Entity& icon) {
    icon.image_xscale = 0;
    icon.image_yscale = 0;
}
