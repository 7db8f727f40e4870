#pragma once
#include <cstdint>
#include <unordered_set>

#include "platform/world.h"

// Which cells hold a node, a wall or the stairs: these stand one to a cell on its corner, so
// a lookup per cell replaces a point test against every one of them. Rebuilt whenever what
// stands on the ground changes.
namespace field {

enum class CellKinds {
    nodes,   // ore_1, tree_1, enemy
    solids,  // the nodes, walls and the stairs
};

// True when an awake entity of those kinds stands on the cell holding the point.
bool cell_taken(const platform::World& world, CellKinds kinds, double x, double y);

// A number that changes whenever a node, a wall, the stairs, a road marker, a house or a
// building is made, goes, wakes, sleeps, moves or changes shape, and only then: what tests
// the ground against those can keep its answer while the number holds. Moves within a frame
// must tell the world (World::note_moved); between frames they are seen anyway.
uint64_t ground_version(const platform::World& world);

// A key for the cell holding a point.
int64_t cell_key(double x, double y);
// Adds the keys of every cell whose corner the entity's shape covers.
void add_covered_cells(std::unordered_set<int64_t>& cells, const platform::Entity& e);

}  // namespace field
