#include "field/particles.h"
#include "platform/game.h"
#include "state/game_state.h"
#include "state/scene_ids.h"
#include "townhall/townhall.h"

namespace {

constexpr int kPuffs = 30;
constexpr int kFirstPet = 101, kLastPet = 139;

// A selected entry that is an owned pet other than the active one.
bool can_activate(const GameState& s, int entry) {
    return entry >= kFirstPet && entry <= kLastPet && s.shopth_item_level_[entry] >= 1 &&
           s.pet_id != entry - 100;
}

}  // namespace

void shopth_purchase::create() {
    const shops::ShopDef& d = townhall::book();
    setup_action({d.flag, d.scene, d.action}, "spr_shop_purchase", nullptr);
}

const shop_tausta_th& shopth_purchase::panel() const {
    return *world().first<shop_tausta_th>();
}

bool shopth_purchase::ready() const {
    return world().first<shop_tausta_th>() != nullptr;
}

bool shopth_purchase::offered() const {
    const GameState& s = g();
    const int e = panel().item_selected;
    return s.shopth_item_level_[e] > 0 && panel().tab() == 2 && s.pet_id != e - 100;
}

void shopth_purchase::act(Touch) {
    GameState& s = g();
    const int e = panel().item_selected;
    // Only a pet entry can become the active pet, whatever tab the release finds shown.
    if (!can_activate(s, e)) return;
    s.pet_id = e - 100;
    if (const platform::Entity* pet = world().first_named("pet"))
        field::puffs<dust_2>(world(), kPuffs, pet->x, pet->y, pet->depth - 1);
}
