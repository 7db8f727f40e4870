/*
 * Draws the slot icons of craft tabs 5 and 6, the frame that sits on the selected icon, and the
 * banner for a new tome slot. Icons and frame read the shown tab and the slot counts from the game
 * state at every draw, and the frame takes its place from the icon that craft::slot_icon finds.
 * Scales also change inside draw, so each animation moves one step per draw call.
 */
#include "craft/amulet_slots.h"
#include "ui/cover.h"

#include <algorithm>
#include <optional>

#include "field/particles.h"
#include "platform/game.h"
#include "state/game_state.h"
#include "state/saved_indices.h"
#include "ui/banner.h"

namespace {

// A tap multiplies the frame's scale by 1.2 and each later draw divides it by 1.03, so one pulse
// is gone after seven draws: 1.03 to the sixth is 1.194, to the seventh 1.230.
constexpr double kPulse = 1.2;
constexpr double kSettle = 1.03;
constexpr double kBannerGrow = 0.4;  // scale per frame
constexpr double kParkedX = 1000;

struct Sparkles {
    int count, puffs;
    double dx, dy;
};

constexpr Sparkles kSparkles[] = {
    {5, 8, -60, 15}, {5, 8, -60, -20}, {8, 8, 0, 0}, {12, 8, 60, -5}, {15, 30, 90, -10},
};

// Tab 5 shows the amulet's slots and tab 6 the tome's. Both draw methods also test these numbers
// directly, so they must change together.
bool slot_tab(int tab) {
    return tab == 5 || tab == 6;
}

}  // namespace

namespace craft {

// The first icon met with this number wins. Callers must check for null, which comes back when no
// icon carries it.
craft_amulet_slot* slot_icon(platform::World& world, int slot) {
    craft_amulet_slot* found = nullptr;
    world.each<craft_amulet_slot>([&](craft_amulet_slot& icon) {
        if (!found && icon.slot == slot) found = &icon;
    });
    return found;
}

}  // namespace craft

void craft_amulet_slot::create() {
    setup("spr_craft_amulet_slot", -14, 0);
}

void craft_amulet_slot::draw(platform::Canvas& c) {
    // Called before the tab is looked at, so it runs on each draw, even when the icon stays
    // hidden.
    const bool open = ride_open();
    const GameState& s = g();
    const int tab = craft::selected_tab(s);
    // Other tabs leave the look of the last slot tab shown.
    if (tab == 5) image_index = s.amulet_slots >= slot ? 0 : 1;
    if (tab == 6) image_index = s.tome_slots >= slot ? 0 : 1;
    if (image_xscale > placed_scale) {
        image_xscale = std::max(placed_scale, image_xscale / kSettle);
        image_yscale = std::max(placed_scale, image_yscale / kSettle);
    }
    if (open && slot_tab(tab)) draw_self(c);
}

void amulet_kehys::create() {
    setup("spr_amulet_kehys", -15, 0.4);
}

void amulet_kehys::draw(platform::Canvas& c) {
    const GameState& s = g();
    const int tab = craft::selected_tab(s);
    std::optional<int> slot;
    double slots = 0;
    if (tab == 5) {
        slot = state::selected_amulet_slot(s);
        slots = s.amulet_slots;
    } else if (tab == 6) {
        slot = state::selected_tome_slot(s);
        slots = s.tome_slots;
    }
    // Without a selected slot or a matching icon the frame keeps its last place.
    if (slot) {
        if (const craft_amulet_slot* icon = craft::slot_icon(world(), *slot)) {
            x = icon->x;
            y = icon->y;
        }
    }
    if (ui::released_on(*this)) {
        image_xscale *= kPulse;
        image_yscale *= kPulse;
    } else if (image_xscale > placed_scale) {
        // No floor at the placed scale: the last step may leave it a little small.
        image_xscale /= kSettle;
        image_yscale /= kSettle;
    }
    if (s.craft_menu_open == 1 && slot_tab(tab) && slots >= 2) draw_self(c);
}

void tome_tausta::create() {
    setup("spr_tome_tausta", -20, 0);
    x = kParkedX;
    triggered = false;
    counter = 0;
    image_xscale = image_yscale = 0;
}

void tome_tausta::draw(platform::Canvas& c) {
    pin();
    if (!triggered) {
        // Steps of 0.4 do not add up exactly: what is left below a step is gone too.
        const double left = image_xscale - kBannerGrow;
        // The banner shrinks unseen, so a show that starts again early grows from the scale still
        // left.
        image_xscale = image_yscale = left > 1e-9 ? left : 0;
        return;
    }
    image_xscale = image_yscale = std::min(placed_scale, image_xscale + kBannerGrow);
    draw_self(c);
    // A second keeper during the show does not start it again: the count runs on.
    count_frame(kShowFrames);
    sparkle();
    draw_lines(c);
}

void tome_tausta::sparkle() {
    // Matched by equality: the two rows with count 5 burst together, and a counter that stood
    // still would repeat its burst.
    for (const Sparkles& k : kSparkles)
        if (counter == k.count)
            field::puffs<dust_3>(world(), k.puffs, x + k.dx, y + k.dy, depth - 1);
}

void tome_tausta::draw_lines(platform::Canvas& c) const {
    ui::draw_banner_text(c, *this, {.top = "TOME CRAFTING slot", .bottom = "UNLOCKED!"});
}
