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

// Saves and, while the device is online, sends the save to the cloud without telling the
// player how it went.
void save_and_upload_silently(platform::Game& game);

}  // namespace scene
