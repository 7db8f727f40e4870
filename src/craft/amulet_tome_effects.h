#pragma once

struct GameState;
namespace platform {
class World;
}

// What the selected amulet and the selected tome give: each part's value and text, and the
// 21 totals of each kind that the rules for hits, rewards, trading, speed, armor, amber, gold
// and retiring read. The other slots give nothing.
namespace craft {

void amulet_effects(GameState& g);
void tome_effects(GameState& g);

void register_amulet_tome_effects(platform::World& world);

}  // namespace craft
