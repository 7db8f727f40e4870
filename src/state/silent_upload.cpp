#include "state/silent_upload.h"

#include "platform/game.h"
#include "platform/services.h"
#include "state/game_state.h"
#include "state/save_file.h"
#include "state/save_keeper.h"

namespace state {

void save_and_upload_silently(platform::Game& game) {
    // A save that did not reach the disk must not replace the cloud copy either.
    if (!save(game).saves_written) return;
    GameState& g = game.state();
    platform::Services& services = game.services();
    if (!services.device().network_up()) return;
    g.autosaved = 1;
    g.cloud_save_id = services.games().upload(save_text(g), "General save game data");
}

}  // namespace state
