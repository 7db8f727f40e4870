#pragma once
#include "field/node_record.h"
#include "platform/random.h"

// Which kind id a new node rolls, by family and scene.
namespace field {

// The rarity table a node of this family uses in this scene (1-14).
int rarity_table(Family family, int scene);
// The id a roll gives on a table: the first row whose threshold is at least the roll.
int rarity_id(int table, int roll);
// The roll's range for this family and scene: 1-1000, 1-10000 (mines 12-14), or 0-1000 for
// ores outside the mines.
struct RollRange {
    int lo, hi;
};
RollRange rarity_roll_range(Family family, int scene);
// Rolls and looks up, returning the id; the roll is kept for the node.
int roll_kind(Family family, int scene, platform::Random& rnd, int* roll_out = nullptr);

}  // namespace field
