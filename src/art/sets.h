/*
 * Declares one registration function per sprite group, each taking the caller's SpriteSet by
 * reference and returning nothing. The set is the only thing passed between them, and no state is
 * kept here. Including the header registers nothing: a group's pictures reach a set when its
 * function is called. A new group needs its declaration here and a definition with the same
 * signature in namespace art.
 */
#pragma once
#include "platform/sprite.h"

// Each group of sprites registers itself through one of these.
namespace art {

void add_agreement_sprites(platform::SpriteSet& set);
void add_node_sprites(platform::SpriteSet& set);
void add_pickup_sprites(platform::SpriteSet& set);
void add_particle_sprites(platform::SpriteSet& set);
void add_popup_sprites(platform::SpriteSet& set);
void add_exit_sprites(platform::SpriteSet& set);
void add_scenery_sprites(platform::SpriteSet& set);
void add_town_sprites(platform::SpriteSet& set);
void add_player_sprites(platform::SpriteSet& set);
void add_hud_sprites(platform::SpriteSet& set);
void add_tutorial_sprites(platform::SpriteSet& set);
void add_offline_sprites(platform::SpriteSet& set);
void add_debug_sprites(platform::SpriteSet& set);
void add_craft_sprites(platform::SpriteSet& set);
void add_button_sprites(platform::SpriteSet& set);
void add_pet_sprites(platform::SpriteSet& set);
void add_field_aid_sprites(platform::SpriteSet& set);
void add_daily_sprites(platform::SpriteSet& set);
void add_shop_sprites(platform::SpriteSet& set);
void add_trade_sprites(platform::SpriteSet& set);
void add_overlay_sprites(platform::SpriteSet& set);
// Defined beside the player's sprites, because it reuses the tool painters private to that source.
void add_tool_icon_sprites(platform::SpriteSet& set);
void add_amulet_sprites(platform::SpriteSet& set);
void add_automine_sprites(platform::SpriteSet& set);
void add_settings_sprites(platform::SpriteSet& set);
void add_townhall_sprites(platform::SpriteSet& set);
void add_achievement_sprites(platform::SpriteSet& set);

}  // namespace art
