#pragma once

struct GameState;

namespace state {

// Rebuilds the 24 draw_ strings the HUD and the crafting and trading panels show.
void moneyscreen(GameState& s);

}  // namespace state
