#pragma once

namespace platform {
class World;
}
struct GameState;

// The 37 town-hall achievements, checked every frame at the end of the controller's draw, so
// that whatever any update counted this frame counts here too. Lines 1-12 climb five ranks
// that pay amber; 13-37 are won once and give a pet. Every grant triggers the scene's banner
// and shakes the view.
namespace scene {

void check_achievements(platform::World& world, GameState& g);

// How many of kinds 1-37 have been collected at least once, for each family.
void count_found_kinds(GameState& g);

}  // namespace scene
