/*
 * Takes the game from launch to its first scene inside one create event. Registration places a
 * single create_all in rm_init, and its create method drives the private steps, which pass nothing
 * to each other but read and write the shared GameState. The save is loaded early, so the unlocks,
 * name tables, scene choice and music that follow work on the state the load leaves.
 */
#include "scene/startup.h"

#include <cmath>

#include "craft/multibuy.h"
#include "platform/game.h"
#include "scene/credits.h"
#include "state/game_state.h"
#include "state/moneyscreen.h"
#include "state/name_tables.h"
#include "state/save_file.h"
#include "state/save_keeper.h"
#include "state/scene_ids.h"
#include "state/start_values.h"

namespace state {

void register_startup(platform::World& world) {
    world.kinds().add<create_all>("create_all");
    platform::SceneDef s;
    s.index = scenes::rm_init;
    s.name = "rm_init";
    s.background = 0x000000;
    s.placements = {{"create_all", 0, 0}};
    world.add_scene(std::move(s));
}

}  // namespace state

// The order is the contract here: services start before anything uses them, set_before_load runs
// ahead of the load, and the remaining start values are applied on top of what was loaded.
void create_all::create() {
    GameState& s = g();
    start_services();
    s.autosaved = 0;
    services().attribution().init(services().settings().attribution_key);
    state::start::set_before_load(s);
    load_state();
    state::start::unlock_amulet_parts(s);
    craft::mend_multibuy(s);
    fill_amulet_and_tome_names();  // with the tome locks between, as start-up always did
    s.cloudtimer = state::read_cloud_timer(services().data_dir(), services().clock().now_days());
    state::start::set_start_values(s);
    fill_tool_and_armor_names();
    // Only after the load does eula_accepted tell whether this player has already agreed. The call
    // asks for the next scene, and the steps below it still run.
    choose_first_scene();
    start_music();
    state::start::set_session_values(s);
    log_in();
    state::moneyscreen(s);
    state::start::set_final_values(s);
    // The level is derived from the currency total at each launch, after the last start values are
    // in place, so the two agree.
    s.prestige_level = state::prestige_level_of(s.prestige_currency_total);
    // The credits wait from here on and play once the hub shows.
    world().create<intro_texts>(state::kCreditsX, state::kCreditsY);
}

void create_all::start_services() {
    auto& ads = services().adverts();
    const auto& set = services().settings();
    // Test devices are registered before the advert service is initialised, and the first video is
    // requested only after that.
    for (const std::string& device : set.advert_test_devices) ads.add_test_device(device);
    ads.init(set.advert_video_unit, set.advert_app_id);
    ads.load_video(set.advert_video_unit);
    std::string platform_name = services().device().platform_name();
    if (platform_name == "Android" || platform_name == "iOS")
        services().device().power_saving_off();
}

void create_all::load_state() {
    state::load_at_start(game());
}

// Running after the load, this overwrites the names in the state with those of the tables. Both
// bounds are inclusive, so indexes 0 to 21 fill 22 entries per array.
void create_all::fill_amulet_and_tome_names() {
    GameState& s = g();
    namespace n = state::names;
    for (int i = 0; i <= 21; ++i) {
        s.amulet_chain_name_[i] = n::amulet_chain_name(i);
        s.amulet_gem_name_[i] = n::amulet_gem_name(i);
        s.amulet_enchant_name_[i] = n::amulet_enchant_name(i);
    }
    s.amulet_desc_chain = s.amulet_desc_gem = s.amulet_desc_enchant = "";
    for (int i = 0; i <= 21; ++i) s.amulet_desc_[i] = n::amulet_desc(i);
    state::start::unlock_tome_parts(s);
    for (int i = 0; i <= 21; ++i) {
        s.tome_chain_name_[i] = n::tome_chain_name(i);
        s.tome_gem_name_[i] = n::tome_gem_name(i);
        s.tome_enchant_name_[i] = n::tome_enchant_name(i);
    }
    s.tome_desc_chain = s.tome_desc_gem = s.tome_desc_enchant = "";
    for (int i = 0; i <= 21; ++i) s.tome_desc_[i] = n::tome_desc(i);
}

void create_all::fill_tool_and_armor_names() {
    GameState& s = g();
    namespace n = state::names;
    s.material_name = "";
    for (int i = 0; i <= 101; ++i) s.material_name_[i] = n::material_name(i);
    s.leather_name = "";
    for (int i = 0; i <= 101; ++i) s.leather_name_[i] = n::leather_name(i);
    s.material_name_lumber = "";
    for (int i = 0; i <= 101; ++i) s.material_name_lumber_[i] = n::material_name_lumber(i);
    s.material_name_weapon = "";
    for (int i = 0; i <= 101; ++i) s.material_name_weapon_[i] = n::material_name_weapon(i);
    s.armor_name = s.armor_desc_1 = s.armor_desc_2 = "";
    // Armor entries count from 1 to 11, and index 0 is left untouched, unlike the material lists,
    // which start at 0.
    for (int i = 1; i <= 11; ++i) {
        s.armor_name_[i] = n::armor_name(i);
        s.armor_desc_1_[i] = n::armor_desc_1(i);
        s.armor_desc_2_[i] = n::armor_desc_2(i);
    }
    for (int i = 0; i <= 101; ++i) s.wood_name_[i] = n::wood_name(i);
}

void create_all::choose_first_scene() {
    world().goto_scene(g().eula_accepted == 0 ? scenes::rm_EULA : scenes::rm_main);
}

void create_all::start_music() {
    auto& audio = services().audio();
    audio.play("snd_music", true);
    // The track is playing even when music is off, only at gain 0. A value other than 0 or 1
    // leaves the gain as it was.
    if (g().music == 0)
        audio.set_gain("snd_music", 0, 0);
    else if (g().music == 1) {
        // From silence, so the fade is heard.
        audio.set_gain("snd_music", 0, 0);
        audio.set_gain("snd_music", 1, 1000);
    }
}

void create_all::log_in() {
    auto& games = services().games();
    auto& log = services().log();
    if (!games.available()) {
        log.write("Cannot Connect To Google Play");
    } else if (!games.logged_in()) {
        // PlayerConnected is not set on this path, because the login has only been requested. It
        // becomes 1 here only when the player is found already logged in.
        games.login();
        log.write("Logging Player In");
    } else {
        g().PlayerConnected = 1;
        log.write("Player Logged In!");
    }
}
