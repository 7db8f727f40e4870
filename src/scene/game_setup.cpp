/*
 * Builds the game object with its sprites registered ahead of its one scene, the scene that boot
 * later starts by index, so make_game has to run before boot.
 */
#include "scene/game_setup.h"

#include "art/catalogue.h"

namespace game {

namespace {

void register_scenes(platform::World& world) {
    platform::SceneDef init;
    init.index = kFirstScene;
    init.name = "rm_init";
    init.background = 0x201810;
    world.add_scene(std::move(init));
}

}  // namespace

std::unique_ptr<platform::Game> make_game(const platform::GameConfig& cfg) {
    auto game = std::make_unique<platform::Game>(cfg);
    art::register_sprites(game->sprites());
    register_scenes(game->world());
    return game;
}

void boot(platform::Game& game) {
    game.world().start_scene(kFirstScene);
}

}  // namespace game
