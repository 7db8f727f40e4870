#include "app/building_layouts.h"

#include "premium_shops/amber_gem_setup.h"
#include "premium_shops/retire_office.h"
#include "shops/shops_setup.h"
#include "state/scene_ids.h"
#include "townhall/townhall.h"

namespace field {

namespace {

platform::Placement at(const char* kind, double x, double y, double scale = 1) {
    platform::Placement p;
    p.kind = kind;
    p.x = x;
    p.y = y;
    p.xscale = p.yscale = scale;
    return p;
}

constexpr double kKeeperX = 208;

bool is_building(int scene) {
    return scene >= scenes::rm_shop1 && scene <= scenes::rm_townhall;
}

}  // namespace

std::vector<platform::Placement> building_placements(int scene) {
    if (!is_building(scene)) return {};
    std::vector<platform::Placement> room;
    // The back wall, under the top of the screen.
    for (int row : {2, 3})
        for (int col = 0; col < 12; ++col) room.push_back(at("wall", col * 32, row * 32));
    // The keeper stands in the middle column; the counter hides his legs.
    // In the office the offer's board is the counter, so the keeper stands above it.
    const double keeper_y = scene == scenes::rm_retire ? 104 : 128;
    // Right of the middle with their torches, clear of the boost button's caption on the left.
    room.push_back(at("shopkeeper", kKeeperX, keeper_y, 4));
    room.push_back(at("table", kKeeperX - 16, keeper_y + 32, 4));
    room.push_back(at("torch", 160, 128, 4));
    room.push_back(at("torch", 272, 128, 4));
    // The door stands in the last free row above the skill buttons' dock, to the right of the
    // player's way in, clear of the boards and of the armor caption on the left.
    room.push_back(at("entrance_exit_shops", kDoorX, kDoorY));
    // The lab keeps a specimen tree by the door.
    if (scene == scenes::rm_shop4) room.push_back(at("tree_1", 64, 448));
    room.push_back(at("ukko", 176, 464));
    for (platform::Placement& p : shops::shop_scene_placements(scene)) room.push_back(std::move(p));
    if (scene == scenes::rm_retire)
        for (platform::Placement& p : premium_shops::retire_placements())
            room.push_back(std::move(p));
    for (platform::Placement& p : premium_shops::amber_and_gem_placements(scene))
        room.push_back(std::move(p));
    for (platform::Placement& p : townhall::townhall_placements(scene))
        room.push_back(std::move(p));
    return room;
}

}  // namespace field
