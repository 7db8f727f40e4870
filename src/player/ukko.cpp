/*
 * Runs the player character frame by frame. step() stores the touch, refreshes stats, and turns a
 * release on the field into a target cell and a walk; then it works the node on that cell, deals
 * with stairs and auto-mining, and moves the camera. The target cell, target_x and target_y, is
 * the shared state: taps, steer() and auto_floors() write it, while the frames, work() and the
 * sprite choice read it. Damage flows from work() through hit() to splash() and laser(). Ore, tree
 * and enemy are kinds 0, 1 and 2 throughout, and tables and item ids are indexed by that order.
 */
#include "player/ukko.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "field/floor.h"
#include "field/geometry.h"
#include "field/nodes.h"
#include "field/path_obstacles.h"
#include "field/room_changer.h"
#include "field/walls.h"
#include "platform/game.h"
#include "player/markers.h"
#include "state/display_strings.h"
#include "state/entries.h"
#include "state/game_state.h"
#include "state/item_ids.h"
#include "state/saved_indices.h"
#include "state/scene_ids.h"
#include "ui/cover.h"
#include "ui/field_taps.h"
#include "ui/pinned.h"

namespace {

// alarm() sets these timers again itself, the first two to 30 and the cull to 10.
constexpr int kRegenTimer = 0, kAmberClockTimer = 1, kCullTimer = 2;
// Longest route a ground tap accepts. Walks to nodes and auto-mining walks have no such limit.
constexpr double kGroundTapLimit = 750;
// Added to the walking speed after a tap on a node whose seeking item is owned.
constexpr double kRush = 10;

using item::owned;

// Snaps a coordinate to the low edge of its cell. With cells 32 wide, which the +16 centres below
// presume, 70 gives 64, and floor takes -5 to -32 where truncation would give 0.
double corner(double v) {
    return field::kCell * std::floor(v / field::kCell);
}

// The ids of what the player's touches and feet are tested against, held once per game.
struct TouchKinds {
    // Set last in touch_kinds(), once the lists below are filled.
    bool held = false;
    // A vector, unlike the arrays below, because its names come from ui::field_tap_stoppers() at
    // run time.
    std::vector<platform::KindId> controls;
    // A press that starts on one of these claims the touch, so its release is no walk wherever it
    // happens.
    std::array<platform::KindId, 2> press_controls{};
    std::array<platform::KindId, 3> blockers{};  // a release on these is no walk
    std::array<platform::KindId, 4> nodes{};     // a release on these is no walk on the ground
    std::array<platform::KindId, 4> targets{};   // what the target frame marks
    std::array<platform::KindId, 1> mineral{}, stairs{};
    // Same order as kModes: implant_buttons() uses one index for both.
    std::array<platform::KindId, 3> implants{};  // the auto-mine menu's entries
};

// N comes from the name list, so the array that receives the result must have exactly that length
// or the assignment does not compile. Adding a name means resizing the member too.
template <size_t N>
std::array<platform::KindId, N> hold_each(platform::KindRegistry& kinds,
                                          const char* const (&names)[N]) {
    std::array<platform::KindId, N> out{};
    for (size_t i = 0; i < N; ++i) out[i] = kinds.hold(names[i]);
    return out;
}

// Fills the lists on the first call and returns the stored ones afterwards, so the per-frame tests
// look up ids and not strings.
const TouchKinds& touch_kinds(const platform::World& w) {
    auto& k = w.game().extension<TouchKinds>();
    if (k.held) return k;
    auto& kinds = w.game().world().kinds();
    for (const std::string& c : ui::field_tap_stoppers(w)) k.controls.push_back(kinds.hold(c));
    k.press_controls = hold_each(kinds, {"tutorial_yes", "tutorial_no"});
    k.blockers = hold_each(kinds, {"wall", "table", "shopkeeper"});
    k.nodes = hold_each(kinds, {"ore_1", "ore_2", "tree_1", "enemy"});
    k.targets = hold_each(kinds, {"ore_1", "enemy", "tree_1", "legacy2_floating"});
    k.mineral = hold_each(kinds, {"legacy2_floating"});
    k.stairs = hold_each(kinds, {"stairs_down"});
    k.implants = hold_each(kinds, {"automineores", "autominelumber", "automineleather"});
    k.held = true;
    return k;
}

// The three auto-mine modes: ores, trees, enemies.
struct Mode {
    // A pointer to member, so that one loop can read and write the flag of whichever mode it is
    // at; 1 means on.
    double GameState::*flag;
    int implant, implant_2;  // gold-shop and amber-shop items
};
// The index is the mode number and equals the node kind: 0 ore, 1 tree, 2 enemy. Reordering the
// rows would break steers_in(), steer() and implant_buttons().
constexpr Mode kModes[3] = {
    {&GameState::automineore, item::shop1::miner_implant, item::shop3::miner_implant_2},
    {&GameState::autominelumber, item::shop1::lumberjack_implant,
     item::shop3::lumberjack_implant_2},
    {&GameState::automineleather, item::shop1::hunter_implant, item::shop3::hunter_implant_2}};

// Either shop's implant is enough to unlock the mode.
bool implant_owned(const GameState& s, int mode) {
    return owned(s.shop1_item_level_[kModes[mode].implant]) ||
           owned(s.shop3_item_level_[kModes[mode].implant_2]);
}

// Tells where a mode walks to nodes by itself. Mine 5 allows ores and enemies but not trees; mine
// 6 allows all three; a forest allows trees and enemies.
bool steers_in(int mode, int scene) {
    const int m = scenes::mine_number(scene), f = scenes::forest_number(scene);
    switch (mode) {
        case 0:
            return m >= 1;
        case 1:
            return f >= 1 || m >= 6;
        default:
            return f >= 1 || m >= 1;
    }
}

// A walk restarted every frame must not turn back to the centre of the cell it stands in,
// or a player off that centre steps back and forth on the spot: it heads straight for the
// next cell's centre, a line that stays within free cells (the path-finder cuts a corner
// only between two free cells).
void from_where_it_stands(platform::Path& p) {
    // The first point is the start and the second may be the cell's centre. Without a third point
    // there is nothing beyond the centre to head for.
    if (p.points.size() < 3) return;
    const platform::Point a = p.points[0], b = p.points[1], c = p.points[2];
    // Standing on the centre already, the path leaves it out and goes on from there.
    if (b.x != corner(a.x) + 16 || b.y != corner(a.y) + 16) return;
    // The length is corrected before the point goes. From (20, 16) by way of the centre (16, 16)
    // to (48, 16) it was 4 + 32 = 36; the correction is 28 - 4 - 32 = -8, which leaves the direct
    // 28.
    p.length += platform::point_distance(a.x, a.y, c.x, c.y) -
                platform::point_distance(a.x, a.y, b.x, b.y) -
                platform::point_distance(b.x, b.y, c.x, c.y);
    p.points.erase(p.points.begin() + 1);
}

// Tells where auto_floors() may take the stairs: the numbered mines and forests 1 to 5.
bool floors_down_in(int scene) {
    const int f = scenes::forest_number(scene);
    return scenes::mine_number(scene) >= 1 || (f >= 1 && f <= 5);
}

}  // namespace

namespace player {

// Also true where the mode cannot steer but can still go down. The tree mode in mine 3 finds no
// trees to walk to, yet auto_floors() can use it to head for the stairs.
bool mode_works_in(int mode, int scene) {
    return steers_in(mode, scene) || floors_down_in(scene);
}

bool over_control(const platform::World& w, double x, double y) {
    return w.at_point_named(touch_kinds(w).controls, x, y) != nullptr;
}

bool acts_on_press(const platform::World& w, double x, double y) {
    return w.at_point_named(touch_kinds(w).press_controls, x, y) != nullptr;
}

void register_player(platform::World& world) {
    world.kinds().add<ukko>("ukko");
}

}  // namespace player

bool ukko::goggles() const {
    return owned(g().shop1_item_level_[item::shop1::amber_goggles]);
}

// ---- Creation and timers ---------------------------------------------------------------

void ukko::create() {
    GameState& s = g();
    target_x = x;
    target_y = y;
    image_xscale = image_yscale = 4;
    image_speed = 0;
    sprite_index = game().sprites().find("spr_ukko");
    // A one-time request to return to the saved cell; the 16 moves from its corner to its centre.
    // The flag is used up here even if the mine or forest branch below then picks another
    // position.
    if (s.movetooldroom == 1) {
        x = s.roomprevx + 16;
        y = s.roomprevy + 16;
        s.movetooldroom = 0;
    }
    int scene = world().scene_index();
    if (scenes::is_mine(scene) || scenes::is_forest(scene)) {
        // A random start cell, snapped to the cell's corner. It is also stored in the game state,
        // as take_stairs() does for the next floor.
        auto& rnd = services().random();
        x = corner(rnd.irandom_range(field::kStartMinX, field::kStartMaxX));
        y = corner(rnd.irandom_range(field::kStartMinY, field::kStartMaxY));
        s.ukkox = x;
        s.ukkoy = y;
    }
    set_alarm(kRegenTimer, 30);
    set_alarm(kAmberClockTimer, 30);
    // The first cull is set to 1 and not 10 because it also builds the path grid, which walks
    // need.
    set_alarm(kCullTimer, 1);
    // The frames and the tool stand in every scene the player does.
    if (!world().first<ore_kehys>()) world().create<ore_kehys>(player::kParkedX, player::kParkedY);
    if (!world().first<move_kehys>())
        world().create<move_kehys>(player::kParkedX, player::kParkedY);
    // Only a newly made tool gets its scale here; one already in the scene keeps its own.
    if (!world().first<ase>()) {
        auto* tool = world().create<ase>(x, y);
        tool->image_xscale = tool->image_yscale = tool->xscaleorig = 3;
    }
    depth = field::row_depth(y) + 1;
    follow();
}

// step() calls this last, so the camera uses the position after take_stairs() may have moved the
// player.
void ukko::follow() {
    platform::World& w = world();
    const int scene = w.scene_index();
    // In the hub, the mines and the forests the player walks right up to the scene's edges,
    // where the HUD above and the skill buttons' dock below would hide the character and the
    // doors and nodes by those edges.
    if (scene == scenes::rm_main || scenes::is_mine(scene) || scenes::is_forest(scene) ||
        scene == scenes::rm_mine_DAILY)
        w.camera().centre_in_band(x, y, w.width(), w.height(), scene::hud_place::band_top,
                                  scene::hud_place::dock_top);
    else
        w.camera().centre_on(x, y, w.width(), w.height());
}

void ukko::alarm(int i) {
    GameState& s = g();
    switch (i) {
        case kRegenTimer:
            // Heals whole points, at least 1: a pet effect of 0.4 heals 1 and one of 2.7 heals 2.
            if (hp_cur < hp_max)
                hp_cur += std::floor(std::max(1.0, s.pet_effect_total_[pets::hp_regen]));
            // Cuts off healing beyond the maximum, and also lowers hp_cur if hp_max itself has
            // dropped.
            hp_cur = std::min(hp_cur, hp_max);
            set_alarm(kRegenTimer, 30);
            break;
        case kAmberClockTimer:
            // Counts up and then rests at the maximum; nothing here sets it back.
            if (s.amber_barrel_timer_cur < s.amber_barrel_timer_max) s.amber_barrel_timer_cur += 1;
            set_alarm(kAmberClockTimer, 30);
            break;
        case kCullTimer:
            cull();
            set_alarm(kCullTimer, 10);
            break;
        default:
            break;
    }
}

// Switches off the listed kinds everywhere, then brings back what lies in a box of 800 by 1400
// centred on the player. The path grid is rebuilt last, once the set of active objects is settled.
void ukko::cull() {
    auto& w = world();
    const GameState& s = g();
    w.deactivate_kind<ore_1>();
    w.deactivate_kind<tree_1>();
    w.deactivate_kind<enemy>();
    w.deactivate_kind<road_icon_marker>();
    w.deactivate_kind<wall>();
    w.activate_region({x - 400, y - 700, 800, 1400}, true);
    // A running mode needs its whole kind active: steer() looks for the nearest node and
    // auto_floors() takes a count of zero as a finished floor, so culled nodes would send the
    // player down too early.
    if (s.automineore == 1) w.activate_kind<ore_1>();
    if (s.autominelumber == 1) w.activate_kind<tree_1>();
    if (s.automineleather == 1) w.activate_kind<enemy>();
    field::rebuild_path_grid(w, field::Obstacles::all);
}

// ---- The update, in its fixed order -------------------------------------------------------

void ukko::step() {
    const platform::InputSnapshot& in = world().input();
    // Changed only by a press and kept until the next one, so sliding off a button before letting
    // go still does not start a walk.
    if (in.pressed) touch_taken_ = player::acts_on_press(world(), in.x, in.y);
    released_ = in.released;
    px_ = in.x;
    py_ = in.y;
    upkeep();
    shake();
    bool tapped = false;
    field_tap(tapped);
    place_move_frame();
    choose_image();
    // The two share out the tap: ground_tap() leaves node cells alone and node_tap() leaves
    // everything else alone. In the hub an ore or a tree gets neither walk.
    if (tapped) {
        ground_tap();
        node_tap();
    }
    // Must come before work(), which measures the player's reach from this frame's position.
    place_target_frame();
    work();
    target_information();
    take_stairs();
    berserker();
    // Comes before steer(), so a mode switched on now starts walking in the same frame.
    // auto_floors() follows steer(), which leaves the target untouched when no node of the kind
    // remains.
    implant_buttons();
    steer();
    auto_floors();
    // Copied after work() has decided it for this frame.
    g().fight = fight;
    follow();
}

// Rebuilds armor and speed from their sources each frame, so a purchase counts at once and bonuses
// cannot pile up. It runs before work(), where the armor reduces the enemy's blow.
void ukko::upkeep() {
    GameState& s = g();
    // Each explorer piece owned adds 4, so boots and helmet together give 8.
    armor = s.armor_effect +
            4 * (owned(s.shop1_item_level_[item::shop1::explorer_boots]) +
                 owned(s.shop1_item_level_[item::shop1::explorer_gauntlets]) +
                 owned(s.shop1_item_level_[item::shop1::explorer_helmet])) +
            s.hat_effect_40 + s.tome_effect_AD_bonus + s.pet_effect_total_[pets::armor];
    depth = field::row_depth(y) + 1;
    // The three item bonuses add up: owning all of them gives 0.5 + 1 + 1.5 = 3 on top of the
    // base.
    s.mov_speed = s.mov_speed_base + 0.5 * owned(s.shop1_item_level_[item::shop1::swag_sneakers]) +
                  1 * owned(s.shop1_item_level_[item::shop1::swaggier_boots]) +
                  1.5 * owned(s.shop3_item_level_[item::shop3::walking_speed]) + s.hat_effect_35;
}

// Counts shakecounter down by one a frame and jolts the camera by up to 2 either way. The offsets
// are zeroed as the counter reaches 1, so a shake ends with the camera back in place: from 3, one
// frame shakes and the next one resets.
void ukko::shake() {
    double& counter = shakecounter;
    auto& cam = world().camera();
    if (counter < 1) return;
    counter -= 1;
    auto& rnd = services().random();
    cam.shake_x = rnd.irandom_range(-2, 2);
    cam.shake_y = rnd.irandom_range(-2, 2);
    if (counter <= 1) cam.shake_x = cam.shake_y = 0;
}

// Decides whether the release is a tap on the field and, if so, sets the target. The result goes
// to step(), which starts the walk later, after the move frame and the sprite are settled.
void ukko::field_tap(bool& tapped) {
    if (!released_ || touch_taken_) return;
    auto& w = world();
    if (player::over_control(w, px_, py_) || ui::on_board(w, px_, py_)) return;
    if (w.at_point_named(touch_kinds(w).blockers, px_, py_)) return;
    tapped = true;
    // The target is the cell's corner, not its centre; users add 16 where they need the centre.
    target_x = corner(px_);
    target_y = corner(py_);
    GameState& s = g();
    // A tap by hand ends auto-mining, or steer() would replace the new target in this same frame.
    // autofloors_left can stay, since auto_floors() does nothing without a mode switched on.
    s.automineore = s.autominelumber = s.automineleather = 0;
}

void ukko::place_move_frame() {
    auto* frame = world().first<move_kehys>();
    if (!frame) return;
    frame->visible = false;
    frame->x = target_x;
    frame->y = target_y;
    // The marker shows during a walk only, and hides where the target frame already marks the
    // cell. That frame still stands where the previous step left it, because place_target_frame()
    // runs later.
    if (walking()) frame->visible = true;
    if (auto* target_frame = world().first<ore_kehys>())
        if (target_frame->bbox().contains(frame->x, frame->y)) frame->visible = false;
}

// Facing compares cell corners, so a target in the player's own column counts as left. A walk that
// halts before its path's end matches none of the three branches and keeps its last sprite.
void ukko::choose_image() {
    auto& sprites = game().sprites();
    bool right = target_x > corner(x);
    bool g_on = goggles();
    if (walking()) {
        ever_walked_ = true;
        sprite_index = sprites.find(right ? (g_on ? "spr_ukko_goggles" : "spr_ukko")
                                          : (g_on ? "spr_ukko_left_goggles" : "spr_ukko_left"));
        image_speed = 0.4;
        // One to three puffs of dust on each twelfth walking frame, one depth step from the
        // player.
        if (++dustcounter >= 12) {
            dustcounter = 0;
            int n = services().random().irandom_range(1, 3);
            for (int i = 0; i < n; ++i)
                if (platform::Entity* d = world().create("dust", x, y)) d->depth = depth + 1;
        }
    } else if (ever_walked_ && path.position() >= 1) {
        sprite_index = sprites.find(g_on ? "spr_ukko_idle_goggles" : "spr_ukko_idle");
        image_speed = 0.8;
    } else if (!ever_walked_) {
        sprite_index = sprites.find(right ? (g_on ? "spr_ukko_goggles" : "spr_ukko")
                                          : (g_on ? "spr_ukko_left_goggles" : "spr_ukko_left"));
        image_speed = 0;
        image_index = 0;
    }
}

// On failure, with no grid, no route or one that is too long, it returns false and leaves the
// current path running.
bool ukko::walk_to(double gx, double gy, double speed, double max_length) {
    platform::PathGrid* grid = field::scene_grid(world());
    if (!grid) return false;
    platform::Path p;
    if (!grid->find(x, y, gx, gy, p) || p.length > max_length) return false;
    path.start(std::move(p), speed);
    return true;
}

// Finds the shortest route to one of the four cells beside a node, since the player works from
// next to it. Writes to best only when some side can be reached, and then returns true.
bool ukko::best_side(double cx, double cy, platform::Path& best) const {
    platform::PathGrid* grid = field::scene_grid(world());
    if (!grid) return false;
    // North, south, west, east: with equal lengths to north and west, north wins.
    const double sides[4][2] = {{cx, cy - 32}, {cx, cy + 32}, {cx - 32, cy}, {cx + 32, cy}};
    bool found = false;
    for (const auto& side : sides) {
        platform::Path p;
        if (!grid->find(x, y, side[0], side[1], p)) continue;
        if (!found || p.length < best.length) {  // ties keep the earlier side
            best = std::move(p);
            found = true;
        }
    }
    return found;
}

void ukko::ground_tap() {
    auto& w = world();
    if (w.at_point_named(touch_kinds(w).nodes, px_, py_)) return;
    // Stopped before the search, so a tap that is too far or cannot be reached halts the player
    // instead of letting the old walk go on.
    path.stop();
    walk_to(corner(px_) + 16, corner(py_) + 16, g().mov_speed, kGroundTapLimit);
}

void ukko::node_tap() {
    auto& w = world();
    GameState& s = g();
    bool hub = w.scene_index() == scenes::rm_main;
    // In the hub only enemies can be tapped as nodes.
    bool on_node = (!hub && w.at_point<ore_1>(px_, py_)) ||
                   (!hub && w.at_point<tree_1>(px_, py_)) || w.at_point<enemy>(px_, py_);
    if (!on_node) return;
    // A tap on a node restarts the wait for the next hit, even on the same node or when no side of
    // it can be reached.
    s.dig_counter_cur = s.lumber_counter_cur = s.attack_counter_cur = 0;
    platform::Path best;
    if (!best_side(corner(px_) + 16, corner(py_) + 16, best)) return;
    // Each kind standing on the target cell restarts the walk at its own speed.
    struct Rush {
        bool holds;
        double item;
    };
    const Rush rushes[3] = {{w.at_point<ore_1>(target_x, target_y) != nullptr,
                             s.shop2_item_level_[item::shop2::ore_seeking_pickaxe]},
                            {w.at_point<tree_1>(target_x, target_y) != nullptr,
                             s.shop2_item_level_[item::shop2::lumber_seeking_axe]},
                            {w.at_point<enemy>(target_x, target_y) != nullptr,
                             s.shop2_item_level_[item::shop2::heart_seeking_sword]}};
    // Passed without a move because a second kind on the same cell would need the route again.
    // With the item, a speed of 4 becomes 14.
    for (const Rush& r : rushes)
        if (r.holds) path.start(best, s.mov_speed + (owned(r.item) ? kRush : 0));
}

void ukko::place_target_frame() {
    auto& w = world();
    auto* frame = w.first<ore_kehys>();
    if (!frame) return;
    // Parked first and brought back only if something markable stands on the target cell, so a
    // node that is gone loses its frame.
    frame->x = player::kParkedX;
    frame->y = player::kParkedY;
    const TouchKinds& k = touch_kinds(w);
    if (w.at_point_named(k.targets, target_x, target_y)) {
        frame->x = target_x;
        frame->y = target_y;
    }
    // Tested last, so standing on the mineral overrides a marked target. work_test() then measures
    // from this fixed spot as well.
    if (w.at_point_named(k.mineral, x, y)) {
        frame->x = 600;
        frame->y = 1000;
    }
}

// ---- Work ---------------------------------------------------------------------------------

template <class Node>
Node* ukko::work_test(bool at_most) {
    // Returns the node to work on, or null if none of this kind is on the target cell or the
    // player is too far from the target frame. The frame must therefore be placed first in the
    // same step.
    auto& w = world();
    if (!w.at_point<Node>(target_x, target_y)) return nullptr;
    auto* frame = w.first<ore_kehys>();
    if (!frame) return nullptr;
    double d = platform::point_distance(x, y, frame->x + 16, frame->y + 16);
    // Distances within rounding of the reach count as exactly at it.
    constexpr double kEps = 1e-9;
    double reach = range * 1.1;
    // With at_most the exact reach still counts, otherwise it does not. For a range of 30 the
    // reach is 33: at distance 33 an ore can be worked, but a tree or an enemy cannot.
    if (at_most ? d > reach + kEps : d >= reach - kEps) return nullptr;
    return w.nearest<Node>(target_x, target_y);
}

double ukko::overflow(double seconds_per_hit) const {
    return seconds_per_hit < 0.0333 && seconds_per_hit > 0 ? 0.0333 / seconds_per_hit : 1;
}

// Combines the bonuses for one hit. It rolls for double damage outside the hub's guard case, so
// call it once per hit and not just to look at the value.
double ukko::kind_multiplier(int kind) const {
    const GameState& s = g();
    int scene = world().scene_index();
    bool daily = scene == scenes::rm_mine_DAILY;
    const double seconds[3] = {s.ukko_speed_dig_effect, s.ukko_speed_lumber_effect,
                               s.ukko_speed_attack_effect};
    double o = overflow(seconds[kind]);
    // Guards in the hub have bonuses of their own; the general, daily and depth factors below do
    // not apply to them.
    if (kind == 2 && scene == scenes::rm_main) {
        return (1 + (s.tome_effect_guard_dmg - 1) + (s.amulet_effect_guard_dmg - 1)) * o *
               s.hat_effect_39 * s.pet_effect_total_[pets::guard_damage];
    }
    const double tome[3] = {s.tome_effect_ore_damage, s.tome_effect_tree_damage,
                            s.tome_effect_enemy_damage};
    const double amulet[3] = {s.amulet_effect_ore_damage, s.amulet_effect_tree_damage,
                              s.amulet_effect_enemy_damage};
    // Tome and amulet bonuses add up before the rest multiplies: 1.5 and 1.2 give 1.7, not 1.8.
    double sum = 1 + (tome[kind] - 1) + (amulet[kind] - 1) + (s.tome_effect_all_damage - 1) +
                 (s.amulet_effect_all_damage - 1);
    if (daily) sum += (s.tome_effect_dailymine_dmg - 1) + (s.amulet_effect_dailymine_dmg - 1);
    // Adding the kind to an item id relies on the ore, tree and enemy items having consecutive
    // ids; the pet effect below relies on the same.
    double uranium = s.shop4_item_level_[item::shop4::uranium_pickaxe + kind];
    // Each level adds ten percent to the chance: level 3 doubles on rolls 1 to 30, and from level
    // 10 on the hit is doubled without fail.
    double dbl = services().random().irandom_range(1, 100) <= 10 * uranium ? 2 : 1;
    double sharpened =
        daily ? 1 + s.shop4_item_level_[item::shop4::sharpened_pickaxe + kind] * 10 / 100 : 1;
    const double hats[3] = {s.hat_effect_36, s.hat_effect_37, s.hat_effect_38};
    double daily_hat = daily ? s.hat_effect_44 : 1;
    double kind_pet = s.pet_effect_total_[pets::ore_damage + kind];
    double deep = 1;
    if (scene == scenes::mine(12)) deep = s.pet_effect_total_[pets::forbidden_mine_damage];
    if (scene == scenes::mine(13)) deep = s.pet_effect_total_[pets::fungi_cave_damage];
    if (scene == scenes::rm_mine14) deep = s.pet_effect_total_[pets::earth_core_damage];
    // One pet value is both the deepest floor it covers and the bonus in percent: 20 gives a
    // factor of 1.2 down to floor 20 and 1 below that.
    double shallow = s.cave_floor <= s.pet_effect_total_[pets::early_floor_damage]
                         ? 1 + s.pet_effect_total_[pets::early_floor_damage] / 100
                         : 1;
    return sum * o * dbl * sharpened * hats[kind] * daily_hat * kind_pet *
           s.pet_effect_total_[pets::all_damage] * deep * shallow;
}

// Null when no node of that kind covers the point, which splash() and laser() rely on to skip
// empty cells. Any kind other than 0 and 1 means enemy.
node_base* ukko::node_at(int kind, double px, double py) const {
    auto& w = world();
    switch (kind) {
        case 0:
            return w.at_point<ore_1>(px, py);
        case 1:
            return w.at_point<tree_1>(px, py);
        default:
            return w.at_point<enemy>(px, py);
    }
}

// Applies one hit and its side effects; splash and laser pass on the full damage, not what the
// target had left over. Banking comes before the subtraction because it needs the old hit points:
// 50 damage on 30 banks 20.
void ukko::hit(node_base& node, double damage, int kind) {
    const GameState& s = g();
    // Overkill is banked on the target when splash can carry it to further units.
    if (s.splashable_extra_nodes_max > 1 && damage > node.rec.hp_cur)
        node.dmg_banked = damage - node.rec.hp_cur;
    // Not held at zero, and the node is not removed here, so work() can go on reading it after the
    // hit.
    node.rec.hp_cur -= damage;
    node.red -= 100;
    const bool splashes[3] = {owned(s.shop2_item_level_[item::shop2::drill]),
                              owned(s.shop2_item_level_[item::shop2::chainsaw]),
                              owned(s.shop3_item_level_[item::shop3::dual_wield])};
    if (splashes[kind]) splash(damage, kind);
    const bool lasers[2] = {owned(s.shop3_item_level_[item::shop3::ore_laser]),
                            owned(s.shop3_item_level_[item::shop3::tree_laser])};
    // The kind is tested first because the laser table has no entry for enemies.
    if (kind < 2 && lasers[kind]) laser(node, damage, kind);
    if (auto* fx = world().create<hit_effect>(target_x + 16, target_y + 16)) fx->depth = depth - 1;
}

namespace {

using Slot = platform::EntityId ukko::*;

// West, east, north and south of the target cell, by kind: ore, tree, enemy.
constexpr double kSplashStep[4][2] = {{-32, 0}, {32, 0}, {0, -32}, {0, 32}};
// Columns follow the rows of kSplashStep, since splash() uses one index for both.
constexpr Slot kSplashSlots[3][4] = {
    {&ukko::targeto_w, &ukko::targeto_e, &ukko::targeto_n, &ukko::targeto_s},
    {&ukko::targetl_w, &ukko::targetl_e, &ukko::targetl_n, &ukko::targetl_s},
    {&ukko::targete_w, &ukko::targete_e, &ukko::targete_n, &ukko::targete_s}};

// North, south, east and west of the player, by kind: ore, tree.
constexpr double kLaserStep[4][2] = {{0, -32}, {0, 32}, {32, 0}, {-32, 0}};
// Indexed by kind, by the rows of kLaserStep and by distance from the target; the order of the
// sides must match that table.
constexpr Slot kLaserSlots[2][4][4] = {{{&ukko::targetlaserore_n1, &ukko::targetlaserore_n2,
                                         &ukko::targetlaserore_n3, &ukko::targetlaserore_n4},
                                        {&ukko::targetlaserore_s1, &ukko::targetlaserore_s2,
                                         &ukko::targetlaserore_s3, &ukko::targetlaserore_s4},
                                        {&ukko::targetlaserore_e1, &ukko::targetlaserore_e2,
                                         &ukko::targetlaserore_e3, &ukko::targetlaserore_e4},
                                        {&ukko::targetlaserore_w1, &ukko::targetlaserore_w2,
                                         &ukko::targetlaserore_w3, &ukko::targetlaserore_w4}},
                                       {{&ukko::targetlasertree_n1, &ukko::targetlasertree_n2,
                                         &ukko::targetlasertree_n3, &ukko::targetlasertree_n4},
                                        {&ukko::targetlasertree_s1, &ukko::targetlasertree_s2,
                                         &ukko::targetlasertree_s3, &ukko::targetlasertree_s4},
                                        {&ukko::targetlasertree_e1, &ukko::targetlasertree_e2,
                                         &ukko::targetlasertree_e3, &ukko::targetlasertree_e4},
                                        {&ukko::targetlasertree_w1, &ukko::targetlasertree_w2,
                                         &ukko::targetlasertree_w3, &ukko::targetlasertree_w4}}};

}  // namespace

// Hits the four neighbours of the target cell in separate passes: find them all, then damage, then
// tint, then bank.
void ukko::splash(double damage, int kind) {
    std::array<node_base*, 4> around{};
    for (int i = 0; i < 4; ++i) {
        around[i] = node_at(kind, target_x + kSplashStep[i][0], target_y + kSplashStep[i][1]);
        // An empty side is written too, so an id from an earlier hit does not linger.
        this->*kSplashSlots[kind][i] = around[i] ? around[i]->id() : platform::kNoEntity;
    }
    for (node_base* n : around)
        if (n) n->rec.hp_cur -= damage;
    for (node_base* n : around)
        if (n) n->red -= 100;
    // Banked against what the splash left: one it broke banks its overkill plus the hit.
    const double cap = g().splashable_extra_nodes_max;
    // A neighbour with 30 hit points that takes 50 is left at -20 and banks 50 + 20 = 70.
    for (node_base* n : around)
        if (n && cap > 1 && damage > n->rec.hp_cur) n->dmg_banked = damage - n->rec.hp_cur;
}

// Clears the slots of this kind first, so a hit that fires no beam leaves none from the last one.
void ukko::laser(const node_base& node, double damage, int kind) {
    for (auto& side : kLaserSlots[kind])
        for (Slot slot : side) this->*slot = platform::kNoEntity;
    // It fires only from a player in line with the target, away from the player.
    const platform::Box shape = node.bbox();
    for (int d = 0; d < 4; ++d) {
        // Looks one cell from the player in each direction for the target's box; the match gives
        // the beam's direction.
        if (!shape.contains(x + kLaserStep[d][0], y + kLaserStep[d][1])) continue;
        // Starts at 1 because hit() has already damaged the target itself. With the target to the
        // east, the beam covers the cells 32, 64, 96 and 128 further right.
        for (int k = 1; k <= 4; ++k) {
            node_base* n =
                node_at(kind, target_x + k * kLaserStep[d][0], target_y + k * kLaserStep[d][1]);
            if (!n) continue;  // an empty cell or another kind lets the beam through
            this->*kLaserSlots[kind][d][k - 1] = n->id();
            n->rec.hp_cur -= damage;
            n->red -= 100;
        }
        // One direction at most fires per hit.
        return;
    }
}

void ukko::work() {
    GameState& s = g();
    auto& rnd = services().random();
    bool hub = world().scene_index() == scenes::rm_main;
    // Rolled in each frame with a node in reach, not just when a hit lands; the roll made in the
    // hit's own frame is the one that counts. It is a 1 in 100 chance of a hundredfold hit, and
    // enemies in the hub are excluded.
    auto dragon = [&](bool allowed) {
        int roll = rnd.irandom_range(1, 100);
        const bool way = owned(s.shop3_item_level_[item::shop3::way_of_the_dragon]);
        dragondmg = allowed && way && roll == 1 ? 100 : 1;
    };
    // Counts before comparing: a maximum of 3 hits on the third call, and one of 1 or less on each
    // call.
    auto due = [](double& counter, double max) {
        counter += 1;
        if (counter < max) return false;
        counter = 0;
        return true;
    };

    // Each flag is cleared before its test, so it tells only about this frame; berserker() reads
    // all three afterwards.
    mining = 0;
    if (ore_1* o = work_test<ore_1>(true)) {
        mining = 1;
        target = o->id();
        dragon(true);
        if (due(s.dig_counter_cur, s.dig_counter_max))
            hit(*o, s.damage_dig * berserkerdmg * dragondmg * kind_multiplier(0), 0);
    }
    fight = 0;
    if (enemy* e = work_test<enemy>(false)) {
        fight = 1;
        target = e->id();
        dragon(!hub);
        if (due(s.attack_counter_cur, s.attack_counter_max)) {
            // Added to the base damage, so the multipliers raise it too.
            double guard =
                owned(s.shop2_item_level_[item::shop2::guard_beater]) && e->rec.enemy_id >= 1001
                    ? 4 * s.total_universal_damage_effect
                    : 0;
            hit(*e, (s.damage_attack + guard) * berserkerdmg * dragondmg * kind_multiplier(2), 2);
        }
        // The enemy strikes back at its own pace, through the armor.
        e->rec.atk_cur += 1;
        if (e->rec.atk_cur >= e->rec.atk_max) {
            e->rec.atk_cur = 0;
            // Armor can cancel a blow but not turn it into healing: 12 damage against 5 armor
            // costs 7, against 15 armor nothing. Hit points stop at zero.
            hp_cur = std::max(0.0, hp_cur - std::max(0.0, e->rec.dmg - armor));
            red -= 100;
        }
    }
    lumberjacking = 0;
    if (tree_1* t = work_test<tree_1>(false)) {
        lumberjacking = 1;
        target = t->id();
        dragon(true);
        if (due(s.lumber_counter_cur, s.lumber_counter_max))
            hit(*t, s.damage_lumber * berserkerdmg * dragondmg * kind_multiplier(1), 1);
    }
}

void ukko::target_information() {
    GameState& s = g();
    auto& w = world();
    // Only this flag is cleared without a target; the other fields keep their old values, so check
    // it before reading them. Running after work() means the hit points include this frame's hit.
    s.target_selected = 0;
    // If kinds share the cell, a tree goes before an enemy and an enemy before an ore.
    node_base* n = w.at_point<tree_1>(target_x, target_y)
                       ? static_cast<node_base*>(w.nearest<tree_1>(target_x, target_y))
                   : w.at_point<enemy>(target_x, target_y)
                       ? static_cast<node_base*>(w.nearest<enemy>(target_x, target_y))
                   : w.at_point<ore_1>(target_x, target_y)
                       ? static_cast<node_base*>(w.nearest<ore_1>(target_x, target_y))
                       : nullptr;
    if (!n) return;
    s.target_selected = 1;
    s.hp_cur_enemy = n->rec.hp_cur;
    s.hp_max_enemy = n->rec.hp_max;
    s.target_name = n->rec.name;
    s.target_amount = n->rec.amount;
}

void ukko::take_stairs() {
    auto& w = world();
    // The descent spans several frames. Stepping on the stairs asks the changer for the current
    // scene again, the floor changes once yy2 has reached 640, and descended_ blocks a second
    // change until yy2 falls below 640 again.
    room_changer& changer = scene::scene_changer(w);
    // The stand-in floor may put the stairs under the new start cell: one closing, one floor.
    if (changer.yy2 < 640) descended_ = false;
    if (descended_) return;
    if (w.at_point_named(touch_kinds(w).stairs, x, y)) {
        if (changer.targetroom != w.scene_index()) changer.targetroom = w.scene_index();
        // Remembered, because the curtain is still closing when the player first touches the
        // stairs.
        stairs_visited = 1;
    }
    if (changer.yy2 < 640 || stairs_visited != 1) return;
    // Behind the closed curtain: the next floor, built around a new start cell. The scene
    // is entered again right after, so this floor is only a stand-in.
    GameState& s = g();
    stairs_visited = 0;
    descended_ = true;
    auto& rnd = services().random();
    x = corner(rnd.irandom_range(field::kStartMinX, field::kStartMaxX));
    y = corner(rnd.irandom_range(field::kStartMinY, field::kStartMaxY));
    // The old route belongs to the floor being left.
    path.stop();
    s.ukkox = x;
    s.ukkoy = y;
    // Raised before the floor is built, so create_floor() runs with the new number in the state.
    s.cave_floor += 1;
    if (s.autofloors_left > 0) s.autofloors_left -= 1;
    field::create_floor(w, field::FloorRun::throwaway);
}

// Builds up damage during unbroken work: each step adds 0.1, so 20 steps give a factor of 3 and 50
// give 6. One frame without work drops it back to 1. As it runs after work(), a change counts from
// the next frame.
void ukko::berserker() {
    const GameState& s = g();
    if (!owned(s.shop2_item_level_[item::shop2::berserker])) return;
    bool working = mining || fight || lumberjacking;
    if (!working) {
        berserkerdmg = 1;
        berserker_steps_ = 0;
        return;
    }
    int cap = owned(s.shop2_item_level_[item::shop2::mad_mans_helmet]) ? 50 : 20;
    berserkertimer += 1;
    // A step needs eight working frames, and none are gained in the hub, though the cap leaves
    // those already held alone.
    if (berserkertimer > 7 && berserker_steps_ < cap && world().scene_index() != scenes::rm_main) {
        berserker_steps_ += 1;
        berserkerdmg = 1 + 0.1 * berserker_steps_;
        berserkertimer = 0;
    }
}

// ---- Auto-mining --------------------------------------------------------------------------

void ukko::implant_buttons() {
    if (!released_) return;
    auto& w = world();
    GameState& s = g();
    const TouchKinds& k = touch_kinds(w);
    for (int m = 0; m < 3; ++m) {
        // Tested one entry at a time, because which entry was hit decides the mode.
        const platform::Entity* entry = w.at_point_named(std::span(&k.implants[m], 1), px_, py_);
        if (!entry || ui::covered(*entry, px_, py_)) continue;
        if (!implant_owned(s, m)) continue;
        double& flag = s.*kModes[m].flag;
        // Read before the flags are cleared; afterwards a tap on the running mode would look like
        // switching it on. Clearing them all keeps to one mode at a time.
        const bool on = flag != 1;
        for (const Mode& other : kModes) s.*other.flag = 0;
        flag = on ? 1 : 0;
        // The drill's level is the number of floors that may be descended automatically;
        // take_stairs() counts it down.
        s.autofloors_left = on ? s.shop3_item_level_[item::shop3::power_drill] : 0;
        if (!on) continue;
        // The whole floor at once, not from the next cull: far nodes of the kind still count.
        if (m == 0) w.activate_kind<ore_1>();
        if (m == 1) w.activate_kind<tree_1>();
        if (m == 2) w.activate_kind<enemy>();
    }
}

// Picks the nearest node and restarts the walk each frame, so the player moves on as soon as a
// node is gone. The new target is worked from the next frame, as work() has already run in this
// one.
void ukko::steer() {
    auto& w = world();
    const GameState& s = g();
    const int scene = w.scene_index();
    for (int m = 0; m < 3; ++m) {
        if (s.*kModes[m].flag != 1 || !steers_in(m, scene)) continue;
        const double cx = corner(x), cy = corner(y);
        const node_base* n = m == 0   ? static_cast<node_base*>(w.nearest<ore_1>(cx, cy))
                             : m == 1 ? static_cast<node_base*>(w.nearest<tree_1>(cx, cy))
                                      : static_cast<node_base*>(w.nearest<enemy>(cx, cy));
        if (!n) continue;
        target_x = n->x;
        target_y = n->y;
        platform::Path best;
        // Without a route the target still changes, but the path already running is kept.
        if (!best_side(n->cell_cx(), n->cell_cy(), best)) continue;
        from_where_it_stands(best);
        path.start(std::move(best), s.mov_speed);
    }
}

void ukko::auto_floors() {
    auto& w = world();
    const GameState& s = g();
    if (!floors_down_in(w.scene_index()) || s.autofloors_left <= 0) return;
    const bool kind_left[3] = {w.count<ore_1>() > 0, w.count<tree_1>() > 0, w.count<enemy>() > 0};
    bool heading = false;
    // The floor counts as done when the running mode's own kind is used up, whatever other nodes
    // remain.
    for (int m = 0; m < 3; ++m) heading = heading || (s.*kModes[m].flag == 1 && !kind_left[m]);
    if (!heading) return;
    const platform::Entity* stairs = nullptr;
    for (const platform::Entity* e : w.all_named(touch_kinds(w).stairs))
        if (!stairs || platform::point_distance(x, y, e->x, e->y) <
                           platform::point_distance(x, y, stairs->x, stairs->y))
            stairs = e;
    if (!stairs) return;
    target_x = stairs->x;
    target_y = stairs->y;
    platform::PathGrid* grid = field::scene_grid(w);
    platform::Path p;
    // Leads onto the stairs' centre, not beside it as with nodes, because take_stairs() needs the
    // player standing on them.
    if (!grid || !grid->find(x, y, stairs->x + 16, stairs->y + 16, p)) return;
    from_where_it_stands(p);
    path.start(std::move(p), s.mov_speed);
}

// ---- Drawing ------------------------------------------------------------------------------

void ukko::draw(platform::Canvas& c) {
    const GameState& s = g();
    auto& sprites = game().sprites();
    draw_self(c);
    // Armor levels 1 to 10 pick frames 0 to 9: a level of 3.7 is floored to 3 and shows frame 2.
    if (auto tier = state::entry_number(std::floor(s.armor_level), 1, 10))
        draw_sprite(c, sprites.find("spr_ukko_armor"), *tier - 1, x, y);
    // Fades the tint of a blow, which takes off 100: from 155 it needs five draws to return to
    // 255. Clamping at zero keeps several quick blows from delaying the recovery.
    if (red < 255) red += 20;
    red = std::clamp(red, 0.0, 255.0);
    if (s.show_fps == 1) {
        platform::TextDraw t;
        t.font = platform::FontId::fnt_small;
        t.x = x + 30;
        t.y = y - 70;
        t.text = std::to_string(std::lround(services().frame_rate().per_second()));
        c.text(t);
        for (int p = 29; p <= 39; ++p) {
            t.y += 10;
            // This effect is held as a percentage and shown as a factor like the others: 20
            // appears as 1.2.
            double v = p == pets::early_floor_rewards ? 1 + s.pet_effect_total_[p] / 100
                                                      : s.pet_effect_total_[p];
            t.text = "pet" + std::to_string(p) + ": " + state::number_text(v);
            c.text(t);
        }
    }
    if (const auto hat = state::worn_hat(s)) {
        // Judged by the sprite and not by the target, so the hat matches the picture drawn; the
        // idle sprites count as facing right.
        bool left = sprite_index == sprites.find("spr_ukko_left") ||
                    sprite_index == sprites.find("spr_ukko_left_goggles");
        platform::SpriteDraw d;
        d.sprite = sprites.find("spr_hats");
        d.frame = *hat - state::kFirstHat;
        d.x = x;
        d.y = y;
        d.xscale = left ? -2 : 2;
        d.yscale = 2;
        c.sprite(d);
    }
}
