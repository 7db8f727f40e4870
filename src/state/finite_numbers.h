#pragma once

namespace platform {
class Game;
}

namespace state {

// Keeps every saved field a finite number, whatever a damaged or hand-edited file made play
// compute: a value that overflowed to an infinity stands at the largest finite value of its
// sign, and one that became no number at all goes back to its last finite value. Runs every
// frame of play and before every save, so no save holds an infinity or a NaN.
void keep_finite(platform::Game& game);

}  // namespace state
