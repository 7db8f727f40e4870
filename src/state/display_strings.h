#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace state {

// A whole value as an integer, anything else rounded to two decimals ("0.50").
// NaN and infinities give "".
std::string number_text(double v);

// How many rows of the suffix table a screen uses.
inline constexpr int kSuffixRows = 32;       // HUD and panel strings: "mil" to "dut"
inline constexpr int kShopSuffixRows = 8;    // shop prices: up to "oct"
inline constexpr int kShortSuffixRows = 15;  // pop-ups, retirement: up to "quid"

// Suffix of the row whose divisor is 10^(3k), k = 2..33; "" for any other k.
std::string_view suffix_of_row(int k);

// Shortens v with the first `rows` rows of the suffix table. Below 1,000,000 it is the
// plain number text; nullopt when v is beyond the last row (or NaN), so that each screen
// can pick what it shows there.
std::optional<std::string> shorten_number(double v, int rows = kSuffixRows);

// The same, with nothing shown beyond the last row.
std::string big_number(double v, int rows = kSuffixRows);

// The numbers behind the HUD and panel strings, in the order they are built.
namespace draw {
enum Field : std::size_t {
    money,
    ores,
    lumber,
    leather,
    legacy,
    premiummoney,
    enchants,
    universal_damage_cost,
    // crafting panel
    material_cost_dig,
    material_cost_lumber,
    material_cost_attack,
    armor_cost,
    speed_cost_dig,
    speed_cost_lumber,
    speed_cost_attack,
    damage_cost_dig,
    damage_cost_lumber,
    damage_cost_leather,
    // trading panel
    oreselleffect,
    sell_level_ore_cost,
    lumberselleffect,
    sell_level_lumber_cost,
    leatherselleffect,
    sell_level_leather_cost,
    field_count
};

enum class Group { always, crafting, trading };

constexpr Group group_of(Field f) {
    if (f < material_cost_dig) return Group::always;
    if (f < oreselleffect) return Group::crafting;
    return Group::trading;
}

using Sources = std::array<double, field_count>;
using Strings = std::array<std::string, field_count>;

// One rebuild of all strings. A closed panel's strings are left empty rather than built,
// since the rebuild runs every second frame.
Strings build(const Sources& sources, bool craft_menu_open, bool trade_menu_open);
}  // namespace draw

}  // namespace state
