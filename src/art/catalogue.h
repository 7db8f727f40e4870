#pragma once
#include "platform/sprite.h"

namespace art {

// Puts every sprite of the game into the set. Subsystems' painters register here.
void register_sprites(platform::SpriteSet& set);

}  // namespace art
