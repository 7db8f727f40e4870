#include "field/exits.h"

#include <array>

#include "field/geometry.h"
#include "platform/game.h"
#include "state/scene_ids.h"

namespace {

struct EntranceInfo {
    const char* kind;
    const char* sprite;
    double anim;  // share of the picture's frame rate
    int target;   // scene index, -1 = leads nowhere
};

// Every entrance: its picture and where standing on it leads.
const std::array<EntranceInfo, 33> kEntrances = {{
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
    {"entrance_DAILY", "spr_entrance_daily", 0.2, scenes::rm_mine_DAILY},
    {"entrance_shop", "spr_entrance_door", 0, scenes::rm_shop1},
    {"entrance_shop2", "spr_entrance_door", 0, scenes::shop(2)},
    {"entrance_shop3", "spr_entrance_door", 0, scenes::shop(3)},
    {"entrance_shop4", "spr_entrance_door", 0, scenes::rm_shop4},
    {"entrance_retire", "spr_entrance_door", 0, scenes::rm_retire},
    {"entrance_townhall", "spr_entrance_door", 0, scenes::rm_townhall},
    {"entrance_portal", "spr_entrance_portal", 0.25, scenes::rm_main},
    {"entrance_researchcenter", "spr_entrance_mine", 1, -1},
    {"entrance_cave", "spr_entrance_mine", 0.2, -1},
    {"entrance_exit_shops", "spr_entrance_exit", 0, scenes::rm_main},
}};

const EntranceInfo* info(const std::string& kind) {
    for (const EntranceInfo& e : kEntrances)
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
    if (sprite_index == platform::kNoSprite)
        sprite_index = game().sprites().find("spr_stairs_down");
}

void stairs_down::step() {
    int scene = world().scene_index();
    if (scene == scenes::rm_main || scenes::is_mine(scene))
        sprite_index = game().sprites().find("spr_stairs_down");
    else if (scenes::is_forest(scene))
        sprite_index = game().sprites().find("spr_entrance");
}

void entrance_base::setup(const char* sprite, double scale, double anim, bool shown) {
    sprite_index = game().sprites().find(sprite);
    image_xscale = image_yscale = scale;
    image_speed = anim;
    depth = field::row_depth(y) + 1;  // one step behind field entities of its row
    visible = shown;
}

#define MORVASK_ENTRANCE_CREATE(name)                                                       \
    void name::create() {                                                                   \
        const EntranceInfo* e = info(#name);                                                \
        setup(e->sprite, 4, e->anim, std::string_view(#name) != "entrance_researchcenter"); \
    }
MORVASK_ENTRANCES(MORVASK_ENTRANCE_CREATE)
#undef MORVASK_ENTRANCE_CREATE

void entrance_arrow_top::create() {
    arrow(*this, "spr_entrance_arrow_top", 2);
}
void entrance_arrow_down::create() {
    arrow(*this, "spr_entrance_arrow_down", 2);
}
void entrance_arrow_left::create() {
    arrow(*this, "spr_entrance_arrow_left", 2);
}
void entrance_arrow_right::create() {
    arrow(*this, "spr_entrance_arrow_right", 2);
}

namespace field {

int entrance_target(const std::string& kind) {
    const EntranceInfo* e = info(kind);
    return e ? e->target : -1;
}

const std::vector<std::string>& entrance_kinds() {
    static const std::vector<std::string> kinds = [] {
        std::vector<std::string> v;
        for (const EntranceInfo& e : kEntrances) v.push_back(e.kind);
        return v;
    }();
    return kinds;
}

void register_exits(platform::World& world) {
    auto& k = world.kinds();
    k.add<stairs_down>("stairs_down");
#define MORVASK_ADD(name) k.add<name>(#name);
    MORVASK_ENTRANCES(MORVASK_ADD)
    MORVASK_ADD(entrance_arrow_top)
    MORVASK_ADD(entrance_arrow_down)
    MORVASK_ADD(entrance_arrow_left)
    MORVASK_ADD(entrance_arrow_right)
#undef MORVASK_ADD
}

}  // namespace field
