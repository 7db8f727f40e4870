#pragma once
#include "platform/world.h"

namespace scene {

// The play scenes (the hub, the daily mine, the mines, the forests and the buildings), each
// with its scene controller, and the kinds of scene control.
void register_play_scenes(platform::World& world);

}  // namespace scene
