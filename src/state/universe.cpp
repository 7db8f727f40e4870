/*
 * Moves runs between the active fields and two sets of copies; each direction finishes saving the
 * active run before overwriting it, so the loops cannot trade places.
 */
#include "state/universe.h"

#include "state/game_state.h"
#include "state/saved_fields.h"

namespace scene {

void universe_enter(GameState& g) {
    for (const state::RunValue& v : state::run_values()) g.*v.home = g.*v.active;
    for (const state::RunValue& v : state::run_values()) g.*v.active = g.*v.alt;
}

void universe_exit(GameState& g) {
    for (const state::RunValue& v : state::run_values()) g.*v.alt = g.*v.active;
    for (const state::RunValue& v : state::run_values()) g.*v.active = g.*v.home;
}

}  // namespace scene
