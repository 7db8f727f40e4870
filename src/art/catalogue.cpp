/*
 * Fills one sprite set by passing it by reference through a single entry function, which calls one
 * registration function per group of pictures. Each group adds its own definitions to that shared
 * set, and nothing is returned. A definition pairs a name, size and origin with a painter callback
 * that draws into a pixmap it is given.
 */
#include "art/catalogue.h"

#include "art/paint.h"
#include "art/palette.h"
#include "art/sets.h"

namespace art {

namespace {

void add_marker_sprites(platform::SpriteSet& set) {
    // A plain white square, for tests and flat fills that want a sprite.
    platform::SpriteDef d;
    d.name = "spr_pixel_block";
    d.width = d.height = 8;
    d.origin_x = d.origin_y = 0;
    d.painter = [](Pixmap& p, int) { fill_rect(p, 0, 0, 8, 8, pal::white); };
    set.add(std::move(d));
}

}  // namespace

// A new group of sprites needs its own call here, because this list is the function's only link to
// the groups.
void register_sprites(platform::SpriteSet& set) {
    add_marker_sprites(set);
    add_agreement_sprites(set);
    add_node_sprites(set);
    add_pickup_sprites(set);
    add_particle_sprites(set);
    add_popup_sprites(set);
    add_exit_sprites(set);
    add_scenery_sprites(set);
    add_town_sprites(set);
    add_player_sprites(set);
    add_hud_sprites(set);
    add_tutorial_sprites(set);
    add_offline_sprites(set);
    add_debug_sprites(set);
    add_craft_sprites(set);
    add_button_sprites(set);
    add_pet_sprites(set);
    add_field_aid_sprites(set);
    add_daily_sprites(set);
    add_shop_sprites(set);
    add_trade_sprites(set);
    add_overlay_sprites(set);
    add_tool_icon_sprites(set);
    add_amulet_sprites(set);
    add_automine_sprites(set);
    add_settings_sprites(set);
    add_townhall_sprites(set);
    add_achievement_sprites(set);
}

}  // namespace art
