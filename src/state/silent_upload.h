#pragma once

namespace platform {
class Game;
}

namespace state {

// Saves and, while the device is online, sends the save to the cloud without telling the
// player how it went.
void save_and_upload_silently(platform::Game& game);

}  // namespace state
