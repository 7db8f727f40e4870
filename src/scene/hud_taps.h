#pragma once
#include <string_view>
#include <vector>

struct GameState;
namespace platform {
class World;
}

// Taps on the HUD buttons, made once per frame by the scene controller.
namespace scene {

// Every kind a tap here is read on.
std::vector<std::string_view> tap_kinds();
// One skill level per tap on a skill button, paid in gold.
void skill_taps(const platform::World& world, GameState& g);
// The crafting button and tabs, the trading button, the settings and the pet buttons.
void panel_taps(const platform::World& world, GameState& g);

}  // namespace scene
