/*
 * Decides each frame whether the player leaves the current scene, and records in GameState what
 * the next one needs. Four checks run in turn, for entrances, building exits, the back key and
 * death, and each may ask the scene changer for a target. Entering a building raises its panel
 * flag and stores a return place; leaving it finds the same flag through the entrance table and
 * clears it.
 */
#include "scene/travel.h"

#include <vector>

#include "field/exits.h"
#include "field/room_changer.h"
#include "platform/game.h"
#include "platform/services.h"
#include "platform/world.h"
#include "player/ukko.h"
#include "state/game_state.h"
#include "state/save_file.h"
#include "state/save_keeper.h"
#include "state/scene_ids.h"
#include "state/silent_upload.h"

namespace scene {

namespace {

using Flag = double GameState::*;

// The panel flag of the building a scene is, or none.
Flag building_flag(int scene) {
    // Searches by target scene, so the entrance table is the one source for both entering and
    // leaving. Entrances without a panel flag are passed over, and a null result means the scene
    // is not a building.
    for (const field::EntranceDef& e : field::entrances())
        if (e.building && e.target == scene) return e.building;
    return nullptr;
}

// The entrances' ids, held once per game, in the order of their table.
struct DoorKinds {
    std::vector<platform::KindId> entrances;
    platform::KindId exit{};
};

// An empty list marks the first call. Ids are added in table order, because entrances() uses one
// index for both the definition and its id.
const DoorKinds& door_kinds(platform::World& world) {
    auto& k = world.game().extension<DoorKinds>();
    if (!k.entrances.empty()) return k;
    auto& kinds = world.kinds();
    for (const field::EntranceDef& e : field::entrances())
        k.entrances.push_back(kinds.hold(e.kind));
    k.exit = kinds.hold("entrance_exit_shops");
    return k;
}

// A missing player counts as standing on nothing, so callers need no null check of their own.
const platform::Entity* standing_on(const platform::World& world, const platform::Entity* who,
                                    platform::KindId kind) {
    return who ? world.at_point_named(platform::one_kind(kind), who->x, who->y) : nullptr;
}

void entrances(platform::World& world, GameState& g, const platform::Entity* who) {
    const auto defs = field::entrances();
    const DoorKinds& k = door_kinds(world);
    for (size_t i = 0; i < defs.size(); ++i) {
        const field::EntranceDef& e = defs[i];
        if (e.target < 0 || !e.on_foot) continue;
        const platform::Entity* door = standing_on(world, who, k.entrances[i]);
        if (!door) continue;
        change_scene_to(world, e.target);
        // Wrapping the name in a string_view compares the text; two plain char pointers would
        // compare addresses.
        if (std::string_view(e.kind) == "entrance_DAILY") g.DAILY_mine_open = 0;
        if (e.building) {
            g.roomprevx = door->x;
            // The stored place lies 32 beyond the door in y, not on the door itself: a door at
            // (400, 200) stores (400, 232).
            g.roomprevy = door->y + 32;
            g.*e.building = 1;
        }
    }
}

void building_exit(platform::World& world, GameState& g, const platform::Entity* who) {
    const int scene = world.scene_index();
    const Flag flag = building_flag(scene);
    if (!flag) return;
    // Either the exit door or the back key is enough. This is how the back key works in buildings,
    // since back_key has no case for them.
    if (!standing_on(world, who, door_kinds(world).exit) && !world.input().back) return;
    g.movetooldroom = 1;
    g.*flag = 0;
    change_scene_to(world, scenes::rm_main);
    // What was bought with the prestige currency is kept at once, here and in the cloud.
    if (scene == scenes::shop(2)) state::save_and_upload_silently(world.game());
}

void back_key(platform::World& world, platform::Services& services) {
    if (!world.input().back) return;
    const int scene = world.scene_index();
    if (scene == scenes::rm_main) {
        // A save that failed keeps the game open, so the player knows before leaving.
        auto& keeper = world.game().extension<state::SaveKeeper>();
        // The save is tried again on every press, and end_anyway is looked at only if it fails. A
        // first failure sets the flag, so the second press quits whether or not that save
        // succeeds.
        if (state::save_before_end(world.game(),
                                   "The game could not be saved. Your last save is kept. "
                                   "Press back again to quit.") ||
            keeper.end_anyway)
            services.device().end_app();
        else
            keeper.end_anyway = true;
    } else if (scene == scenes::rm_mine_DAILY || scenes::is_mine(scene) ||
               scenes::is_forest(scene)) {
        change_scene_to(world, scenes::rm_main);
    }
}

void death(platform::World& world, GameState& g) {
    const ukko* who = world.first<ukko>();
    // Health of exactly 0 already counts as death; a scene without an ukko is left alone.
    if (!who || who->hp_cur > 0) return;
    const int scene = world.scene_index();
    // A fall in the far mines wakes the player by the gem shop, near those mines' entrances.
    if (scene >= scenes::mine(9) && scene <= scenes::rm_mine14) g.ukko_died_in_new_area = 1;
    change_scene_to(world, scenes::rm_main);
}

}  // namespace

// Death is checked last so that its return to the hub wins over a door or back key target from the
// same frame.
void travel(platform::World& world, GameState& g, platform::Services& services) {
    const platform::Entity* who = player(world);
    entrances(world, g, who);
    building_exit(world, g, who);
    back_key(world, services);
    death(world, g);
}

}  // namespace scene
