#include "field/path_obstacles.h"

#include <array>
#include <memory>
#include <span>

#include "field/geometry.h"
#include "platform/game.h"

namespace field {

namespace {

struct SceneGrid {
    std::unique_ptr<platform::PathGrid> grid;
    bool stale = false;  // a rebuild of nodes and walls waits for the next use
};

// The blocking kinds' ids, held once per game.
struct BlockingKinds {
    bool held = false;
    std::array<platform::KindId, 12> always{};
    std::array<platform::KindId, 3> placed{};  // the test ore and the shop furniture
};

const BlockingKinds& blocking_kinds(platform::World& world) {
    auto& k = world.game().extension<BlockingKinds>();
    if (k.held) return k;
    const char* always[] = {"ore_1",       "tree_1",       "enemy",          "wall",
                            "house",       "house_retire", "house_townhall", "house_shop",
                            "house_shop2", "house_shop3",  "house_shop4",    "house_shop5"};
    const char* placed[] = {"ore_2", "shopkeeper", "table"};
    for (size_t i = 0; i < k.always.size(); ++i) k.always[i] = world.kinds().hold(always[i]);
    for (size_t i = 0; i < k.placed.size(); ++i) k.placed[i] = world.kinds().hold(placed[i]);
    k.held = true;
    return k;
}

// Entities put to sleep far from the player still block: a path must never cross them.
// Marks add up in any order, so each kind is marked on its own, unsorted.
void mark(platform::PathGrid& grid, platform::World& world,
          std::span<const platform::KindId> kinds) {
    for (const platform::KindId& k : kinds)
        for (platform::Entity* e : world.all_named(platform::one_kind(k), true))
            grid.mark_entity(*e);
}

}  // namespace

platform::PathGrid& make_scene_grid(platform::World& world) {
    auto& holder = world.game().extension<SceneGrid>();
    holder.grid = std::make_unique<platform::PathGrid>(world.width(), world.height(), kCell);
    holder.stale = false;
    return *holder.grid;
}

platform::PathGrid* scene_grid(platform::World& world) {
    auto& holder = world.game().extension<SceneGrid>();
    if (holder.stale) rebuild_path_grid(world);
    return holder.grid.get();
}

void rebuild_path_grid_soon(platform::World& world) {
    auto& holder = world.game().extension<SceneGrid>();
    if (holder.grid) holder.stale = true;
}

void rebuild_path_grid(platform::World& world, Obstacles which) {
    auto& holder = world.game().extension<SceneGrid>();
    platform::PathGrid* grid = holder.grid.get();
    if (!grid) return;
    // Every rebuild starts from nothing, so one asked for earlier is done by this one.
    holder.stale = false;
    grid->clear();
    const BlockingKinds& k = blocking_kinds(world);
    mark(*grid, world, k.always);
    // The test ore and the shop furniture block only the full rebuilds.
    if (which == Obstacles::all) mark(*grid, world, k.placed);
}

}  // namespace field
