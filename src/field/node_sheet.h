#pragma once
#include "platform/entity.h"
#include "platform/world.h"

// A debug scene that shows every node picture once, for judging the art side by side.
namespace field {

inline constexpr int rm_node_sheet = 99;

void register_node_sheet(platform::World& world);

}  // namespace field

// Draws the ores, trees and enemies in rows of eleven touching cells, as nodes stand in a
// field, then the barrel, the guardians with their crowns and the glows.
struct node_sheet : platform::Entity {
    double zoom = 1;  // a closer look for a bigger screenshot
    int frame = 0;    // which animation frame to show
    void draw(platform::Canvas& c) override;
};
