#pragma once
#include <vector>

#include "platform/scene.h"

// The rooms of the shops, the retirement office and the town hall: one screen each, the keeper
// behind the counter at the top, the player and the exit door at the bottom, and the band
// between kept clear for the building's panel.
namespace field {

// The buildings' exit door (its top-left corner).
inline constexpr double kDoorX = 288, kDoorY = 448;

// The band of the screen, in scene pixels, that no room's furniture uses.
inline constexpr double kRoomPanelTop = 208, kRoomPanelBottom = 448;

// What stands in the room of a building scene, in creation order; empty for other scenes.
std::vector<platform::Placement> building_placements(int scene);

}  // namespace field
