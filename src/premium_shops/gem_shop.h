#pragma once
#include <vector>

#include "shops/shop_pattern.h"

// The gem shop: 14 items for gems on one page; every one repeats while held.
struct shop_tausta_4 : shops::ShopPanel {
    void create() override;

  protected:
    // The "Total bonus: " lines of items 1-12.
    void rewrite() override;
};

struct shop4_can_buy_arrow : shops::CanBuyMarker {
    void create() override;
};

struct shop4_purchase : shops::PurchaseButton {
    void create() override;
};

namespace premium_shops {

const shops::ShopDef& gem_shop();
std::vector<shops::ShopEntry> gem_shop_entries();

// The percent one level of items 1-12 adds to their bonus line; 0 for the others.
double gem_bonus_per_level(int item);

}  // namespace premium_shops
