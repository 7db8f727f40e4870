/*
 * Checks what each start-up group writes into a GameState. A table of expected values, one row per
 * field, goes to a helper that fills the listed fields with a stale number, runs one group and
 * compares field by field, so a field the group leaves alone fails as well as one it sets wrongly.
 * Only listed fields are checked that way. The last test covers the opposite side: it runs the six
 * groups in turn on one state and demands that the saved fields come through unchanged.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "save_test_util.h"
#include "state/saved_fields.h"
#include "state/start_values.h"

namespace {

using G = GameState;

struct Start {
    // A pointer to member, so the same row can be applied to whatever state the helper creates. It
    // accepts only double fields, which is why target_name, compared with text, has a test of its
    // own.
    double G::*field;
    double value;
    const char* name;
};

// Takes the field once and derives both pointer and name from it, so the two cannot drift apart:
// START(mov_speed, 5) becomes a Start holding &G::mov_speed, 5 and "mov_speed". The value sits in
// braces, so a whole-number constant converts to double, while an int variable would be rejected
// as narrowing.
#define START(f, v)  \
    Start {          \
        &G::f, v, #f \
    }

// Runs a start-up group over fields holding what an earlier run left in them.
void expect_group(void (*group)(GameState&), const std::vector<Start>& starts) {
    // A new state for each call, so one group's writes cannot satisfy the expectations of the
    // next.
    auto g = save_test::new_game();
    // The filler has a fraction and the tables expect whole numbers, so a field that was never
    // written cannot pass by chance. Filling must finish before the group runs, or it would wipe
    // out the results.
    for (const Start& s : starts) (*g).*s.field = 4321.5;
    group(*g);
    // Compares exactly, which suits small whole numbers stored as doubles. A mismatch does not
    // stop the loop, so one run reports each wrong field in the table by name.
    for (const Start& s : starts) EXPECT_EQ((*g).*s.field, s.value) << s.name;
}

TEST(StartValues, TheBulkOfStartUp) {
    // Counters are listed with both base and maximum, such as dig_counter_max_base and
    // dig_counter_max at 30. Both hold 4321.5 beforehand, so a group that copied the base into the
    // maximum before setting the base would fail here.
    expect_group(state::start::set_start_values, {
                                                     START(amulet_chain_effect, 1),
                                                     START(tome_enchant_effect, 1),
                                                     START(amulet_effect_more_ores, 1),
                                                     START(amulet_effect_AD_bonus, 1),
                                                     START(amulet_effect_gold, 1),
                                                     START(tome_effect_more_ores, 1),
                                                     START(tome_effect_AD_bonus, 1),
                                                     START(tome_effect_gold, 1),
                                                     START(dailycavereward, 0),
                                                     START(daily_reward_effect, 0),
                                                     START(daily_reward_effect_max, 10000),
                                                     START(ad_reward_1, 0),
                                                     START(ad_reward_2, 0),
                                                     START(universal_damage_cost, 0),
                                                     START(legacy_dmg_effect, 0),
                                                     START(legacy_trade_effect, 0),
                                                     START(premium_selling_power_effect, 0),
                                                     START(premium_leatheramountperclaim_effect, 0),
                                                     START(premium_oreamount_effect, 0),
                                                     START(oreselleffect, 0),
                                                     START(leatherselleffect, 0),
                                                     START(buycounter, 0),
                                                     START(sell_level_ore_cost, 1),
                                                     START(sell_level_leather_cost, 1),
                                                     START(armor_cost, 1),
                                                     START(armor_effect, 0),
                                                     START(armor_effect_next, 0),
                                                     START(dig_counter_cur, 0),
                                                     START(attack_counter_cur, 0),
                                                     START(dig_counter_max_base, 30),
                                                     START(lumber_counter_max_base, 15),
                                                     START(attack_counter_max_base, 15),
                                                     START(dig_counter_max, 30),
                                                     START(lumber_counter_max, 15),
                                                     START(attack_counter_max, 15),
                                                     START(sell_counter_cur_ore, 0),
                                                     START(sell_counter_max_base_lumber, 30),
                                                     START(sell_counter_max_ore, 30),
                                                     START(sell_counter_max_lumber, 30),
                                                     START(sell_counter_max_leather, 30),
                                                     START(damage_dig, 0),
                                                     START(damage_attack, 0),
                                                     START(target_amount, 0),
                                                     START(target_selected, 0),
                                                     START(hp_cur_enemy, 0),
                                                     START(hp_max_enemy, 0),
                                                     START(power_cost_dig, 1),
                                                     START(power_cost_attack, 1),
                                                     START(damage_cost_leather, 1),
                                                     START(material_cost_lumber, 1),
                                                     START(speed_cost_attack, 1),
                                                     START(ukko_damage_effect_leather_next, 1),
                                                     START(ukko_material_dig_effect, 1),
                                                     START(ukko_material_attack_effect_next, 1),
                                                     START(ukko_speed_lumber_effect, 1),
                                                     START(ukko_speed_attack_effect_next, 1),
                                                     START(mov_speed_base, 5),
                                                     START(mov_speed, 5),
                                                     START(cave_floor, 1),
                                                     START(amber_barrel_timer_cur, 0),
                                                     START(amber_barrel_timer_max, 60),
                                                     START(trade_menu_open, 0),
                                                     START(craft_menu_open, 0),
                                                     START(options_menu_open, 0),
                                                     START(pet_menu_open, 0),
                                                     START(tutorial_menu_open, 0),
                                                     START(daily_menu_open, 0),
                                                     START(automine_menu_open, 0),
                                                     START(craft_menu_selected, 1),
                                                 });
}

TEST(StartValues, TheSmallerGroups) {
    expect_group(state::start::set_before_load,
                 {START(autosaved, 0), START(cloud_load_confirm, 0), START(pets_owned, 0),
                  START(shop2_item_34_effect_multiplier, 1), START(show_fps, 0),
                  START(prestige_level, 0), START(autofloors_left, 0), START(hat_effect_35, 1),
                  START(hat_effect_40, 1), START(hat_effect_46, 1)});
    expect_group(state::start::unlock_amulet_parts,
                 {START(craft1_locked, 0), START(craft2_locked, 0), START(craft3_locked, 0),
                  START(craft_amulet_cost, 0)});
    expect_group(state::start::unlock_tome_parts,
                 {START(craft1_locked_tome, 0), START(craft2_locked_tome, 0),
                  START(craft3_locked_tome, 0), START(craft_tome_cost, 0)});
    // The two cloud ids start at -1 while the other fields here start at 0, so clearing the lot to
    // zero would not meet this table.
    expect_group(state::start::set_session_values,
                 {START(roomprevx, 0), START(roomprevy, 0), START(movetooldroom, 0),
                  START(ukkox, 0), START(ukkoy, 0), START(automineore, 0), START(autominelumber, 0),
                  START(automineleather, 0), START(craft_menu_open_shopth, 0),
                  START(PlayerConnected, 0), START(cloud_sync_id, -1), START(cloud_save_id, -1)});
    expect_group(state::start::set_final_values,
                 {START(ukko_died_in_new_area, 0), START(total_universal_damage_effect, 0),
                  START(amulet_slots, 1), START(tome_slots, 0), START(strange_area, 0),
                  START(strange_area_2, 0)});
}

TEST(StartValues, TargetNameStartsEmpty) {
    auto g = save_test::new_game();
    // Text left from before, so the check proves that the group clears the name rather than
    // finding it empty already.
    g->target_name = "Gold";
    state::start::set_start_values(*g);
    EXPECT_EQ(g->target_name, "");
}

TEST(StartValues, NoGroupTouchesASavedField) {
    auto g = save_test::new_game();
    save_test::scramble_saved_fields(*g, 5);
    g->cloudtimer = 600;  // from local.ini, read by start-up on its own
    // Must be a copy by value: a reference would follow the groups' writes and compare the state
    // with itself.
    const GameState before = *g;
    // The groups run one after another on the same state, so a stray write to a saved field by any
    // of them shows in the checks below, though the message names the field and not the group. A
    // new group has to be added to this list to be covered.
    for (auto group : {state::start::set_before_load, state::start::unlock_amulet_parts,
                       state::start::unlock_tome_parts, state::start::set_start_values,
                       state::start::set_session_values, state::start::set_final_values})
        group(*g);
    for (const auto& f : state::saved_fields()) {
        const double now = f.get(*g), was = f.get(before);
        // Compares bytes instead of using ==, so a NaN with unchanged bits counts as unchanged,
        // and a 0 turned into -0 counts as a change although == calls them equal.
        EXPECT_EQ(std::memcmp(&now, &was, sizeof now), 0) << "[" << f.section << "] " << f.key;
    }
    EXPECT_EQ(g->cloudtimer, 600);
    EXPECT_EQ(g->pet_effect_total_, before.pet_effect_total_);
    EXPECT_EQ(g->ach_value_, before.ach_value_);
}

}  // namespace
