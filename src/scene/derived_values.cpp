/*
 * Turns levels, the worn hat, pets and shop ownership into the effect, cost and damage fields of
 * GameState. The helpers hand results to one another only through those fields, so derive_values
 * runs them in a fixed order: hats and legacy feed universal damage, which in turn feeds the
 * damage per tool. set_glows then compares the player's stocks with the costs, including the skill
 * costs worked out here. derive_last_values closes a loop across frames, as its pet multiplier is
 * read by the next derive_values.
 */
#include "scene/derived_values.h"

#include <cmath>

#include "platform/game.h"
#include "platform/world.h"
#include "state/entries.h"
#include "state/game_state.h"
#include "state/item_ids.h"
#include "state/prices.h"
#include "state/saved_indices.h"
#include "state/scene_ids.h"

namespace scene {

namespace {

using item::owned;

// The ring of the trader and the boost each double every trading power.
struct TradeFactors {
    // Each is 1 or 2 and they multiply, so with both active the trade effects are four times as
    // large.
    double t8;
    double boost;
};

TradeFactors trade_factors(const GameState& g) {
    return {owned(g.shop1_item_level_[item::shop1::trader_ring]) ? 2.0 : 1.0,
            g.ad_timer > 0 ? 2.0 : 1.0};
}

// Runs ahead of the speed formulas, which read cave_floor: back in the hub they already see floor
// 1.
void reset_floor_in_hub(GameState& g, int scene) {
    if (scene == scenes::rm_main && g.cave_floor > 1) g.cave_floor = 1;
}

void overkill_limit(GameState& g) {
    g.splashable_extra_nodes_max =
        g.pet_effect_total_[pets::splash] +
        (owned(g.shop3_item_level_[item::shop3::piercing_strikes]) ? 10 : 0);
}

// Hats 35 to 46 in order: the value without the hat, and while it is worn. 35 and 40 add
// walking speed and armor; the others are factors.
struct HatEffect {
    // A member pointer, so one loop can write twelve separately named fields.
    double GameState::*field;
    double bare;
    double worn;
};
using G = GameState;
// Indexed by hat number minus kFirstHat, so the rows must stay in hat order without gaps.
constexpr HatEffect kHats[] = {
    {&G::hat_effect_35, 0, 1},  {&G::hat_effect_36, 1, 2}, {&G::hat_effect_37, 1, 2},
    {&G::hat_effect_38, 1, 2},  {&G::hat_effect_39, 1, 2}, {&G::hat_effect_40, 0, 4},
    {&G::hat_effect_41, 1, 2},  {&G::hat_effect_42, 1, 2}, {&G::hat_effect_43, 1, 1.25},
    {&G::hat_effect_44, 1, 10}, {&G::hat_effect_45, 1, 2}, {&G::hat_effect_46, 1, 2},
};

// Every field goes back to its bare value first, so a hat taken off or swapped loses its effect in
// the same update. With no hat worn, the bare values stand.
void hat_effects(GameState& g) {
    for (const HatEffect& h : kHats) g.*h.field = h.bare;
    if (auto hat = state::worn_hat(g)) {
        const HatEffect& h = kHats[*hat - state::kFirstHat];
        g.*h.field = h.worn;
    }
}

// Two points per level above the first: level 4 gives 6 now and 8 after the next upgrade.
void armor_effects(GameState& g) {
    g.armor_effect = (g.armor_level - 1) * 2;
    g.armor_effect_next = g.armor_level * 2;
}

// In universe 1 ten levels of the warrior item count as one, rounded down: level 57 adds 5 damage
// there and 57 elsewhere. The trade factors touch only the trade effect, not the amount.
void legacy_effects(GameState& g, TradeFactors f) {
    const double warrior = g.shop2_item_level_[item::shop2::warriors_legacy];
    g.legacy_dmg_effect = g.universe == 1 ? std::floor(warrior / 10) : warrior;
    g.legacy_amount_effect = 2 * g.shop2_item_level_[item::shop2::smiths_legacy];
    g.legacy_amount_effect_showshop = g.legacy_amount_effect;
    g.legacy_trade_effect = g.shop2_item_level_[item::shop2::traders_legacy] * f.t8 * f.boost;
}

// Uses the Pet Mastery multiplier of the previous update.
void universal_damage(GameState& g, int scene) {
    const double gauntlets = owned(g.shop2_item_level_[item::shop2::gauntlets_of_power]) ? 2 : 1;
    const double boots = owned(g.shop2_item_level_[item::shop2::boots_of_power]) ? 2 : 1;
    const double helmet = owned(g.shop3_item_level_[item::shop3::helmet_of_power]) ? 2 : 1;
    // Outside the daily mine this pet counts as a neutral 1.
    const double daily_pet =
        scene == scenes::rm_mine_DAILY ? g.pet_effect_total_[pets::daily_mine_damage] : 1;
    // Flat bonuses are summed before any factor applies, and rounding down happens once, at the
    // end. With a legacy effect of 5, a universal level of 3, gauntlets and boots owned and all
    // other factors at 1, the result is (5 + 3) * 2 * 2 = 32.
    g.total_universal_damage_effect =
        std::floor((g.legacy_dmg_effect + g.universal_damage_level) * gauntlets * boots * helmet *
                   g.shop2_item_34_effect_multiplier * g.hat_effect_41 * daily_pet *
                   g.pet_effect_total_[pets::universal_damage]);
}

// A high-water mark: it stays put when the craft levels drop.
void craft_level_record(GameState& g) {
    const double total = g.craft_level_1 + g.craft_level_2 + g.craft_level_3;
    if (total > g.highest_total_craft_levels) g.highest_total_craft_levels = total;
}

// Only the selling power takes the trade factors; the amounts follow the bare item levels.
void amber_shop_effects(GameState& g, TradeFactors f) {
    const auto& s3 = g.shop3_item_level_;
    g.premium_selling_power_effect = s3[item::shop3::ring_of_charisma] * f.t8 * f.boost;
    g.premium_oreamountperclaim_effect = s3[item::shop3::prospector_ring];
    g.premium_lumberamountperclaim_effect = s3[item::shop3::lumberjack_ring];
    g.premium_leatheramountperclaim_effect = s3[item::shop3::hunter_ring];
    g.premium_oreamount_effect = 10 * s3[item::shop3::ore_sniffing];
    g.premium_lumberamount_effect = 10 * s3[item::shop3::tree_sniffing];
    g.premium_leatheramount_effect = 10 * s3[item::shop3::leather_sniffing];
}

// Pet 19 scales with the pickaxe's wood for all three resources alike.
void trading_powers(GameState& g, TradeFactors f) {
    // Only the part above 1 is scaled, so a neutral pet total stays neutral at any pickaxe. A
    // total of 1.5 with a wood effect of 4 gives 1 + 0.5 * 4 = 3.
    const double pet19 =
        1 + (g.pet_effect_total_[pets::trading_from_tools] - 1) * g.ukko_material_dig_effect;
    const double base = f.t8 * f.boost * pet19;
    // Each backbag level adds the whole base once more: level 2 triples the power.
    g.oreselleffect =
        std::floor(g.sell_level_ore * base * (1 + g.shop4_item_level_[item::shop4::ore_backbag]));
    g.lumberselleffect = std::floor(g.sell_level_lumber * base *
                                    (1 + g.shop4_item_level_[item::shop4::lumber_backbag]));
    g.leatherselleffect = std::floor(g.sell_level_leather * base *
                                     (1 + g.shop4_item_level_[item::shop4::leather_backbag]));
}

// Each rule only ever sets a level to 1.
void derived_ownership(GameState& g) {
    auto& s1 = g.shop1_item_level_;
    auto& s3 = g.shop3_item_level_;
    // Comes first, because the implants it grants are read by the rules below; one call thus
    // carries the set through to the shop 1 implants and the compass check.
    if (owned(s3[item::shop3::starter_set]))
        for (int i :
             {item::shop3::walking_speed, item::shop3::prestige_bonus, item::shop3::free_boosts,
              item::shop3::miner_implant_2, item::shop3::lumberjack_implant_2,
              item::shop3::hunter_implant_2, item::shop3::amber_tome})
            s3[i] = 1;
    if (owned(s3[item::shop3::miner_implant_2])) s1[item::shop1::miner_implant] = 1;
    if (owned(s3[item::shop3::lumberjack_implant_2])) s1[item::shop1::lumberjack_implant] = 1;
    if (owned(s3[item::shop3::hunter_implant_2])) s1[item::shop1::hunter_implant] = 1;
    bool all = true;
    // Walks the ids from walking_speed to hunter_implant_2 inclusive, so every item numbered
    // between them is required for the compass.
    for (int i = item::shop3::walking_speed; i <= item::shop3::hunter_implant_2; ++i)
        all = all && owned(s3[i]);
    if (all) s3[item::shop3::amber_compass] = 1;
}

// set_glows compares money with these costs, so they must be current before it runs.
void skill_costs(GameState& g) {
    g.power_cost_dig = level_cost(state::level_at_least(g.ukko_power_dig, 1));
    g.power_cost_lumber = level_cost(state::level_at_least(g.ukko_power_lumber, 1));
    g.power_cost_attack = level_cost(state::level_at_least(g.ukko_power_attack, 1));
}

// Auto-mining takes its damage share from all three tools, whichever mode is on.
double automine_divisor(const GameState& g) {
    const auto& s1 = g.shop1_item_level_;
    const auto& s3 = g.shop3_item_level_;
    struct Mode {
        double on, implant_2, implant_1;
    };
    const Mode modes[] = {
        {g.automineore, s3[item::shop3::miner_implant_2], s1[item::shop1::miner_implant]},
        {g.autominelumber, s3[item::shop3::lumberjack_implant_2],
         s1[item::shop1::lumberjack_implant]},
        {g.automineleather, s3[item::shop3::hunter_implant_2], s1[item::shop1::hunter_implant]}};
    double r = 1;
    // A mode counts only when it is on and has an implant, and the last such mode in the table
    // decides. Ore with the first implant alone gives 3, but if lumber is also on with its second
    // implant the result is 1.5. A tool damage of 30 then becomes 20 instead of 10.
    for (const Mode& m : modes) {
        if (m.on == 1 && !owned(m.implant_2) && owned(m.implant_1)) r = 3;
        if (m.on == 1 && owned(m.implant_2)) r = 1.5;
    }
    return r;
}

// Pet 35 speeds up the first floors of every visit.
double early_floor_factor(const GameState& g) {
    const double floors = g.pet_effect_total_[pets::early_floor_speed];
    // The pet total is both the last floor covered and the percentage gained: at 50, floors up to
    // 50 run at 1.5 and floor 51 at 1.
    return g.cave_floor <= floors ? 1 + floors / 100 : 1;
}

// Tome and amulet bonuses add up, then the pets and the floor multiply. A tome of 1.5 and an
// amulet of 1.2, with the all-speed ones at 1, give 1.7 rather than 1.8.
double speed_factor(double tome, double amulet, const GameState& g, double pet) {
    return (1 + (tome - 1) + (amulet - 1) + (g.tome_effect_all_speed - 1) +
            (g.amulet_effect_all_speed - 1)) *
           pet * g.pet_effect_total_[pets::all_speed] * early_floor_factor(g);
}

void hits_and_damage(GameState& g) {
    const double r = automine_divisor(g);
    const double uni = g.total_universal_damage_effect;
    const double v_ore = speed_factor(g.tome_effect_ore_speed, g.amulet_effect_ore_speed, g,
                                      g.pet_effect_total_[pets::mining_speed]);
    const double v_lumber = speed_factor(g.tome_effect_lumber_speed, g.amulet_effect_lumber_speed,
                                         g, g.pet_effect_total_[pets::chopping_speed]);
    const double v_leather =
        speed_factor(g.tome_effect_leather_speed, g.amulet_effect_leather_speed, g,
                     g.pet_effect_total_[pets::hunting_speed]);
    // Speed divides the counter's limit, so faster means a smaller one: an effect of 1 at speed
    // 1.5 gives 20 instead of 30.
    g.dig_counter_max = g.ukko_speed_dig_effect * 30 / v_ore;
    g.lumber_counter_max = g.ukko_speed_lumber_effect * 30 / v_lumber;
    g.attack_counter_max = g.ukko_speed_attack_effect * 30 / v_leather;
    // Universal damage is added before the division, so auto-mining reduces it along with the
    // tool's own damage.
    g.damage_dig = (g.ukko_damage_effect_dig + uni) / r;
    g.damage_lumber = (g.ukko_damage_effect_lumber + uni) / r;
    g.damage_attack = (g.ukko_damage_effect_leather + uni) / r;
}

// Sets every entity of the kind, hiding as well as showing; with none in the scene it does
// nothing.
void show_named(platform::World& world, platform::KindId kind, bool shown) {
    for (platform::Entity* e : world.all_named(platform::one_kind(kind))) e->visible = shown;
}

// The glows' ids, held once per game.
struct GlowKinds {
    bool held = false;
    platform::KindId mining{}, lumber{}, attack{}, head{}, wood{}, handle{};
};

// The names are looked up on the first call only; later calls return the stored ids.
const GlowKinds& glow_kinds(platform::World& world) {
    auto& k = world.game().extension<GlowKinds>();
    if (k.held) return k;
    auto& kinds = world.kinds();
    k.mining = kinds.hold("upg_power_mining_possible");
    k.lumber = kinds.hold("upg_power_lumber_possible");
    k.attack = kinds.hold("upg_power_attack_possible");
    k.head = kinds.hold("craft_possible_3");
    k.wood = kinds.hold("craft_possible_1");
    k.handle = kinds.hold("craft_possible_2");
    k.held = true;
    return k;
}

}  // namespace

// The order matters: universal_damage reads hat_effect_41 and legacy_dmg_effect, and
// hits_and_damage reads the universal total. derived_ownership precedes hits_and_damage so that an
// implant granted in this update already sets the auto-mining divisor.
void derive_values(GameState& g, int scene) {
    reset_floor_in_hub(g, scene);
    overkill_limit(g);
    hat_effects(g);
    armor_effects(g);
    const TradeFactors f = trade_factors(g);
    legacy_effects(g, f);
    universal_damage(g, scene);
    craft_level_record(g);
    amber_shop_effects(g, f);
    trading_powers(g, f);
    derived_ownership(g);
    skill_costs(g);
    hits_and_damage(g);
}

void set_glows(platform::World& world, const GameState& g) {
    const GlowKinds& k = glow_kinds(world);
    show_named(world, k.mining, g.money >= g.power_cost_dig);
    show_named(world, k.lumber, g.money >= g.power_cost_lumber);
    show_named(world, k.attack, g.money >= g.power_cost_attack);

    // All three start dark, so tabs without a case, and a selection that yields no entry number,
    // switch the glows off.
    bool head = false, wood = false, handle = false;
    switch (state::entry_number(g.craft_menu_selected, 1, 6).value_or(0)) {
        case 1:
            head = g.ores >= g.damage_cost_dig;
            wood = g.lumber >= g.material_cost_dig;
            handle = g.leather >= g.speed_cost_dig;
            break;
        case 2:
            head = g.ores >= g.damage_cost_lumber;
            wood = g.lumber >= g.material_cost_lumber;
            handle = g.leather >= g.speed_cost_lumber;
            break;
        // This tab's costs carry two suffixes: leather for damage, attack for material and speed.
        case 3:
            head = g.ores >= g.damage_cost_leather;
            wood = g.lumber >= g.material_cost_attack;
            handle = g.leather >= g.speed_cost_attack;
            break;
        // Armor has a single price, in leather, and borrows the head's glow. It can still light at
        // level 9 and stays dark from level 10 on.
        case 4:
            head = g.leather >= g.armor_cost && g.armor_level < 10;
            break;
        default:
            break;
    }
    show_named(world, k.head, head);
    show_named(world, k.wood, wood);
    show_named(world, k.handle, handle);
}

void derive_last_values(GameState& g) {
    auto& s3 = g.shop3_item_level_;
    if (owned(s3[item::shop3::miner_implant_2]) || owned(s3[item::shop3::lumberjack_implant_2]) ||
        owned(s3[item::shop3::hunter_implant_2]))
        g.shop2_item_level_[item::shop2::excavator] = 1;
    double pets = 0;
    // Adds levels rather than counting entries, so an entry above 1 would weigh more than one pet.
    for (int entry = 101; entry <= 139; ++entry) pets += g.shopth_item_level_[entry];
    g.pets_owned = pets;
    // Each owned pet adds 5 percent per mastery level: level 2 with 10 pets gives 1 + 2 * 10 *
    // 0.05 = 2. Without the item or without pets it is a neutral 1.
    g.shop2_item_34_effect_multiplier =
        1 + g.shop2_item_level_[item::shop2::pet_mastery] * g.pets_owned * 0.05;
}

}  // namespace scene
