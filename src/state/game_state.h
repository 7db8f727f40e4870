#pragma once
#include <array>
#include <string>

#include "state/entries.h"

// The game-wide state record that every subsystem reads and writes. Plain fields named as
// the game names them; numbers are doubles because currencies pass 2^53 and reach 10^102.
//
// A default-constructed record is all zero. The new-game values of the saved fields live in
// the save table (saved_fields.cpp), the constant tables are filled by load_fixups.cpp and
// the unsaved start values by start_values.cpp, so each value is written down once.
// Array fields are indexed by the game's own entry numbers; an index read from the save
// must go through entry_number() or Entries::get/find before use.
struct GameState {
    // ---- Saved (saves.ini) ----------------------------------------------------------------

    // Currencies; money, ores, lumber and leather are run values (copies below).
    double money = 0;
    double ores = 0;
    double lumber = 0;
    double leather = 0;
    double premiummoney = 0;  // amber
    double enchants = 0;      // gems
    double legacy = 0;        // prestige currency
    double legacy2 = 0;       // strange minerals held
    double prestige_currency_total = 0;

    // Run levels of the active universe.
    double ukko_damage_level_dig = 0, ukko_damage_level_lumber = 0, ukko_damage_level_leather = 0;
    double ukko_material_dig = 0, ukko_material_lumber = 0, ukko_material_attack = 0;
    double ukko_speed_dig = 0, ukko_speed_lumber = 0, ukko_speed_attack = 0;
    double ukko_power_dig = 0, ukko_power_lumber = 0, ukko_power_attack = 0;
    double sell_level_ore = 0, sell_level_lumber = 0, sell_level_leather = 0;
    double universal_damage_level = 0;
    double armor_level = 0;

    // The alternative universe's own run copy.
    double money_2 = 0, ores_2 = 0, lumber_2 = 0, leather_2 = 0;
    double ukko_damage_level_dig_2 = 0, ukko_damage_level_lumber_2 = 0,
           ukko_damage_level_leather_2 = 0;
    double ukko_material_dig_2 = 0, ukko_material_lumber_2 = 0, ukko_material_attack_2 = 0;
    double ukko_speed_dig_2 = 0, ukko_speed_lumber_2 = 0, ukko_speed_attack_2 = 0;
    double ukko_power_dig_2 = 0, ukko_power_lumber_2 = 0, ukko_power_attack_2 = 0;
    double sell_level_ore_2 = 0, sell_level_lumber_2 = 0, sell_level_leather_2 = 0;
    double universal_damage_level_2 = 0;
    double armor_level_2 = 0;

    // The home copy parked while in the alternative universe.
    double money_3 = 0, ores_3 = 0, lumber_3 = 0, leather_3 = 0;
    double ukko_damage_level_dig_3 = 0, ukko_damage_level_lumber_3 = 0,
           ukko_damage_level_leather_3 = 0;
    double ukko_material_dig_3 = 0, ukko_material_lumber_3 = 0, ukko_material_attack_3 = 0;
    double ukko_speed_dig_3 = 0, ukko_speed_lumber_3 = 0, ukko_speed_attack_3 = 0;
    double ukko_power_dig_3 = 0, ukko_power_lumber_3 = 0, ukko_power_attack_3 = 0;
    double sell_level_ore_3 = 0, sell_level_lumber_3 = 0, sell_level_leather_3 = 0;
    double universal_damage_level_3 = 0;
    double armor_level_3 = 0;

    double universe = 0;  // 0 home, 1 alternative; the plain run fields are that universe's

    // Crafting skills.
    double craft_xp_cur_1 = 0, craft_xp_cur_2 = 0, craft_xp_cur_3 = 0;
    double craft_level_1 = 0, craft_level_2 = 0, craft_level_3 = 0;
    double highest_total_craft_levels = 0;

    // Trading.
    double auto_sell = 0;  // automatic trading on
    double auto_sell_ores = 0, auto_sell_lumber = 0, auto_sell_leather = 0;
    double sold_ores = 0, sold_lumber = 0, sold_leather = 0;
    double ad_timer = 0;  // seconds left of the boost

    // Shop items and town-hall entries (achievement ranks, pets owned, collections).
    state::Entries<999> shop1_item_level_;  // items 1-24 and 999
    state::Entries<59> shop2_item_level_;
    state::Entries<36> shop3_item_level_;  // items 1-22, 26 and 30-36
    state::Entries<14> shop4_item_level_;
    state::Entries<449> shopth_item_level_;  // 1-37, 101-139, 201-249, 301-349, 401-449

    // Pets.
    double pet_id = 0;  // active pet 1-39
    state::Entries<39> pet_level_;
    state::Entries<39> pet_xp_cur_;
    double hat_equipped = 0;  // shop 2 item 35-46, 0 = none

    // Heirloom amulets and ancient tomes: slots 1-3; part types 1-21 and rarities 1-10,
    // 0 = empty.
    double amulet_slot_selected = 0;
    state::Entries<3> amulet_chain_, amulet_gem_, amulet_enchant_;
    state::Entries<3> amulet_chain_rarity_, amulet_gem_rarity_, amulet_enchant_rarity_;
    double tome_slot_selected = 0;
    state::Entries<3> tome_chain_, tome_gem_, tome_enchant_;
    state::Entries<3> tome_chain_rarity_, tome_gem_rarity_, tome_enchant_rarity_;
    // The single amulet and tome of the layout before slots; kept so saves round-trip.
    double amulet_chain = 0, amulet_gem = 0, amulet_enchant = 0;
    double amulet_chain_rarity = 0, amulet_gem_rarity = 0, amulet_enchant_rarity = 0;
    double tome_chain = 0, tome_gem = 0, tome_enchant = 0;
    double tome_chain_rarity = 0, tome_gem_rarity = 0, tome_enchant_rarity = 0;

    // Collections and counters.
    state::Entries<49> collected_ore_, collected_tree_, collected_enemy_;
    double depleted_ore_total = 0, depleted_tree_total = 0, depleted_enemy_total = 0;
    double ores_found_total = 0, trees_found_total = 0, enemies_found_total = 0;
    double sizeable_enemies_killed = 0, rich_enemies_killed = 0, legendary_enemies_killed = 0;
    double amber_collected = 0;
    double strange_minerals_collected = 0;
    state::Entries<11> legacy_2_collected_;  // spots 1-8 and 11
    double daily_can_reset_SM = 0;
    double au_guardian_killed = 0;
    double times_retired = 0;
    double playtime = 0;  // seconds
    double wealth_level = 0;

    // Daily reward and daily mine.
    double daily_reward = 0;  // day of the streak
    double daily_reward_claimed = 0;
    double daily_reward_claimed_last_time = 0;  // weekday 0-6, -1 = none
    double DAILY_mine_open = 0;
    double daily_cave_floor_reached = 0;

    // Clock stamps: timenow and nyky_aika in seconds, nyky_aika2 in days.
    double timenow = 0;
    double nyky_aika = 0;
    double nyky_aika2 = 0;

    // Settings and progress.
    double music = 0;
    double options_particles = 0;
    double options_dmgtext = 0;
    double language = 0;  // 1 English, 2 Finnish
    double time = 0;      // hub clock: 1 = 12-hour
    double multibuy = 0;
    double tutorial_level = 0;
    double eula_accepted = 0;
    double cheat_clicked = 0;

    // ---- Constant tables, filled by every load ----------------------------------------------

    state::Entries<39> pet_effect_per_level_base_;
    state::Entries<39> pet_diet_;  // 1 ores, 2 trees, 3 enemies, 4 legendary nodes
    state::Entries<5> ambertocome_;
    state::Grid<12, 6> ach_value_;  // (line, tier); tier 6 is out of reach
    state::Entries<449> shopth_item_levelmax_;
    state::Entries<999> shop1_item_levelmax_;
    state::Entries<59> shop2_item_levelmax_;
    state::Entries<36> shop3_item_levelmax_;
    state::Entries<14> shop4_item_levelmax_;

    // ---- Unsaved ----------------------------------------------------------------------------

    // Pet effects, recomputed by the pet card.
    state::Entries<39> pet_effect_per_level_;
    state::Entries<39> pet_effect_total_;
    double pets_owned = 0;

    // Hats: 35 and 40 are addends, the rest factors.
    double hat_effect_35 = 0, hat_effect_36 = 0, hat_effect_37 = 0, hat_effect_38 = 0;
    double hat_effect_39 = 0, hat_effect_40 = 0, hat_effect_41 = 0, hat_effect_42 = 0;
    double hat_effect_43 = 0, hat_effect_44 = 0, hat_effect_45 = 0, hat_effect_46 = 0;

    // Selected amulet and tome effects, by part type 1-21.
    double amulet_chain_effect = 0, amulet_gem_effect = 0, amulet_enchant_effect = 0;
    double amulet_effect_more_ores = 0, amulet_effect_more_lumber = 0,
           amulet_effect_more_leather = 0, amulet_effect_more_all = 0;
    double amulet_effect_ore_damage = 0, amulet_effect_tree_damage = 0,
           amulet_effect_enemy_damage = 0, amulet_effect_all_damage = 0;
    double amulet_effect_ore_tradingpower = 0, amulet_effect_lumber_tradingpower = 0,
           amulet_effect_leather_tradingpower = 0, amulet_effect_all_tradingpower = 0;
    double amulet_effect_ore_speed = 0, amulet_effect_lumber_speed = 0,
           amulet_effect_leather_speed = 0, amulet_effect_all_speed = 0;
    double amulet_effect_dailymine_dmg = 0, amulet_effect_guard_dmg = 0;
    double amulet_effect_AD_bonus = 0, amulet_effect_prestige_bonus = 0, amulet_effect_gold = 0;
    double tome_chain_effect = 0, tome_gem_effect = 0, tome_enchant_effect = 0;
    double tome_effect_more_ores = 0, tome_effect_more_lumber = 0, tome_effect_more_leather = 0,
           tome_effect_more_all = 0;
    double tome_effect_ore_damage = 0, tome_effect_tree_damage = 0, tome_effect_enemy_damage = 0,
           tome_effect_all_damage = 0;
    double tome_effect_ore_tradingpower = 0, tome_effect_lumber_tradingpower = 0,
           tome_effect_leather_tradingpower = 0, tome_effect_all_tradingpower = 0;
    double tome_effect_ore_speed = 0, tome_effect_lumber_speed = 0, tome_effect_leather_speed = 0,
           tome_effect_all_speed = 0;
    double tome_effect_dailymine_dmg = 0, tome_effect_guard_dmg = 0;
    double tome_effect_AD_bonus = 0, tome_effect_prestige_bonus = 0, tome_effect_gold = 0;
    double amulet_slots = 0, tome_slots = 0;
    double craft1_locked = 0, craft2_locked = 0, craft3_locked = 0;
    double craft1_locked_tome = 0, craft2_locked_tome = 0, craft3_locked_tome = 0;
    double craft_amulet_cost = 0, craft_tome_cost = 0;

    // Names and effect texts the crafting panel shows for the current items; cleared at
    // start-up, set while the panel draws.
    std::string material_name, material_name_lumber, material_name_weapon, leather_name;
    std::string armor_name, armor_desc_1, armor_desc_2;
    std::string amulet_desc_chain, amulet_desc_gem, amulet_desc_enchant;
    std::string tome_desc_chain, tome_desc_gem, tome_desc_enchant;

    // Crafting skills, recomputed by the skills panel.
    double craft_xp_needed_1 = 0, craft_xp_needed_2 = 0, craft_xp_needed_3 = 0;
    double craft_level_1_effect = 0, craft_level_2_effect = 0, craft_level_3_effect = 0;
    double craft_level_1_effectnext = 0, craft_level_2_effectnext = 0, craft_level_3_effectnext = 0;

    // Shop and pet bonuses, recomputed every frame.
    double legacy_dmg_effect = 0, legacy_amount_effect = 0, legacy_trade_effect = 0;
    double legacy_amount_effect_showshop = 0;
    double premium_selling_power_effect = 0;
    double premium_oreamountperclaim_effect = 0, premium_lumberamountperclaim_effect = 0,
           premium_leatheramountperclaim_effect = 0;
    double premium_oreamount_effect = 0, premium_lumberamount_effect = 0,
           premium_leatheramount_effect = 0;
    double total_universal_damage_effect = 0;
    double shop2_item_34_effect_multiplier = 0;
    double splashable_extra_nodes_max = 0;

    // Automatic trading: a batch sells when its counter reaches its period (frames).
    double oreselleffect = 0, lumberselleffect = 0, leatherselleffect = 0;
    double sell_counter_cur_ore = 0, sell_counter_cur_lumber = 0, sell_counter_cur_leather = 0;
    double sell_counter_max_base_ore = 0, sell_counter_max_base_lumber = 0,
           sell_counter_max_base_leather = 0;
    double sell_counter_max_ore = 0, sell_counter_max_lumber = 0, sell_counter_max_leather = 0;
    double offline_income_trade = 0;
    double aikaa_kulunut_pausen_aikana = 0, show_aikaa_kulunut_pausen_aikana = 0;

    // Hits (frames per hit) and damage.
    double dig_counter_cur = 0, lumber_counter_cur = 0, attack_counter_cur = 0;
    double dig_counter_max_base = 0, lumber_counter_max_base = 0, attack_counter_max_base = 0;
    double dig_counter_max = 0, lumber_counter_max = 0, attack_counter_max = 0;
    double damage_dig = 0, damage_lumber = 0, damage_attack = 0;

    // Prices and tool effects, set by the price formulas.
    double universal_damage_cost = 0;
    double sell_level_ore_cost = 0, sell_level_lumber_cost = 0, sell_level_leather_cost = 0;
    double power_cost_dig = 0, power_cost_lumber = 0, power_cost_attack = 0;
    double damage_cost_dig = 0, damage_cost_lumber = 0, damage_cost_leather = 0;
    double material_cost_dig = 0, material_cost_lumber = 0, material_cost_attack = 0;
    double speed_cost_dig = 0, speed_cost_lumber = 0, speed_cost_attack = 0;
    double ukko_damage_effect_dig = 0, ukko_damage_effect_lumber = 0,
           ukko_damage_effect_leather = 0;
    double ukko_damage_effect_dig_next = 0, ukko_damage_effect_lumber_next = 0,
           ukko_damage_effect_leather_next = 0;
    double ukko_material_dig_effect = 0, ukko_material_lumber_effect = 0,
           ukko_material_attack_effect = 0;
    double ukko_material_dig_effect_next = 0, ukko_material_lumber_effect_next = 0,
           ukko_material_attack_effect_next = 0;
    double ukko_speed_dig_effect = 0, ukko_speed_lumber_effect = 0, ukko_speed_attack_effect = 0;
    double ukko_speed_dig_effect_next = 0, ukko_speed_lumber_effect_next = 0,
           ukko_speed_attack_effect_next = 0;
    double armor_cost = 0;
    double armor_effect = 0, armor_effect_next = 0;

    // The targeted node, for the HUD.
    std::string target_name;
    double target_amount = 0;
    double target_selected = 0;
    double hp_cur_enemy = 0, hp_max_enemy = 0;

    // Movement, floor and field.
    double mov_speed_base = 0, mov_speed = 0;
    double cave_floor = 0;
    double amber_barrel_timer_cur = 0, amber_barrel_timer_max = 0;
    double strange_area = 0, strange_area_2 = 0;
    double ukko_died_in_new_area = 0;
    double roomprevx = 0, roomprevy = 0;
    double movetooldroom = 0;
    double ukkox = 0, ukkoy = 0;

    // Auto-mining.
    double automineore = 0, autominelumber = 0, automineleather = 0;
    double autofloors_left = 0;

    // Menu and building flags (0 or 1) and selected tabs.
    double trade_menu_open = 0, craft_menu_open = 0, options_menu_open = 0, pet_menu_open = 0;
    double tutorial_menu_open = 0, daily_menu_open = 0, automine_menu_open = 0;
    double craft_menu_open_shop1 = 0, craft_menu_open_shop2 = 0, craft_menu_open_shop3 = 0,
           craft_menu_open_shop4 = 0;
    double craft_menu_open_shopretire = 0, craft_menu_open_shopth = 0;
    double craft_menu_selected = 0;  // 1 pickaxe .. 6 tomes
    double th_menu_selected = 0;
    double tutorial_level_max = 0;

    // Daily values.
    double dailycavereward = 0;  // gems not yet paid out
    double daily_reward_effect = 0, daily_reward_effect_max = 0;

    // Cloud and platform services.
    double cloudtimer = 0;  // seconds of cloud-load cool-down, kept in local.ini
    double cloud_load_confirm = 0;
    double autosaved = 0;
    double cloud_sync_id = 0, cloud_save_id = 0;
    double PlayerConnected = 0;
    double ad_reward_1 = 0, ad_reward_2 = 0;

    // Others.
    double buycounter = 0;
    double show_fps = 0;
    double prestige_level = 0;
    double playtime_hours = 0;
    std::string draw_prestige_currency_total;

    // Display strings rebuilt by moneyscreen.
    std::string draw_money, draw_ores, draw_lumber, draw_leather, draw_legacy, draw_premiummoney,
        draw_enchants, draw_universal_damage_cost;
    std::string draw_material_cost_dig, draw_material_cost_lumber, draw_material_cost_attack,
        draw_armor_cost, draw_speed_cost_dig, draw_speed_cost_lumber, draw_speed_cost_attack,
        draw_damage_cost_dig, draw_damage_cost_lumber, draw_damage_cost_leather;
    std::string draw_oreselleffect, draw_sell_level_ore_cost, draw_lumberselleffect,
        draw_sell_level_lumber_cost, draw_leatherselleffect, draw_sell_level_leather_cost;

    // Name tables, filled at start-up; indexed by tier or part type.
    std::array<std::string, 102> material_name_, leather_name_, material_name_lumber_,
        material_name_weapon_, wood_name_;
    std::array<std::string, 12> armor_name_, armor_desc_1_, armor_desc_2_;  // 1-11
    std::array<std::string, 22> amulet_chain_name_, amulet_gem_name_, amulet_enchant_name_,
        amulet_desc_;
    std::array<std::string, 22> tome_chain_name_, tome_gem_name_, tome_enchant_name_, tome_desc_;

    // The player character's own values that nodes read and write.
    double fight = 0;  // 1 while it stands within reach of an enemy on its target

    // Field by field; lets tests compare whole states.
    bool operator==(const GameState&) const = default;
};
