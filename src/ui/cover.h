#pragma once
#include "platform/entity.h"
#include "platform/geometry.h"

// What the player sees is what the taps do: a control that lies under a board drawn above it
// takes no tap there. Boards mark themselves by deriving from ui::Board; every control asks
// the one question below instead of testing the screens' flags.
namespace ui {

// A screen's board: while it is drawn, whatever it is drawn over is out of reach of taps.
struct Board {
    virtual ~Board() = default;
};

// Is the scene point under a board drawn after (above) the entity?
bool covered(const platform::Entity& e, double x, double y);

// Is the scene point on any board drawn this frame? A touch there belongs to the board, not
// to the field under it.
bool on_board(const platform::World& w, double x, double y);
// Does any board drawn this frame reach into the scene box?
bool board_over(const platform::World& w, const platform::Box& box);

// This frame's touch on the entity's shape, where it is not covered.
bool touched(const platform::Entity& e);
bool released_on(const platform::Entity& e);
bool pressed_on(const platform::Entity& e);
bool held_on(const platform::Entity& e);

}  // namespace ui
