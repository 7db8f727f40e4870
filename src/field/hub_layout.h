#pragma once
#include <string_view>
#include <vector>

#include "field/geometry.h"
#include "platform/scene.h"

// The hub `rm_main`: the town in the west under the mines' cliff, with the forests beyond its
// south wall, and the walled research grounds in the east behind the research centre's gate.
// The silver mine and the Vennari forest, the first places a new player is sent to, open on
// the town square just below the start, one on each side, where the first view shows both
// clear of the mayor's panel and the skill buttons.
namespace field {

// The player's place on the town square whenever nothing else places it.
inline constexpr double kHubStartX = 33 * kCell + 16, kHubStartY = 26 * kCell + 16;

// The hub's ground, one letter per cell, row by row from the top; the legend is in the source.
const std::vector<std::string_view>& hub_ground();
// Everything placed in the hub, in the order it is created.
std::vector<platform::Placement> hub_placements();

}  // namespace field
