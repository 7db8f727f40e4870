/*
 * Copies the shown numbers out of the game state, has them formatted in one go, and moves the
 * finished strings back into the state's draw_ fields. One macro list drives both copies, so a
 * number and its string share the same index.
 */
#include "state/moneyscreen.h"

#include "state/display_strings.h"
#include "state/game_state.h"

// Each shown number and its string: draw_<name> shows <name>, in build order.
// clang-format off
#define MORVASK_DRAW_FIELDS(X) \
    X(money) X(ores) X(lumber) X(leather) X(legacy) X(premiummoney) X(enchants) \
    X(universal_damage_cost) \
    X(material_cost_dig) X(material_cost_lumber) X(material_cost_attack) X(armor_cost) \
    X(speed_cost_dig) X(speed_cost_lumber) X(speed_cost_attack) \
    X(damage_cost_dig) X(damage_cost_lumber) X(damage_cost_leather) \
    X(oreselleffect) X(sell_level_ore_cost) X(lumberselleffect) X(sell_level_lumber_cost) \
    X(leatherselleffect) X(sell_level_leather_cost)
// clang-format on

namespace state {

void moneyscreen(GameState& s) {
    draw::Sources src{};
#define MORVASK_SOURCE(name) src[draw::name] = s.name;
    MORVASK_DRAW_FIELDS(MORVASK_SOURCE)
#undef MORVASK_SOURCE
    draw::Strings out = draw::build(src, s.craft_menu_open == 1, s.trade_menu_open == 1);
// Each name stands once in the list, so no string is moved out twice.
#define MORVASK_STRING(name) s.draw_##name = std::move(out[draw::name]);
    MORVASK_DRAW_FIELDS(MORVASK_STRING)
#undef MORVASK_STRING
}

}  // namespace state
