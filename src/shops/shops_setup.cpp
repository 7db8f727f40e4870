/*
 * Binds the shop types to the kind names that scenes place, and lists the entities the gold and
 * legacy shop scenes add. The two halves meet only through those names, so a name changed in one
 * has to change in the other.
 */
#include "shops/shops_setup.h"

#include "shops/gold_shop.h"
#include "shops/hats.h"
#include "shops/legacy_shop.h"
#include "state/scene_ids.h"
#include "ui/field_taps.h"

namespace shops {

void register_shops(platform::World& world) {
    auto& k = world.kinds();
    // One type serves the icons of all four shops; `row` tells each icon which shop and entry it
    // stands for.
    k.add_rows<ShopIcon>(icon_rows(), &ShopIcon::row);
    k.add<shop_arrow_right>("shop_arrow_right");
    k.add<shop_arrow_left>("shop_arrow_left");
    k.add<shop_kehys>("shop_kehys");
    k.add<shop_tausta_1>("shop_tausta_1");
    ui::stops_field_taps(world, "shop_tausta_1");
    k.add<shop1_can_buy_arrow>("shop1_can_buy_arrow");
    k.add<shop1_purchase>("shop1_purchase");
    // The legacy shop's arrows and frame behave as the gold shop's, on their own panel.
    k.add<shop_arrow_right>("shop_arrow_right2");
    k.add<shop_arrow_left>("shop_arrow_left2");
    // A second name for the same type, so a change to shop_kehys shows in both shops.
    k.add<shop_kehys>("shop_kehys2");
    k.add<shop_tausta_2>("shop_tausta_2");
    ui::stops_field_taps(world, "shop_tausta_2");
    k.add<shop2_can_buy_arrow>("shop2_can_buy_arrow");
    k.add<shop2_purchase>("shop2_purchase");
    k.add<shop2_equip>("shop2_equip");
}

std::vector<platform::Placement> shop_scene_placements(int scene) {
    if (scene == scenes::rm_shop1) return placements(gold_shop());
    if (scene == scenes::shop(2)) {
        // The pattern's list is in creation order with the panel first, so the extras go on its
        // end.
        auto out = placements(legacy_shop());
        namespace lp = legacy_place;
        out.push_back({"craft_multibuy_shop2", lp::multibuy_x, lp::multibuy_y, lp::multibuy_scale,
                       lp::multibuy_scale});
        out.push_back({"shop2_equip", lp::equip_x, lp::equip_y});
        return out;
    }
    // Shops 3 and 4 end here too, although their icon kinds are registered above.
    return {};
}

}  // namespace shops
