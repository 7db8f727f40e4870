#pragma once
#include <string>
#include <vector>

#include "shops/shop_pattern.h"

// The legacy shop: permanent perks, hats and pets for prestige currency and strange minerals,
// on four pages. Items 1-3 and 34 are bought again and again, and priced by their level.
struct shop_tausta_2 : shops::ShopPanel {
    void create() override;

  protected:
    void rewrite() override;
    void rewrite_last() override;
};

struct shop2_can_buy_arrow : shops::CanBuyMarker {
    void create() override;
};

// Items 1-33 are also bought over and over while held.
struct shop2_purchase : shops::PurchaseButton {
    void create() override;
};

namespace shops {

namespace legacy {
inline constexpr int kItems = 59;
inline constexpr int kPetMastery = 34;
inline constexpr int kFirstHat = 35, kLastHat = 46;
inline constexpr int kFirstPet = 47;
inline constexpr int kLastHeld = 33;  // items 1-33 repeat while the button is held
inline constexpr int kPetMasteryMaxPrice = 5;
}  // namespace legacy

// Where the legacy shop's own controls stand, on the purchase row left of the button: the
// multibuy switch (its origin is its top-left corner, drawn twice its size) and the equip
// button, clear of the purchase button so that buying a hat never also wears it.
namespace legacy_place {
inline constexpr double multibuy_x = 16, multibuy_y = 411, multibuy_scale = 2;
inline constexpr double equip_x = 164, equip_y = 423;
}  // namespace legacy_place

const ShopDef& legacy_shop();
std::vector<ShopEntry> legacy_shop_entries();

// The price of m more levels from level s of items 1-3: 40 a level times the level reached,
// summed. Written as one product, which stays exact where the difference of two sums would
// not.
double legacy_upgrade_price(double level, double multibuy);
// Pet Mastery's price in strange minerals at its level.
double pet_mastery_price(double level);
// The pet a pet item grants (its town-hall entry is 100 more), or 0.
int pet_of_item(int item);
// Strange minerals for items 34-46, prestige currency for the rest.
bool paid_in_minerals(int item);

}  // namespace shops
