#include "state/prices.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "state/game_state.h"

namespace scene {

namespace {

// The sum of level_cost(k) for k from base + 1 to base + m, term by term in m and base, so
// nothing cancels: a difference of two running sums at a level near 10^17 keeps none of
// the digits that the m levels add. Beyond the double range it is +infinity.
double span(double base, double m) {
    const double m1 = m * (m + 1);
    const double sum = m * base * base + base * m1 + m1 * (2 * m + 1) / 6 + 10 * m * base + 5 * m1;
    // Infinities of both signs meet in a damaged level far below 0: never affordable either.
    return std::isnan(sum) ? std::numeric_limits<double>::infinity() : sum;
}

double craft_price(double level, double m, double factor) {
    return std::max(2.0, std::floor(span(level, m) * (factor / 100)));
}

double head_effect(double level, double mastery) {
    return std::floor(level * mastery);
}

double wood_effect(double level) {
    return 2 * level;
}

// Seconds per hit; the boost halves it for exactly as long as it runs, because the
// formulas run again when it starts and when it ends.
double handle_effect(double level, bool boost) {
    return std::pow(1.3129 * (level + 1), -0.39) / (boost ? 2 : 1);
}

struct Tool {
    double GameState::*head_level;
    double GameState::*head_cost;
    double GameState::*head_effect;
    double GameState::*head_next;
    double GameState::*wood_level;
    double GameState::*wood_cost;
    double GameState::*wood_effect;
    double GameState::*wood_next;
    double GameState::*handle_level;
    double GameState::*handle_cost;
    double GameState::*handle_effect;
    double GameState::*handle_next;
};

using G = GameState;
constexpr Tool kTools[] = {
    {&G::ukko_damage_level_dig, &G::damage_cost_dig, &G::ukko_damage_effect_dig,
     &G::ukko_damage_effect_dig_next, &G::ukko_material_dig, &G::material_cost_dig,
     &G::ukko_material_dig_effect, &G::ukko_material_dig_effect_next, &G::ukko_speed_dig,
     &G::speed_cost_dig, &G::ukko_speed_dig_effect, &G::ukko_speed_dig_effect_next},
    {&G::ukko_damage_level_lumber, &G::damage_cost_lumber, &G::ukko_damage_effect_lumber,
     &G::ukko_damage_effect_lumber_next, &G::ukko_material_lumber, &G::material_cost_lumber,
     &G::ukko_material_lumber_effect, &G::ukko_material_lumber_effect_next, &G::ukko_speed_lumber,
     &G::speed_cost_lumber, &G::ukko_speed_lumber_effect, &G::ukko_speed_lumber_effect_next},
    {&G::ukko_damage_level_leather, &G::damage_cost_leather, &G::ukko_damage_effect_leather,
     &G::ukko_damage_effect_leather_next, &G::ukko_material_attack, &G::material_cost_attack,
     &G::ukko_material_attack_effect, &G::ukko_material_attack_effect_next, &G::ukko_speed_attack,
     &G::speed_cost_attack, &G::ukko_speed_attack_effect, &G::ukko_speed_attack_effect_next},
};

}  // namespace

double level_cost(double k) {
    return k * k + 10 * k;
}

double level_sum(double n) {
    return (66 + 103 * n + 39 * n * n + 2 * n * n * n) / 6;
}

void price_uni_dmg(GameState& g) {
    g.universal_damage_cost = std::floor(span(g.universal_damage_level - 1, g.multibuy));
}

void price_trade(GameState& g) {
    const double m = g.multibuy;
    g.sell_level_ore_cost = std::floor(span(g.sell_level_ore - 1, m) / 4);
    g.sell_level_lumber_cost = std::floor(span(g.sell_level_lumber - 1, m) / 4);
    g.sell_level_leather_cost = std::floor(span(g.sell_level_leather - 1, m) / 4);
}

void price_craft(GameState& g) {
    const double m = g.multibuy;
    const double mastery = g.shop2_item_34_effect_multiplier;
    const bool boost = g.ad_timer > 0;
    for (const Tool& t : kTools) {
        const double head = g.*t.head_level;
        const double wood = g.*t.wood_level;
        const double handle = g.*t.handle_level;
        g.*t.head_cost = craft_price(head, m, g.craft_level_1_effect);
        g.*t.wood_cost = craft_price(wood, m, g.craft_level_2_effect);
        g.*t.handle_cost = craft_price(handle, m, g.craft_level_3_effect);
        g.*t.head_effect = head_effect(head, mastery);
        g.*t.head_next = head_effect(head + m, mastery);
        g.*t.wood_effect = wood_effect(wood);
        g.*t.wood_next = wood_effect(wood + m);
        g.*t.handle_effect = handle_effect(handle, boost);
        g.*t.handle_next = handle_effect(handle + m, boost);
    }
}

void price_all(GameState& g) {
    price_craft(g);
    price_uni_dmg(g);
    price_trade(g);
}

}  // namespace scene
