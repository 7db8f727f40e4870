#pragma once
#include <vector>

#include "platform/scene.h"
#include "platform/world.h"

namespace premium_shops {

// The amber shop's and the gem shop's kinds; their icons are the shop pattern's.
void register_amber_and_gem_shops(platform::World& world);

// What the amber and gem shops place in their scenes, after the room; empty elsewhere.
std::vector<platform::Placement> amber_and_gem_placements(int scene);

}  // namespace premium_shops
