#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/fonts.h"
#include "platform/services.h"
#include "platform/sprite.h"
#include "platform/world.h"

namespace platform {

struct GameConfig {
    ServicesConfig services;
};

// One running game: its state, its world and its device services. No globals, so several
// games can run side by side in one process.
class Game {
  public:
    explicit Game(const GameConfig& cfg);
    ~Game();

    World& world() { return *world_; }
    Services& services() { return *services_; }
    SpriteSet& sprites() { return sprites_; }
    const Fonts& fonts() const { return *fonts_; }

    // The game's state record; the game side puts it here before the first scene starts.
    void set_state(std::shared_ptr<GameState> s) { state_ = std::move(s); }
    GameState& state() { return *state_; }
    bool has_state() const { return state_ != nullptr; }

    // Per-game objects of the game's own types (hooks between subsystems, caches), made on
    // first use. Keeps such things out of process-wide globals.
    template <class T>
    T& extension() {
        const std::size_t i = type_slot<T>();
        if (i >= extensions_.size()) extensions_.resize(i + 1);
        auto& slot = extensions_[i];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

    // One frame: services tick, then the world's frame.
    void frame(const InputSnapshot& in, Canvas& canvas);

  private:
    SpriteSet sprites_;
    std::unique_ptr<Fonts> fonts_;
    std::unique_ptr<Services> services_;
    std::unique_ptr<World> world_;
    std::shared_ptr<GameState> state_;
    std::vector<std::shared_ptr<void>> extensions_;  // by type slot
};

}  // namespace platform
