#pragma once
#include <vector>

#include "platform/world.h"
#include "scene/hud.h"

// The developer's button: a primary tap grants plenty of everything and turns on the debug
// lines beside the player, a secondary tap puts every saved value back to a new game's. It
// stands on the screen at every tutorial step.
struct CHEAT : hud_pinned {
    void create() override;
    void draw(platform::Canvas& c) override;

  private:
    void grant();
    void to_the_stairs();
};

namespace scene {

// The top-left corner of the screen, which no other control uses.
platform::Placement debug_button_placement();
// What a play scene places of it: the button in a developer build, nothing otherwise.
std::vector<platform::Placement> debug_button_placements();
// Registered in every build, so tests can place it.
void register_debug_button(platform::World& world);

}  // namespace scene
