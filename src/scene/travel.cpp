#include "scene/travel.h"

#include "field/exits.h"
#include "platform/game.h"
#include "platform/services.h"
#include "platform/world.h"
#include "player/ukko.h"
#include "scene/hooks.h"
#include "scene/room_changer.h"
#include "state/game_state.h"
#include "state/save_file.h"
#include "state/save_keeper.h"
#include "state/scene_ids.h"

namespace scene {

namespace {

using Flag = double GameState::*;

struct Entrance {
    const char* kind;
    Flag building = nullptr;  // the building's panel flag; buildings also note the way back
};

// Tested in this order every frame.
const Entrance kEntrances[] = {
    {"entrance_DAILY"},
    {"entrance_mine_1"},
    {"entrance_mine_2"},
    {"entrance_mine_3"},
    {"entrance_mine_4"},
    {"entrance_mine_5"},
    {"entrance_mine_6"},
    {"entrance_mine_7"},
    {"entrance_mine_8"},
    {"entrance_mine_9"},
    {"entrance_mine_10"},
    {"entrance_mine_11"},
    {"entrance_mine_12"},
    {"entrance_mine_13"},
    {"entrance_mine_14"},
    {"entrance_forest_1"},
    {"entrance_forest_2"},
    {"entrance_forest_3"},
    {"entrance_forest_4"},
    {"entrance_forest_5"},
    {"entrance_forest_6"},
    {"entrance_forest_7"},
    {"entrance_forest_8"},
    {"entrance_shop", &GameState::craft_menu_open_shop1},
    {"entrance_shop2", &GameState::craft_menu_open_shop2},
    {"entrance_shop3", &GameState::craft_menu_open_shop3},
    {"entrance_shop4", &GameState::craft_menu_open_shop4},
    {"entrance_retire", &GameState::craft_menu_open_shopretire},
    {"entrance_townhall", &GameState::craft_menu_open_shopth},
    {"entrance_portal"},
};

Flag building_flag(int scene) {
    switch (scene) {
        case scenes::rm_shop1:
            return &GameState::craft_menu_open_shop1;
        case scenes::shop(2):
            return &GameState::craft_menu_open_shop2;
        case scenes::shop(3):
            return &GameState::craft_menu_open_shop3;
        case scenes::rm_shop4:
            return &GameState::craft_menu_open_shop4;
        case scenes::rm_retire:
            return &GameState::craft_menu_open_shopretire;
        case scenes::rm_townhall:
            return &GameState::craft_menu_open_shopth;
        default:
            return nullptr;
    }
}

bool standing_on(const platform::World& world, const platform::Entity* who, const char* kind) {
    return who && world.at_point_named({kind}, who->x, who->y);
}

void entrances(platform::World& world, GameState& g, const platform::Entity* who) {
    for (const Entrance& e : kEntrances) {
        if (!standing_on(world, who, e.kind)) continue;
        change_scene_to(world, field::entrance_target(e.kind));
        if (std::string_view(e.kind) == "entrance_DAILY") g.DAILY_mine_open = 0;
        if (e.building) {
            const platform::Entity* door = world.at_point_named({e.kind}, who->x, who->y);
            g.roomprevx = door->x;
            g.roomprevy = door->y + 32;
            g.*e.building = 1;
        }
    }
}

void building_exit(platform::World& world, GameState& g, const platform::Entity* who) {
    const int scene = world.scene_index();
    const Flag flag = building_flag(scene);
    if (!flag) return;
    if (!standing_on(world, who, "entrance_exit_shops") && !world.input().back) return;
    g.movetooldroom = 1;
    g.*flag = 0;
    change_scene_to(world, scenes::rm_main);
    // What was bought with the prestige currency is kept at once, here and in the cloud.
    if (scene == scenes::shop(2)) save_and_upload_silently(world.game());
}

void back_key(platform::World& world, platform::Services& services) {
    if (!world.input().back) return;
    const int scene = world.scene_index();
    if (scene == scenes::rm_main) {
        state::save(world.game());
        services.device().end_app();
    } else if (scene == scenes::rm_mine_DAILY || scenes::is_mine(scene) ||
               scenes::is_forest(scene)) {
        change_scene_to(world, scenes::rm_main);
    }
}

void death(platform::World& world, GameState& g) {
    const ukko* who = world.first<ukko>();
    if (!who || who->hp_cur > 0) return;
    const int scene = world.scene_index();
    // A fall in the far mines wakes the player by the gem shop, near those mines' entrances.
    if (scene >= scenes::mine(9) && scene <= scenes::rm_mine14) g.ukko_died_in_new_area = 1;
    change_scene_to(world, scenes::rm_main);
}

}  // namespace

void travel(platform::World& world, GameState& g, platform::Services& services) {
    const platform::Entity* who = player(world);
    entrances(world, g, who);
    building_exit(world, g, who);
    back_key(world, services);
    death(world, g);
}

void save_and_upload_silently(platform::Game& game) {
    // A save that did not reach the disk must not replace the cloud copy either.
    if (!state::save(game).saves_written) return;
    GameState& g = game.state();
    platform::Services& services = game.services();
    if (!services.device().network_up()) return;
    g.autosaved = 1;
    g.cloud_save_id = services.games().upload(state::save_text(g), "General save game data");
}

}  // namespace scene
