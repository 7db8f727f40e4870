#include "scene/cloud_copy.h"

#include <algorithm>

#include "craft/craft_skills.h"
#include "craft/multibuy.h"
#include "field/popups.h"
#include "field/room_changer.h"
#include "platform/game.h"
#include "platform/ini_store.h"
#include "scene/settings_screen.h"
#include "scene/startup.h"
#include "state/game_state.h"
#include "state/prices.h"
#include "state/save_check.h"
#include "state/save_file.h"
#include "state/save_keeper.h"
#include "state/scene_ids.h"
#include "ui/hud_input.h"

namespace scene {

namespace {

using platform::AsyncEvent;

constexpr double kBoostSeconds = 600;
constexpr double kBonusAmber = 20;
constexpr double kIconsInFront = 10;  // depth units in front of the player

struct CloudKinds {
    bool held = false;
    platform::KindId save{}, load{};
};

const CloudKinds& cloud_kinds(platform::World& world) {
    auto& k = world.game().extension<CloudKinds>();
    if (k.held) return k;
    k.save = world.kinds().hold("cloud_save");
    k.load = world.kinds().hold("cloud_load");
    k.held = true;
    return k;
}

void log_in_if_needed(platform::GamesService& games) {
    if (games.available() && !games.logged_in()) games.login();
}

void save_to_cloud(platform::World& world, GameState& g) {
    platform::Game& game = world.game();
    // A save that did not reach the disk must not replace the cloud copy either.
    const bool saved = state::save(game).saves_written;
    auto& games = game.services().games();
    log_in_if_needed(games);
    if (g.PlayerConnected != 1 || !saved) return;
    g.autosaved = 0;
    g.cloud_save_id = games.upload(state::save_text(g), kCloudDescription);
}

void load_from_cloud(platform::World& world, GameState& g, bool tapped) {
    // During the cool-down the button takes no tap, first or confirming.
    if (tapped && g.cloudtimer <= 0) {
        if (g.cloud_load_confirm == 1 && g.options_menu_open == 1) {
            g.cloud_load_confirm = 0;
            auto& games = world.game().services().games();
            log_in_if_needed(games);
            // The mine's gems still to come are lost with the load; the hub pays none of them.
            if (world.scene_index() == scenes::rm_mine_DAILY)
                change_scene_to(world, scenes::rm_main);
            g.cloud_sync_id = games.sync();
        } else if (g.cloud_load_confirm == 0) {
            g.cloud_load_confirm = 1;
        }
    }
    if (g.options_menu_open == 0) g.cloud_load_confirm = 0;
}

// The load clears the crafting skills' cost factors, which their panel works out again only
// in its next draw; prices made from the cleared factors would sell every part at the least.
void restore_cost_factors(GameState& g) {
    for (const craft::CraftSkill& skill : craft::kCraftSkills) {
        const double level = craft::working_level(g.*skill.level);
        g.*skill.factor = craft::cost_factor(level);
        g.*skill.factor_next = craft::cost_factor(level + 1);
    }
}

// Only a text that reads as one of our saves replaces the player's file, and only once it
// is on disk does the game take it.
void take_download(platform::World& world, const AsyncEvent& ev) {
    platform::Game& game = world.game();
    GameState& g = game.state();
    platform::Services& services = game.services();
    g.cloud_sync_id = -1;
    if (ev.status != 0) return;
    auto& log = services.log();
    const std::string problem = state::whole_save_problem(ev.text);
    // After the two taps of the load the player is owed a word, whatever stopped it.
    auto& device = services.device();
    if (!problem.empty()) {
        log.write("cloud copy refused: it " + problem + "; the save is kept as it is");
        device.show_message("The cloud copy is damaged and was not loaded. Your save is kept.");
        return;
    }
    // A save that could not be set aside at start-up is never written over.
    if (game.extension<state::SaveKeeper>().refused) {
        log.write("cloud copy not taken: the unreadable save is kept");
        device.show_message("The cloud copy was not loaded: your unreadable save is kept.");
        return;
    }
    const auto file = services.data_dir() / state::kSaveFile;
    if (!platform::write_text_file_atomic(file, ev.text)) {
        log.write("could not write the cloud copy over " + file.string() +
                  "; the save is kept as it is");
        device.show_message("The cloud copy could not be written. Your save is kept.");
        return;
    }
    state::load(g, services);
    craft::mend_multibuy(g);
    restore_cost_factors(g);
    price_all(g);
    g.dailycavereward = 0;
    g.craft_menu_open = 0;
    g.trade_menu_open = 0;
    device.show_message("Loaded succesfully from cloud!");
}

void take_upload(platform::World& world, const AsyncEvent& ev) {
    GameState& g = world.game().state();
    g.cloud_save_id = -1;
    // Counted out until a login answer, so SAVE TO CLOUD stops sending meanwhile.
    if (ev.status < 0) {
        g.PlayerConnected = 0;
        return;
    }
    if (g.autosaved == 0) world.game().services().device().show_message("Cloud save succesful!");
}

void pay_watched_video(platform::World& world) {
    GameState& g = world.game().state();
    if (g.ad_reward_1 == 1) {
        g.ad_timer = kBoostSeconds;
        g.ad_reward_1 = 0;
        price_all(g);
    }
    if (g.ad_reward_2 == 1) {
        const double icons = kBonusAmber + g.amulet_effect_AD_bonus;
        // The hat doubles the amber, not the icons.
        g.premiummoney += icons * g.hat_effect_45;
        g.ad_reward_2 = 0;
        if (const platform::Entity* p = player(world)) {
            const double shown = std::min(icons, double(player::kMaxBurst));
            for (int i = 0; i < shown; ++i) {
                auto* icon = world.create<money_text_amber>(p->x, p->y);
                icon->depth = p->depth - kIconsInFront;
            }
        }
    }
}

}  // namespace

void cloud_buttons(platform::World& world, GameState& g) {
    const CloudKinds& k = cloud_kinds(world);
    if (g.options_menu_open == 1 && released_on_setting(world, k.save)) save_to_cloud(world, g);
    load_from_cloud(world, g, released_on_setting(world, k.load));
}

void answer_service(platform::World& world, const AsyncEvent& ev) {
    GameState& g = world.game().state();
    switch (ev.type) {
        case AsyncEvent::Type::cloud_sync:
            if (ev.id == g.cloud_sync_id) take_download(world, ev);
            break;
        case AsyncEvent::Type::cloud_upload:
            if (ev.id == g.cloud_save_id) take_upload(world, ev);
            break;
        case AsyncEvent::Type::games_login:
            if (ev.status == 0) g.PlayerConnected = 1;
            break;
        case AsyncEvent::Type::advert_watched:
            pay_watched_video(world);
            break;
        case AsyncEvent::Type::advert_closed:
            g.ad_reward_1 = 0;
            g.ad_reward_2 = 0;
            break;
        case AsyncEvent::Type::advert_loaded:
            break;
    }
}

}  // namespace scene
