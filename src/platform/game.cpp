#include "platform/game.h"

namespace platform {

Game::Game(const GameConfig& cfg)
    : fonts_(std::make_unique<Fonts>()),
      services_(std::make_unique<Services>(cfg.services)),
      world_(std::make_unique<World>(*this)) {}

Game::~Game() {
    // Entities may touch services or state while being torn down.
    world_.reset();
    extensions_.clear();
}

void Game::frame(const InputSnapshot& in, Canvas& canvas) {
    services_->begin_frame();
    InputSnapshot seen = in;
    if (services_->take_touch(in)) {
        // An overlay on top takes the whole input of its frame.
        seen.pressed = seen.held = seen.released = false;
        seen.back = seen.secondary_released = false;
    }
    world_->frame(seen, canvas);
}

}  // namespace platform
