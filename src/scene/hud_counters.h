#pragma once
#include <string>

#include "platform/canvas.h"

struct GameState;
namespace platform {
class World;
}

// The HUD texts that are not buttons: the currency counts beside their icons, the loyalty
// line, the scene title and the armor caption. Drawn by the scene controller.
namespace scene {

inline constexpr int kTitleWhite = 16777215;
inline constexpr int kTitleYellow = 65535;
inline constexpr int kTitleOrange = 4235519;

struct Title {
    std::string text;
    int colour = kTitleWhite;
};

// The hub's clock: "9:05pm" on the 12-hour clock (time_format 1), "21:05" otherwise.
std::string hub_clock(int hour, int minute, double time_format);
// The title of a play scene; the hub's carries the clock.
Title scene_title(const GameState& g, int scene, int hour, int minute);
// The area name of a mine, forest or the daily mine, or "" for any other scene.
std::string area_name(int scene);

// Every text, in scene coordinates, and the gem icon's visibility and the wealth level.
void draw_hud_texts(platform::World& world, GameState& g, platform::Canvas& c);
// The gem icon and its count come and go together.
void show_gem_icon(const platform::World& world, const GameState& g);

}  // namespace scene
