#include <cmath>
#include <string>

#include "platform/game.h"
#include "state/entries.h"
#include "state/game_state.h"
#include "townhall/th_pages.h"
#include "townhall/townhall.h"

using namespace townhall;

// A run of entries drawn picture pass first, then the overlay on what is still dark.
struct draw_shopth_sprites::Group {
    int first, last;
    double overlay;
};

namespace {

constexpr double kOverlayDark = 1, kOverlayDim = 0.8;

// Frame 5 stands for any rank past the last, and frame 0 for a rank that is no whole number.
int medal_frame(double rank) {
    if (rank > 5) return 5;
    return state::entry_number(rank, 0, 5).value_or(0);
}

// What counts whether an entry is earned: its rank or ownership, or how often its kind fell.
double entry_value(const GameState& s, int e) {
    return tab_of(e) >= 3 ? collected(s, e) : s.shopth_item_level_[e];
}

std::string picture_of(int e) {
    const int k = e % 100;
    switch (tab_of(e)) {
        case 1:
            return "spr_th_ach1";
        case 2:
            return "spr_pet" + std::to_string(k) + "_idle";
        case 3:
            return "spr_th_ore" + std::to_string(k);
        case 4:
            return "spr_th_tree" + std::to_string(k);
        default:
            return "spr_th_enemy" + std::to_string(k);
    }
}

}  // namespace

void draw_shopth_sprites::create() {
    pictures_.assign(450, platform::kNoSprite);
    fit_.assign(450, 1);
    const auto& sprites = game().sprites();
    each_entry([&](int e) {
        const platform::SpriteId id = sprites.find(picture_of(e));
        pictures_[std::size_t(e)] = id;
        // Pictures smaller than an icon (the pets' field pictures) are drawn to its size.
        if (const platform::SpriteDef* d = sprites.get(id); d && d->width > 0)
            fit_[std::size_t(e)] = place::icon_px / d->width;
    });
}

void draw_shopth_sprites::draw(platform::Canvas& c) {
    const shop_tausta_th* panel = world().first<shop_tausta_th>();
    if (!panel) return;
    if (const shopth_item* first = panel->icon(1)) depth = first->depth - 1;
    static constexpr Group kGroups[] = {
        {1, 37, kOverlayDark},   {201, 249, kOverlayDim}, {301, 349, kOverlayDim},
        {401, 449, kOverlayDim}, {101, 139, kOverlayDim},
    };
    for (const Group& group : kGroups) draw_group(c, *panel, group);
}

void draw_shopth_sprites::draw_group(platform::Canvas& c, const shop_tausta_th& panel,
                                     const Group& group) {
    const GameState& s = g();
    const bool medals = group.first == 1;
    const auto pass = [&](bool overlay) {
        for (int e = group.first; e <= group.last; ++e) {
            const shopth_item* i = panel.icon(e);
            if (!i || !i->visible) continue;
            const double value = entry_value(s, e);
            if (overlay && !(value <= 0)) continue;
            platform::SpriteDraw d;
            d.sprite = pictures_[std::size_t(e)];
            d.frame = medals ? medal_frame(value) : 0;
            d.x = i->x;
            d.y = i->y;
            d.xscale = i->image_xscale * fit_[std::size_t(e)];
            d.yscale = i->image_yscale * fit_[std::size_t(e)];
            d.angle = image_angle;
            d.blend = overlay ? platform::c_black : image_blend;
            d.alpha = overlay ? group.overlay : 1;
            c.sprite(d);
        }
    };
    pass(false);
    pass(true);
}
