#pragma once

#include "platform/canvas.h"

struct GameState;
namespace platform {
class World;
}

// The scene controller's screen-space layer: the daily-mine gems still to be paid, the
// target's name, bar and stack, the player's hit-point and armor bars, and a progress bar
// under each resource counter while automatic trading runs.
namespace scene {

// How much of a bar shows: kept within 0 to 1, none for a zero or missing maximum.
double bar_ratio(double cur, double max);

// Draws the layer and lets the gem counter's pulse settle by one frame.
void draw_hud_bars(const platform::World& world, const GameState& g, double& scale1,
                   platform::Canvas& c);

}  // namespace scene
