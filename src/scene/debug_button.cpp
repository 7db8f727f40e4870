#include "scene/debug_button.h"
#include "ui/cover.h"

#include "field/room_changer.h"
#include "platform/build_settings.h"
#include "platform/game.h"
#include "state/game_state.h"
#include "state/save_file.h"
#include "state/scene_ids.h"

namespace {

constexpr double kTen15 = 1e15;

}  // namespace

void CHEAT::create() {
    setup("spr_cheat", -10, 0);
}

void CHEAT::draw(platform::Canvas& c) {
    pin();
    const auto& in = world().input();
    const bool over = ui::touched(*this);
    // No confirmation: wiping a save at once is what a developer wants of it.
    if (in.secondary_released && over) state::reset(g(), services());
    // The grants pulse it; everything else only lets it settle.
    pulse();
    if (in.released && over) grant();
    draw_self(c);
}

// The prices are left alone: the new levels take effect when the price formulas next run.
void CHEAT::grant() {
    GameState& s = g();
    for (int entry : {124, 133, 111, 112, 115}) s.shopth_item_level_[entry] = 1;
    s.pet_id = 33;
    s.collected_enemy_[49] = 1;
    s.daily_can_reset_SM = 1;
    s.strange_minerals_collected = 1;
    s.craft_level_1 += 1000;
    s.craft_level_2 += 1000;
    s.craft_level_3 += 1000;
    s.daily_reward = 0;
    s.show_fps = 1;
    s.money += kTen15;
    s.ores += 255337200;
    s.lumber += 31006666444;
    s.leather += 57743335555;
    s.legacy += 1e17;
    s.legacy2 += 111111;
    s.enchants += 3000000;
    s.premiummoney += 3100000;
    s.DAILY_mine_open = 1;
    for (double* level :
         {&s.ukko_damage_level_dig, &s.ukko_damage_level_lumber, &s.ukko_damage_level_leather,
          &s.ukko_material_dig, &s.ukko_material_lumber, &s.ukko_material_attack, &s.ukko_speed_dig,
          &s.ukko_speed_lumber, &s.ukko_speed_attack})
        *level = kTen15;
    to_the_stairs();
}

// In the daily mine it puts the player one cell left of the stairs.
void CHEAT::to_the_stairs() {
    if (world().scene_index() != scenes::rm_mine_DAILY) return;
    platform::Entity* player = scene::player(world());
    platform::Entity* stairs = world().first_named("stairs_down");
    if (!player || !stairs) return;
    player->x = stairs->x - 32;
    player->y = stairs->y;
}

namespace scene {

platform::Placement debug_button_placement() {
    return {"CHEAT", 16, 14, 2, 2};
}

std::vector<platform::Placement> debug_button_placements() {
    if (!platform::build_settings().debug_button) return {};
    return {debug_button_placement()};
}

void register_debug_button(platform::World& world) {
    world.kinds().add<CHEAT>("CHEAT");
}

}  // namespace scene
