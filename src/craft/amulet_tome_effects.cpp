/*
 * Turns the three parts in the selected amulet or tome slot into values, description texts and
 * bonus totals in the game state. One routine, compute, serves both kinds; a Kind table tells it
 * which members to read and write, which pet counts and which formula applies. Totals are reset
 * and rebuilt on every run, so nothing carries over from a slot selected before. The pet's effect
 * is only read here and must be current before the call.
 */
#include "craft/amulet_tome_effects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "state/game_state.h"
#include "state/item_ids.h"
#include "state/saved_indices.h"

namespace craft {

namespace {

using G = GameState;

constexpr int kAdBonus = 19;  // amber from the bonus advert, or a tome's armor
constexpr int kPrestige = 20;
constexpr int kGold = 21;

// Types 19 and 21 are amounts that add up; all others are factors whose excesses add up.
bool is_amount(int type) {
    return type == kAdBonus || type == kGold;
}

// Types 4, 8, 12 and 16 act on all three resources at once, so they grow half as fast.
double factor_value(int type, double rarity, double pet) {
    const bool all_kinds = type == 4 || type == 8 || type == 12 || type == 16;
    // At rarity 5 and pet 1.2, type 1 gives 1 + 0.1 * 5 * 1.2 = 1.6, while type 4 gives 1.3.
    return 1 + (all_kinds ? 0.05 : 0.1) * rarity * pet;
}

double amulet_value(int type, double rarity, double pet) {
    switch (type) {
        case 0:
            return 1;
        case kAdBonus:
            // Rounded down to keep the amount whole: rarity 3 with pet 1.5 gives 4, not 4.5.
            return std::floor(rarity * pet);
        case kPrestige:
            return 1 + 0.02 * rarity * pet;
        case kGold:
            return std::floor(100 * rarity * pet);
        default:
            return factor_value(type, rarity, pet);
    }
}

// A tome's armor goes by rarity alone; the pet does not strengthen it.
double tome_armor(double rarity) {
    // Checked from the top down: rarity 1 to 7 gives 2, 8 and 9 give 4, 10 and up gives 6, and an
    // empty part gives 0.
    if (rarity >= 10) return 6;
    if (rarity >= 8) return 4;
    return rarity >= 1 ? 2 : 0;
}

double tome_value(int type, double rarity, double pet) {
    switch (type) {
        case 0:
            return 1;
        case kAdBonus:
            return tome_armor(rarity);
        case kPrestige:
            return 1 + 0.01 * rarity * pet;
        case kGold:
            return std::floor(10000 * rarity * pet);
        default:
            return factor_value(type, rarity, pet);
    }
}

using SlotEntries = state::Entries<state::kSlots>;

// Holds pointers to members, not data. Type and rarity lead to arrays with an entry per slot;
// value and text lead to single fields that describe the selected slot alone.
struct Part {
    SlotEntries G::*type;
    SlotEntries G::*rarity;
    double G::*value;
    std::string G::*text;
};

struct Kind {
    std::optional<int> (*selected)(const GameState&);
    std::array<Part, 3> parts;
    std::array<std::string, 22> G::*desc;
    int pet;  // the pet that strengthens this kind
    double (*value)(int type, double rarity, double pet);
    // Entry 0 is null because an empty part has no total, so it must never be followed.
    std::array<double G::*, 22> totals;  // by part type 1-21
};

// The position in the totals list is the part type. All entries have the same C++ type, so two
// swapped lines would still compile and credit the wrong bonus.
const Kind kAmulet = {
    state::selected_amulet_slot,
    {{{&G::amulet_chain_, &G::amulet_chain_rarity_, &G::amulet_chain_effect, &G::amulet_desc_chain},
      {&G::amulet_gem_, &G::amulet_gem_rarity_, &G::amulet_gem_effect, &G::amulet_desc_gem},
      {&G::amulet_enchant_, &G::amulet_enchant_rarity_, &G::amulet_enchant_effect,
       &G::amulet_desc_enchant}}},
    &G::amulet_desc_,
    pets::amulet_bonus,
    amulet_value,
    {nullptr,
     &G::amulet_effect_more_ores,
     &G::amulet_effect_more_lumber,
     &G::amulet_effect_more_leather,
     &G::amulet_effect_more_all,
     &G::amulet_effect_ore_damage,
     &G::amulet_effect_tree_damage,
     &G::amulet_effect_enemy_damage,
     &G::amulet_effect_all_damage,
     &G::amulet_effect_ore_tradingpower,
     &G::amulet_effect_lumber_tradingpower,
     &G::amulet_effect_leather_tradingpower,
     &G::amulet_effect_all_tradingpower,
     &G::amulet_effect_ore_speed,
     &G::amulet_effect_lumber_speed,
     &G::amulet_effect_leather_speed,
     &G::amulet_effect_all_speed,
     &G::amulet_effect_dailymine_dmg,
     &G::amulet_effect_guard_dmg,
     &G::amulet_effect_AD_bonus,
     &G::amulet_effect_prestige_bonus,
     &G::amulet_effect_gold},
};

// Keeps the same order of totals as kAmulet, since both kinds share one numbering of part types.
const Kind kTome = {
    state::selected_tome_slot,
    {{{&G::tome_chain_, &G::tome_chain_rarity_, &G::tome_chain_effect, &G::tome_desc_chain},
      {&G::tome_gem_, &G::tome_gem_rarity_, &G::tome_gem_effect, &G::tome_desc_gem},
      {&G::tome_enchant_, &G::tome_enchant_rarity_, &G::tome_enchant_effect,
       &G::tome_desc_enchant}}},
    &G::tome_desc_,
    pets::tome_bonus,
    tome_value,
    {nullptr,
     &G::tome_effect_more_ores,
     &G::tome_effect_more_lumber,
     &G::tome_effect_more_leather,
     &G::tome_effect_more_all,
     &G::tome_effect_ore_damage,
     &G::tome_effect_tree_damage,
     &G::tome_effect_enemy_damage,
     &G::tome_effect_all_damage,
     &G::tome_effect_ore_tradingpower,
     &G::tome_effect_lumber_tradingpower,
     &G::tome_effect_leather_tradingpower,
     &G::tome_effect_all_tradingpower,
     &G::tome_effect_ore_speed,
     &G::tome_effect_lumber_speed,
     &G::tome_effect_leather_speed,
     &G::tome_effect_all_speed,
     &G::tome_effect_dailymine_dmg,
     &G::tome_effect_guard_dmg,
     &G::tome_effect_AD_bonus,
     &G::tome_effect_prestige_bonus,
     &G::tome_effect_gold},
};

// The defaults stand for an empty part: type 0 picks the neutral value 1 and the first text of the
// table.
struct Rolled {
    int type = 0;
    double rarity = 0;
};

// A part whose stored type or rarity names nothing counts as empty.
Rolled rolled(const GameState& g, std::optional<int> slot, const Part& part) {
    // With no slot selected all three parts count as empty, and the totals keep their starting
    // values.
    if (!slot) return {};
    auto type = state::part_type((g.*part.type)[*slot]);
    auto rarity = state::part_rarity((g.*part.rarity)[*slot]);
    if (!type || !rarity) return {};
    return {*type, double(*rarity)};
}

// Run every frame: a text gets room for the longest of its table once, so that changing it
// never allocates afterwards.
void set_text(std::string& text, const std::array<std::string, 22>& table, int type) {
    std::size_t longest = 0;
    for (const std::string& t : table) longest = std::max(longest, t.size());
    if (text.capacity() < longest) text.reserve(longest);
    // The type is used as an index unchecked, so it must lie within 0 to 21.
    text.assign(table[std::size_t(type)]);
}

void compute(GameState& g, const Kind& kind) {
    // Amounts start at 0 and factors at 1, so a bonus that no part gives changes nothing. The last
    // part type must not exceed 21, the end of the totals list.
    for (int t = 1; t <= state::kLastPartType; ++t) g.*kind.totals[t] = is_amount(t) ? 0 : 1;
    const std::optional<int> slot = kind.selected(g);
    const double pet = g.pet_effect_total_[kind.pet];
    for (const Part& part : kind.parts) {
        const Rolled r = rolled(g, slot, part);
        const double v = kind.value(r.type, r.rarity, pet);
        // Stored for empty parts too, so that the value of an earlier slot does not linger.
        g.*part.value = v;
        set_text(g.*part.text, g.*kind.desc, r.type);
        // Must come before the totals are touched, as the entry for type 0 is null.
        if (r.type == 0) continue;
        // Only the excess over 1 is added for factors: two parts of one type worth 1.5 and 1.3
        // make 1.8, not 1.95. Gold of 500 and 300 simply makes 800.
        g.*kind.totals[r.type] += is_amount(r.type) ? v : v - 1;
    }
}

}  // namespace

void amulet_effects(GameState& g) {
    compute(g, kAmulet);
}

// Writes only the tome's own fields, so it can run before or after amulet_effects.
void tome_effects(GameState& g) {
    compute(g, kTome);
}

}  // namespace craft
