#pragma once
#include "platform/world.h"

namespace field {

// Every entity kind and scene that the field subsystem owns.
void register_field(platform::World& world);

}  // namespace field
