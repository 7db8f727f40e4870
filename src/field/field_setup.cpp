#include "field/field_setup.h"

#include "field/daily_mine.h"
#include "field/node_sheet.h"
#include "field/particles.h"
#include "field/pickups.h"
#include "player/overlays.h"
#include "scene/daily_reward.h"

namespace field {

void register_field(platform::World& world) {
    register_particles(world);
    register_node_sheet(world);
    register_pickups(world);
    register_daily_reward(world);
    register_overlays(world);
    register_daily_mine(world);
}

}  // namespace field
