#include "field/particles.h"
#include "platform/game.h"
#include "state/game_state.h"
#include "state/scene_ids.h"
#include "townhall/townhall.h"
#include "ui/cover.h"
#include "ui/hud_input.h"
#include "ui/outlined.h"

namespace {

constexpr double kDepth = -26;
constexpr double kHiddenX = -2000;
constexpr double kGrowth = 0.6, kBounce = 1.1, kSettle = 0.1;
constexpr double kTolerance = 1e-6;
constexpr int kPuffs = 30;
constexpr int kFirstPet = 101, kLastPet = 139;

using scene::released_on;

// A selected entry that is an owned pet other than the active one.
bool can_activate(const GameState& s, int entry) {
    return entry >= kFirstPet && entry <= kLastPet && s.shopth_item_level_[entry] >= 1 &&
           s.pet_id != entry - 100;
}

}  // namespace

void shopth_purchase::create() {
    record("spr_shop_purchase", kDepth, 0);
    image_index = 0;
}

void shopth_purchase::draw(platform::Canvas& c) {
    const shop_tausta_th* panel = world().first<shop_tausta_th>();
    if (!panel) return;
    if (g().craft_menu_open_shopth == 1 && world().scene_index() == scenes::rm_townhall) {
        show(c);
        place(*panel);
    }
    // Read whatever the flag, as the curtain closes too.
    tap(*panel);
    shrink();
}

void shopth_purchase::show(platform::Canvas& c) {
    draw_self(c);
    scene::outlined(c, x - 18, y - 16, "Activate", platform::HAlign::right);
}

void shopth_purchase::place(const shop_tausta_th& panel) {
    x = kHiddenX;
    const GameState& s = g();
    const int e = panel.item_selected;
    if (!(s.shopth_item_level_[e] > 0 && panel.tab() == 2 && s.pet_id != e - 100)) {
        image_xscale = image_yscale = 0;
        return;
    }
    x = xorig;
    if (image_xscale < xscaleorig - kTolerance) image_xscale += kGrowth;
    if (image_yscale < yscaleorig - kTolerance) image_yscale += kGrowth;
}

void shopth_purchase::tap(const shop_tausta_th& panel) {
    if (!released_on(*this)) return;
    if (image_xscale <= xscaleorig + kTolerance) image_xscale = kBounce * xscaleorig;
    if (image_yscale <= yscaleorig + kTolerance) image_yscale = kBounce * yscaleorig;
    GameState& s = g();
    const int e = panel.item_selected;
    // Only a pet entry can become the active pet, whatever tab the release finds shown.
    if (!can_activate(s, e)) return;
    s.pet_id = e - 100;
    if (const platform::Entity* pet = world().first_named("pet"))
        field::puffs<dust_2>(world(), kPuffs, pet->x, pet->y, pet->depth - 1);
}

void shopth_purchase::shrink() {
    if (image_xscale > xscaleorig + kTolerance) image_xscale -= kSettle;
    if (image_yscale > yscaleorig + kTolerance) image_yscale -= kSettle;
}
