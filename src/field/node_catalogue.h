#pragma once
#include <string>
#include <vector>

#include "field/node_record.h"
#include "field/node_tables.h"
#include "platform/random.h"

struct GameState;

// The node catalogue: rebuilds a node's whole record from its kind id. It keeps no state and
// writes no game-state field; every roll comes from the game's generator.
namespace field {

// Each reads its family's kind id from the record (ore_id, tree_id, enemy_id) and overwrites
// everything else a call sets, so a second call replaces the first one's rolls and prefixes.
void ores(NodeRecord& node, const GameState& g, platform::Random& rng, const NodeContext& ctx);
void trees(NodeRecord& node, const GameState& g, platform::Random& rng, const NodeContext& ctx);
void enemies(NodeRecord& node, const GameState& g, platform::Random& rng, const NodeContext& ctx);

// Units in a stack of the class for a roll r in [0.5, 1.5) and a stack bonus p.
double stack_size(AmountClass c, double r, double p);

// The picture of a kind; ore 12 looks frozen in the frozen mine. Empty for an unknown kind.
std::string node_sprite(Family f, int kind, int scene);

// Extra pictures drawn with a node: a glow behind legendary and strange nodes, a crown over
// guardians. Sprite names; empty when none.
struct NodeOverlays {
    std::string behind;
    std::string in_front;
};
NodeOverlays node_overlays(const NodeRecord& node);

}  // namespace field
