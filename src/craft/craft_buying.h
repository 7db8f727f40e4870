#pragma once
#include <string>

#include "craft/craft_panel.h"

struct GameState;

// The three buy buttons of the crafting panel: the head, wood and handle of the selected
// tool, the next armor in the armor tab, and the locks of the selected amulet's or tome's
// parts in tabs 5 and 6. The board makes the purchases; the buttons wear their faces and
// flip the locks.
namespace craft {

// What one button buys in one tab.
struct Purchase {
    double GameState::*stock;
    double GameState::*price;
    double GameState::*level;
    double GameState::*xp;
    bool armor;  // one level, at most 10, no price run
};

// The purchase of button 1 (wood), 2 (handle) or 3 (head) in a tab; null where the button
// buys nothing there.
const Purchase* purchase_for(int tab, int button);

// The armor's leather price at its level and the leatherworking factor.
double armor_price(double armor_level, double leatherworking_factor);

// This frame's purchase, if the touch makes one: on the press over a buy button of the
// selected tab, or held over one from the 10th frame of the hold.
void craft_purchases(platform::World& world, GameState& g);

}  // namespace craft

struct craft_upgrade : craft_control {
    int button = 0;  // 1 wood, 2 handle, 3 head
    void create() override;
    void draw(platform::Canvas& c) override;

  private:
    double& lock() const;
    void draw_face(platform::Canvas& c, int tab);
};
