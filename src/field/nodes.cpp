/*
 * Runs the ore, tree and enemy entities from creation to removal. Each create calls begin, settles
 * the kind id, then calls fill_record to roll the record and finish to copy from it, and that
 * order matters because each stage reads what the one before it set. In step, banked damage is
 * turned into broken units, which are paid for, and an emptied stack is removed and may feed the
 * pet. Drawing compares the record with its own last copy to start a bounce. All nodes share one
 * cached count of occupied cells, which removal keeps up to date.
 */
#include "field/nodes.h"
#include "ui/cover.h"

#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "field/cell_index.h"
#include "field/geometry.h"
#include "field/node_catalogue.h"
#include "field/ore_2.h"
#include "field/path_obstacles.h"
#include "field/popups.h"
#include "field/rarity.h"
#include "field/room_changer.h"
#include "field/view_shake.h"
#include "platform/game.h"
#include "state/game_state.h"
#include "state/item_ids.h"
#include "state/saved_indices.h"
#include "state/scene_ids.h"

namespace {

using field::Family;

// The drawing scale of a node at rest. The bounce in draw returns to exactly this value, so it can
// be compared with ==.
constexpr double kRest = 4;

// The cells that hold an awake node, counted, for the walled-in check. A node that goes takes
// its cells off at once, so a block of many going node by node in one frame costs one count
// of the ground rather than one per node. Within a frame it holds while no node is made, goes,
// wakes or sleeps otherwise and no move is told; from frame to frame, while the ground too
// stays as it was.
struct NodeCells {
    bool held = false;
    platform::KindId kinds[3]{};
    // The largest values serve as "not counted yet", so the first call of node_cells does a full
    // count.
    uint64_t changes = UINT64_MAX, frame = UINT64_MAX, ground = UINT64_MAX;
    // Nodes per cell, not just a mark: where two overlap the count is 2, and the cell stays taken
    // when one of them goes.
    std::unordered_map<int64_t, int> count;
    std::unordered_set<int64_t> covered;

    // One sum stands for four counters. As long as they only rise, a change in any of them changes
    // the sum.
    uint64_t changes_now(const platform::World& w) const {
        return w.kind_changes(kinds[0]) + w.kind_changes(kinds[1]) + w.kind_changes(kinds[2]) +
               w.moves_noted();
    }
    bool current(const platform::World& w) const {
        return changes == changes_now(w) && frame == w.frame_number();
    }
    // Fills the shared scratch set, replacing the last node's cells. Being a set, it counts a cell
    // once per node.
    void covered_by(const platform::Entity& e) {
        covered.clear();
        field::add_covered_cells(covered, e);
    }
};

// Returns the count by the cheapest way that holds: as it is within the same frame, with a new
// frame stamp when neither the nodes nor the ground changed, and otherwise by recounting. The
// reference is to shared data that the next call or a removal may change, so use it at once.
NodeCells& node_cells(platform::World& w) {
    auto& nc = w.game().extension<NodeCells>();
    if (!nc.held) {
        nc.kinds[0] = w.kinds().hold("ore_1");
        nc.kinds[1] = w.kinds().hold("tree_1");
        nc.kinds[2] = w.kinds().hold("enemy");
        nc.held = true;
    }
    if (nc.current(w)) return nc;
    const uint64_t ground = field::ground_version(w);
    if (nc.frame != w.frame_number() && nc.changes == nc.changes_now(w) && nc.ground == ground) {
        nc.frame = w.frame_number();
        return nc;
    }
    nc.ground = ground;
    nc.count.clear();
    for (platform::Entity* e : w.all_named(std::span<const platform::KindId>(nc.kinds))) {
        nc.covered_by(*e);
        for (int64_t c : nc.covered) ++nc.count[c];
    }
    nc.changes = nc.changes_now(w);
    nc.frame = w.frame_number();
    return nc;
}

platform::Entity* first_named(const platform::World& w, const std::string& kind) {
    return w.first_named(kind);
}

// Looks at the first entity of the kind only. The limit is inclusive, and a scene without such an
// entity gives false.
bool within(const platform::Entity& node, const platform::World& w, const std::string& kind,
            double dist) {
    platform::Entity* e = first_named(w, kind);
    return e && platform::point_distance(node.x, node.y, e->x, e->y) <= dist;
}

// Distance from the node to the first entity of a kind; none when the scene has no such entity.
std::optional<double> distance_to(const platform::Entity& node, const platform::World& w,
                                  const std::string& kind) {
    platform::Entity* e = first_named(w, kind);
    if (!e) return std::nullopt;
    return platform::point_distance(node.x, node.y, e->x, e->y);
}

bool lies_on(const platform::World& w, const std::string& kind, double px, double py) {
    return w.at_point_named({kind}, px, py) != nullptr;
}

// Exact equality of x at any vertical distance, so an entity even one pixel to the side does not
// match.
bool same_column(const platform::Entity& node, const platform::World& w, const std::string& kind) {
    platform::Entity* e = first_named(w, kind);
    return e && e->x == node.x;
}

void puffs(platform::World& w, const char* kind, int count, double px, double py, double depth) {
    for (int i = 0; i < count; ++i)
        if (platform::Entity* p = w.create(kind, px, py)) p->depth = depth;
}

std::string mine_entrance(int n) {
    return "entrance_mine_" + std::to_string(n);
}
std::string forest_entrance(int n) {
    return "entrance_forest_" + std::to_string(n);
}

// The family's figures from the state.
struct FamilyTerms {
    double GameState::*stock;
    double GameState::*wood;
    double GameState::*amulet_more;
    double GameState::*tome_more;
    int pet;
    int diet;
    state::Entries<49> GameState::*collected;
    double GameState::*depleted;
};

const FamilyTerms& terms(Family f) {
    static const FamilyTerms ore{&GameState::ores,
                                 &GameState::ukko_material_dig_effect,
                                 &GameState::amulet_effect_more_ores,
                                 &GameState::tome_effect_more_ores,
                                 pets::more_ores,
                                 1,
                                 &GameState::collected_ore_,
                                 &GameState::depleted_ore_total};
    static const FamilyTerms tree{&GameState::lumber,
                                  &GameState::ukko_material_lumber_effect,
                                  &GameState::amulet_effect_more_lumber,
                                  &GameState::tome_effect_more_lumber,
                                  pets::more_lumber,
                                  2,
                                  &GameState::collected_tree_,
                                  &GameState::depleted_tree_total};
    static const FamilyTerms enemy{&GameState::leather,
                                   &GameState::ukko_material_attack_effect,
                                   &GameState::amulet_effect_more_leather,
                                   &GameState::tome_effect_more_leather,
                                   pets::more_leather,
                                   3,
                                   &GameState::collected_enemy_,
                                   &GameState::depleted_enemy_total};
    return f == Family::ore ? ore : f == Family::tree ? tree : enemy;
}

}  // namespace

int node_base::kind_id() const {
    return family_ == Family::ore    ? rec.ore_id
           : family_ == Family::tree ? rec.tree_id
                                     : rec.enemy_id;
}

// Must run before the kind is chosen, because it clears all three ids; the two of the other
// families then stay 0 as the record requires.
void node_base::begin(int) {
    // The shape is the node's own cell, whatever it draws.
    mask_index = game().sprites().find("spr_wall_default_");
    image_xscale = image_yscale = kRest;
    image_speed = 0.2;
    depth = field::row_depth(y);
    rec.ore_id = rec.tree_id = rec.enemy_id = 0;
}

// Needs the kind id in place, since the catalogue builds everything else from it. Enemies also get
// a fresh refill timer here.
void node_base::fill_record() {
    field::NodeContext ctx;
    ctx.scene = world().scene_index();
    auto& rnd = services().random();
    switch (family_) {
        case Family::ore:
            field::ores(rec, g(), rnd, ctx);
            break;
        case Family::tree:
            field::trees(rec, g(), rnd, ctx);
            break;
        case Family::enemy:
            field::enemies(rec, g(), rnd, ctx);
            hp_timer_cur = 0;
            hp_timer_max = 30;
            break;
    }
    // Looked up once and kept, so that draw does not search for the main picture by name on every
    // frame.
    picture_ = game().sprites().find(rec.sprite);
    sprite_index = picture_;
}

// Gives a living node another kind without making it anew. The copies hp and am are not touched,
// so the next draw at rest sees the difference and bounces.
void node_base::retype(int kind) {
    (family_ == Family::ore    ? rec.ore_id
     : family_ == Family::tree ? rec.tree_id
                               : rec.enemy_id) = kind;
    fill_record();
}

// Runs after fill_record because it copies amount and hp from the record; copied earlier, they
// would differ and the new node would bounce at once.
void node_base::finish() {
    red = 255;
    am = rec.amount;
    hp = rec.hp_cur;
    smokecounter = 0;
    int frames = frame_count();
    // A random first image keeps neighbours from moving in step. The range includes both ends,
    // hence frames - 1.
    image_index = services().random().irandom_range(0, frames - 1);
    auto* m = world().create<arrow_marker>(x, y);
    m->ore_id = kind_id();
    // Kept so that remove_node can find the marker and take it down with the node.
    nearest = m->id();
    dmg_banked = extra_nodes_destroyed = remaining_damage = 0;
}

void node_base::remove_node() {
    platform::World& w = world();
    NodeCells& nc = w.game().extension<NodeCells>();
    // Must be read before destroy, which changes the counters that current compares. A stale count
    // is left alone and redone on the next use, and a sleeping node has no cells in it to take
    // off.
    const bool counted = nc.held && nc.current(w) && active();
    if (platform::Entity* m = w.find(nearest)) m->destroy();
    destroy();
    if (counted) {
        nc.covered_by(*this);
        for (int64_t c : nc.covered)
            if (auto it = nc.count.find(c); it != nc.count.end() && --it->second == 0)
                nc.count.erase(it);
        // Stamps the corrected count with the new sum, so that this removal does not force a
        // recount.
        nc.changes = nc.changes_now(w);
    }
    field::rebuild_path_grid_soon(w);
}

// ---- Every frame ---------------------------------------------------------------------

void node_base::step() {
    // Comes first because break_unit uses the extra units and leftover damage worked out here.
    overkill();
    // Placed before the hp test, so a guardian brought to 0 while no fight is on is refilled
    // instead of broken. The barrel's id is below the first guardian's, so it is not refilled.
    if (family_ == Family::enemy && kind_id() >= field::kFirstGuardian) guardian_refill();
    if (rec.hp_cur <= 0) {
        break_unit();
        if (!alive()) return;
    }
    modifier_smoke();
    // A walled-in node goes without reward, popup or pet xp.
    if (enclosed()) remove_node();
}

// Splits banked damage into whole further units and a rest. With hp_max 10, 37 banked and 3 units
// in the stack, whole is 3, extra is limited to 2 because one unit breaks anyway, and 7 is left
// over.
void node_base::overkill() {
    if (dmg_banked <= 0 || rec.hp_max <= 0) {
        extra_nodes_destroyed = remaining_damage = 0;
        return;
    }
    double whole = std::floor(dmg_banked / rec.hp_max);
    extra_nodes_destroyed = std::min(whole, rec.amount - 1);
    remaining_damage = dmg_banked - whole * rec.hp_max;
    double cap = g().splashable_extra_nodes_max;
    // Reaching the cap also drops the leftover. A cap of 0 is thus reached at once, and the next
    // unit starts at full hp.
    if (extra_nodes_destroyed >= cap) {
        extra_nodes_destroyed = cap;
        remaining_damage = 0;
    }
}

void node_base::guardian_refill() {
    if (g().fight == 0) {
        rec.hp_cur = rec.hp_max;
        return;
    }
    // During a fight hp comes back after 30 frames times the pet effect: an effect of 1.5 gives 45
    // frames to break the guardian.
    if (++hp_timer_cur >= hp_timer_max * g().pet_effect_total_[pets::guard_timer]) {
        hp_timer_cur = 0;
        rec.hp_cur = rec.hp_max;
    }
}

// Reward for one unit; pay multiplies it by the units broken. Tome and amulet bonuses are factors
// where 1 means none, and they add up, while pet effects multiply. With 1.2 and 1.1 as the only
// bonuses, m is 1.3; a worth of 10 and p = 50 then give floor(1.3 * 10 * 1.5) = 19.
double node_base::reward() const {
    const GameState& s = g();
    const FamilyTerms& t = terms(family_);
    const double floors = s.pet_effect_total_[pets::early_floor_rewards];
    // The pet effect is both the last floor that counts and the percentage: at 20, floor 7 pays
    // 1.2 times and floor 21 pays 1.
    double early = s.cave_floor <= floors ? 1 + floors / 100 : 1;
    double m = (1 + (s.*t.tome_more - 1) + (s.*t.amulet_more - 1) + (s.tome_effect_more_all - 1) +
                (s.amulet_effect_more_all - 1)) *
               s.pet_effect_total_[t.pet] * s.pet_effect_total_[pets::more_of_all] * early;
    double p = s.*t.wood + s.legacy_amount_effect;
    return std::floor(m * rec.worth * (p / 100 + 1));
}

void node_base::break_unit() {
    GameState& s = g();
    const FamilyTerms& t = terms(family_);
    int id = kind_id();
    // Has to come before the count goes up, because a count of 0 is what marks the first kill of
    // these three.
    if (family_ == Family::enemy && (id == 41 || id == 45 || id == 49) &&
        (s.*t.collected)[id] <= 0) {
        if (auto& unlocked = game().extension<field::NodeEvents>().tome_slot_unlocked)
            unlocked(world());
    }
    // Barrel and guardian ids lie beyond the 49 entries and must not be used as an index.
    if (id <= field::kKinds) (s.*t.collected)[id] += 1;
    if (auto* view = dynamic_cast<field::ViewShake*>(scene::player(world())))
        view->shakecounter = 10;
    if (s.options_particles == 1) {
        auto& rnd = services().random();
        int n = 5 * rnd.irandom_range(1, 3);
        double px = cell_cx() + rnd.irandom_range(-16, 16);
        double py = cell_cy() + rnd.irandom_range(-16, 16);
        puffs(world(), "dust", n, px, py, depth - 1);
        if (rec.amount <= 1) puffs(world(), "dust_exp", 80, cell_cx(), cell_cy(), depth - 1);
    }
    double r = reward();
    show_break_popups(r);
    // The next unit starts with the leftover damage already taken: 10 - 7 = 3 hp in the example at
    // overkill.
    rec.hp_cur = rec.hp_max - remaining_damage;
    double units = 1 + extra_nodes_destroyed;
    rec.amount -= units;
    dmg_banked = remaining_damage = 0;
    pay(r, units);
    // Last, because it removes the node; step checks alive() afterwards for this reason.
    if (rec.amount <= 0) stack_gone();
}

void node_base::show_break_popups(double r) {
    GameState& s = g();
    int id = kind_id();
    auto& w = world();
    if (id >= field::kFirstGuardian) return;
    if (id == field::kAmberBarrel) {
        player::burst<money_text_amber>(w, cell_cx(), cell_cy(), rec.worth, rec.worth);
        w.create<money_text_worth>(cell_cx(), cell_cy())->worth = rec.worth;
        return;
    }
    if (s.options_particles == 1) {
        auto coin = game().sprites().find("spr_coin1");
        // The argument matters only for its type: passing money_text_ores{} makes Icon that type,
        // so one body serves all families.
        auto icons = [&](auto tag) {
            using Icon = decltype(tag);
            player::burst<Icon>(w, cell_cx(), cell_cy(), r, r);
            if (legendary()) w.each<Icon>([coin](Icon& i) { i.sprite_index = coin; });
        };
        if (family_ == Family::ore) icons(money_text_ores{});
        if (family_ == Family::tree) icons(money_text_lumber{});
        if (family_ == Family::enemy) icons(money_text_leather{});
    }
    if (s.options_dmgtext == 1) w.create<money_text_worth>(cell_cx(), cell_cy())->worth = r;
}

// Barrels pay their plain worth in premium money, untouched by bonuses, and legendary nodes pay in
// money instead of the family's stock. A reward of 19 with 3 units adds 57.
void node_base::pay(double r, double units) {
    GameState& s = g();
    int id = kind_id();
    if (id >= field::kFirstGuardian) return;
    if (id == field::kAmberBarrel) {
        s.premiummoney += rec.worth * units;
    } else if (legendary()) {
        s.money += r * units;
    } else {
        s.*terms(family_).stock += r * units;
    }
}

void node_base::stack_gone() {
    GameState& s = g();
    if (family_ == Family::enemy) {
        if (rec.mod_id == 1) s.sizeable_enemies_killed += 1;
        if (rec.mod_id == 2) s.rich_enemies_killed += 1;
        if (rec.mod_id == 3) s.legendary_enemies_killed += 1;
        // enemy::create reads this flag and removes guardian 1008 as soon as it is made again.
        if (kind_id() == 1008 && s.shop3_item_level_[item::shop3::and_stay_dead] >= 1)
            s.au_guardian_killed = 1;
    }
    s.*terms(family_).depleted += 1;
    remove_node();
    // Runs on a node already destroyed, so feed_pet may read its record and position but must not
    // treat it as part of the world.
    feed_pet();
}

void node_base::feed_pet() {
    GameState& s = g();
    const auto active = state::active_pet(s);
    if (!active) return;  // a damaged save names no pet
    const int pet = *active;
    double diet = s.pet_diet_[pet];
    double xp = 0;
    // Diets 1 to 3 take one family with its plain xp. Diet 4 takes legendary nodes of any family
    // at a multiplied, rounded-down xp, and other pairings give nothing.
    if (diet == terms(family_).diet)
        xp = rec.xp_worth;
    else if (diet == 4 && legendary())
        xp = std::floor(rec.xp_worth * s.pet_effect_total_[pets::fabuvore_xp]);
    else
        return;
    // With no pet in the scene the text shows at the node, and the xp is still credited.
    double px = x, py = y;
    if (platform::Entity* p = first_named(world(), "pet")) {
        px = p->x;
        py = p->y;
    }
    world().create<money_text_worth_PET_XP>(px, py)->worth = xp;
    s.pet_xp_cur_[pet] += xp;
}

void node_base::modifier_smoke() {
    if (rec.mod_id < 1 || rec.mod_id > 3) return;
    if (++smokecounter < 10) return;
    smokecounter = 0;
    static const char* kSmoke[] = {"smoke_mod1", "smoke_mod2", "smoke_mod3"};
    double px = x + 16 + services().random().irandom_range(-4, 4);
    puffs(world(), kSmoke[rec.mod_id - 1], 1, px, y - 1, depth - 1);
}

// True when all four neighbouring cells hold a node. Since removals take effect at once, a solid
// block thins out rather than emptying: in a 4 by 4 block of one-cell nodes, the first inner node
// to go opens its two inner neighbours, which stay, while the one diagonal to it still goes.
bool node_base::enclosed() const {
    int scene = world().scene_index();
    if (scene == scenes::mine(2) || scene == scenes::forest(2)) return false;
    const NodeCells& nc = node_cells(world());
    auto node_there = [&](double px, double py) {
        return nc.count.count(field::cell_key(px, py)) > 0;
    };
    return node_there(x, y - 32) && node_there(x, y + 32) && node_there(x - 32, y) &&
           node_there(x + 32, y);
}

// ---- Drawing ---------------------------------------------------------------------------

void node_base::draw(platform::Canvas& c) {
    if (ui::released_on(*this)) {
        scalex *= 1.5;
        scaley /= 1.5;
    }
    // Waits for the bounce to end. A change during one is not copied, so it still differs at rest
    // and starts the next.
    if (scalex == kRest && (rec.hp_cur != hp || rec.amount != am)) {
        hp = rec.hp_cur;
        am = rec.amount;
        scalex *= 1.5;
        scaley /= 1.5;
    }
    // From 6 wide and 2.67 high the scales close in by 5 percent a draw and are back at 4 on the
    // ninth.
    if (scalex > kRest) scalex /= 1.05;
    if (scaley < kRest) scaley *= 1.05;
    if (scalex < kRest) scalex = kRest;
    if (scaley > kRest) scaley = kRest;
    // A click in mid-bounce would stretch the node further, for instance 5.7 to 8.6, so such a
    // value snaps back to rest.
    if (scalex >= 6) scalex = kRest;
    if (scaley <= kRest / 1.5) scaley = kRest;

    platform::SpriteDraw d;
    d.frame = int(image_index);
    d.x = x + 16;
    d.y = y + 28;
    d.xscale = scalex;
    d.yscale = scaley;
    field::NodeOverlays over = field::node_overlays(rec);
    if (!over.behind.empty()) {
        d.sprite = game().sprites().find(over.behind);
        c.sprite(d);
    }
    d.sprite = picture_;
    c.sprite(d);
    // A red lowered to 0 is lifted to 100, then gains 20 a draw, so the flash shows for eight
    // draws and ends when 260 is cut to 255.
    if (red < 255) red += 20;
    if (red < 100) red = 100;
    if (red >= 255) red = 255;
    if (red < 255) {
        d.flash = true;
        c.sprite(d);
        // Cleared so that the overlay in front is not drawn as a flash too.
        d.flash = false;
    }
    if (!over.in_front.empty()) {
        d.sprite = game().sprites().find(over.in_front);
        c.sprite(d);
    }
}

// ---- Kind choice -----------------------------------------------------------------------

void ore_1::create() {
    begin(12);
    auto& w = world();
    int scene = w.scene_index();
    rec.ore_id = field::roll_kind(Family::ore, scene, services().random(), &raritynoppa);
    static const int kGateOres[] = {10, 11, 16, 19, 22, 25, 28, 29, 32, 35};  // mines 2-11
    for (int n = 2; n <= 11; ++n)
        if (within(*this, w, mine_entrance(n), 60)) rec.ore_id = kGateOres[n - 2];
    // Ores near mine 10 keep their gate ore of 32. Without that entrance there is no distance, and
    // every ore this far right gets the random pick.
    auto to_mine10 = distance_to(*this, w, mine_entrance(10));
    if (scene == scenes::rm_main && x >= 2720 && (!to_mine10 || *to_mine10 >= 60))
        rec.ore_id = services().random().choose({38, 39, 42, 43});
    static const int kDeepGateOres[] = {40, 44, 48};  // mines 12-14
    // After the random pick, so that these entrances win over it.
    for (int n = 12; n <= 14; ++n)
        if (within(*this, w, mine_entrance(n), 60)) rec.ore_id = kDeepGateOres[n - 12];
    fill_record();
    finish();
}

void tree_1::create() {
    begin(118);
    auto& w = world();
    int scene = w.scene_index();
    rec.tree_id = field::roll_kind(Family::tree, scene, services().random(), &raritynoppa);
    if (scene == scenes::rm_shop4) rec.tree_id = 29;
    static const int kGateTrees[] = {10, 11, 16, 19};  // forests 2-5
    for (int n = 2; n <= 5; ++n)
        if (within(*this, w, forest_entrance(n), 60)) rec.tree_id = kGateTrees[n - 2];
    // Last of the choices, so it overrides the roll and the gates alike.
    if (x >= 2390) rec.tree_id = 29;
    fill_record();
    finish();
}

void enemy::create() {
    begin(12);
    GameState& s = g();
    auto& w = world();
    int scene = w.scene_index();
    auto& rnd = services().random();
    rec.enemy_id = field::roll_kind(Family::enemy, scene, rnd, &raritynoppa);
    if (s.amber_barrel_timer_cur >= s.amber_barrel_timer_max && scene != scenes::rm_mine_DAILY &&
        scene != scenes::rm_main) {
        int ambernoppa = rnd.irandom_range(1, 1000);
        // A chance of 2 in 1000 on floor 1 and 5 in 1000 elsewhere. The timer is reset only on a
        // hit, so once it is full each new enemy rolls until one succeeds.
        if (ambernoppa <= (s.cave_floor == 1 ? 2 : 5)) {
            rec.enemy_id = field::kAmberBarrel;
            s.amber_barrel_timer_cur = 0;
        }
    }
    guardian_ids();
    // Comes before finish, so there is no marker yet and a plain destroy is enough.
    if (removed_by_gate()) {
        destroy();
        return;
    }
    // After guardian_ids, whose choice it overwrites where both match. The cave and mines 12 to 14
    // are not named there, so their guardians keep the home ids.
    if (s.universe == 1 && scene == scenes::rm_main) other_universe_ids();
    fill_record();
    finish();
    if (rec.enemy_id == 1008 && s.au_guardian_killed == 1) remove_node();
}

// Later tests win where several match. Ids follow the entrance number: mine 10 gives 1005 + (10 -
// 9) = 1006.
void enemy::guardian_ids() {
    auto& w = world();
    if (within(*this, w, mine_entrance(5), 64) || within(*this, w, forest_entrance(5), 64))
        rec.enemy_id = 1001;
    for (int n = 6; n <= 8; ++n)
        if (same_column(*this, w, mine_entrance(n))) rec.enemy_id = 1002 + (n - 6);
    for (int n = 9; n <= 11; ++n)
        if (within(*this, w, mine_entrance(n), 64)) rec.enemy_id = 1005 + (n - 9);
    if (within(*this, w, "entrance_portal", 64)) rec.enemy_id = 1008;
    if (within(*this, w, "entrance_cave", 64)) rec.enemy_id = 1009;
    for (int n = 12; n <= 14; ++n)
        if (within(*this, w, mine_entrance(n), 64)) rec.enemy_id = 1010 + (n - 12);
}

// Outside universe 1 it clears enemies 64 below the entrances of mines 2 to 4 or 32 above those of
// forests 2 to 4, the very spots where other_universe_ids puts guardians 10002 to 10004.
bool enemy::removed_by_gate() {
    auto& w = world();
    if (g().universe == 1) return within(*this, w, "entrance_portal", 64);
    for (int n = 2; n <= 4; ++n)
        if (lies_on(w, mine_entrance(n), x, y - 64) || lies_on(w, forest_entrance(n), x, y + 32))
            return true;
    return false;
}

void enemy::other_universe_ids() {
    auto& w = world();
    for (int n = 2; n <= 4; ++n) {
        if (lies_on(w, mine_entrance(n), x, y - 64)) rec.enemy_id = 10000 + n;
        if (lies_on(w, forest_entrance(n), x, y + 32)) rec.enemy_id = 10000 + n;
    }
    if (within(*this, w, mine_entrance(5), 64) || within(*this, w, forest_entrance(5), 64))
        rec.enemy_id = 10005;
    for (int n = 6; n <= 8; ++n)
        if (same_column(*this, w, mine_entrance(n))) rec.enemy_id = 10006 + (n - 6);
    for (int n = 9; n <= 11; ++n)
        if (within(*this, w, mine_entrance(n), 64)) rec.enemy_id = 10009 + (n - 9);
}

namespace field {

// The names must match those node_cells holds, or those nodes would be missing from the walled-in
// count.
void register_nodes(platform::World& world) {
    auto& k = world.kinds();
    k.add<ore_1>("ore_1");
    k.add<tree_1>("tree_1");
    k.add<enemy>("enemy");
    k.add<ore_2>("ore_2");
    k.add<arrow_marker>("arrow_marker");
}

}  // namespace field
