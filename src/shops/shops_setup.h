#pragma once
#include <vector>

#include "platform/scene.h"
#include "platform/world.h"

namespace shops {

// The shops' kinds: the pattern's, every shop's icons and the gold shop's own.
void register_shops(platform::World& world);

// What the shop screens place in a building scene, after its room; empty elsewhere.
std::vector<platform::Placement> shop_scene_placements(int scene);

}  // namespace shops
