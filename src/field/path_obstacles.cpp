#include "field/path_obstacles.h"

#include <memory>

#include "field/geometry.h"
#include "platform/game.h"

namespace field {

namespace {

struct SceneGrid {
    std::unique_ptr<platform::PathGrid> grid;
};

// Entities put to sleep far from the player still block: a path must never cross them.
void mark(platform::PathGrid& grid, platform::World& world,
          std::initializer_list<std::string_view> kinds) {
    for (platform::Entity* e : world.all_named(kinds, true)) grid.mark_entity(*e);
}

}  // namespace

platform::PathGrid& make_scene_grid(platform::World& world) {
    auto& holder = world.game().extension<SceneGrid>();
    holder.grid = std::make_unique<platform::PathGrid>(world.width(), world.height(), kCell);
    return *holder.grid;
}

platform::PathGrid* scene_grid(platform::World& world) {
    return world.game().extension<SceneGrid>().grid.get();
}

void rebuild_path_grid(platform::World& world, Obstacles which) {
    platform::PathGrid* grid = scene_grid(world);
    if (!grid) return;
    grid->clear();
    mark(*grid, world,
         {"ore_1", "tree_1", "enemy", "wall", "house", "house_retire", "house_townhall",
          "house_shop", "house_shop2", "house_shop3", "house_shop4", "house_shop5"});
    // The test ore and the shop furniture block only the full rebuilds.
    if (which == Obstacles::all) mark(*grid, world, {"ore_2", "shopkeeper", "table"});
}

}  // namespace field
