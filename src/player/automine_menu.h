#pragma once
#include <vector>

#include "platform/scene.h"
#include "platform/world.h"
#include "ui/panel.h"
#include "ui/pinned.h"

struct GameState;

// The auto-mine menu button: opens and closes the side menu of the three brain implants.
struct automine_MENU : hud_pinned {
    void create() override;
    void step() override;
    void draw(platform::Canvas& c) override;

  private:
    void place();
};

namespace player {

// One row per implant entry of the menu.
struct AutomineEntryDef {
    const char* kind;
    const char* sprite;
    double closed;  // x from the view's left edge while the menu is closed
    const char* title;
    int implant, implant_2;  // the gold-shop and the amber-shop item
    double GameState::*flag;
    int mode;  // 0 ores, 1 trees, 2 enemies
};

}  // namespace player

// An entry of the menu: it slides in from the left while the menu is open and tells whether
// its implant is installed and whether its auto-mining is on. The player character reads
// touches on it.
struct automine_entry : PanelBase {
    const player::AutomineEntryDef* row = nullptr;
    void create() override;
    bool open() const override;
    void draw(platform::Canvas& c) override;
};

namespace player {

namespace automine_place {
// Left, level with the town button and clear of the tutorial panel; the entries open above it.
inline constexpr double menu_x = 24, menu_y = 290;
inline constexpr double entry_x = 24;
inline constexpr double entry_y[3] = {196, 232, 268};
}  // namespace automine_place

// True while any of the six implants is installed.
bool any_implant(const GameState& g);

std::vector<platform::Placement> automine_placements();
void register_automine_menu(platform::World& world);

}  // namespace player
