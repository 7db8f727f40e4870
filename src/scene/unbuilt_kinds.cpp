#include "scene/unbuilt_kinds.h"

#include "platform/world.h"

namespace scene {

std::span<const std::string_view> unbuilt_kinds() {
    static constexpr std::string_view kUnbuilt[] = {
        // The HUD's buttons and panels.
        // The buildings' panels.
        "shop_tausta_2",
    };
    return kUnbuilt;
}

void register_unbuilt_kinds(platform::World& world) {
    for (std::string_view k : unbuilt_kinds()) world.kinds().add_unbuilt(k);
}

}  // namespace scene
