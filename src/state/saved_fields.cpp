/*
 * Builds the list that ties a section and key of saves.ini to a GameState member and the value a
 * new game gives it. build() fills a Table through small helpers, one row per key, and
 * saved_fields() keeps the finished rows. Rows hold member pointers rather than addresses, so one
 * list serves whichever GameState is passed to ref() or get(). Row order is file order, so moving
 * a call in build() moves keys in the file. Two constant arrays run in step by index to describe
 * the prefixed copies.
 */
#include "state/saved_fields.h"

#include <initializer_list>
#include <string_view>

namespace state {
namespace {

using G = GameState;

// Makes one plain function per array member, so a row can reach an array without SavedField
// knowing its type. The index goes straight to the array.
template <auto Member>
double& entry_ref(GameState& g, int i) {
    return (g.*Member)[i];
}
template <auto Member>
double entry_get(const GameState& g, int i) {
    return (g.*Member)[i];
}

class Table {
  public:
    std::vector<SavedField> rows;

    // The views are copied into strings, so a caller may pass a temporary, as add_run_copy() does.
    void add(std::string_view section, std::string_view key, double G::*field, double def = 0) {
        SavedField f;
        f.section = section;
        f.key = key;
        f.scalar = field;
        f.new_game = def;
        rows.push_back(std::move(f));
    }
    void stamp(std::string_view section, std::string_view key, double G::*field,
               NewGameClock clock) {
        // The row goes in with a new-game value of 0, which new_game_value() skips once `clock` is
        // seconds or days. rows.back() is that same row only because add() appends.
        add(section, key, field);
        rows.back().clock = clock;
    }
    // Entry i of an array field; the key or the section carries the entry number.
    template <auto Member>
    void entry(std::string section, std::string key, int i, double def = 0) {
        SavedField f;
        f.section = std::move(section);
        f.key = std::move(key);
        // `scalar` stays null here, and that is how ref() and get() know to call these two
        // functions with `index`.
        f.entry_ref = &state::entry_ref<Member>;
        f.entry_get = &state::entry_get<Member>;
        f.index = i;
        f.new_game = def;
        rows.push_back(std::move(f));
    }
    // An array section: keys "first" to "last".
    template <auto Member>
    void keyed(std::string_view section, int first, int last, double def = 0) {
        // Both ends are included, and the number is key and array index at once: "petlevel" with 1
        // to 39 gives keys "1" to "39" for entries 1 to 39.
        for (int i = first; i <= last; ++i)
            entry<Member>(std::string(section), std::to_string(i), i, def);
    }
    // Item sections: one section per entry, key "level".
    template <auto Member>
    void items(std::string_view prefix, int first, int last, double def = 0) {
        for (int i = first; i <= last; ++i)
            entry<Member>(std::string(prefix) + std::to_string(i), "level", i, def);
    }
};

// Row i here and row i of kRunKeys describe the same value, so the two must change together: index
// 3 is universal_damage_level here and "universal", "dmglvl" there. With a row too few the array
// still compiles and ends in null member pointers, which add_run_copy() would put in the table.
constexpr std::array<RunValue, 21> kRunValues = {{
    {&G::ukko_damage_level_dig, &G::ukko_damage_level_dig_2, &G::ukko_damage_level_dig_3},
    {&G::ukko_damage_level_lumber, &G::ukko_damage_level_lumber_2, &G::ukko_damage_level_lumber_3},
    {&G::ukko_damage_level_leather, &G::ukko_damage_level_leather_2,
     &G::ukko_damage_level_leather_3},
    {&G::universal_damage_level, &G::universal_damage_level_2, &G::universal_damage_level_3},
    {&G::money, &G::money_2, &G::money_3},
    {&G::ores, &G::ores_2, &G::ores_3},
    {&G::lumber, &G::lumber_2, &G::lumber_3},
    {&G::leather, &G::leather_2, &G::leather_3},
    {&G::sell_level_ore, &G::sell_level_ore_2, &G::sell_level_ore_3},
    {&G::sell_level_lumber, &G::sell_level_lumber_2, &G::sell_level_lumber_3},
    {&G::sell_level_leather, &G::sell_level_leather_2, &G::sell_level_leather_3},
    {&G::ukko_power_dig, &G::ukko_power_dig_2, &G::ukko_power_dig_3},
    {&G::ukko_speed_dig, &G::ukko_speed_dig_2, &G::ukko_speed_dig_3},
    {&G::ukko_material_dig, &G::ukko_material_dig_2, &G::ukko_material_dig_3},
    {&G::ukko_power_lumber, &G::ukko_power_lumber_2, &G::ukko_power_lumber_3},
    {&G::ukko_speed_lumber, &G::ukko_speed_lumber_2, &G::ukko_speed_lumber_3},
    {&G::ukko_material_lumber, &G::ukko_material_lumber_2, &G::ukko_material_lumber_3},
    {&G::ukko_power_attack, &G::ukko_power_attack_2, &G::ukko_power_attack_3},
    {&G::ukko_speed_attack, &G::ukko_speed_attack_2, &G::ukko_speed_attack_3},
    {&G::ukko_material_attack, &G::ukko_material_attack_2, &G::ukko_material_attack_3},
    {&G::armor_level, &G::armor_level_2, &G::armor_level_3},
}};

// Where each run value sits in a prefixed copy, in kRunValues order, with its new-game value.
struct RunKey {
    const char* section;
    const char* key;
    double new_game;
};
// Sections, keys and defaults repeat those build() gives the active fields. A default changed in
// one place only would make a fresh copy differ from a fresh active value.
constexpr std::array<RunKey, 21> kRunKeys = {{
    {"craftleveldmg", "dig", 0}, {"craftleveldmg", "lumber", 0}, {"craftleveldmg", "leather", 0},
    {"universal", "dmglvl", 1},  {"global", "money", 0},         {"global", "ore", 0},
    {"global", "lumber", 0},     {"global", "leather", 0},       {"selllvl", "ore", 1},
    {"selllvl", "lumber", 1},    {"selllvl", "leather", 1},      {"power", "dig", 1},
    {"speed", "dig", 0},         {"materiallvl", "dig", 0},      {"power", "lumber", 1},
    {"speed", "lumber", 0},      {"materiallvl", "lumber", 0},   {"power", "attack", 1},
    {"speed", "attack", 0},      {"materiallvl", "attack", 0},   {"armor", "lvl", 1},
}};

// `copy` picks a column of kRunValues, and the value found there is itself a pointer to a
// GameState member. With prefix "2" and i = 4 the row is section "2global", key "money", field
// money_2, default 0.
void add_run_copy(Table& t, std::string_view prefix, double G::*RunValue::*copy) {
    for (std::size_t i = 0; i < kRunValues.size(); ++i)
        t.add(std::string(prefix) + kRunKeys[i].section, kRunKeys[i].key, kRunValues[i].*copy,
              kRunKeys[i].new_game);
}

void add_equipment(Table& t) {
    t.add("amulet", "chain", &G::amulet_chain);
    t.add("amulet", "gem", &G::amulet_gem);
    t.add("amulet", "enchant", &G::amulet_enchant);
    t.add("amulet", "chainrar", &G::amulet_chain_rarity);
    t.add("amulet", "gemrar", &G::amulet_gem_rarity);
    t.add("amulet", "enchantrar", &G::amulet_enchant_rarity);
    for (int n = 1; n <= 3; ++n) {
        const std::string s = "amulet" + std::to_string(n);
        t.entry<&G::amulet_chain_>(s, "chain", n);
        t.entry<&G::amulet_gem_>(s, "gem", n);
        t.entry<&G::amulet_enchant_>(s, "enchant", n);
        t.entry<&G::amulet_chain_rarity_>(s, "chainrar", n);
        t.entry<&G::amulet_gem_rarity_>(s, "gemrar", n);
        t.entry<&G::amulet_enchant_rarity_>(s, "enchantrar", n);
    }
    t.add("tome", "chain", &G::tome_chain);
    t.add("tome", "gem", &G::tome_gem);
    t.add("tome", "enchant", &G::tome_enchant);
    t.add("tome", "chainrar", &G::tome_chain_rarity);
    t.add("tome", "gemrar", &G::tome_gem_rarity);
    t.add("tome", "enchantrar", &G::tome_enchant_rarity);
    for (int n = 1; n <= 3; ++n) {
        const std::string s = "tome" + std::to_string(n);
        t.entry<&G::tome_chain_>(s, "chain", n);
        t.entry<&G::tome_gem_>(s, "gem", n);
        t.entry<&G::tome_enchant_>(s, "enchant", n);
        t.entry<&G::tome_chain_rarity_>(s, "chainrar", n);
        t.entry<&G::tome_gem_rarity_>(s, "gemrar", n);
        t.entry<&G::tome_enchant_rarity_>(s, "enchantrar", n);
    }
}

void add_items(Table& t) {
    t.items<&G::shop1_item_level_>("shop1item", 1, 24);
    // A single entry far past the run above. Entries 25 to 998 have no row in this table.
    t.items<&G::shop1_item_level_>("shop1item", 999, 999);
    t.items<&G::shop2_item_level_>("shop2item", 1, 59);
    // A new game owns the auto-mine implants, the wall removers, the compass and the boosts.
    for (int i : {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                  16, 17, 18, 19, 20, 21, 22, 26, 30, 31, 32, 33, 34, 35, 36}) {
        const bool owned = (i >= 12 && i <= 17) || i == 19 || i == 31 || i == 32 || i == 36;
        // One call per entry because the default varies: "shop3item12" starts at 1, "shop3item18"
        // at 0. Entries 23 to 25 and 27 to 29 are not listed and have no key.
        t.items<&G::shop3_item_level_>("shop3item", i, i, owned ? 1 : 0);
    }
    t.items<&G::shop4_item_level_>("shop4item", 1, 14);
    // These blocks all index one array, so their ranges must not overlap or an entry would have
    // two rows. Entries 1 to 12 are the ranks that next_rank_threshold() looks up.
    t.items<&G::shopth_item_level_>("shopthitem", 1, 37);
    t.items<&G::shopth_item_level_>("shopthitem", 101, 101, 1);  // pet 1 is owned
    t.items<&G::shopth_item_level_>("shopthitem", 102, 139);
    t.items<&G::shopth_item_level_>("shopthitem", 201, 249);
    t.items<&G::shopth_item_level_>("shopthitem", 301, 349);
    t.items<&G::shopth_item_level_>("shopthitem", 401, 449);
}

// A section may return later, as "daily" and "global" do. The pair of section and key must stay
// unique, since two rows with the same pair would claim one value in the file.
Table build() {
    Table t;
    t.add("canreset", "SM", &G::daily_can_reset_SM);
    t.add("au", "killed", &G::au_guardian_killed);
    t.add("options", "particles", &G::options_particles, 1);
    t.add("options", "dmgtext", &G::options_dmgtext, 1);
    t.keyed<&G::pet_xp_cur_>("petxpcur", 1, 39);
    t.keyed<&G::pet_level_>("petlevel", 1, 39, 1);
    // The default of 0 lies outside 35 to 46, so worn_hat() reports no hat in a new game.
    t.add("hat", "equipped", &G::hat_equipped);
    t.add("strangeminerals", "collected", &G::strange_minerals_collected);
    t.keyed<&G::legacy_2_collected_>("leg2collected", 1, 8);
    t.keyed<&G::legacy_2_collected_>("leg2collected", 11, 11);
    t.add("sizeenemy", "killed", &G::sizeable_enemies_killed);
    t.add("richenemy", "killed", &G::rich_enemies_killed);
    t.add("legendaryenemy", "killed", &G::legendary_enemies_killed);
    // Slots count from 1, so a default of 0 would make selected_amulet_slot() and
    // selected_tome_slot() return nothing in a new game.
    t.add("amuletslot", "selected", &G::amulet_slot_selected, 1);
    t.add("tomeslot", "selected", &G::tome_slot_selected, 1);
    t.add("eula", "accepted", &G::eula_accepted);
    // Goes with "shopthitem101", which also starts at 1: the pet selected in a new game is one the
    // player owns.
    t.add("pet", "ID", &G::pet_id, 1);
    t.add("daily", "floor", &G::daily_cave_floor_reached);
    add_equipment(t);
    t.add("curr", "enchants", &G::enchants);
    t.add("multi", "buy", &G::multibuy, 1);
    t.add("daily", "open", &G::DAILY_mine_open);
    t.add("cheat", "clicked", &G::cheat_clicked);
    t.add("daily", "reward", &G::daily_reward, 1);
    t.add("daily", "rewardclaimed", &G::daily_reward_claimed);
    t.add("daily", "claimedlasttime", &G::daily_reward_claimed_last_time, -1);
    // The first two stamps are in seconds and the third in days, so they cannot be compared
    // directly: a clock of 45000.5 days gives 3888043200 and 45000.5.
    t.stamp("time", "now", &G::timenow, NewGameClock::seconds);
    t.stamp("nykyaika1", "aika", &G::nyky_aika, NewGameClock::seconds);
    t.stamp("nykyaika2", "aika", &G::nyky_aika2, NewGameClock::days);
    t.add("highest", "craftlevels", &G::highest_total_craft_levels);
    t.add("tutorial", "level", &G::tutorial_level);
    t.add("prestige", "curtotal", &G::prestige_currency_total);
    t.add("wealth", "level", &G::wealth_level);
    t.add("ores", "foundtotal", &G::ores_found_total);
    t.add("trees", "foundtotal", &G::trees_found_total);
    t.add("enemies", "foundtotal", &G::enemies_found_total);
    t.add("amber", "collected", &G::amber_collected);
    t.add("sold", "ores", &G::sold_ores);
    t.add("sold", "lumber", &G::sold_lumber);
    t.add("sold", "leather", &G::sold_leather);
    t.add("time", "shown", &G::time);
    t.add("play", "time", &G::playtime);
    t.add("times", "retired", &G::times_retired);
    t.add("ore", "depleted", &G::depleted_ore_total);
    t.add("tree", "depleted", &G::depleted_tree_total);
    t.add("enemy", "depleted", &G::depleted_enemy_total);
    t.keyed<&G::collected_ore_>("orecollected", 1, 49);
    t.keyed<&G::collected_tree_>("treecollected", 1, 49);
    t.keyed<&G::collected_enemy_>("enemycollected", 1, 49);
    t.add("ad", "timer", &G::ad_timer);
    t.add("global", "money", &G::money);
    t.add("global", "ore", &G::ores);
    t.add("global", "lumber", &G::lumber);
    t.add("global", "leather", &G::leather);
    t.add("selllvl", "ore", &G::sell_level_ore, 1);
    t.add("selllvl", "lumber", &G::sell_level_lumber, 1);
    t.add("selllvl", "leather", &G::sell_level_leather, 1);
    // Tool by tool rather than section by section; this fixes the key order in the file.
    t.add("power", "dig", &G::ukko_power_dig, 1);
    t.add("speed", "dig", &G::ukko_speed_dig);
    t.add("materiallvl", "dig", &G::ukko_material_dig);
    t.add("power", "lumber", &G::ukko_power_lumber, 1);
    t.add("speed", "lumber", &G::ukko_speed_lumber);
    t.add("materiallvl", "lumber", &G::ukko_material_lumber);
    t.add("power", "attack", &G::ukko_power_attack, 1);
    t.add("speed", "attack", &G::ukko_speed_attack);
    t.add("materiallvl", "attack", &G::ukko_material_attack);
    t.add("armor", "lvl", &G::armor_level, 1);
    t.add("global", "music", &G::music, 1);
    t.add("autosell", "ores", &G::auto_sell_ores, 1);
    t.add("autosell", "lumber", &G::auto_sell_lumber, 1);
    t.add("autosell", "leather", &G::auto_sell_leather, 1);
    t.add("global", "autosell", &G::auto_sell);
    t.add("global", "language", &G::language, 1);
    add_items(t);
    t.add("craftleveldmg", "dig", &G::ukko_damage_level_dig);
    t.add("craftleveldmg", "lumber", &G::ukko_damage_level_lumber);
    t.add("craftleveldmg", "leather", &G::ukko_damage_level_leather);
    t.add("universal", "dmglvl", &G::universal_damage_level, 1);
    t.add("legacy", "money", &G::legacy);
    t.add("legacy2", "money", &G::legacy2);
    t.add("premium", "money", &G::premiummoney);
    t.add("craft1", "xpcur", &G::craft_xp_cur_1);
    t.add("craft2", "xpcur", &G::craft_xp_cur_2);
    t.add("craft3", "xpcur", &G::craft_xp_cur_3);
    t.add("craft1", "level", &G::craft_level_1, 1);
    t.add("craft2", "level", &G::craft_level_2, 1);
    t.add("craft3", "level", &G::craft_level_3, 1);
    // The active values have rows of their own above, so only the other two columns are added, 21
    // rows each.
    add_run_copy(t, "2", &RunValue::alt);
    add_run_copy(t, "3", &RunValue::home);
    t.add("alt", "universe", &G::universe);
    return t;
}

}  // namespace

const std::vector<SavedField>& saved_fields() {
    // Built on the first call only, which the language makes thread-safe. References to the result
    // stay valid until static objects are destroyed at exit.
    static const std::vector<SavedField> rows = build().rows;
    return rows;
}

const std::array<RunValue, 21>& run_values() {
    return kRunValues;
}

}  // namespace state
