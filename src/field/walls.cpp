/*
 * Builds the walls and the gates among them, and removes a gate once its key is owned. A wall
 * becomes a gate when one of the listed entrances lies at the listed offset from it, so the table
 * drives both its look and its lock. After creation an alarm keeps checking the keys, while step()
 * watches for the excavator; both end in open(), which also rebuilds the path grid. Road markers
 * are invisible areas that walls test for when they are created.
 */
#include "field/walls.h"
#include "ui/cover.h"

#include <array>

#include "field/geometry.h"
#include "field/path_obstacles.h"
#include "platform/game.h"
#include "state/game_state.h"
#include "state/item_ids.h"
#include "state/scene_ids.h"

namespace {

constexpr int kKeyTimer = 0;
constexpr double kRestScale = 4;

// Which entrance a gate stands beside, where that entrance lies from the gate, and its key.
struct Gate {
    // Offsets run from the gate to the entrance: with dy -32, the entrance is looked for 32 above
    // the gate.
    const char* entrance;
    double dx, dy;
    bool (*open)(const GameState&);
    int frame;
    bool home_only;  // absent in the other universe
};

using item::owned;

// The keys bought in the gold shop and in the legacy shop.
template <int Item>
bool gold_key(const GameState& g) {
    return owned(g.shop1_item_level_[Item]);
}
// As templates, these give one plain function per item, which is what `Gate::open` can point to.
template <int Item>
bool legacy_key(const GameState& g) {
    return owned(g.shop2_item_level_[Item]);
}

const Gate kGates[] = {
    {"entrance_mine_2", 0, -32, gold_key<item::shop1::ominous_key>, 0, true},
    {"entrance_mine_3", 0, -32, gold_key<item::shop1::valuable_key>, 0, true},
    {"entrance_mine_4", 0, -32, gold_key<item::shop1::fireproof_key>, 0, true},
    {"entrance_forest_2", 0, 32, gold_key<item::shop1::cursed_key>, 0, true},
    {"entrance_forest_3", 0, 32, gold_key<item::shop1::autumn_key>, 0, true},
    {"entrance_forest_4", 0, 32, gold_key<item::shop1::enchanted_key>, 0, true},
    {"entrance_DAILY", 0, 32, [](const GameState& g) { return g.DAILY_mine_open == 1; }, 0, false},
    {"entrance_researchcenter", 0, 0, legacy_key<item::shop2::forbidden_key>, 0, false},
    {"entrance_mine_9", 0, -64, legacy_key<item::shop2::laboratory_key>, 0, false},
    {"entrance_mine_10", 64, 0, legacy_key<item::shop2::sunken_key>, 1, false},
    {"entrance_mine_11", 0, 96, legacy_key<item::shop2::dark_key>, 0, false},
};

// The gates' entrances' ids, held once per game, in the order of the gates.
struct GateKinds {
    bool held = false;
    std::array<platform::KindId, std::size(kGates)> entrances{};
};

// Ids are stored at the index of their gate, because beside() uses one index for both arrays.
const GateKinds& gate_kinds(platform::World& world) {
    auto& k = world.game().extension<GateKinds>();
    if (k.held) return k;
    for (size_t i = 0; i < k.entrances.size(); ++i)
        k.entrances[i] = world.kinds().hold(kGates[i].entrance);
    k.held = true;
    return k;
}

bool beside(const platform::Entity& w, size_t gate) {
    const Gate& g = kGates[gate];
    const platform::KindId entrance = gate_kinds(w.world()).entrances[gate];
    return w.world().at_point_named(platform::one_kind(entrance), w.x + g.dx, w.y + g.dy) !=
           nullptr;
}

bool in_mine_or_forest(int scene) {
    return scenes::is_mine(scene) || scenes::is_forest(scene);
}

}  // namespace

void wall::create() {
    auto& sprites = game().sprites();
    image_xscale = image_yscale = kRestScale;
    image_speed = 0;
    wall_id = services().random().irandom_range(1, 2);
    image = 0;
    // The mask is separate from the drawn `sprite`, so a gate picture does not change the shape
    // that blocks the way.
    mask_index = sprites.find("spr_wall_default_");
    // Sets the ordinary picture, so it must run before the gate search, which may replace it.
    field::walls(*this);
    depth = field::row_depth(y);

    const Gate* gate = nullptr;
    // The first matching entry decides the look, so the order of the table matters if two
    // entrances match.
    for (size_t i = 0; i < std::size(kGates); ++i)
        if (beside(*this, i)) {
            gate = &kGates[i];
            break;
        }
    if (gate) {
        sprite = sprites.find("spr_wall_gate");
        image = gate->frame;
    }
    int scene = world().scene_index();
    if (scene == scenes::mine(4)) image = services().random().irandom_range(2, 3);
    if (scene == scenes::mine(5)) image = services().random().irandom_range(4, 5);
    // The first key check comes one frame later; alarm() then sets itself again every 15 frames.
    set_alarm(kKeyTimer, 1);

    // Walls on water or beyond the world's edges are hidden, not removed, so they still stand in
    // the way.
    if (world().at_point_named({"water", "water2"}, x, y) || x < 0 || x > world().width() ||
        y < 0 || y > world().height())
        visible = false;
    // Leaves at once, so the road test below does not act on a wall already destroyed.
    if (g().universe == 1 && gate && gate->home_only) {
        destroy();
        return;
    }
    // A road clears the wall off its cell, except in universe 1, where the wall stays and shows
    // frame 4.
    if (world().at_point_named({"road_icon_marker"}, x, y)) {
        if (g().universe == 1)
            image = 4;
        else
            destroy();
    }
}

// Ordinary walls match no entry and stay shut. A key bought while the scene is running takes
// effect at the next alarm, within 15 frames.
bool wall::gate_open() const {
    for (size_t i = 0; i < std::size(kGates); ++i)
        if (beside(*this, i) && kGates[i].open(g())) return true;
    return false;
}

void wall::open() {
    // The wall goes first, so that the rebuilt grid can lead a path through its cell.
    destroy();
    field::rebuild_path_grid(world());
}

void wall::alarm(int i) {
    if (i != kKeyTimer) return;
    if (gate_open()) {
        open();
        return;
    }
    set_alarm(kKeyTimer, 15);
}

void wall::step() {
    // The excavator clears every wall of the mines and forests.
    if (g().shop2_item_level_[item::shop2::excavator] >= 1 &&
        in_mine_or_forest(world().scene_index()))
        open();
}

void wall::draw(platform::Canvas& c) {
    if (ui::released_on(*this)) {
        draw_xscale *= 1.5;
        draw_yscale /= 1.5;
    }
    // Easing comes before the limit tests below, which a single tap would otherwise trip: 4 * 1.5
    // is exactly 6, but 6 / 1.05 is about 5.71. The height likewise goes from 2.67 to 2.8 and
    // passes its own limit.
    if (draw_xscale > kRestScale) draw_xscale /= 1.05;
    if (draw_yscale < kRestScale) draw_yscale *= 1.05;
    // Stops the easing from overshooting; after one tap the wall is back at 4 on the ninth frame.
    if (draw_xscale < kRestScale) draw_xscale = kRestScale;
    if (draw_yscale > kRestScale) draw_yscale = kRestScale;
    // A second tap during the squash puts it back at rest.
    if (draw_xscale >= 6) draw_xscale = kRestScale;
    if (draw_yscale <= kRestScale / 1.5) draw_yscale = kRestScale;
    // Walls of the daily mine are not drawn here, though they still exist and block.
    if (world().scene_index() == scenes::rm_mine_DAILY) return;
    platform::SpriteDraw d;
    d.sprite = sprite;
    d.frame = image;
    d.x = x + 16;
    d.y = y + 28;
    d.xscale = draw_xscale;
    d.yscale = draw_yscale;
    c.sprite(d);
}

void road_icon_marker::create() {
    visible = false;
    // One cell at the placed scale of 1; a longer road is one marker placed wider.
    mask_index = game().sprites().find("spr_wall_default_");
    // Multiplies instead of assigning, to keep the placed width: a marker placed at 3 becomes 12,
    // three cells long.
    image_xscale *= kRestScale;
    image_yscale *= kRestScale;
}

namespace field {

void walls(wall& w) {
    w.sprite = w.game().sprites().find("spr_wall");
}

void register_walls(platform::World& world) {
    world.kinds().add<wall>("wall");
    world.kinds().add<road_icon_marker>("road_icon_marker");
}

}  // namespace field
