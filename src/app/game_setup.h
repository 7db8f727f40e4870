#pragma once
#include <memory>

#include "platform/game.h"

namespace game {

// Index of the scene a launch starts in.
inline constexpr int kFirstScene = 0;  // rm_init

// A game with every sprite, entity kind and scene registered, not yet started.
std::unique_ptr<platform::Game> make_game(const platform::GameConfig& cfg);
// Starts the launch: the first scene, whose start-up decides where to go.
void boot(platform::Game& game);

}  // namespace game
