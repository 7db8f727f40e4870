#pragma once

struct GameState;
namespace platform {
class Game;
class Services;
class World;
}  // namespace platform

// Leaving a scene: the hub's entrances, the buildings' exit doors, the back key and death.
// All of it goes through the scene changer; a later target in the frame replaces an earlier.
namespace scene {

void travel(platform::World& world, GameState& g, platform::Services& services);

}  // namespace scene
