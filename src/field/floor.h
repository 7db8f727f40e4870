#pragma once
#include "platform/world.h"

namespace field {

enum class FloorRun {
    scene_start,  // the floor the player will see
    throwaway,    // behind the curtain of a descent; the scene restarts right after
};

// Fills the current scene with what changes from visit to visit: the strange rolls, flowers,
// the stairs' cell, nodes and wall shapes, the path grid's obstacles and the exit arrows.
void create_floor(platform::World& world, FloorRun run = FloorRun::scene_start);

}  // namespace field
