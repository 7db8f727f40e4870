#pragma once
#include <string_view>

// Names shown by the crafting panel. Each accessor takes the game's own entry number and
// returns "" outside the table. The returned views point at static storage.
namespace state::names {

// Tool tables: entries 0-101, one per tier; entry 101 is "???" and no level reaches it.
inline constexpr int kToolEntries = 102;
// Armor tables: tiers 1-11.
inline constexpr int kFirstArmorTier = 1;
inline constexpr int kLastArmorTier = 11;
// Amulet and tome tables: part types 0-21, 0 being an empty part.
inline constexpr int kPartTypes = 22;

std::string_view material_name(int entry);         // pickaxe heads
std::string_view material_name_lumber(int entry);  // axe heads
std::string_view material_name_weapon(int entry);  // weapon blades
std::string_view wood_name(int entry);             // woods, shared by the three tools
std::string_view leather_name(int entry);          // handles; 0-100 end in a blank

std::string_view armor_name(int tier);
std::string_view armor_desc_1(int tier);
std::string_view armor_desc_2(int tier);

std::string_view amulet_chain_name(int type);
std::string_view amulet_gem_name(int type);
std::string_view amulet_enchant_name(int type);
std::string_view amulet_desc(int type);

std::string_view tome_chain_name(int type);
std::string_view tome_gem_name(int type);
std::string_view tome_enchant_name(int type);
std::string_view tome_desc(int type);

// Entry of a tool part level: the names start over every 1010 levels. A negative or
// non-finite level gives -1, which no table holds.
int tool_tier(double level);
// The picture of a tool part level: its tier's frame, the first for a level with no tier.
int tool_frame(double level);

}  // namespace state::names
