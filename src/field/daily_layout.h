#pragma once
#include <vector>

#include "platform/geometry.h"
#include "platform/scene.h"

// The daily mine `rm_mine_DAILY`: one screen wide, the player starts at the bottom, five bands
// of nodes lie between him and the stairs at the top, the rarest band last.
namespace field {

// One of the five area markers `dailymine_area1` to `dailymine_area5`. A marker is placed as
// one 32-pixel cell scaled by its placed scale, as a road marker is, so its shape is `box`.
struct DailyArea {
    int number;  // 1 to 5
    platform::Box box;
};

const std::vector<DailyArea>& daily_areas();

// Everything placed in the daily mine, in creation order.
std::vector<platform::Placement> daily_placements();

}  // namespace field
