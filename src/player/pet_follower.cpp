/*
 * Moves and animates the pet that follows the player. Each update picks the pictures, decides
 * whether to walk up, chooses the walking or standing look, jumps if the gap is too wide and then
 * handles resting. The path and staycounter carry the state between these steps: at_rest() reads
 * the path, and staycounter decides between standing, sitting and strolling. Without a player the
 * update ends after the idle picture and depth are set.
 */
#include "player/pet_follower.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "field/geometry.h"
#include "field/path_obstacles.h"
#include "platform/game.h"
#include "player/pet_screen.h"
#include "player/ukko.h"
#include "state/game_state.h"
#include "state/item_ids.h"

namespace {

constexpr int kDustEvery = 12;
constexpr int kStandingFrames = 11;  // at rest it stands this long, then sits
constexpr double kNearDist = 64, kFarDist = 96;
// The pet that sits faster the higher its level.
constexpr int kTwerkie = 23;

// Rounds down to the cell's start and adds half a cell, so any point within a cell gives the same
// centre. Using floor keeps this true for negative coordinates, where a cast to int would round
// towards zero.
double cell_centre(double v) {
    return field::kCell * std::floor(v / field::kCell) + field::kCell / 2.0;
}

}  // namespace

void pet::create() {
    image_xscale = image_yscale = player::kPetScale;
    image_speed = 1;
    image_index = 0;
    // It starts on the player; the first update jumps there anyway if the player moves off.
    if (const ukko* p = world().first<ukko>()) {
        x = p->x;
        y = p->y;
    }
    take_pictures();
    sprite_index = sprite_idle;
    depth = field::row_depth(y);
}

bool pet::at_rest() const {
    return !path.running() || path.position() <= 0 || path.position() >= 1;
}

void pet::take_pictures() {
    const int shown = player::shown_pet(g());
    // Skips the name building and lookups while the pet is unchanged. pictures_of_ starts at 0,
    // which is no pet's id, so the first call loads.
    if (shown == pictures_of_) return;
    pictures_of_ = shown;
    const auto& sprites = game().sprites();
    const std::string n = "spr_pet" + std::to_string(shown);
    sprite_idle = sprites.find(n + "_idle");
    sprite_move = sprites.find(n + "_move");
    sprite_sit = sprites.find(n + "_sit");
}

// Plans into path2 and starts it only on success, so a failed search leaves the current walk
// running.
bool pet::walk_to(double gx, double gy) {
    platform::PathGrid* grid = field::scene_grid(world());
    if (!grid || !grid->find(x, y, gx, gy, path2, true)) return false;
    path.start(path2, g().mov_speed);
    return true;
}

void pet::step() {
    take_pictures();
    sprite_index = sprite_idle;
    seated_ = false;
    depth = field::row_depth(y);
    const ukko* p = world().first<ukko>();
    if (!p) return;
    auto& rnd = services().random();
    // dist is 0 until the first press, so before that any gap at all makes a resting pet walk up.
    if (world().input().pressed) dist = rnd.choose({kNearDist, kFarDist});
    if (at_rest() && platform::point_distance(x, y, p->x, p->y) > dist) askedtomove = true;
    // The request outlives this update: walk_up clears it once a path is found, so a blocked pet
    // tries again next time.
    if (askedtomove) walk_up(*p);
    walking_look();
    image_xscale = x >= p->x ? player::kPetScale : -player::kPetScale;
    if (platform::point_distance(x, y, p->x, p->y) > player::kPetJumpGap) {
        // The old walk is dropped before the pet is moved, since it belongs to the place the pet
        // has just left.
        path.stop();
        path.start({}, 0);
        x = p->x;
        y = p->y;
    }
    // Has to precede rest(), which adds one, so the count covers a single unbroken rest.
    if (!at_rest()) staycounter = 0;
    if (at_rest()) rest(*p);
    image_speed = 1;
    // Level 50 gives a speed of 1.5, and the cap of 2 is reached at level 100.
    if (seated_ && pictures_of_ == kTwerkie)
        image_speed = std::min(2.0, 1 + g().pet_level_[kTwerkie] / 100);
}

// To the cell beside the player's, right, left, below or above, the first that can be reached.
void pet::walk_up(const platform::Entity& player) {
    const double cx = cell_centre(player.x), cy = cell_centre(player.y);
    const double c = field::kCell;
    const double sides[4][2] = {{cx + c, cy}, {cx - c, cy}, {cx, cy + c}, {cx, cy - c}};
    for (const auto& s : sides)
        if (walk_to(s[0], s[1])) {
            askedtomove = false;
            return;
        }
}

void pet::walking_look() {
    if (!at_rest()) {
        if (++dustcounter >= kDustEvery) {
            dustcounter = 0;
            const int n = services().random().irandom_range(1, 3);
            for (int i = 0; i < n; ++i)
                if (platform::Entity* d = world().create("dust", x, y)) d->depth = depth + 1;
        }
        sprite_index = sprite_move;
    } else if (staycounter < kStandingFrames) {
        sprite_index = sprite_idle;
    }
}

void pet::rest(const platform::Entity& player) {
    if (staycounter >= kStandingFrames) {
        sprite_index = sprite_sit;
        seated_ = true;
    }
    staycounter += 1;
    auto& rnd = services().random();
    // Drawn anew every update, so a long rest ends sooner than its longest wait.
    const int wait = rnd.choose({120, 180, 250});
    const auto& walk = player.path;
    const bool player_arrived = !walk.path().points.empty() && walk.position() >= 1;
    // At a count of 120 only a draw of 120 passes, from 180 two of the three do, and from 250 all
    // of them. A player with no path, or still under way, holds the stroll back.
    if (staycounter < wait || !player_arrived) return;
    noppa = rnd.irandom_range(1, 4);
    // Drawing the last side again leaves staycounter alone, so another draw follows on the next
    // update.
    if (noppa == noppaprev) return;
    noppaprev = noppa;
    staycounter = 0;
    const double c = field::kCell;
    // noppa runs from 1 to 4, so row 0 is filler that saves subtracting one.
    const double to[5][2] = {{0, 0}, {c, 0}, {-c, 0}, {0, c}, {0, -c}};
    // The result is ignored: the count is already back at 0, so a blocked stroll just begins a new
    // rest.
    walk_to(player.x + to[noppa][0], player.y + to[noppa][1]);
}
