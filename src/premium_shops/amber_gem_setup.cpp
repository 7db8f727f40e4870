/*
 * Registers the entity kinds of shops 3 and 4 by name and answers which placements belong to a
 * scene. Both shops share the arrow and frame types, told apart by the digit that ends each kind
 * name, while panel, marker and button have a type per shop.
 */
#include "premium_shops/amber_gem_setup.h"

#include "premium_shops/amber_shop.h"
#include "premium_shops/gem_shop.h"
#include "state/scene_ids.h"
#include "ui/field_taps.h"

namespace premium_shops {

void register_amber_and_gem_shops(platform::World& world) {
    auto& k = world.kinds();
    // The pattern's arrows and frame, under each shop's own names.
    k.add<shop_arrow_right>("shop_arrow_right3");
    k.add<shop_arrow_left>("shop_arrow_left3");
    k.add<shop_kehys>("shop_kehys3");
    k.add<shop_arrow_right>("shop_arrow_right4");
    k.add<shop_arrow_left>("shop_arrow_left4");
    k.add<shop_kehys>("shop_kehys4");
    k.add<shop_tausta_3>("shop_tausta_3");
    ui::stops_field_taps(world, "shop_tausta_3");
    k.add<shop3_can_buy_arrow>("shop3_can_buy_arrow");
    k.add<shop3_purchase>("shop3_purchase");
    k.add<shop_tausta_4>("shop_tausta_4");
    ui::stops_field_taps(world, "shop_tausta_4");
    k.add<shop4_can_buy_arrow>("shop4_can_buy_arrow");
    k.add<shop4_purchase>("shop4_purchase");
}

// Placements come from the same definitions that set up the panels, so the two agree.
std::vector<platform::Placement> amber_and_gem_placements(int scene) {
    if (scene == scenes::shop(3)) return shops::placements(amber_shop());
    if (scene == scenes::rm_shop4) return shops::placements(gem_shop());
    return {};
}

}  // namespace premium_shops
