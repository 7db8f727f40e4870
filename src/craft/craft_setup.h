#pragma once
#include <vector>

#include "platform/scene.h"

namespace platform {
class World;
}

namespace craft {

// Screen places of the crafting screens. The crafting levels panel stands below the
// tutorial panel (140-264 on the screen), which stays up while the player buys at the
// tutorial's crafting steps, and ends above the universal-damage button (from 496); the
// crafting panel's buy buttons keep to the band between the two, 268-344.
namespace place {
inline constexpr double skills_x = 12, skills_y = 348;
}  // namespace place

void register_craft(platform::World& world);
// The crafting entities that every play scene holds with the HUD.
std::vector<platform::Placement> craft_placements();

}  // namespace craft
