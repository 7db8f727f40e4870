/*
 * Handles two things taken by touch. A strange mineral works out its spot from the entrance in its
 * column on each draw, and removes itself if it has none or was collected. The amber cycles
 * between a parked wait and a cell beside the player: step() counts the wait, places it, then pays
 * or sends it back to waiting. Both find the player and the scenery through one set of kind ids
 * kept on the game.
 */
#include "field/pickups.h"
#include "ui/cover.h"

#include <cmath>
#include <string>

#include "field/cell_index.h"
#include "field/particles.h"
#include "field/popups.h"
#include "platform/game.h"
#include "state/game_state.h"
#include "state/item_ids.h"
#include "state/scene_ids.h"

namespace {

constexpr double kRest = 4;
constexpr int kSparkleTimer = 0;
constexpr int kSparklePeriod = 10;
constexpr double kEdge = 64;     // the amber never shows this close to a scene edge
constexpr double kBeside = 33;   // one cell over from where the player stands
constexpr double kReach = 10;    // how near the player comes to take the amber
constexpr double kTooFar = 640;  // walking this far away loses the amber

// The near edge of the 32-pixel cell holding v: 133 gives 128. Because it floors, negative values
// also go down, so -5 gives -32.
double corner(double v) {
    return 32 * std::floor(v / 32);
}

using item::owned;

// The ids of what the pickups look for, held once per game.
struct PickupKinds {
    bool held = false;
    platform::KindId portal{}, mines[12]{};  // mines[n]: entrance_mine_n, for n from 2 to 11
    platform::KindId target_frame{}, player{}, wall{};
};

// The first call looks the names up; later ones return the stored ids. mines[0] and mines[1] are
// never filled, so don't search with them.
const PickupKinds& pickup_kinds(platform::World& world) {
    auto& k = world.game().extension<PickupKinds>();
    if (k.held) return k;
    auto& kinds = world.kinds();
    k.portal = kinds.hold("entrance_portal");
    for (int n = 2; n <= 11; ++n) k.mines[n] = kinds.hold("entrance_mine_" + std::to_string(n));
    k.target_frame = kinds.hold("ore_kehys");
    k.player = kinds.hold("ukko");
    k.wall = kinds.hold("wall");
    k.held = true;
    return k;
}

}  // namespace

// ---- Strange minerals ------------------------------------------------------------------

void legacy2_floating::create() {
    // The shape is the mineral's cell, so the player's target and touches find it there.
    mask_index = game().sprites().find("spr_wall_default_");
    sprite_index = game().sprites().find("spr_legacy2_floating");
    image_xscale = image_yscale = kRest;
    image_speed = 0.5;
    image_index = services().random().irandom_range(0, frame_count() - 1);
    depth = 1920 - y;
}

// Only x is compared, and exactly, so a mineral must be placed at the same x as its entrance.
// Universe 0 knows spots 1 and 11, universe 1 spots 2 to 8; anything else gives 0.
int legacy2_floating::spot() const {
    auto in_column_of = [this](platform::KindId kind) {
        platform::Entity* e = world().first_named(kind);
        return e && e->x == x;
    };
    const PickupKinds& k = pickup_kinds(world());
    int id = 0;
    if (g().universe == 0) {
        if (in_column_of(k.portal)) id = 1;
        if (in_column_of(k.mines[11])) id = 11;
    } else if (g().universe == 1) {
        for (int n = 2; n <= 8; ++n)
            if (in_column_of(k.mines[n])) id = n;
    }
    return id;
}

// A tap makes the mineral wide and flat, 4 by 4 becoming 6 by 2.67, and each call eases it back by
// 5 percent. It is at rest again on the ninth call, counting the tap's own.
void legacy2_floating::squash(bool tapped) {
    if (tapped) {
        scalex *= 1.5;
        scaley /= 1.5;
    }
    // Easing has to come before the limits below. A first tap leaves 6 / 1.05 = 5.71, under the
    // limit of 6, so it shows; tested before easing, it would be undone at once.
    if (scalex > kRest) scalex /= 1.05;
    if (scaley < kRest) scaley *= 1.05;
    if (scalex < kRest) scalex = kRest;
    if (scaley > kRest) scaley = kRest;
    // A second tap during the squash puts it back at rest.
    if (scalex >= 6) scalex = kRest;
    if (scaley <= kRest / 1.5) scaley = kRest;
}

void legacy2_floating::draw(platform::Canvas& c) {
    GameState& s = g();
    // Found afresh each time, and kept in leg_id because collect() uses it as the index of the
    // spot to mark.
    leg_id = spot();
    if (leg_id == 0 || s.legacy_2_collected_[leg_id] == 1) {
        destroy();
        return;
    }
    const bool tapped = ui::released_on(*this);
    squash(tapped);

    platform::SpriteDraw d;
    d.sprite = sprite_index;
    d.frame = int(image_index);
    d.x = x + 16;
    d.y = y + 16;
    d.xscale = scalex;
    d.yscale = scaley;
    c.sprite(d);

    // The player's own target copy knows only nodes; the mineral speaks for itself.
    const PickupKinds& k = pickup_kinds(world());
    platform::Entity* target_frame = world().first_named(k.target_frame);
    if (target_frame && bbox().contains(target_frame->x, target_frame->y)) s.target_selected = 1;
    if (tapped) {
        s.target_name = "strange mineral";
        s.hp_cur_enemy = 1;
        s.hp_max_enemy = 1;
    }
    platform::Entity* player = world().first_named(k.player);
    if (player && player->bbox().contains(x + 16, y + 16)) collect();
}

// Relies on draw() having just set leg_id to a spot that isn't 0 and isn't collected yet.
void legacy2_floating::collect() {
    GameState& s = g();
    s.strange_minerals_collected += 1;
    s.legacy_2_collected_[leg_id] = 1;
    s.legacy2 += 1;
    destroy();
}

// ---- Hidden amber ----------------------------------------------------------------------

void amber_kehys::create() {
    park();
    depth = -2000;
    sprite_index = game().sprites().find("spr_amber_kehys");
    image_xscale = image_yscale = kRest;
    image_speed = 1;
    sparkle(services().random().choose({3, 6}), x + 16, y + 16);
    set_alarm(kSparkleTimer, kSparklePeriod);
}

void amber_kehys::alarm(int i) {
    if (i != kSparkleTimer) return;
    sparkle(services().random().irandom_range(1, 2), x + 16, y + 10);
    // The alarm has to be set again here for the sparkling to go on.
    set_alarm(kSparkleTimer, kSparklePeriod);
}

void amber_kehys::sparkle(int count, double px, double py) {
    field::puffs<dust_3>(world(), count, px, py, depth - 1);
}

bool amber_kehys::searching() const {
    const int scene = world().scene_index();
    return owned(g().shop1_item_level_[7]) && (scenes::is_mine(scene) || scenes::is_forest(scene));
}

// Without the goggles or outside mines and forests, any wait so far is lost and the amber is
// parked.
void amber_kehys::step() {
    depth = 1920 - y;
    platform::Entity* player = world().first_named(pickup_kinds(world()).player);
    if (!searching() || !player) {
        timercur = 0;
        targetset = 0;
        park();
        return;
    }
    // Placing comes before the distance tests, so they judge the amber where it now stands. If it
    // was left parked, the second test sees it as too far and restarts the wait.
    wait_and_place(*player);
    if (platform::point_distance(player->x, player->y, x + 16, y + 16) <= kReach) {
        world().create<money_text_amber>(x + 16, y + 16)->worth = 1;
        GameState& s = g();
        s.premiummoney += 1;
        s.amber_collected += 1;
        back_to_waiting();
    }
    // The parking place is itself beyond this distance. timerreseted lets the rule act once per
    // wait; without it the timer would return to 0 on every step and the amber would never show.
    if (platform::point_distance(player->x, player->y, x, y) >= kTooFar && timerreseted == 0) {
        back_to_waiting();
        timerreseted = 1;
    }
}

void amber_kehys::wait_and_place(const platform::Entity& player) {
    if (targetset == 0 && timercur < timermax) timercur += 1;
    if (timercur < timermax) return;
    // Arms the distance rule again once the wait is over, and keeps it armed while the amber is
    // out.
    timerreseted = 0;
    if (targetset != 0) return;
    const double w = world().width(), h = world().height();
    const bool clear_of_edges =
        player.x >= kEdge && player.x <= w - kEdge && player.y >= kEdge && player.y <= h - kEdge;
    // Too near an edge, the amber isn't placed and a full new wait follows. The margin also keeps
    // the cells tried, up to 33 pixels away, from starting outside the scene.
    if (!clear_of_edges) return;
    // Boxed in, it stays parked and the distance rule starts the wait again.
    place_beside(player);
    targetset = 1;
}

// Tries right, left, below and above in that order and takes the first cell without a node or
// wall. With the player at x 100, the right side gives 133, so the cell at 128. If all four are
// taken, the position is unchanged.
void amber_kehys::place_beside(const platform::Entity& player) {
    const double sides[4][2] = {{kBeside, 0}, {-kBeside, 0}, {0, kBeside}, {0, -kBeside}};
    for (const auto& side : sides) {
        const double cx = corner(player.x + side[0]), cy = corner(player.y + side[1]);
        if (field::cell_taken(world(), field::CellKinds::nodes, cx, cy)) continue;
        if (world().at_point_named(platform::one_kind(pickup_kinds(world()).wall), cx, cy))
            continue;
        x = cx;
        y = cy;
        return;
    }
}

void amber_kehys::back_to_waiting() {
    timercur = 0;
    targetset = 0;
    park();
}

void amber_kehys::park() {
    x = field::kAmberParkedX;
    y = field::kAmberParkedY;
}

namespace field {

void register_pickups(platform::World& world) {
    auto& k = world.kinds();
    k.add<legacy2_floating>("legacy2_floating");
    k.add<amber_kehys>("amber_kehys");
}

}  // namespace field
