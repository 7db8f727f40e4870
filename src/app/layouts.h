#pragma once
#include <vector>

#include "platform/scene.h"

namespace field {

// Adds the placed content of the scenes the field lays out (the hub, the daily mine and the
// building rooms) to that scene's placements; every play scene also gets its hidden amber.
void add_layout(int scene, std::vector<platform::Placement>& placements);

}  // namespace field
