#include "craft/craft_setup.h"

#include "craft/craft_skills.h"
#include "platform/world.h"

namespace craft {

void register_craft(platform::World& world) {
    world.kinds().add<craftskills_tausta>("craftskills_tausta");
}

std::vector<platform::Placement> craft_placements() {
    return {{"craftskills_tausta", place::skills_x, place::skills_y}};
}

}  // namespace craft
