#include "app/play_scenes.h"

#include <string>
#include <vector>

#include "app/layouts.h"
#include "art/palette.h"
#include "field/geometry.h"
#include "field/room_changer.h"
#include "player/automine_menu.h"
#include "player/field_buttons.h"
#include "player/overlays.h"
#include "player/pet_screen.h"
#include "scene/daily_reward.h"
#include "scene/debug_button.h"
#include "scene/hud.h"
#include "scene/offline_income.h"
#include "scene/rm_main_controller.h"
#include "scene/settings_screen.h"
#include "scene/trading_panel.h"
#include "scene/tutorial.h"
#include "state/scene_ids.h"
#include "townhall/ach_tausta.h"

namespace scene {

namespace {

// Mines and forests use the cell corners 0-1760 by 0-1888; the hub reaches further east
// for the research grounds; a building is one screen.
constexpr int kFieldW = field::kFieldWidth, kFieldH = field::kFieldHeight;
constexpr int kHubW = field::kHubWidth, kHubH = field::kHubHeight;
constexpr int kRoomW = 360, kRoomH = 640;

void add(platform::World& world, int index, std::string name, int w, int h, int background,
         std::vector<platform::Placement> placed = {}) {
    platform::SceneDef s;
    s.placements = std::move(placed);
    field::add_layout(index, s.placements);
    // The pet starts on the player, whom the layout has placed; the overlays read both.
    s.placements.push_back({"pet", 0, 0});
    for (platform::Placement& p : field::overlay_placements()) s.placements.push_back(std::move(p));
    // After the scene's own entities, so the player has set the view before the HUD pins.
    for (platform::Placement& p : hud_placements()) s.placements.push_back(std::move(p));
    for (platform::Placement& p : debug_button_placements()) s.placements.push_back(std::move(p));
    for (platform::Placement& p : player::field_button_placements())
        s.placements.push_back(std::move(p));
    for (platform::Placement& p : player::pet_placements()) s.placements.push_back(std::move(p));
    for (platform::Placement& p : player::automine_placements())
        s.placements.push_back(std::move(p));
    // The tutorial leads through the fields; the buildings keep their own panels there.
    if (index < scenes::rm_shop1) {
        for (platform::Placement& p : tutorial_placements()) s.placements.push_back(std::move(p));
        for (platform::Placement& p : field::daily_reward_placements())
            s.placements.push_back(std::move(p));
    }
    for (platform::Placement& p : offline_placements()) s.placements.push_back(std::move(p));
    for (platform::Placement& p : settings_placements()) s.placements.push_back(std::move(p));
    for (platform::Placement& p : townhall::achievement_banner_placements())
        s.placements.push_back(std::move(p));
    s.index = index;
    s.name = std::move(name);
    s.width = w;
    s.height = h;
    s.background = background;
    s.controllers = {"rm_main_controller"};
    // After the scene controller, whose floor the daily mine's floor rules then re-type.
    if (index == scenes::rm_mine_DAILY) s.controllers.push_back("dailymine_controller");
    world.add_scene(std::move(s));
}

}  // namespace

void register_play_scenes(platform::World& world) {
    namespace pal = art::pal;
    world.kinds().add<rm_main_controller>("rm_main_controller");
    world.kinds().add<room_changer>("room_changer");
    register_hud(world);
    register_trading_panel(world);
    register_tutorial(world);
    register_offline(world);
    register_debug_button(world);
    register_settings(world);

    add(world, scenes::rm_main, "rm_main", kHubW, kHubH, pal::rgb(74, 122, 60));
    add(world, scenes::rm_mine_DAILY, "rm_mine_DAILY", kFieldW, kFieldH, pal::purple_dark);
    // A floor's player picks its own start cell and the floor moves the stairs.
    const std::vector<platform::Placement> field = {{"ukko", 896, 960}, {"stairs_down", 64, 64}};
    for (int i = 1; i <= 14; ++i)
        add(world, scenes::mine(i), "rm_mine" + std::to_string(i), kFieldW, kFieldH,
            pal::stone_dark, field);
    for (int i = 1; i <= 8; ++i)
        add(world, scenes::forest(i), "rm_forest" + std::to_string(i), kFieldW, kFieldH,
            pal::leaf_dark, field);
    for (int i = 1; i <= 4; ++i)
        add(world, scenes::shop(i), "rm_shop" + std::to_string(i), kRoomW, kRoomH, pal::wood_dark);
    add(world, scenes::rm_retire, "rm_retire", kRoomW, kRoomH, pal::wood_dark);
    add(world, scenes::rm_townhall, "rm_townhall", kRoomW, kRoomH, pal::wood_dark);
}

}  // namespace scene
