#include "field/cell_index.h"

#include <cmath>
#include <cstdint>
#include <unordered_set>

#include "field/geometry.h"
#include "platform/game.h"

namespace field {

namespace {

struct CellIndex {
    uint64_t generation = UINT64_MAX;
    int scene = -1;
    std::unordered_set<int64_t> nodes, solids;
};

const CellIndex& index_of(const platform::World& w) {
    auto& idx = w.game().extension<CellIndex>();
    if (idx.generation == w.generation() && idx.scene == w.scene_index()) return idx;
    idx.generation = w.generation();
    idx.scene = w.scene_index();
    idx.nodes.clear();
    idx.solids.clear();
    for (platform::Entity* e : w.all_named({"ore_1", "tree_1", "enemy"}))
        add_covered_cells(idx.nodes, *e);
    idx.solids = idx.nodes;
    for (platform::Entity* e : w.all_named({"wall", "stairs_down"}))
        add_covered_cells(idx.solids, *e);
    return idx;
}

}  // namespace

int64_t cell_key(double x, double y) {
    return (int64_t(std::floor(y / kCell)) << 32) ^
           int64_t(uint32_t(int32_t(std::floor(x / kCell))));
}

void add_covered_cells(std::unordered_set<int64_t>& cells, const platform::Entity& e) {
    platform::Box b = e.bbox();
    if (b.empty()) return;
    for (double cx = std::ceil(b.x / kCell) * kCell; cx < b.x + b.w; cx += kCell)
        for (double cy = std::ceil(b.y / kCell) * kCell; cy < b.y + b.h; cy += kCell)
            cells.insert(cell_key(cx, cy));
}

bool cell_taken(const platform::World& world, CellKinds kinds, double x, double y) {
    const CellIndex& idx = index_of(world);
    return (kinds == CellKinds::nodes ? idx.nodes : idx.solids).count(cell_key(x, y)) > 0;
}

}  // namespace field
