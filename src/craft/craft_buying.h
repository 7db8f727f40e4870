#pragma once
#include <string>

namespace platform {
class World;
}
struct GameState;

// What the three buy buttons of the crafting panel buy: the head, wood and handle of the
// selected tool, and the next armor in the armor tab. The board makes the purchases; the
// buttons (craft_panel.h) wear their faces and, in tabs 5 and 6, flip the locks of the
// selected amulet's or tome's parts.
namespace craft {

// What one button buys in one tab.
struct Purchase {
    double GameState::*stock;
    double GameState::*price;
    double GameState::*level;
    double GameState::*xp;
    bool armor;  // one level, at most 10, no price run
};

// A button's purchase with the price text and the currency icon its face shows.
struct PurchaseRow {
    Purchase buys;
    std::string GameState::*text;  // the price as the display strings write it
    const char* icon;
};

// The armor is crafted up to this level.
inline constexpr double kArmorTop = 10;

// The selected tab, 1 to 6; 0 for a value that is none of them.
int selected_tab(const GameState& g);

// The purchase of button 1 (wood), 2 (handle) or 3 (head) in a tab with its face; null where
// the button buys nothing there.
const PurchaseRow* row_for(int tab, int button);
const Purchase* purchase_for(int tab, int button);

// The armor's leather price at its level and the leatherworking factor.
double armor_price(double armor_level, double leatherworking_factor);

// This frame's purchase, if the touch makes one: on the press over a buy button of the
// selected tab, or held over one from the 10th frame of the hold.
void craft_purchases(platform::World& world, GameState& g);

}  // namespace craft
