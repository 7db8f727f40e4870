#pragma once
#include <vector>

#include "shops/shop_pattern.h"

// The amber shop: 19 entries on 36 numbered slots over three pages, paid in amber, one of
// them in gems.
struct shop_tausta_3 : shops::ShopPanel {
    void create() override;

  protected:
    // The "Total bonus: " lines of the entries that level up.
    void rewrite() override;
};

struct shop3_can_buy_arrow : shops::CanBuyMarker {
    void create() override;
};

// Also where the prices of entries 1-7, which follow their levels, are worked out.
struct shop3_purchase : shops::PurchaseButton {
    void create() override;
};

namespace premium_shops {

const shops::ShopDef& amber_shop();
std::vector<shops::ShopEntry> amber_shop_entries();

// The price of the next level of entries 1-7: the ring of charisma, the three rings of
// quantity and the three sniffing trainings.
double amber_level_price(int entry, double level);

}  // namespace premium_shops
