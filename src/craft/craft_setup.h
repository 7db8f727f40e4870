#pragma once
#include <vector>

#include "platform/scene.h"

namespace platform {
class World;
}

namespace craft {

// Screen places of the crafting screens. The crafting levels panel stands below the
// tutorial panel (140-264 on the screen), which stays up while the player buys at the
// tutorial's crafting steps, and ends above the universal-damage button (from 496); the
// crafting panel's buy buttons keep to the band between the two, 268-344.
namespace place {
inline constexpr double skills_x = 12, skills_y = 348;

// The crafting panel spans the screen's width from under the counters to above the levels
// panel. Its controls keep out of the tutorial panel's place: title bars over it, tabs in
// the strip to its right, everything else in the band under it.
inline constexpr double panel_x = 0, panel_y = 110;
inline constexpr double bar_y = 124, bar1_x = 8, bar2_x = 184;
inline constexpr double tab_x = 344, tab_y = 144, tab_step = 20;
// The equipped view and the three next-mod rows fill the middle, one under another, their
// pictures at the left and their lines beside them; the tutorial panel hides it while up.
inline constexpr double view_x = 24, view_y = 154;
inline constexpr double next_x = 24, next_head_y = 196, next_step = 30;
inline constexpr double grip_x = 44, grip_y = 270;
inline constexpr double multibuy_x = 8, multibuy_y = 312;
// The head, wood and handle buttons from left to right, their texts to the left of each.
inline constexpr double head_x = 148, wood_x = 240, handle_x = 332, upgrade_y = 272;
inline constexpr double glow_inset = 2;  // the glows stand this much up and left of a button
// Under the handle button, where the reroll button stands in the amulet and tome tabs.
inline constexpr double reroll_x = 332, reroll_y = 310;
// Centres of the amulet and tome slot icons, in a row right of the multibuy switch; the
// frame over the selected one starts on the first.
inline constexpr double slot_x = 100, slot_step = 28, slot_y = 324;
// Centre of the banner of a new tome slot, on the screen, over the field and the panels.
inline constexpr double tome_banner_x = 180, tome_banner_y = 200;
// The CRAFT button, between the two columns of counters, clear of every panel it opens.
inline constexpr double craft_button_x = 88, craft_button_y = 62;
}  // namespace place

void register_craft(platform::World& world);
// The crafting entities that every play scene holds with the HUD.
std::vector<platform::Placement> craft_placements();

}  // namespace craft
