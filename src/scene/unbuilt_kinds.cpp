#include "scene/unbuilt_kinds.h"

#include "platform/world.h"

namespace scene {

std::span<const std::string_view> unbuilt_kinds() {
    static constexpr std::string_view kUnbuilt[] = {
        // Placed by the hub and the daily mine.
        "dailymine_area1",
        "dailymine_area2",
        "dailymine_area3",
        "dailymine_area4",
        "dailymine_area5",
        // The HUD's buttons and panels.
        "automine_MENU",
        "automineores",
        "autominelumber",
        "automineleather",
        "GUI_button_trade",
        "trade_tausta",
        "options_tausta",
        // The buildings' panels.
        "shop_tausta_3",
        "shop_tausta_4",
        "shop_tausta_retire",
        "shop_tausta_th",
        // Glows, switches and captions the HUD updates, and the pet.
        "upg_power_miningsell_possible",
        "upg_power_lumbersell_possible",
        "upg_power_leathersell_possible",
        "sell_all_upgrade_ore",
        "sell_all_upgrade_lumber",
        "sell_all_upgrade_leather",
        "pet",
    };
    return kUnbuilt;
}

void register_unbuilt_kinds(platform::World& world) {
    for (std::string_view k : unbuilt_kinds()) world.kinds().add_unbuilt(k);
}

}  // namespace scene
