#include "scene/unbuilt_kinds.h"

#include "platform/world.h"

namespace scene {

std::span<const std::string_view> unbuilt_kinds() {
    // Every placed kind is built. A kind placed before its code lands goes here, so that the
    // scene test knows it is awaited rather than misspelt.
    return {};
}

void register_unbuilt_kinds(platform::World& world) {
    for (std::string_view k : unbuilt_kinds()) world.kinds().add_unbuilt(k);
}

}  // namespace scene
