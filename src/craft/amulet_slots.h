#pragma once
#include "craft/craft_panel.h"
#include "ui/banner.h"
#include "ui/cover.h"

// The slot icons of the amulet and tome tabs, the frame over the equipped slot, and the
// banner that tells of a new tome slot. Taps on the icons are the reroll button's.

// Slot icons 1 to 3; one class serves the three names, each made with its slot number. The
// same three show the amulet's slots and the tome's: open or closed for the shown kind.
struct craft_amulet_slot : craft_control {
    int slot = 0;
    void create() override;
    void draw(platform::Canvas& c) override;
};

// The frame over the selected slot, shown once there is a choice.
struct amulet_kehys : hud_pinned {
    void create() override;
    void draw(platform::Canvas& c) override;
};

// "TOME CRAFTING slot" / "UNLOCKED!": pops up over the field for five seconds when a tome
// slot opens.

struct tome_tausta : hud_pinned, ui::BannerShow, ui::Board {
    static constexpr int kShowFrames = 150;

    void create() override;
    void draw(platform::Canvas& c) override;

  private:
    void sparkle();
    void draw_lines(platform::Canvas& c) const;
};

namespace craft {

// The icon of slot 1 to 3, or null.
craft_amulet_slot* slot_icon(platform::World& world, int slot);

}  // namespace craft
