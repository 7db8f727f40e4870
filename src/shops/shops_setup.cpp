#include "shops/shops_setup.h"

#include "premium_shops/retire_office.h"
#include "shops/gold_shop.h"
#include "state/scene_ids.h"

namespace shops {

void register_shops(platform::World& world) {
    auto& k = world.kinds();
    k.add_rows<ShopIcon>(icon_rows(), &ShopIcon::row);
    k.add<shop_arrow_right>("shop_arrow_right");
    k.add<shop_arrow_left>("shop_arrow_left");
    k.add<shop_kehys>("shop_kehys");
    k.add<shop_tausta_1>("shop_tausta_1");
    k.add<shop1_can_buy_arrow>("shop1_can_buy_arrow");
    k.add<shop1_purchase>("shop1_purchase");
}

std::vector<platform::Placement> shop_scene_placements(int scene) {
    if (scene == scenes::rm_shop1)
        return shop_placements(gold_shop(), "shop1_purchase", "shop_kehys", "shop1_can_buy_arrow");
    if (scene == scenes::rm_retire) return premium_shops::retire_placements();
    return {};
}

}  // namespace shops
