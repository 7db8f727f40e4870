#pragma once
#include "platform/path_grid.h"
#include "platform/world.h"

// The current scene's path grid and the kinds that block it.
namespace field {

enum class Obstacles {
    all,              // every blocking kind, placed scenery included
    nodes_and_walls,  // nodes, walls and houses: what a broken node or opened wall rebuilds
};

// A new grid the size of the current scene; replaces the previous scene's.
platform::PathGrid& make_scene_grid(platform::World& world);
// The current grid, or null before the scene made one; a rebuild asked for is done first.
platform::PathGrid* scene_grid(platform::World& world);
// Clears the grid and marks every entity of the chosen kinds, asleep or awake.
void rebuild_path_grid(platform::World& world, Obstacles which = Obstacles::nodes_and_walls);
// The same rebuild of nodes and walls, done when the grid is next asked for: many nodes going
// at once cost one.
void rebuild_path_grid_soon(platform::World& world);

}  // namespace field
