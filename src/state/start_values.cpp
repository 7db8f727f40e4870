/*
 * Puts the unsaved part of GameState at its starting values: effects, prices, counters, menu flags
 * and request ids. The fields set here have no row in saved_fields(), so a load through that table
 * cannot fill them and these functions do not overwrite the progress it holds. Every assignment is
 * unconditional, and a group reads only fields it has just set itself. prestige_level_of() stands
 * apart: it turns a total into a level without touching the state.
 */
#include "state/start_values.h"

#include <cmath>

#include "state/game_state.h"

namespace state::start {
namespace {

// Every amulet and tome effect reads neutral until the reroll control first recomputes it.
void amulet_and_tome_effects(GameState& g) {
    // One loop sets the whole list through member pointers; a new effect must be added here by
    // hand or it keeps whatever GameState gave it. The 1 is neutral for a factor: 250 times 1
    // stays 250.
    for (double GameState::*f : {
             &GameState::amulet_chain_effect,
             &GameState::amulet_gem_effect,
             &GameState::amulet_enchant_effect,
             &GameState::tome_chain_effect,
             &GameState::tome_gem_effect,
             &GameState::tome_enchant_effect,
             &GameState::amulet_effect_more_ores,
             &GameState::amulet_effect_more_lumber,
             &GameState::amulet_effect_more_leather,
             &GameState::amulet_effect_more_all,
             &GameState::amulet_effect_ore_damage,
             &GameState::amulet_effect_tree_damage,
             &GameState::amulet_effect_enemy_damage,
             &GameState::amulet_effect_all_damage,
             &GameState::amulet_effect_ore_tradingpower,
             &GameState::amulet_effect_lumber_tradingpower,
             &GameState::amulet_effect_leather_tradingpower,
             &GameState::amulet_effect_all_tradingpower,
             &GameState::amulet_effect_ore_speed,
             &GameState::amulet_effect_lumber_speed,
             &GameState::amulet_effect_leather_speed,
             &GameState::amulet_effect_all_speed,
             &GameState::amulet_effect_dailymine_dmg,
             &GameState::amulet_effect_guard_dmg,
             &GameState::amulet_effect_AD_bonus,
             &GameState::amulet_effect_prestige_bonus,
             &GameState::amulet_effect_gold,
             &GameState::tome_effect_more_ores,
             &GameState::tome_effect_more_lumber,
             &GameState::tome_effect_more_leather,
             &GameState::tome_effect_more_all,
             &GameState::tome_effect_ore_damage,
             &GameState::tome_effect_tree_damage,
             &GameState::tome_effect_enemy_damage,
             &GameState::tome_effect_all_damage,
             &GameState::tome_effect_ore_tradingpower,
             &GameState::tome_effect_lumber_tradingpower,
             &GameState::tome_effect_leather_tradingpower,
             &GameState::tome_effect_all_tradingpower,
             &GameState::tome_effect_ore_speed,
             &GameState::tome_effect_lumber_speed,
             &GameState::tome_effect_leather_speed,
             &GameState::tome_effect_all_speed,
             &GameState::tome_effect_dailymine_dmg,
             &GameState::tome_effect_guard_dmg,
             &GameState::tome_effect_AD_bonus,
             &GameState::tome_effect_prestige_bonus,
             &GameState::tome_effect_gold,
         })
        g.*f = 1;
}

void daily_values(GameState& g) {
    g.dailycavereward = 0;  // gems of an unfinished payout are lost with the app
    g.daily_reward_effect = 0;
    g.daily_reward_effect_max = 10000;
}

void advert_flags(GameState& g) {
    g.ad_reward_1 = g.ad_reward_2 = 0;
}

// These start at 0, unlike the amulet and tome effects, which start at 1. A field moved from one
// group to the other needs its own start value kept.
void shop_bonuses(GameState& g) {
    g.legacy_dmg_effect = g.legacy_amount_effect = g.legacy_trade_effect = 0;
    g.premium_selling_power_effect = 0;
    g.premium_oreamountperclaim_effect = 0;
    g.premium_lumberamountperclaim_effect = 0;
    g.premium_leatheramountperclaim_effect = 0;
    g.premium_oreamount_effect = g.premium_lumberamount_effect = g.premium_leatheramount_effect = 0;
}

void armor_values(GameState& g) {
    g.armor_cost = 1;
    g.armor_effect = g.armor_effect_next = 0;
}

// Each limit is a copy of its base, so the bases must be set first; copied earlier, the limits
// would hold what was there before. Digging ends at 30, lumber and attack at 15.
void hit_counters(GameState& g) {
    g.dig_counter_cur = g.lumber_counter_cur = g.attack_counter_cur = 0;
    g.dig_counter_max_base = 30;
    g.lumber_counter_max_base = g.attack_counter_max_base = 15;
    g.dig_counter_max = g.dig_counter_max_base;
    g.lumber_counter_max = g.lumber_counter_max_base;
    g.attack_counter_max = g.attack_counter_max_base;
}

void sell_counters(GameState& g) {
    g.sell_counter_cur_ore = g.sell_counter_cur_lumber = g.sell_counter_cur_leather = 0;
    // The chain runs from the right, so all three bases become 30. The limits below copy them and
    // have to come after.
    g.sell_counter_max_base_ore = g.sell_counter_max_base_lumber = g.sell_counter_max_base_leather =
        30;  // one batch a second
    g.sell_counter_max_ore = g.sell_counter_max_base_ore;
    g.sell_counter_max_lumber = g.sell_counter_max_base_lumber;
    g.sell_counter_max_leather = g.sell_counter_max_base_leather;
}

// The state of having nothing selected. Both hit point values are 0, so a share of one over the
// other has no meaning until a target fills them.
void target(GameState& g) {
    g.target_name = "";
    g.target_amount = g.target_selected = 0;
    g.hp_cur_enemy = g.hp_max_enemy = 0;
}

// Prices read 1 and tool effects 1 until the price formulas first run.
void tool_prices_and_effects(GameState& g) {
    // Not every price is in this list: the sell level costs and universal_damage_cost are set in
    // set_start_values(), the latter to 0, and armor_cost in armor_values().
    for (double GameState::*f : {
             &GameState::power_cost_dig,
             &GameState::power_cost_lumber,
             &GameState::power_cost_attack,
             &GameState::damage_cost_dig,
             &GameState::damage_cost_lumber,
             &GameState::damage_cost_leather,
             &GameState::material_cost_dig,
             &GameState::material_cost_lumber,
             &GameState::material_cost_attack,
             &GameState::speed_cost_dig,
             &GameState::speed_cost_lumber,
             &GameState::speed_cost_attack,
             &GameState::ukko_damage_effect_dig,
             &GameState::ukko_damage_effect_lumber,
             &GameState::ukko_damage_effect_leather,
             &GameState::ukko_damage_effect_dig_next,
             &GameState::ukko_damage_effect_lumber_next,
             &GameState::ukko_damage_effect_leather_next,
             &GameState::ukko_material_dig_effect,
             &GameState::ukko_material_lumber_effect,
             &GameState::ukko_material_attack_effect,
             &GameState::ukko_material_dig_effect_next,
             &GameState::ukko_material_lumber_effect_next,
             &GameState::ukko_material_attack_effect_next,
             &GameState::ukko_speed_dig_effect,
             &GameState::ukko_speed_lumber_effect,
             &GameState::ukko_speed_attack_effect,
             &GameState::ukko_speed_dig_effect_next,
             &GameState::ukko_speed_lumber_effect_next,
             &GameState::ukko_speed_attack_effect_next,
         })
        g.*f = 1;
}

void walking_speed(GameState& g) {
    g.mov_speed_base = 5;
    g.mov_speed = g.mov_speed_base;
}

// No amber barrel until a minute of play has passed.
void amber_barrel_clock(GameState& g) {
    g.amber_barrel_timer_cur = 0;
    g.amber_barrel_timer_max = 60;
}

// craft_menu_open_shopth is not among these; set_session_values() clears it.
void menu_flags(GameState& g) {
    g.trade_menu_open = g.craft_menu_open = g.options_menu_open = g.pet_menu_open = 0;
    g.tutorial_menu_open = g.daily_menu_open = g.automine_menu_open = 0;
    g.craft_menu_selected = 1;  // the pickaxe tab
}

}  // namespace

void set_before_load(GameState& g) {
    g.autosaved = 0;
    g.cloud_load_confirm = 0;
    g.pets_owned = 0;
    g.shop2_item_34_effect_multiplier = 1;
    g.show_fps = 0;
    // The save table holds only the currency total, under "prestige", "curtotal". The level is
    // derived, with prestige_level_of() as the formula, so it reads 0 until something sets it.
    g.prestige_level = 0;
    g.autofloors_left = 0;
    // All twelve start at 1, the two addends too, until the controller's first update.
    for (double GameState::*f :
         {&GameState::hat_effect_35, &GameState::hat_effect_36, &GameState::hat_effect_37,
          &GameState::hat_effect_38, &GameState::hat_effect_39, &GameState::hat_effect_40,
          &GameState::hat_effect_41, &GameState::hat_effect_42, &GameState::hat_effect_43,
          &GameState::hat_effect_44, &GameState::hat_effect_45, &GameState::hat_effect_46})
        g.*f = 1;
}

// set_start_values() does not call this, so a start that wants the locks open has to. The tome has
// its own locks and cost, which unlock_tome_parts() clears.
void unlock_amulet_parts(GameState& g) {
    g.craft1_locked = g.craft2_locked = g.craft3_locked = 0;
    g.craft_amulet_cost = 0;
}

void unlock_tome_parts(GameState& g) {
    g.craft1_locked_tome = g.craft2_locked_tome = g.craft3_locked_tome = 0;
    g.craft_tome_cost = 0;
}

// The groups share no fields, so their order is free. Called during play, this would also drop the
// target, close the menus and put cave_floor back to 1.
void set_start_values(GameState& g) {
    amulet_and_tome_effects(g);
    daily_values(g);
    advert_flags(g);
    g.universal_damage_cost = 0;
    shop_bonuses(g);
    g.oreselleffect = g.lumberselleffect = g.leatherselleffect = 0;
    g.buycounter = 0;
    g.sell_level_ore_cost = g.sell_level_lumber_cost = g.sell_level_leather_cost = 1;
    armor_values(g);
    hit_counters(g);
    sell_counters(g);
    g.damage_dig = g.damage_lumber = g.damage_attack = 0;
    target(g);
    tool_prices_and_effects(g);
    walking_speed(g);
    g.cave_floor = 1;
    amber_barrel_clock(g);
    menu_flags(g);
}

void set_session_values(GameState& g) {
    g.roomprevx = g.roomprevy = 0;
    g.movetooldroom = 0;
    g.ukkox = g.ukkoy = 0;
    g.automineore = g.autominelumber = g.automineleather = 0;
    g.craft_menu_open_shopth = 0;
    g.PlayerConnected = 0;
    g.cloud_sync_id = g.cloud_save_id = -1;  // no request pending
}

void set_final_values(GameState& g) {
    g.ukko_died_in_new_area = 0;
    g.total_universal_damage_effect = 0;
    // The slot counts are separate from the saved choice of slot: tome_slot_selected is 1 in a new
    // game while tome_slots starts at 0, so a selected slot alone does not show that the slot
    // exists.
    g.amulet_slots = 1;
    g.tome_slots = 0;
    g.strange_area = g.strange_area_2 = 0;
}

}  // namespace state::start

namespace state {

// The exponent is below 1, so each level costs more than the last: totals of 0 and 2 give 0, 3
// gives 1, 139 is the first whole total for level 2, and 1000000 gives 9. The total must not be
// negative, since pow() of a negative number with a fractional exponent is NaN and floor() passes
// that on.
double prestige_level_of(double total) {
    return std::floor(std::pow(0.3594 * total, 0.1773));
}

}  // namespace state
