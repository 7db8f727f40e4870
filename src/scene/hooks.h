#pragma once
#include <functional>

namespace platform {
class Entity;
class World;
}  // namespace platform
struct GameState;

// What the scene controller and the scene changer run of subsystems built after them. Each
// subsystem fills its hook when it registers; an empty hook does nothing.
namespace scene {

// Reached as game().extension<scene::FloorHooks>().
struct FloorHooks {
    // Fills the scene that is starting; run by the controller's creation, after the path
    // grid exists.
    std::function<void(platform::World&)> create_floor;
};

// Reached as game().extension<scene::PlayerHooks>().
struct PlayerHooks {
    // Gives the player character its full hit points back when they are 0 or less; run by
    // the scene changer behind the closed curtain.
    std::function<void(platform::Entity& ukko)> revive;
};

// The player character of the current scene (kind `ukko`), or null.
platform::Entity* player(platform::World& world);

}  // namespace scene
