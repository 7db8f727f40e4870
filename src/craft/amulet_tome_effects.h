#pragma once

struct GameState;

// What the selected amulet and the selected tome give: each part's value and text, and the
// 21 totals of each kind that the rules for hits, rewards, trading, speed, armor, amber, gold
// and retiring read. The other slots give nothing. The reroll button runs them every frame.
namespace craft {

void amulet_effects(GameState& g);
void tome_effects(GameState& g);

}  // namespace craft
