#pragma once
#include "platform/entity.h"
#include "platform/world.h"

// Small entities that show what the player character is doing.

// Marks the targeted node; parked off the field when nothing is targeted.
struct ore_kehys : platform::Entity {
    void create() override;
};

// Marks where the player character walks to on open ground.
struct move_kehys : platform::Entity {
    bool first_update = true;
    void create() override;
    void step() override;
};

// The pickaxe, axe or weapon turning around the player character while it works.
struct ase : platform::Entity {
    double xscaleorig = 1;
    void create() override;
    void step() override;
    void draw(platform::Canvas& c) override;
};

// The burst on the target cell at every hit.
struct hit_effect : platform::Entity {
    void create() override;
    void step() override;
};

namespace player {

inline constexpr double kParkedX = -1000, kParkedY = -1000;
void register_markers(platform::World& world);

}  // namespace player
