#include "app/layouts.h"

#include "app/building_layouts.h"
#include "field/daily_layout.h"
#include "field/hub_layout.h"
#include "field/pickups.h"
#include "state/scene_ids.h"

namespace field {

void add_layout(int scene, std::vector<platform::Placement>& placements) {
    std::vector<platform::Placement> placed;
    if (scene == scenes::rm_main)
        placed = hub_placements();
    else if (scene == scenes::rm_mine_DAILY)
        placed = daily_placements();
    else
        placed = building_placements(scene);
    placements.insert(placements.end(), placed.begin(), placed.end());
    // Every play scene keeps a hidden amber waiting, whether or not it may ever show.
    placements.push_back({"amber_kehys", kAmberParkedX, kAmberParkedY});
}

}  // namespace field
