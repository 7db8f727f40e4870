/*
 * Passes one world to the particle, node sheet and pickup registrations, in that order.
 */
#include "field/field_setup.h"

#include "field/node_sheet.h"
#include "field/particles.h"
#include "field/pickups.h"

namespace field {

void register_field(platform::World& world) {
    register_particles(world);
    register_node_sheet(world);
    register_pickups(world);
}

}  // namespace field
