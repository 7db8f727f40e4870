#pragma once

struct GameState;

// Start values of the unsaved fields, in the groups start-up sets them. Each group touches
// only unsaved fields, so none of them disturbs what load read.
namespace state {
// prestige level from the total prestige currency ever earned
double prestige_level_of(double prestige_currency_total);
}  // namespace state

namespace state::start {

// Before the load: cloud confirm, pet count, shop 2 item 34 factor, debug display, prestige
// level, auto floors, the twelve hat effects and the silent-upload flag.
void set_before_load(GameState& g);
// Reroll part locks and reroll prices of the amulet and of the tome.
void unlock_amulet_parts(GameState& g);
void unlock_tome_parts(GameState& g);

// The bulk of the start values, in start-up's order: amulet and tome effects, daily values,
// advert flags, universal-damage price, shop bonuses, sell effects, buycounter, sell-level
// prices, armor values, hit counters, sell counters, damage, target, tool prices and
// effects, walking speed, cave_floor, the amber-barrel clock and the menu flags.
void set_start_values(GameState& g);

// After the first scene is requested: position memory, auto-mining, the town-hall flag and
// the cloud request ids.
void set_session_values(GameState& g);
// Last: death flag, universal damage, slot counts and the floor's strangeness.
void set_final_values(GameState& g);

}  // namespace state::start
