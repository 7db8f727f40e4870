#pragma once

struct GameState;

// The alternative universe keeps a run of its own: the 21 run values are swapped with their
// copies when the player passes the portal. Everything else is shared by both universes.
namespace scene {

// Home to the alternative universe: the home run is parked in the _3 copies and the
// alternative run comes back from the _2 copies.
void universe_enter(GameState& g);
// Back home: the alternative run goes into the _2 copies, the home run back from _3.
void universe_exit(GameState& g);

}  // namespace scene
