/*
 * Puts on or takes off the hat selected in the legacy shop and marks the worn one with a star.
 * Each draw takes the panel's pick through the tap, the caption, the star and the settling of the
 * scale. The worn hat is kept in hat_equipped, where 0 means none, while shop2_item_level_ tells
 * whether a hat is owned.
 */
#include "shops/hats.h"
#include "ui/cover.h"

#include "field/particles.h"
#include "platform/game.h"
#include "player/ukko.h"
#include "shops/legacy_shop.h"
#include "state/game_state.h"
#include "state/prices.h"
#include "state/saved_indices.h"
#include "state/scene_ids.h"
#include "ui/outlined.h"

namespace {

constexpr double kIconDepth = -26;
constexpr double kPulse = 1.1, kSettle = 0.1;
constexpr double kStarAbove = 13;
// The third of the legacy shop's pages, slots 33 to 48, holds the hats; regrouping those pages
// means changing this too.
constexpr int kHatsPage = 3;

bool is_hat(int item) {
    return item >= shops::legacy::kFirstHat && item <= shops::legacy::kLastHat;
}

}  // namespace

void shop2_equip::create() {
    xorig = x;
    yorig = y;
    xscaleorig = image_xscale;
    yscaleorig = image_yscale;
    sprite_index = game().sprites().find("spr_shop2_equip");
    star_ = game().sprites().find("spr_shop_star");
    image_speed = 0;
    image_index = 0;
    depth = kIconDepth;
}

void shop2_equip::draw(platform::Canvas& c) {
    const shops::ShopPanel* panel = shops::shop_panel(world());
    // Without a panel the pick is 0, which is no hat, so the tap and the caption are both skipped.
    const int pick = panel ? panel->item_selected : 0;
    const bool here = world().scene_index() == scenes::shop(2);
    // Tapped first, so the caption and the star show the tap's result in its own frame.
    if (here && is_hat(pick)) tap(pick);
    if (here && is_hat(pick) && g().craft_menu_open_shop2 == 1 && g().shop2_item_level_[pick] > 0)
        show(c, pick);
    // Over the icons and the purchase button from now on.
    depth = kIconDepth - 1;
    if (here) star(c);
    shrink();
}

void shop2_equip::tap(int hat) {
    if (!ui::released_on(*this)) return;
    // A button still swollen from an earlier tap is not set again.
    if (!(image_xscale > xscaleorig)) image_xscale = kPulse * xscaleorig;
    if (!(image_yscale > yscaleorig)) image_yscale = kPulse * yscaleorig;
    GameState& s = g();
    // Tested before ownership, so a tap on the worn hat takes it off instead of wearing it again.
    // An unowned hat gets only the swell.
    if (state::worn_hat(s) == hat) {
        s.hat_equipped = 0;
        return;
    }
    if (s.shop2_item_level_[hat] > 0) wear(hat);
}

void shop2_equip::wear(int hat) {
    GameState& s = g();
    s.hat_equipped = hat;
    // Comes after hat_equipped is set, so the pricing sees the new hat.
    scene::price_all(s);
    auto& rng = services().random();
    rng.fresh_seed();
    // Drawn once, so the bursts at the pointer, the player and the icon all have the same 5 or 6
    // puffs.
    const int n = rng.irandom_range(5, 6);
    const auto& in = world().input();
    field::puffs<dust_2>(world(), n, in.x, in.y, kIconDepth - 2);
    if (const ukko* u = world().first<ukko>())
        field::puffs<dust_2>(world(), n, u->x, u->y, kIconDepth - 2);
    if (const shops::ShopPanel* panel = shops::shop_panel(world()))
        if (const shops::ShopIcon* i = panel->icon(hat))
            field::puffs<dust_2>(world(), n, i->x - 4, i->y - 4, kIconDepth - 1);
}

void shop2_equip::show(platform::Canvas& c, int hat) {
    draw_self(c);
    const char* caption = state::worn_hat(g()) == hat ? "unequip" : "equip";
    scene::outlined(c, x - 18, y - 6, caption, platform::HAlign::right);
}

void shop2_equip::star(platform::Canvas& c) {
    const auto worn = state::worn_hat(g());
    const shops::ShopPanel* panel = shops::shop_panel(world());
    if (!worn || !panel || panel->page != kHatsPage) return;
    const shops::ShopIcon* i = panel->icon(*worn);
    if (!i) return;
    platform::SpriteDraw d;
    d.sprite = star_;
    d.x = i->x;
    d.y = i->y - kStarAbove;
    c.sprite(d);
}

void shop2_equip::shrink() {
    shops::settle_scale(*this, xscaleorig, yscaleorig, kSettle);
}
