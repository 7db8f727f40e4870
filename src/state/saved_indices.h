#pragma once
#include <optional>

#include "state/entries.h"
#include "state/game_state.h"

// Indices that come from the save file, checked at the point of use. The stored values stay
// as loaded (a later version may give them a meaning); a value that names no entry simply
// gives nothing, so a damaged or edited save cannot crash or read out of bounds.
namespace state {

inline constexpr int kPets = 39;
inline constexpr int kSlots = 3;
inline constexpr int kFirstHat = 35;
inline constexpr int kLastHat = 46;
inline constexpr int kLastPartType = 21;  // 0 = empty part
inline constexpr int kLastRarity = 10;    // 0 = empty part
inline constexpr int kArmorTiers = 11;    // the name tables hold one tier past the last buyable
inline constexpr int kTieredLines = 12;   // achievement lines with five ranks
inline constexpr int kLastRank = 5;

inline std::optional<int> active_pet(const GameState& g) {
    return entry_number(g.pet_id, 1, kPets);
}
inline std::optional<int> selected_amulet_slot(const GameState& g) {
    return entry_number(g.amulet_slot_selected, 1, kSlots);
}
inline std::optional<int> selected_tome_slot(const GameState& g) {
    return entry_number(g.tome_slot_selected, 1, kSlots);
}
// None when no hat is worn.
inline std::optional<int> worn_hat(const GameState& g) {
    return entry_number(g.hat_equipped, kFirstHat, kLastHat);
}
inline std::optional<int> armor_tier(double level) {
    return entry_number(level, 1, kArmorTiers);
}
inline std::optional<int> part_type(double v) {
    return entry_number(v, 0, kLastPartType);
}
inline std::optional<int> part_rarity(double v) {
    return entry_number(v, 0, kLastRarity);
}
inline std::optional<int> achievement_rank(double v) {
    return entry_number(v, 0, kLastRank);
}

// The counter value at which a tiered line gains its next rank; none for a line outside
// 1-12 or a stored rank outside 0-5.
inline std::optional<double> next_rank_threshold(const GameState& g, int line) {
    if (line < 1 || line > kTieredLines) return std::nullopt;
    auto rank = achievement_rank(g.shopth_item_level_[line]);
    if (!rank) return std::nullopt;
    return g.ach_value_.find(line, *rank + 1);
}

}  // namespace state
