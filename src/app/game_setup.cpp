/*
 * Assembles a game in two stages that must run in order. The first creates the platform game,
 * attaches a default GameState, fills the sprite table and lets each module add its kinds and
 * scenes to the world. The second starts the first scene, which has to be registered by then.
 * Between the two nothing is running, so a caller can already build a canvas from the game's
 * sprites and fonts.
 */
#include "app/game_setup.h"

#include "app/play_scenes.h"
#include "art/catalogue.h"
#include "craft/craft_setup.h"
#include "field/daily_mine.h"
#include "field/exits.h"
#include "field/field_setup.h"
#include "field/floor.h"
#include "field/nodes.h"
#include "field/popups.h"
#include "field/scenery.h"
#include "field/walls.h"
#include "player/automine_menu.h"
#include "player/field_aids.h"
#include "player/field_buttons.h"
#include "player/markers.h"
#include "player/overlays.h"
#include "player/pet_screen.h"
#include "player/ukko.h"
#include "premium_shops/amber_gem_setup.h"
#include "premium_shops/retire_office.h"
#include "scene/agreement.h"
#include "scene/credits.h"
#include "scene/daily_reward.h"
#include "scene/startup.h"
#include "shops/shops_setup.h"
#include "state/game_state.h"
#include "state/scene_ids.h"
#include "townhall/ach_tausta.h"
#include "townhall/townhall.h"

namespace game {

namespace {

// Placements name their kinds by string, such as "ukko" or "stairs_down", so a module that adds
// kinds needs its call here or in make_game before a scene can create them.
void register_scenes(platform::World& world) {
    state::register_startup(world);
    state::register_agreement(world);
    state::register_credits(world);
    player::register_popups(world);
    player::register_player(world);
    player::register_markers(world);
    player::register_field_buttons(world);
    player::register_pets(world);
    player::register_field_aids(world);
    player::register_automine_menu(world);
    craft::register_craft(world);
    field::register_walls(world);
    field::register_exits(world);
    field::register_nodes(world);
    field::register_scenery(world);
    scene::register_play_scenes(world);
    shops::register_shops(world);
    premium_shops::register_amber_and_gem_shops(world);
    premium_shops::register_retire(world);
    townhall::register_townhall(world);
    townhall::register_achievement_banner(world);
}

}  // namespace

std::unique_ptr<platform::Game> make_game(const platform::GameConfig& cfg) {
    auto game = std::make_unique<platform::Game>(cfg);
    // Holds only default values: no save is read at this point, and the launch scenes run later,
    // after boot.
    game->set_state(std::make_shared<GameState>());
    art::register_sprites(game->sprites());
    register_scenes(game->world());
    field::register_field(game->world());
    field::register_daily_reward(game->world());
    field::register_overlays(game->world());
    field::register_daily_mine(game->world());
    return game;
}

void boot(platform::Game& game) {
    game.world().start_scene(kFirstScene);
}

}  // namespace game
