#pragma once

struct GameState;
namespace platform {
class World;
}

// The values the rest of the game reads instead of levels, recomputed by the scene
// controller in every update. Only highest_total_craft_levels and the shop items marked as
// owned outlast the frame.
namespace scene {

// First in the update: floor, hats, armor, shop and pet bonuses, universal damage,
// trading powers, derived ownership, skill costs, hit rates and damage.
void derive_values(GameState& g, int scene);
// After the skill-level taps: the skill buttons' glows, and the crafting glows of the
// selected tab.
void set_glows(platform::World& world, const GameState& g);
// Last in the update: shop 2 item 10, the owned-pet count and the Pet Mastery multiplier,
// which the next frame's universal damage reads.
void derive_last_values(GameState& g);

}  // namespace scene
