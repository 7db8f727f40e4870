#include "scene/unbuilt_kinds.h"

#include "platform/world.h"

namespace scene {

std::span<const std::string_view> unbuilt_kinds() {
    static constexpr std::string_view kUnbuilt[] = {
        // The HUD's buttons and panels.
        "automine_MENU",
        "automineores",
        "autominelumber",
        "automineleather",
        "options_tausta",
        // The buildings' panels.
        "shop_tausta_2",
        "shop_tausta_3",
        "shop_tausta_4",
        "shop_tausta_retire",
        "shop_tausta_th",
        // The amulet slot icons, which the equipped view pulses on the amulet and tome tabs.
        "craft_amulet_slot_1",
        "craft_amulet_slot_2",
        "craft_amulet_slot_3",
    };
    return kUnbuilt;
}

void register_unbuilt_kinds(platform::World& world) {
    for (std::string_view k : unbuilt_kinds()) world.kinds().add_unbuilt(k);
}

}  // namespace scene
