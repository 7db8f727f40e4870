/*
 * Helps the player around the fields with a button home, arrows toward worthwhile spots and a
 * bubble that pops up after idling. The button decides afresh each step whether it shows, and draw
 * obeys that flag. The arrows keep no targets: every draw reads the owned items and walks the
 * scene's markers again. For the bubble, an alarm counts idle seconds, and draw opens, closes and
 * animates it from that count. Arrows and bubble hang on the player entity and draw nothing
 * without one.
 */
#include "player/field_aids.h"
#include "ui/cover.h"

#include <algorithm>
#include <cmath>

#include "field/exits.h"
#include "field/nodes.h"
#include "field/room_changer.h"
#include "platform/game.h"
#include "platform/geometry.h"
#include "player/ukko.h"
#include "state/game_state.h"
#include "state/item_ids.h"
#include "state/scene_ids.h"
#include "ui/field_taps.h"

namespace {

constexpr int kAmberBarrel = 999;
constexpr double kArrowsInFront = 33;
constexpr double kStairsNear = 16;
constexpr double kCellHalf = 16;

constexpr double kBubbleDepthAlone = -12;  // while there is no crafting panel to sit under
constexpr double kBubbleOffset = 16;
constexpr int kIdleTimer = 0, kSecond = 30;
// The count must pass 10 to open and closes at 14, so an idle player sees the bubble for counts
// 11, 12 and 13, about three seconds.
constexpr int kOpensAbove = 10, kClosesAt = 14;
constexpr double kGrowX = 0.3, kGrowY = 0.2, kPeakX = 1.2, kSettleX = 0.1, kShrink = 0.3;
// Sums of tenths land a hair off their decimal value; compare as the game's runtime does.
constexpr double kEpsilon = 1e-5;

using item::owned;

bool has_way_home(int scene) {
    return scene == scenes::rm_mine_DAILY || scenes::is_mine(scene) || scenes::is_forest(scene);
}

}  // namespace

namespace player {

// Mines and forests 1 to 5 share one row of kinds. Mines 6 to 11 have one kind each, so mine 8
// takes subspan(2, 1) and yields 28; mines 12 to 14 have two. A forest above 5 leaves mine at 0
// and falls through to the empty span. The arrays are static because the returned span points into
// them.
std::span<const int> rare_kinds(int scene) {
    static constexpr int k9[] = {9}, k10[] = {10}, k11[] = {11}, k16[] = {16}, k19[] = {19};
    static constexpr int kMines6to11[] = {22, 25, 28, 31, 34, 37};
    static constexpr int k12[] = {40, 41}, k13[] = {44, 45}, k14[] = {48, 49};
    static constexpr std::span<const int> kFirstFive[] = {k9, k10, k11, k16, k19};
    const int mine = scenes::mine_number(scene), forest = scenes::forest_number(scene);
    const int n = mine ? mine : forest;
    if (n >= 1 && n <= 5) return kFirstFive[n - 1];
    if (mine >= 6 && mine <= 11) return std::span(kMines6to11).subspan(mine - 6, 1);
    if (mine == 12) return k12;
    if (mine == 13) return k13;
    if (mine == 14) return k14;
    return {};
}

void register_field_aids(platform::World& world) {
    auto& k = world.kinds();
    k.add<town>("town");
    ui::stops_field_taps(world, "town");
    k.add<ukko_arrows>("ukko_arrows");
    k.add<ukko_puhe>("ukko_puhe");
}

std::vector<platform::Placement> field_aid_placements() {
    return {
        {"town", aid_place::town_x, aid_place::town_y, 2, 2},
        {"ukko_arrows", 0, 0},
        {"ukko_puhe", 0, 0},
    };
}

}  // namespace player

// ---- Town button ---------------------------------------------------------------------------

void town::create() {
    setup("spr_town", -10, 0);
    decide();
}

void town::decide() {
    shown_ = has_way_home(world().scene_index());
    // Hidden, it stands out of reach, so a touch there is the field's.
    if (!shown_) pin(false);
}

void town::step() {
    // Decided before the tap is read, so a hidden button has already been moved away when
    // released_on looks at it.
    decide();
    if (shown_ && ui::released_on(*this)) scene::change_scene_to(world(), scenes::rm_main);
}

void town::draw(platform::Canvas& c) {
    if (!shown_) return;
    pulse();
    pin();
    draw_self(c);
}

// ---- Direction arrows ----------------------------------------------------------------------

void ukko_arrows::create() {
    const auto& sprites = game().sprites();
    yellow_ = sprites.find("spr_ukko_arrow_yellow");
    pink_ = sprites.find("spr_ukko_arrow_pink");
    green_ = sprites.find("spr_ukko_arrow_green");
    if (const ukko* u = world().first<ukko>()) depth = u->depth - kArrowsInFront;
}

void ukko_arrows::step() {
    if (const ukko* u = world().first<ukko>()) depth = u->depth - kArrowsInFront;
}

void ukko_arrows::draw_arrow(platform::Canvas& c, const platform::Entity& from,
                             platform::SpriteId s, double tx, double ty) const {
    platform::SpriteDraw d;
    d.sprite = s;
    d.x = from.x;
    d.y = from.y;
    d.xscale = from.image_xscale;
    d.yscale = from.image_yscale;
    d.blend = from.image_blend;
    d.alpha = from.image_alpha;
    // The target is given by its cell's corner, so the arrow aims 16 further on both axes, at the
    // middle. Taking 90 off fits a picture that points along direction 90 when unturned.
    d.angle = platform::point_direction(from.x, from.y, tx + kCellHalf, ty + kCellHalf) - 90;
    c.sprite(d);
}

void ukko_arrows::draw(platform::Canvas& c) {
    const ukko* u = world().first<ukko>();
    if (!u) return;
    const GameState& s = g();
    const int scene = world().scene_index();
    const std::span<const int> rare = owned(s.shop1_item_level_[item::shop1::treasure_map])
                                          ? player::rare_kinds(scene)
                                          : std::span<const int>{};
    const bool barrels =
        owned(s.shop3_item_level_[item::shop3::amber_compass]) && scene != scenes::rm_main;
    // One pass over the markers, in marker order, for each colour in turn.
    if (!rare.empty())
        world().each<arrow_marker>([&](const arrow_marker& m) {
            if (std::find(rare.begin(), rare.end(), m.ore_id) != rare.end())
                draw_arrow(c, *u, yellow_, m.x, m.y);
        });
    if (barrels)
        world().each<arrow_marker>([&](const arrow_marker& m) {
            if (m.ore_id == kAmberBarrel) draw_arrow(c, *u, pink_, m.x, m.y);
        });
    // The returns from here on end the whole draw, so anything unrelated to the stairs belongs
    // above this line.
    if (!owned(s.shop2_item_level_[item::shop2::gps])) return;
    if (!scenes::is_mine(scene) && !scenes::is_forest(scene)) return;
    if (const stairs_down* st = world().first<stairs_down>())
        if (platform::point_distance(u->x, u->y, st->x + kCellHalf, st->y + kCellHalf) >=
            kStairsNear)
            draw_arrow(c, *u, green_, st->x, st->y);
}

// ---- Speech bubble -------------------------------------------------------------------------

void ukko_puhe::create() {
    sprite_index = game().sprites().find("spr_ukko_puhe");
    image_speed = 0;
    image_xscale = image_yscale = 0;
    depth = kBubbleDepthAlone;
    set_alarm(kIdleTimer, 1);
}

void ukko_puhe::alarm(int i) {
    if (i != kIdleTimer) return;
    const ukko* u = world().first<ukko>();
    // Work pauses the count without clearing it; close() is what puts it back to zero.
    if (u && u->mining == 0 && u->lumberjacking == 0 && u->fight == 0) ++timer;
    set_alarm(kIdleTimer, kSecond);
}

void ukko_puhe::step() {
    const platform::Entity* panel = world().first_named("craft_tausta");
    depth = panel ? panel->depth + 1 : kBubbleDepthAlone;
}

void ukko_puhe::close() {
    timer = 0;
    open = 0;
}

// Width grows by 0.3 a draw and height by 0.2: after four draws x is 1.2 and y 0.8, then y jumps
// to 1 and x eases back through 1.1 to 1. The epsilon lets a sum just under 1.2 count as the peak;
// otherwise x would go on to 1.5.
void ukko_puhe::pop_in() {
    if (!peaked) {
        image_xscale += kGrowX;
        image_yscale += kGrowY;
        if (image_xscale >= kPeakX - kEpsilon) {
            image_yscale = 1;
            peaked = true;
        }
    } else {
        image_xscale = std::max(1.0, image_xscale - kSettleX);
        if (image_xscale < 1 + kEpsilon) image_xscale = 1;
    }
}

// Runs on every draw while closed, hence the stop at zero; from full size the scale goes 0.7, 0.4,
// 0.1, 0. Clearing both flags makes the next opening choose a new picture and pop in from the
// start.
void ukko_puhe::shrink() {
    picked = false;
    peaked = false;
    image_xscale = std::max(0.0, image_xscale - kShrink);
    image_yscale = std::max(0.0, image_yscale - kShrink);
    if (image_xscale < kEpsilon) image_xscale = 0;
    if (image_yscale < kEpsilon) image_yscale = 0;
}

void ukko_puhe::draw(platform::Canvas& c) {
    const ukko* u = world().first<ukko>();
    if (!u) return;
    x = u->x - kBubbleOffset;
    y = u->y - kBubbleOffset;
    if (image_xscale > 0 && image_yscale > 0) draw_self(c);
    const GameState& s = g();
    // Opening is tested first and the reasons to close after it, so closing wins when both hold in
    // one draw. Automatic work clears the count on every draw, which keeps the bubble from opening
    // while it runs.
    if (timer > kOpensAbove) open = 1;
    if (timer >= kClosesAt) close();
    if (world().input().released) close();
    if (s.automineore == 1 || s.autominelumber == 1 || s.automineleather == 1) close();
    if (open == 1) {
        if (!picked) {
            auto& rnd = services().random();
            rnd.fresh_seed();
            image_index = rnd.irandom_range(0, frame_count() - 1);
            picked = true;
        }
        pop_in();
    } else {
        shrink();
    }
}
