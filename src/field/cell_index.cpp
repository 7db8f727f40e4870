/*
 * Answers which cells are taken from a picture of the ground kept with the game. A query lists the
 * footings again if the frame or the world's generation has moved on, and a list that differs
 * raises the version. The cell sets follow that version lazily: the first cell query after a
 * change rebuilds them, while ground_version leaves them alone.
 */
#include "field/cell_index.h"

#include <cmath>
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "field/geometry.h"
#include "field/scenery.h"
#include "platform/game.h"

namespace field {

namespace {

using platform::KindId;

// Where one thing on the ground stands and what decides its shape.
struct Footing {
    platform::EntityId id;
    double x, y, xscale, yscale, angle;
    platform::SpriteId sprite, mask;
    bool operator==(const Footing&) const = default;
};

// What stands on the ground as last looked over, and its cells. It is looked over again when
// the world's entities change and once a frame; the version moves only when it differs.
struct Ground {
    bool held = false;
    KindId nodes[3]{}, solids[2]{}, road{};  // solids: those that are not nodes
    uint64_t generation = UINT64_MAX, frame = UINT64_MAX;
    uint64_t version = 0;
    std::vector<Footing> seen, now;
    // Starts unequal to `version`, so the first cell query builds the sets even when the ground is
    // empty.
    uint64_t cells_version = UINT64_MAX;
    std::unordered_set<int64_t> node_cells, solid_cells;
};

void hold_kinds(Ground& gr, platform::KindRegistry& kinds) {
    gr.nodes[0] = kinds.hold("ore_1");
    gr.nodes[1] = kinds.hold("tree_1");
    gr.nodes[2] = kinds.hold("enemy");
    gr.solids[0] = kinds.hold("wall");
    gr.solids[1] = kinds.hold("stairs_down");
    gr.road = kinds.hold("road_icon_marker");
    gr.held = true;
}

void note(std::vector<Footing>& out, const platform::Entity& e) {
    out.push_back({e.id(), e.x, e.y, e.image_xscale, e.image_yscale, e.image_angle, e.sprite_index,
                   e.mask_index});
}

// Entries are compared in order, so the same things listed in another order count as a change too.
// Road markers, houses and buildings move the version but add no cells.
void look_over(Ground& gr, const platform::World& w) {
    gr.now.clear();
    for (KindId k : {gr.nodes[0], gr.nodes[1], gr.nodes[2], gr.solids[0], gr.solids[1], gr.road})
        for (const platform::Entity* e : w.all_named(platform::one_kind(k))) note(gr.now, *e);
    w.each<house>([&](const house& e) { note(gr.now, e); });
    w.each<building>([&](const building& e) { note(gr.now, e); });
    if (gr.now == gr.seen) return;
    gr.seen.swap(gr.now);
    ++gr.version;
}

Ground& ground(const platform::World& w) {
    auto& gr = w.game().extension<Ground>();
    if (!gr.held) hold_kinds(gr, w.game().world().kinds());
    // The generation catches changes within a frame; the frame number catches moves that did not
    // raise it.
    if (gr.generation == w.generation() && gr.frame == w.frame_number()) return gr;
    gr.generation = w.generation();
    gr.frame = w.frame_number();
    look_over(gr, w);
    return gr;
}

const Ground& cells_of(const platform::World& w) {
    Ground& gr = ground(w);
    if (gr.cells_version == gr.version) return gr;
    gr.cells_version = gr.version;
    gr.node_cells.clear();
    for (platform::Entity* e : w.all_named(std::span<const KindId>(gr.nodes)))
        add_covered_cells(gr.node_cells, *e);
    gr.solid_cells = gr.node_cells;
    for (platform::Entity* e : w.all_named(std::span<const KindId>(gr.solids)))
        add_covered_cells(gr.solid_cells, *e);
    return gr;
}

}  // namespace

uint64_t ground_version(const platform::World& world) {
    return ground(world).version;
}

int64_t cell_key(double x, double y) {
    // Row in the high half, column in the low. The column passes through uint32_t so that a
    // negative one, such as -1, cannot spread its sign bits over the row.
    return (int64_t(std::floor(y / kCell)) << 32) ^
           int64_t(uint32_t(int32_t(std::floor(x / kCell))));
}

void add_covered_cells(std::unordered_set<int64_t>& cells, const platform::Entity& e) {
    platform::Box b = e.bbox();
    if (b.empty()) return;
    // Starts at the first corner inside the box and leaves out the far edge: with cells of 32, a
    // box from 40 to 100 covers the corners 64 and 96.
    for (double cx = std::ceil(b.x / kCell) * kCell; cx < b.x + b.w; cx += kCell)
        for (double cy = std::ceil(b.y / kCell) * kCell; cy < b.y + b.h; cy += kCell)
            cells.insert(cell_key(cx, cy));
}

bool cell_taken(const platform::World& world, CellKinds kinds, double x, double y) {
    const Ground& gr = cells_of(world);
    return (kinds == CellKinds::nodes ? gr.node_cells : gr.solid_cells).count(cell_key(x, y)) > 0;
}

}  // namespace field
