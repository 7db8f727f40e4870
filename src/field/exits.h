#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/entity.h"
#include "platform/world.h"

// Where the player leaves a scene: stairs, the hub's entrances and the buildings' exit door,
// and the arrows that point them out.

struct stairs_down : platform::Entity {
    void create() override;
    void step() override;
};

namespace field {

// One row per entrance kind: its picture and where standing on it leads.
struct EntranceDef {
    const char* kind;
    const char* sprite;
    double anim;  // share of the picture's frame rate
    int target;   // the scene it leads to, -1 = nowhere
    // Standing on it is enough; the buildings' way out waits for the building's own rule.
    bool on_foot = true;
    double GameState::*building = nullptr;  // a building's panel flag, opened on the way in
    bool shown = true;
};

}  // namespace field

// Entrances stand where the scene places them; their shape is where the player stands on
// them. One class serves every entrance kind, each made with its row.
struct entrance : platform::Entity {
    const field::EntranceDef* row = nullptr;
    void create() override;
};

// Animated arrows with no behaviour of their own, each kind with its picture.
struct entrance_arrow : platform::Entity {
    void create() override;
};

namespace field {

void register_exits(platform::World& world);

// Every entrance, in the order the player's way out is tested each frame (a later one wins).
std::span<const EntranceDef> entrances();
// The scene an entrance leads to when the player stands on it, or -1 for none. The portal
// leads to the hub again (in the other universe).
int entrance_target(std::string_view kind);
// Every entrance kind, in the order of entrances().
const std::vector<std::string>& entrance_kinds();

}  // namespace field
