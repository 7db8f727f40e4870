#pragma once
#include <vector>

#include "platform/scene.h"
#include "shops/shop_pattern.h"

// The gold shop: 24 one-time items and "Buy All", for gold, on two pages.
struct shop_tausta_1 : shops::ShopPanel {
    void create() override;
};

struct shop1_can_buy_arrow : shops::CanBuyMarker {
    void create() override;
};

// No hold-to-repeat here: one release, at most one purchase.
struct shop1_purchase : shops::PurchaseButton {
    void create() override;
};

namespace shops {

inline constexpr int kBuyAll = 999;

const ShopDef& gold_shop();
std::vector<ShopEntry> gold_shop_entries();

}  // namespace shops
