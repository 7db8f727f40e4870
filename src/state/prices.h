#pragma once

struct GameState;

// Prices of the repeatable levels and what each tool part does. Nothing runs them every
// frame: whoever changes one of their inputs runs them afterwards, and their results keep
// the values of the last run.
namespace scene {

// The cost of level k, k^2 + 10k.
double level_cost(double k);
// The running sum behind every multi-level price: level_sum(n) - level_sum(n - 1) is
// level_cost(n + 1). The prices do not take differences of it: those cancel at high levels.
double level_sum(double n);

// universal_damage_cost for the next `multibuy` levels.
void price_uni_dmg(GameState& g);
// The three sell-level prices, each paid in its own resource.
void price_trade(GameState& g);
// The nine tool part prices and the effects of every head, wood and handle, now and
// `multibuy` levels on.
void price_craft(GameState& g);
// All three, in the order a purchase or a panel button runs them: crafting, universal
// damage, trading.
void price_all(GameState& g);

}  // namespace scene
