/*
 * Turns a bare node id into a finished record: name, sprite, hit points, stack, worth, pet xp and,
 * for enemies, attack values. ores, trees and enemies differ in the id they read and the tables
 * behind it; each hands over to run, whose steps edit one record in place through a shared Call.
 * Their order matters, since later steps multiply, measure or replace what earlier ones left, and
 * the random draws follow it too. node_overlays reads the modifier and strange flags that a run
 * has set.
 */
#include "field/node_catalogue.h"

#include <cmath>
#include <string_view>

#include "state/display_strings.h"
#include "state/game_state.h"
#include "state/item_ids.h"
#include "state/scene_ids.h"

namespace field {

namespace {

// The 64-bit real nearest to 10000 / 3: the alternative universe's worth factor.
constexpr double kAltWorth = 3333.3333333333335;
constexpr double kAltHp = 100000;

bool owns(const state::Entries<59>& items, int i) {
    return items[i] >= 1;
}

// What the three families read differently.
struct FamilyInputs {
    double stack_bonus;  // P outside the daily mine
    int weight_item;     // gem-shop item of the daily mine's worth factor
};

FamilyInputs inputs_of(Family f, const GameState& g) {
    switch (f) {
        case Family::ore:
            return {g.premium_oreamountperclaim_effect, item::shop4::weightened_pickaxe};
        case Family::tree:
            return {g.premium_lumberamountperclaim_effect, item::shop4::weightened_axe};
        case Family::enemy:
            break;
    }
    return {g.premium_leatheramountperclaim_effect, item::shop4::weightened_sword};
}

int kind_of(const NodeRecord& n, Family f) {
    switch (f) {
        case Family::ore:
            return n.ore_id;
        case Family::tree:
            return n.tree_id;
        case Family::enemy:
            break;
    }
    return n.enemy_id;
}

// What the steps of one run share; n refers to the caller's record, so a step sees what the
// previous ones changed.
struct Call {
    NodeRecord& n;
    Family family;
    int kind;
    const GameState& g;
    platform::Random& rng;
    int scene;
    bool daily;
    bool special;
};

constexpr int rm_mine5 = scenes::mine(5);  // the frozen mine

// Step 2: the table's values, with the stack rolled by the id's class.
void table_record(Call& c, double p) {
    NodeRecord& n = c.n;
    // Drawn ahead of the class lookup, so an unknown id spends this draw as well.
    double r = c.rng.random_range(0.5, 1.5);
    n.name.clear();
    n.sprite = node_sprite(c.family, c.kind, c.scene);
    n.hp_max = n.hp_cur = n.worth = n.amount = 0;  // unknown ids end on the lower bounds
    const AmountClass* cls = amount_class(c.kind);
    if (cls) n.amount = stack_size(*cls, r, p);
    const KindRow* row = nullptr;
    if (c.family == Family::ore) row = ore_row(c.kind);
    if (c.family == Family::tree) row = tree_row(c.kind);
    if (row) {
        n.name = row->name;
        n.hp_max = row->hp;
        n.worth = row->worth;
        if (c.family == Family::ore && c.kind == 12 && c.scene == rm_mine5) n.name = "Frozen Rock";
    }
    // Ores and trees leave the attack fields as they came.
    if (c.family != Family::enemy) return;
    n.atk_cur = 0;
    n.dmg = n.atk_max = 0;
    if (const EnemyRow* e = enemy_row(c.kind)) {
        n.name = e->name;
        n.hp_max = e->hp;
        n.worth = e->worth;
        n.dmg = e->dmg;
        n.atk_max = e->atk_max;
    } else if (const GuardianRow* gr = guardian_row(c.kind)) {
        n.name = gr->name;
        n.hp_max = gr->hp;
        n.worth = n.amount = 1;
        n.dmg = gr->dmg;
        n.atk_max = 15;
    }
}

// Steps 3 and 4. The roll is made for every kind so the draws that follow stay in step.
void roll_modifier(Call& c) {
    NodeRecord& n = c.n;
    n.mod_id = 0;
    const int d = c.rng.irandom_range(1, 100);
    // The two effects are multiplied: 1 and 2 give 3 * 1 * 3 * 2 = 18 percent, and a 0 in either
    // means no modifier.
    const double chance = 3 * c.g.hat_effect_42 * 3 * c.g.pet_effect_total_[pets::mod_chance];
    if (d <= chance && !c.special) {
        const int m = c.rng.irandom_range(1, 3);
        // Treasure maps II, III and IV unlock SIZEABLE, RICH and LEGENDARY.
        if (owns(c.g.shop2_item_level_, item::shop2::treasure_map_2 + m - 1)) n.mod_id = m;
    }
    static constexpr std::string_view kPrefix[] = {"", "SIZEABLE ", "RICH ", "LEGENDARY "};
    n.name.insert(0, kPrefix[n.mod_id]);
}

// Steps 5 to 10: the modifier's effect, the floor's strangeness, the daily mine, the mask.
void apply_place(Call& c) {
    NodeRecord& n = c.n;
    if (n.mod_id == 1 && !c.daily) n.amount *= 2;
    // A RICH node worth 10 on a strange floor ends at 10 * 2 * 2 = 40; modifier 3 changes no
    // number here.
    if (n.mod_id == 2) n.worth *= 2;
    n.strange = c.g.strange_area == 1 && !c.special;
    if (n.strange) {
        n.name.insert(0, "STRANGE ");
        n.worth *= 2;
        n.amount *= 2;
    }
    n.stranger = c.g.strange_area_2 == 1 && !c.special;
    if (n.stranger) {
        n.name.insert(0, "STRANGER ");
        n.worth *= 3;
        n.amount *= 3;
    }
    if (c.daily) {
        const double level = c.g.shop4_item_level_[inputs_of(c.family, c.g).weight_item];
        // Level 3 gives 1 + 60 / 100 = 1.6 times the worth.
        n.worth *= 1 + level * 20 / 100;
    }
    // Comes last so that it overrides the rolled stack and its doublings, for id 1 of each family.
    if (owns(c.g.shop2_item_level_, item::shop2::frightening_mask) && c.kind == 1) n.amount = 1;
}

// Step 11.
void apply_universe(Call& c) {
    NodeRecord& n = c.n;
    if (c.g.universe != 1 || c.special) return;
    n.name = "*" + n.name + "*";
    // Follows apply_place, so the place factors are scaled along, and precedes pet_xp, which
    // measures the raised worth.
    n.hp_max *= kAltHp;
    n.hp_cur = n.hp_max;
    n.worth *= kAltWorth;
}

// Step 12. The worth's text can run to 23 digits, so its length is taken from the text.
void pet_xp(Call& c) {
    NodeRecord& n = c.n;
    n.xp_worth = 0;
    if (c.special) return;
    const double chars = double(state::number_text(n.worth).size());
    const double big_stack = n.amount > 60 ? std::floor((n.amount - 60) / 10) : 0;
    const double encyclopedia = c.g.shop3_item_level_[item::shop3::pet_encyclopedia] >= 1 ? 1.5 : 1;
    // Five characters and a stack of 85 give 5 + 2 = 7, and with the encyclopedia floor(10.5) =
    // 10.
    n.xp_worth = std::floor((chars + big_stack) * encyclopedia);
}

// Step 13: the barrel is set after every other step, so none of them touches it.
void amber_barrel(Call& c) {
    NodeRecord& n = c.n;
    if (c.family != Family::enemy || c.kind != kAmberBarrel) return;
    n.name = "Amber Barrel";
    n.sprite = "spr_amber_barrel";
    n.hp_max = n.hp_cur = 100;
    // 2 or 3, doubled by each of the two items below, so 12 at most.
    n.worth = c.rng.choose({2.0, 3.0});
    if (c.g.shop3_item_level_[item::shop3::amber_tome] >= 1) n.worth *= 2;
    if (owns(c.g.shop2_item_level_, item::shop2::amber_statue)) n.worth *= 2;
    n.amount = owns(c.g.shop2_item_level_, item::shop2::amber_eye) ? c.rng.irandom_range(1, 3) : 1;
    n.dmg = 0;
    n.atk_cur = 0;
    n.atk_max = 999999;
    n.mod_id = 0;
    n.xp_worth = 1;
}

// Steps 14 and 15.
void finish(Call& c) {
    NodeRecord& n = c.n;
    // Runs after the barrel step too, so the daily division below also applies to the barrel's 100
    // hit points.
    n.hp_cur = n.hp_max;
    if (c.daily) {
        const double pet21 = c.g.pet_effect_total_[pets::daily_mine_node_hp];
        if (pet21 > 0) {  // a total not yet computed must not make a node unbreakable
            // A total of 4 turns 200 hit points into 50, current and maximum alike.
            n.hp_cur /= pet21;
            n.hp_max /= pet21;
        }
    }
    // Lifts the zeros left by unknown ids, and the 0 xp of special nodes, to 1.
    for (double* v : {&n.xp_worth, &n.hp_cur, &n.hp_max, &n.amount, &n.worth})
        if (*v <= 1) *v = 1;
}

void run(NodeRecord& n, Family f, const GameState& g, platform::Random& rng,
         const NodeContext& ctx) {
    const int kind = kind_of(n, f);
    Call c{n, f, kind, g, rng, ctx.scene, ctx.scene == scenes::rm_mine_DAILY, is_special(kind)};
    const double p = c.daily ? 0 : inputs_of(f, g).stack_bonus;  // step 1
    table_record(c, p);
    roll_modifier(c);
    apply_place(c);
    apply_universe(c);
    pet_xp(c);
    amber_barrel(c);
    finish(c);
}

}  // namespace

// The base classes scale with r and add p after rounding: base20 with r 1.27 and p 3 gives 25 + 3
// = 28. The others ignore r: half with p 5 gives floor(3.5) = 3, fiftieth with p 120 gives
// floor(3.4) = 3.
double stack_size(AmountClass c, double r, double p) {
    switch (c) {
        case AmountClass::base100:
            return std::floor(100 * r) + p;
        case AmountClass::base20:
            return std::floor(20 * r) + p;
        case AmountClass::base10:
            return std::floor(10 * r) + p;
        case AmountClass::base5:
            return std::floor(5 * r) + p;
        case AmountClass::base2:
            return std::floor(2 * r) + p;
        case AmountClass::single:
            return 1 + p;
        case AmountClass::half:
            return std::floor(1 + p / 2);
        case AmountClass::fiftieth:
            break;
    }
    return std::floor(1 + p / 50);
}

// Enemy ids are looked up before guardian ids, as in table_record, so name and sprite agree; the
// frozen ore's kind and scene test must also match the one there.
std::string node_sprite(Family f, int kind, int scene) {
    switch (f) {
        case Family::ore:
            if (!ore_row(kind)) return "";
            if (kind == 12 && scene == rm_mine5) return "spr_ore_12_frozen";
            return "spr_ore_" + std::to_string(kind);
        case Family::tree:
            return tree_row(kind) ? "spr_tree_" + std::to_string(kind) : "";
        case Family::enemy:
            break;
    }
    if (enemy_row(kind)) return "spr_enemy_" + std::to_string(kind);
    if (kind == kAmberBarrel) return "spr_amber_barrel";
    if (const GuardianRow* gr = guardian_row(kind)) return std::string(gr->sprite);
    return "";
}

NodeOverlays node_overlays(const NodeRecord& n) {
    NodeOverlays o;
    if (n.stranger)
        o.behind = "spr_aura_stranger";
    else if (n.strange)
        o.behind = "spr_aura_strange";
    // There is one slot behind the node: legendary replaces stranger, which beats strange.
    if (n.mod_id == 3) o.behind = "spr_aura_legendary";  // gold outshines the floor's colour
    const bool guardian = (n.enemy_id >= kFirstGuardian && n.enemy_id <= kLastGuardian) ||
                          (n.enemy_id >= kFirstAltGuardian && n.enemy_id <= kLastAltGuardian);
    if (guardian) o.in_front = "spr_node_crown";
    return o;
}

// A filled record can be passed again: name, worth, stack and modifier are reset before the steps
// build on them, so no factor is applied twice.
void ores(NodeRecord& node, const GameState& g, platform::Random& rng, const NodeContext& ctx) {
    run(node, Family::ore, g, rng, ctx);
}

void trees(NodeRecord& node, const GameState& g, platform::Random& rng, const NodeContext& ctx) {
    run(node, Family::tree, g, rng, ctx);
}

void enemies(NodeRecord& node, const GameState& g, platform::Random& rng, const NodeContext& ctx) {
    run(node, Family::enemy, g, rng, ctx);
}

}  // namespace field
