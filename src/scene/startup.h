#pragma once
#include "platform/entity.h"
#include "platform/world.h"

struct GameState;

namespace state {
void register_startup(platform::World& world);
}  // namespace state

// Turns a launch into a complete game state and picks the first scene. Runs once.
struct create_all : platform::Entity {
    void create() override;

  private:
    void start_services();
    void load_state();
    void fill_amulet_and_tome_names();
    void fill_tool_and_armor_names();
    void choose_first_scene();
    void start_music();
    void log_in();
};
