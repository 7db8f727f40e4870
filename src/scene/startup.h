#pragma once
#include "platform/entity.h"
#include "platform/world.h"

struct GameState;

namespace state {
void register_startup(platform::World& world);
// prestige level from the total prestige currency ever earned
double prestige_level_of(double prestige_currency_total);
// A loaded multibuy amount that is none of the switch's seven becomes 1: an old save's 500,
// and a damaged one's 0 or below, which would price levels for nothing or take them away.
// Run right after every load, at start-up and after a cloud load.
void mend_multibuy(GameState& g);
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
