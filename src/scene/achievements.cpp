#include "scene/achievements.h"

#include <algorithm>

#include "field/popups.h"
#include "platform/game.h"
#include "player/ukko.h"
#include "state/game_state.h"
#include "state/item_ids.h"
#include "state/saved_indices.h"
#include "state/scene_ids.h"
#include "townhall/ach_tausta.h"

namespace {

using G = GameState;

constexpr int kFirstOneOff = 13;
constexpr int kFoundKinds = 37;  // kinds past this never count toward the found totals
constexpr double kShake = 10;
constexpr double kPopupsInFront = 10;
constexpr double kDeepFloor = 10;
constexpr double kStrangeFloor = 13;
constexpr int kPetEntry = 100;

// What a grant touches besides the entry itself.
struct Scene {
    platform::World& world;
    GameState& g;
    int index;
    // Null in a scene without a player; whatever reads it has to test it first.
    ukko* player;
};

void announce(Scene& s) {
    if (auto* banner = s.world.first<ach_tausta>()) banner->triggered = true;
}

// Adds to the counter, so several grants in one frame shake harder than one.
void shake(Scene& s) {
    if (s.player) s.player->shakecounter += kShake;
}

// ---- Lines 1-12 ------------------------------------------------------------------------

struct Tiered {
    const double G::*counter;
    // A playtime of 5400 seconds divided by 3600 is measured as 1.5 hours.
    double per;  // the counter is read divided by this
};

// In line order; play time counts in hours, fractions kept.
constexpr Tiered kTiered[state::kTieredLines] = {
    {&G::depleted_ore_total, 1}, {&G::depleted_tree_total, 1}, {&G::depleted_enemy_total, 1},
    {&G::times_retired, 1},      {&G::playtime, 3600},         {&G::sold_ores, 1},
    {&G::sold_lumber, 1},        {&G::sold_leather, 1},        {&G::amber_collected, 1},
    {&G::ores_found_total, 1},   {&G::trees_found_total, 1},   {&G::enemies_found_total, 1},
};

// Only the icons are capped by kMaxBurst; raise_rank credits the full amber.
void pay_amber_popups(Scene& s, double amber) {
    if (!s.player) return;
    const double n = std::min<double>(amber, player::kMaxBurst);
    for (int i = 0; i < n; ++i) {
        auto* icon = s.world.create<money_text_amber>(s.player->x, s.player->y);
        icon->depth = s.player->depth - kPopupsInFront;
    }
}

// At most one rank a frame: a counter far ahead climbs a rank each frame, paying each.
void raise_rank(Scene& s, int line) {
    GameState& g = s.g;
    const auto rank = state::achievement_rank(g.shopth_item_level_[line]);
    // Without a readable rank, or at the last one, the line is left as it is.
    if (!rank || *rank >= state::kLastRank) return;
    const auto need = state::next_rank_threshold(g, line);
    const Tiered& t = kTiered[line - 1];
    // Written as a negated >=, so a counter that is not a number grants nothing.
    if (!need || !(g.*t.counter / t.per >= *need)) return;
    const int next = *rank + 1;
    // The pay belongs to the rank reached, not the one left: going from 2 to 3 pays
    // ambertocome_[3].
    const double amber = g.ambertocome_[next];
    g.shopth_item_level_[line] = next;
    pay_amber_popups(s, amber);
    announce(s);
    g.premiummoney += amber;
    shake(s);
}

// ---- Lines 13-37 -----------------------------------------------------------------------

template <int Mine>
bool deep(const Scene& s) {
    // cave_floor does not say which mine it belongs to, so the scene index is tested with it.
    return s.index == scenes::mine(Mine) && s.g.cave_floor >= kDeepFloor;
}

template <int Mine, double G::*Flag>
bool strange(const Scene& s) {
    return s.index == scenes::mine(Mine) && s.g.cave_floor == kStrangeFloor && s.g.*Flag == 1;
}

template <double G::*Counter, int At>
bool reached(const Scene& s) {
    return s.g.*Counter >= At;
}

// Used for kinds 42 and 49, which lie beyond kFoundKinds and so are missing from the found totals.
template <int Kind, int At>
bool defeated(const Scene& s) {
    return s.g.collected_enemy_[Kind] >= At;
}

bool starter_set(const Scene& s) {
    return s.g.shop3_item_level_[item::shop3::starter_set] >= 1;
}

bool armored(const Scene& s) {
    // Armor lives on the player entity, so this cannot be won in a scene without one.
    return s.player && s.player->armor >= 48;
}

struct OneOff {
    bool (*holds)(const Scene&);
    int pet;
};

// Lines 13 to 37 in order.
constexpr OneOff kOneOffs[] = {
    {deep<1>, 2},
    {deep<2>, 3},
    {deep<3>, 4},
    {deep<4>, 5},
    {deep<5>, 6},
    {deep<6>, 7},
    {deep<7>, 8},
    {deep<8>, 9},
    {starter_set, 10},
    {deep<9>, 11},
    {deep<10>, 12},
    {deep<11>, 13},
    {reached<&G::sizeable_enemies_killed, 50>, 14},
    {reached<&G::rich_enemies_killed, 50>, 15},
    {reached<&G::legendary_enemies_killed, 50>, 16},
    {reached<&G::amulet_slots, 3>, 17},
    {strange<11, &G::strange_area>, 18},
    {deep<12>, 29},
    {deep<13>, 30},
    {deep<14>, 31},
    {armored, 32},
    {defeated<42, 1000>, 33},
    {reached<&G::tome_slots, 3>, 34},
    {defeated<49, 100>, 35},
    {strange<14, &G::strange_area_2>, 39},
};
// A row's position gives its line number, 13 + 25 - 1 = 37. This catches a row too many or too
// few, but not two rows swapped.
static_assert(kFirstOneOff + std::size(kOneOffs) - 1 == 37);

void win_once(Scene& s, int line, const OneOff& o) {
    double& entry = s.g.shopth_item_level_[line];
    // The entry is tested first, so a line already won no longer evaluates its condition.
    if (!(entry < 1) || !o.holds(s)) return;
    entry = 1;
    announce(s);
    shake(s);
    s.g.shopth_item_level_[kPetEntry + o.pet] = 1;
}

}  // namespace

namespace scene {

// Counts kinds, not pieces: 500 of one ore add 1. It starts from zero each time, so calling it
// again does no harm.
void count_found_kinds(GameState& g) {
    auto found = [](const state::Entries<49>& collected) {
        double n = 0;
        for (int k = 1; k <= kFoundKinds; ++k)
            if (collected[k] >= 1) n += 1;
        return n;
    };
    g.ores_found_total = found(g.collected_ore_);
    g.trees_found_total = found(g.collected_tree_);
    g.enemies_found_total = found(g.collected_enemy_);
}

void check_achievements(platform::World& world, GameState& g) {
    Scene s{world, g, world.scene_index(), world.first<ukko>()};
    constexpr int kBeforeTotals = 9;
    for (int line = 1; line <= kBeforeTotals; ++line) raise_rank(s, line);
    // Lines 10-12 read the totals of this very frame.
    count_found_kinds(g);
    for (int line = kBeforeTotals + 1; line <= state::kTieredLines; ++line) raise_rank(s, line);
    for (std::size_t i = 0; i < std::size(kOneOffs); ++i)
        win_once(s, kFirstOneOff + int(i), kOneOffs[i]);
}

}  // namespace scene
