#include "scene/rm_main_controller.h"

#include <cmath>

#include "field/floor.h"
#include "field/path_obstacles.h"
#include "field/room_changer.h"
#include "platform/game.h"
#include "player/ukko.h"
#include "scene/achievements.h"
#include "scene/cloud_copy.h"
#include "scene/derived_values.h"
#include "scene/hud_bars.h"
#include "scene/hud_counters.h"
#include "scene/hud_taps.h"
#include "scene/trading.h"
#include "scene/travel.h"
#include "state/finite_numbers.h"
#include "state/game_state.h"
#include "state/item_ids.h"
#include "state/moneyscreen.h"
#include "state/prices.h"
#include "state/save_keeper.h"
#include "state/scene_ids.h"

namespace {

// Periods in frames, 30 to the second.
constexpr int kAutosaveEvery = 900;
constexpr int kGoldEvery = 150;
constexpr int kPlayTimeEvery = 30;
constexpr int kAdvertEvery = 450;
constexpr int kScoresEvery = 1800;
constexpr int kGemEvery = 10;
constexpr int kStringsEvery = 2;

using item::owned;

}  // namespace

void rm_main_controller::create() {
    depth = -11;
    scene::scene_changer(world());
    field::make_scene_grid(world());
    scale1 = 1;
    labels = {};
    // Only the daily panel keeps its flag up to date; elsewhere a flag left over from the
    // last scene would hold the settings and pet buttons dead.
    if (!world().first_named("daily_tausta")) g().daily_menu_open = 0;
    if (g().dailycavereward > 0 && world().scene_index() != scenes::rm_mine_DAILY)
        set_alarm(gem_drip, 20);
    field::create_floor(world());
    arm_timers();
}

void rm_main_controller::arm_timers() {
    set_alarm(autosave, 60);
    set_alarm(passive_gold, 150);
    set_alarm(play_time, 30);
    set_alarm(advert_reload, 60);
    set_alarm(leaderboard, 60);
    set_alarm(display_strings, 8);
    // Brings prices and tool effects up to date with whatever changed without running them.
    set_alarm(prices, 3);
}

void rm_main_controller::step() {
    GameState& s = g();
    // What the last frame computed from damaged values never reaches a counter or a save.
    state::keep_finite(game());
    scene::derive_values(s, world().scene_index());
    scene::skill_taps(world(), s);
    scene::set_glows(world(), s);
    scene::panel_taps(world(), s);
    scene::run_trading(world(), s);
    scene::travel(world(), s, services());
    scene::cloud_buttons(world(), s);
    scene::derive_last_values(s);
    state::keep_finite(game());
    // Set here too, so the gem icon already agrees with the count drawn this frame.
    scene::show_gem_icon(world(), s);
}

void rm_main_controller::draw(platform::Canvas& c) {
    scene::draw_hud_texts(world(), g(), c);
    scene::draw_entrance_labels(world(), labels, c);
    // Last, so whatever any update counted this frame already counts.
    scene::check_achievements(world(), g());
}

void rm_main_controller::draw_gui(platform::Canvas& c) {
    // Over the HUD controls and under the trading panel when it draws in the scene.
    depth = -11;
    scene::draw_hud_bars(world(), g(), scale1, c);
}

void rm_main_controller::alarm(int timer) {
    GameState& s = g();
    switch (timer) {
        case autosave:
            state::save(game());
            set_alarm(autosave, kAutosaveEvery);
            break;
        case passive_gold:
            pay_passive_gold();
            set_alarm(passive_gold, kGoldEvery);
            break;
        case play_time:
            count_play_time();
            set_alarm(play_time, kPlayTimeEvery);
            break;
        case advert_reload:
            reload_advert();
            set_alarm(advert_reload, kAdvertEvery);
            break;
        case leaderboard:
            post_scores();
            set_alarm(leaderboard, kScoresEvery);
            break;
        case gem_drip:
            drip_gem();
            break;
        case display_strings:
            state::moneyscreen(s);
            set_alarm(display_strings, kStringsEvery);
            break;
        case prices:
            scene::price_uni_dmg(s);
            scene::price_trade(s);
            scene::price_craft(s);
            break;
        default:
            break;
    }
}

void rm_main_controller::async(const platform::AsyncEvent& ev) {
    scene::answer_service(world(), ev);
}

void rm_main_controller::pay_passive_gold() {
    g().money += scene::passive_gold(g());
}

void rm_main_controller::count_play_time() {
    GameState& s = g();
    s.playtime += 1;
    s.playtime_hours = std::floor(s.playtime / 60 / 60);
}

void rm_main_controller::reload_advert() {
    auto& ads = services().adverts();
    if (!ads.video_ready()) ads.load_video(services().settings().advert_video_unit);
}

void rm_main_controller::post_scores() {
    scene::post_leaderboard_scores(services(), g());
}

void rm_main_controller::drip_gem() {
    GameState& s = g();
    if (s.dailycavereward <= 0) return;
    s.dailycavereward -= 1;
    s.enchants += 1;
    scale1 = 1.3;
    set_alarm(gem_drip, kGemEvery);
}

namespace scene {

void post_leaderboard_scores(platform::Services& services, const GameState& s) {
    auto& games = services.games();
    if (!games.available()) return;
    const double scores[] = {s.prestige_currency_total, s.highest_total_craft_levels,
                             s.prestige_level,          s.strange_minerals_collected,
                             s.playtime_hours,          s.daily_cave_floor_reached};
    const auto& boards = services.settings().leaderboards;
    for (size_t i = 0; i < boards.size() && i < std::size(scores); ++i)
        games.post_score(boards[i].id, leaderboard_score(scores[i]));
}

double leaderboard_score(double v) {
    // Boards keep whole 64-bit scores: anything beyond is held at the largest one.
    constexpr double kMax = 9223372036854774784.0;  // the largest double below 2^63
    if (!(v > 0)) return 0;
    return v >= kMax ? kMax : std::floor(v);
}

// What the gold nugget, the magic stone and the wealth stone each pay at every tick.
double passive_gold(const GameState& g) {
    struct Earner {
        double level;
        double gold;
    };
    const Earner earners[] = {{g.shop1_item_level_[item::shop1::gold_nugget], 200},
                              {g.shop1_item_level_[item::shop1::magic_stone], 300},
                              {g.shop2_item_level_[item::shop2::wealth_stone], 500}};
    double gold = 0;
    for (const Earner& e : earners)
        if (owned(e.level)) gold += e.gold;
    return gold + g.amulet_effect_gold + g.tome_effect_gold;
}

}  // namespace scene
