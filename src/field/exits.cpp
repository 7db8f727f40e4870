/*
 * Keeps one table of entrances and drives both their look and their destination from it.
 * Registration ties each entrance kind to its row, create() dresses the entity from that row, and
 * the lookups by kind name read the same rows. Stairs and arrows stand outside the table: stairs
 * pick their picture by the scene they are in, arrows by their own kind name.
 */
#include "field/exits.h"

#include "field/geometry.h"
#include "platform/game.h"
#include "state/game_state.h"
#include "state/scene_ids.h"

namespace {

using field::EntranceDef;

// Row order matters, as a later entrance wins when the player stands on two. The rows live as long
// as the program, so entities and callers may keep pointers to them. A target of -1 leads nowhere,
// as for the cave and the research center, which is also hidden.
const EntranceDef kEntrances[] = {
    {"entrance_DAILY", "spr_entrance_daily", 0.2, scenes::rm_mine_DAILY},
    {"entrance_mine_1", "spr_entrance_mine", 0.2, scenes::rm_mine1},
    {"entrance_mine_2", "spr_entrance_mine", 0.2, scenes::mine(2)},
    {"entrance_mine_3", "spr_entrance_mine", 0.2, scenes::mine(3)},
    {"entrance_mine_4", "spr_entrance_mine", 0.2, scenes::mine(4)},
    {"entrance_mine_5", "spr_entrance_mine", 0.2, scenes::mine(5)},
    {"entrance_mine_6", "spr_entrance_mine", 0.2, scenes::mine(6)},
    {"entrance_mine_7", "spr_entrance_mine", 0.2, scenes::mine(7)},
    {"entrance_mine_8", "spr_entrance_mine", 0.2, scenes::mine(8)},
    {"entrance_mine_9", "spr_entrance_mine", 0.2, scenes::mine(9)},
    {"entrance_mine_10", "spr_entrance_mine", 0.2, scenes::mine(10)},
    {"entrance_mine_11", "spr_entrance_mine", 0.2, scenes::mine(11)},
    {"entrance_mine_12", "spr_entrance_mine", 0.2, scenes::mine(12)},
    {"entrance_mine_13", "spr_entrance_mine", 0.2, scenes::mine(13)},
    {"entrance_mine_14", "spr_entrance_mine", 0.2, scenes::rm_mine14},
    {"entrance_forest_1", "spr_entrance", 1, scenes::rm_forest1},
    {"entrance_forest_2", "spr_entrance", 1, scenes::forest(2)},
    {"entrance_forest_3", "spr_entrance", 1, scenes::forest(3)},
    {"entrance_forest_4", "spr_entrance", 1, scenes::forest(4)},
    {"entrance_forest_5", "spr_entrance", 1, scenes::forest(5)},
    {"entrance_forest_6", "spr_entrance", 1, scenes::forest(6)},
    {"entrance_forest_7", "spr_entrance", 1, scenes::forest(7)},
    {"entrance_forest_8", "spr_entrance", 1, scenes::rm_forest8},
    {"entrance_shop", "spr_entrance_door", 0, scenes::rm_shop1, true,
     &GameState::craft_menu_open_shop1},
    {"entrance_shop2", "spr_entrance_door", 0, scenes::shop(2), true,
     &GameState::craft_menu_open_shop2},
    {"entrance_shop3", "spr_entrance_door", 0, scenes::shop(3), true,
     &GameState::craft_menu_open_shop3},
    {"entrance_shop4", "spr_entrance_door", 0, scenes::rm_shop4, true,
     &GameState::craft_menu_open_shop4},
    {"entrance_retire", "spr_entrance_door", 0, scenes::rm_retire, true,
     &GameState::craft_menu_open_shopretire},
    {"entrance_townhall", "spr_entrance_door", 0, scenes::rm_townhall, true,
     &GameState::craft_menu_open_shopth},
    {"entrance_portal", "spr_entrance_portal", 0.25, scenes::rm_main},
    {"entrance_researchcenter", "spr_entrance_mine", 1, -1, true, nullptr, false},
    {"entrance_cave", "spr_entrance_mine", 0.2, -1},
    {"entrance_exit_shops", "spr_entrance_exit", 0, scenes::rm_main, false},
};

// Compares the text, not the pointers, and gives null for a kind without a row.
const EntranceDef* info(std::string_view kind) {
    for (const EntranceDef& e : kEntrances)
        if (kind == e.kind) return &e;
    return nullptr;
}

void arrow(platform::Entity& e, const char* sprite, double scale) {
    e.sprite_index = e.game().sprites().find(sprite);
    e.image_xscale = e.image_yscale = scale;
    e.image_speed = 0.5;
    e.depth = field::row_depth(e.y);
}

}  // namespace

void stairs_down::create() {
    image_xscale = image_yscale = 4;
    image_speed = 0.2;
    depth = field::row_depth(y);
    // A picture set before this point is kept here, though step() still replaces it in the hub,
    // mines and forests.
    if (sprite_index == platform::kNoSprite)
        sprite_index = game().sprites().find("spr_stairs_down");
}

// The picture is chosen again each step; in a scene that is neither the hub, a mine nor a forest
// it stays as it was.
void stairs_down::step() {
    int scene = world().scene_index();
    if (scene == scenes::rm_main || scenes::is_mine(scene))
        sprite_index = game().sprites().find("spr_stairs_down");
    else if (scenes::is_forest(scene))
        sprite_index = game().sprites().find("spr_entrance");
}

void entrance::create() {
    if (!row) return;  // made by class outside the registry: no look of its own
    sprite_index = game().sprites().find(row->sprite);
    image_xscale = image_yscale = 4;
    image_speed = row->anim;
    depth = field::row_depth(y) + 1;  // one step behind field entities of its row
    visible = row->shown;
}

void entrance_arrow::create() {
    // The kind name supplies the picture: "entrance_arrow_top" shows "spr_entrance_arrow_top".
    // Whoever makes an arrow can set another depth afterwards, as the daily mine does to put it in
    // front of the stairs.
    arrow(*this, ("spr_" + kind_name()).c_str(), 2);
}

namespace field {

std::span<const EntranceDef> entrances() {
    return kEntrances;
}

// The answer is -1 both for an unknown kind and for a row that leads nowhere. It ignores
// `on_foot`, so "entrance_exit_shops" gives the hub although standing there is not enough; callers
// must check that themselves.
int entrance_target(std::string_view kind) {
    const EntranceDef* e = info(kind);
    return e ? e->target : -1;
}

const std::vector<std::string>& entrance_kinds() {
    // Built on the first call and kept, so the returned reference stays valid and later calls copy
    // nothing.
    static const std::vector<std::string> kinds = [] {
        std::vector<std::string> v;
        for (const EntranceDef& e : kEntrances) v.push_back(e.kind);
        return v;
    }();
    return kinds;
}

void register_exits(platform::World& world) {
    auto& k = world.kinds();
    k.add<stairs_down>("stairs_down");
    // Every row becomes a kind here, so a new entrance needs only a table row. create() depends on
    // `row` and leaves the entity bare without it.
    k.add_rows<entrance>(kEntrances, &entrance::row);
    for (const char* a : {"entrance_arrow_top", "entrance_arrow_down", "entrance_arrow_left",
                          "entrance_arrow_right"})
        k.add<entrance_arrow>(a);
}

}  // namespace field
