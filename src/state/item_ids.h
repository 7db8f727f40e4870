#pragma once

// Entry numbers of the shops' items, as their levels are indexed in the game state. Only the
// entries that the code reads by name are here.
namespace item {

// An item of any shop is owned from level 1 on.
inline constexpr bool owned(double level) {
    return level >= 1;
}

// The gold shop.
namespace shop1 {
inline constexpr int ominous_key = 1;    // mine 2
inline constexpr int valuable_key = 2;   // mine 3
inline constexpr int fireproof_key = 3;  // mine 4
inline constexpr int cursed_key = 4;     // forest 2
inline constexpr int autumn_key = 5;     // forest 3
inline constexpr int enchanted_key = 6;  // forest 4
inline constexpr int amber_goggles = 7;
inline constexpr int trader_ring = 8;
inline constexpr int swag_sneakers = 9;
inline constexpr int swaggier_boots = 10;
inline constexpr int gold_nugget = 11;
inline constexpr int magic_stone = 12;
inline constexpr int oil_lamp = 13;
inline constexpr int head_lamp = 14;
inline constexpr int treasure_map = 15;
inline constexpr int trading_book_1 = 16;  // ore, then lumber and leather
inline constexpr int trading_book_2 = 17;
inline constexpr int trading_book_3 = 18;
inline constexpr int miner_implant = 19;
inline constexpr int lumberjack_implant = 20;
inline constexpr int hunter_implant = 21;
inline constexpr int explorer_boots = 22;
inline constexpr int explorer_gauntlets = 23;
inline constexpr int explorer_helmet = 24;
}  // namespace shop1

// The legacy shop.
namespace shop2 {
inline constexpr int warriors_legacy = 1;
inline constexpr int smiths_legacy = 2;
inline constexpr int traders_legacy = 3;
inline constexpr int drill = 4;
inline constexpr int chainsaw = 5;
inline constexpr int ore_seeking_pickaxe = 6;
inline constexpr int lumber_seeking_axe = 7;
inline constexpr int heart_seeking_sword = 8;
inline constexpr int wealth_stone = 9;
inline constexpr int excavator = 10;
inline constexpr int gps = 11;
inline constexpr int berserker = 12;
inline constexpr int amber_statue = 13;
inline constexpr int amber_eye = 14;
inline constexpr int trading_book_4 = 15;  // ore, then lumber and leather
inline constexpr int trading_book_5 = 16;
inline constexpr int trading_book_6 = 17;
inline constexpr int chestful_of_gold = 18;
inline constexpr int chestful_of_experience = 19;
inline constexpr int forbidden_key = 20;
inline constexpr int laboratory_key = 21;  // mine 9
inline constexpr int sunken_key = 22;      // mine 10
inline constexpr int dark_key = 23;        // mine 11
inline constexpr int frightening_mask = 24;
inline constexpr int gauntlets_of_power = 25;
inline constexpr int boots_of_power = 26;
inline constexpr int guard_beater = 27;
inline constexpr int mad_mans_helmet = 28;
inline constexpr int treasure_map_2 = 29;  // vol II to IV: sizeable, rich, legendary
inline constexpr int treasure_map_3 = 30;
inline constexpr int treasure_map_4 = 31;
inline constexpr int amulet_pouch = 32;  // one more amulet slot
inline constexpr int atlas_of_the_explorer = 33;
inline constexpr int pet_mastery = 34;
}  // namespace shop2

// The amber shop; 12 to 19 and 36 have no place on its pages.
namespace shop3 {
inline constexpr int ring_of_charisma = 1;
inline constexpr int prospector_ring = 2;
inline constexpr int lumberjack_ring = 3;
inline constexpr int hunter_ring = 4;
inline constexpr int ore_sniffing = 5;
inline constexpr int tree_sniffing = 6;
inline constexpr int leather_sniffing = 7;
inline constexpr int way_of_the_dragon = 8;
inline constexpr int silver_tongue = 9;
inline constexpr int ore_laser = 10;
inline constexpr int tree_laser = 11;
inline constexpr int walking_speed = 12;
inline constexpr int prestige_bonus = 13;
inline constexpr int free_boosts = 14;
inline constexpr int miner_implant_2 = 15;
inline constexpr int lumberjack_implant_2 = 16;
inline constexpr int hunter_implant_2 = 17;
inline constexpr int amber_compass = 18;
inline constexpr int starter_set = 19;  // holds 12 to 17 and 36
inline constexpr int power_drill = 20;
inline constexpr int helmet_of_power = 21;
inline constexpr int gem_horn = 26;
inline constexpr int dual_wield = 22;
inline constexpr int amber_horn = 30;
inline constexpr int and_stay_dead = 33;
inline constexpr int piercing_strikes = 34;
inline constexpr int pet_encyclopedia = 35;
inline constexpr int amber_tome = 36;
}  // namespace shop3

// The gem shop; each tool comes as pickaxe, axe and sword in that order.
namespace shop4 {
inline constexpr int uranium_pickaxe = 1;
inline constexpr int weightened_pickaxe = 4;
inline constexpr int weightened_axe = 5;
inline constexpr int weightened_sword = 6;
inline constexpr int sharpened_pickaxe = 7;
inline constexpr int ore_backbag = 10;
inline constexpr int lumber_backbag = 11;
inline constexpr int leather_backbag = 12;
inline constexpr int gem_generator = 13;
inline constexpr int amulet_bag = 14;  // one more amulet slot
}  // namespace shop4

}  // namespace item

// Pet ids, named by what each pet's effect total does. The follower kind is called pet, hence
// the plural.
namespace pets {
inline constexpr int more_ores = 1;
inline constexpr int more_lumber = 2;
inline constexpr int more_leather = 3;
inline constexpr int more_of_all = 4;
inline constexpr int ore_damage = 5;  // then trees and enemies
inline constexpr int tree_damage = 6;
inline constexpr int enemy_damage = 7;
inline constexpr int all_damage = 8;
inline constexpr int ore_trading = 9;
inline constexpr int lumber_trading = 10;
inline constexpr int leather_trading = 11;
inline constexpr int all_trading = 12;
inline constexpr int mining_speed = 13;
inline constexpr int chopping_speed = 14;
inline constexpr int hunting_speed = 15;
inline constexpr int all_speed = 16;
inline constexpr int daily_mine_damage = 17;
inline constexpr int guard_damage = 18;
inline constexpr int trading_from_tools = 19;
inline constexpr int hp_regen = 20;
inline constexpr int daily_mine_node_hp = 21;
inline constexpr int daily_mine_timer = 22;
inline constexpr int universal_damage = 23;
inline constexpr int prestige = 24;
inline constexpr int guard_timer = 25;
inline constexpr int mod_chance = 26;
inline constexpr int amulet_bonus = 27;
inline constexpr int splash = 28;
inline constexpr int forbidden_mine_damage = 29;
inline constexpr int fungi_cave_damage = 30;
inline constexpr int earth_core_damage = 31;
inline constexpr int armor = 32;
inline constexpr int early_floor_rewards = 33;
inline constexpr int early_floor_damage = 34;
inline constexpr int early_floor_speed = 35;
inline constexpr int fabuvore_xp = 36;
inline constexpr int tome_bonus = 37;
inline constexpr int stranger_places = 38;
inline constexpr int stranger_places_2 = 39;
}  // namespace pets
