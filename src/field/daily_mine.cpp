#include "field/daily_mine.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "field/nodes.h"
#include "field/room_changer.h"
#include "platform/game.h"
#include "state/display_strings.h"
#include "state/game_state.h"
#include "state/item_ids.h"
#include "state/saved_indices.h"
#include "state/scene_ids.h"

namespace {

constexpr int kAreas = 5;
constexpr double kRestScale = 4;  // a marker is one 8-pixel picture per 32-pixel cell

// In front of the crafting panel's tab frame, so the clock reads over an open panel.
constexpr double kCraftFrameDepth = -15;
constexpr double kDepth = kCraftFrameDepth - 100;

constexpr int kSecond = 30;                      // frames
constexpr int kFirstRefresh = 10;                // frames from creation
constexpr int kDeeperRefresh = 15;               // frames from the first draw of a deeper floor
constexpr double kPulse = 1.3;                   // the gem counter after a raise
constexpr double kPulseShrink = 0.05;            // per frame
constexpr int kTiltEvery = 30;                   // frames
constexpr double kTiltJump = 10, kTiltBack = 2;  // degrees
constexpr int kWig = 44;                         // the Mad Doctor's Wig
constexpr double kWigStartsFrom = 4;             // the wig needs a last run at least this deep
constexpr double kRowY = 220;                    // the clock's and the counter's row on the screen
constexpr double kClockX = 180, kGemsX = 40, kGemIconX = 20;

const char* area_name(int n) {
    static const char* kNames[kAreas] = {"dailymine_area1", "dailymine_area2", "dailymine_area3",
                                         "dailymine_area4", "dailymine_area5"};
    return kNames[n - 1];
}

bool wig_worn(const GameState& g) {
    return state::worn_hat(g) == kWig;
}

}  // namespace

// ---- The markers -----------------------------------------------------------------------

void dailymine_area::create() {
    visible = false;
    // One cell at the placed scale of 1; an area is one marker placed as wide and tall as it.
    mask_index = game().sprites().find("spr_wall_default_");
    image_xscale *= kRestScale;
    image_yscale *= kRestScale;
}

int dailymine_area::number() const {
    const std::string& name = kind_name();
    return name.empty() ? 0 : name.back() - '0';
}

// ---- The controller --------------------------------------------------------------------

void dailymine_controller::create() {
    depth = kDepth;
    GameState& s = g();
    level = 1;
    if (wig_worn(s) && s.daily_cave_floor_reached >= kWigStartsFrom && s.cave_floor == 1) {
        s.cave_floor = std::floor(s.daily_cave_floor_reached / 2);
        level = s.cave_floor;
    }
    set_alarm(reward_refresh, kFirstRefresh);
    s.daily_cave_floor_reached = s.cave_floor;
    // Until the refresh, only the floors already passed count; a new run replaces whatever
    // an earlier run left unpaid.
    s.dailycavereward = field::daily_reward(s, s.cave_floor - 1);
    start_floor();
}

void dailymine_controller::start_floor() {
    GameState& s = g();
    const field::DailyFloor row = field::daily_floor(s.cave_floor);
    amountmulti = row.amountmulti;
    hp_multi = row.hp_multi;
    retype_nodes();
    multiply_nodes();
    mark_the_stairs();
    daily_timer_max =
        field::daily_floor_seconds(s.cave_floor) + s.pet_effect_total_[pets::daily_mine_timer];
    daily_timer_cur = daily_timer_max;
    set_alarm(clock_tick, kSecond);
}

void dailymine_controller::retype_nodes() {
    const field::DailyFloor row = field::daily_floor(g().cave_floor);
    auto& w = world();
    // Every marker of each area, areas in order: a node on two areas keeps the later one's kind.
    std::vector<platform::Entity*> areas[kAreas];
    for (int n = 1; n <= kAreas; ++n) areas[n - 1] = w.all_named({area_name(n)}, true);
    for (const char* family : {"ore_1", "tree_1", "enemy"})
        for (platform::Entity* e : w.all_named({family}, true)) {
            auto* node = static_cast<node_base*>(e);
            for (int n = 1; n <= kAreas; ++n)
                for (platform::Entity* a : areas[n - 1])
                    if (a->bbox().contains(node->x + 4, node->y + 4)) node->retype(row.ids[n - 1]);
        }
}

void dailymine_controller::multiply_nodes() {
    for (platform::Entity* e : world().all_named({"ore_1", "tree_1", "enemy"}, true)) {
        field::NodeRecord& r = static_cast<node_base*>(e)->rec;
        r.amount *= amountmulti;
        r.hp_cur *= hp_multi;
        r.hp_max *= hp_multi;
    }
}

void dailymine_controller::mark_the_stairs() {
    auto& w = world();
    for (platform::Entity* a : w.all_named({"entrance_arrow_top", "entrance_arrow_down",
                                            "entrance_arrow_left", "entrance_arrow_right"},
                                           true))
        a->destroy();
    platform::Entity* stairs = w.first_named("stairs_down");
    if (!stairs) return;
    if (platform::Entity* a = w.create("entrance_arrow_down", stairs->x, stairs->y))
        a->depth = stairs->depth - 1;
}

void dailymine_controller::alarm(int timer) {
    GameState& s = g();
    if (timer == reward_refresh) {
        const double reward = field::daily_reward(s, s.cave_floor);
        if (reward > s.dailycavereward) gem_scale = kPulse;
        s.dailycavereward = reward;
    } else if (timer == clock_tick) {
        if (daily_timer_cur > 0) daily_timer_cur -= 1;
        set_alarm(clock_tick, kSecond);
    }
}

void dailymine_controller::draw(platform::Canvas& c) {
    GameState& s = g();
    // Held every frame, so nothing else can call the run off while the curtain closes.
    if (daily_timer_cur <= 0) scene::change_scene_to(world(), scenes::rm_main);
    tilt();
    draw_clock(c);
    draw_gems(c);
    if (s.cave_floor != level) {
        level = s.cave_floor;
        set_alarm(reward_refresh, kDeeperRefresh);
    }
    // Never below rest: sums of tenths do not land on 1 exactly.
    if (gem_scale > 1) gem_scale = std::max(1.0, gem_scale - kPulseShrink);
}

void dailymine_controller::tilt() {
    if (tilt_angle > 0) tilt_angle = std::max(0.0, tilt_angle - kTiltBack);
    if (tilt_angle < 0) tilt_angle = std::min(0.0, tilt_angle + kTiltBack);
    if (++tilt_counter < kTiltEvery) return;
    tilt_counter = 0;
    tilt_clockwise = !tilt_clockwise;
    tilt_angle = tilt_clockwise ? -kTiltJump : kTiltJump;
}

void dailymine_controller::draw_clock(platform::Canvas& c) const {
    const platform::Camera& cam = world().camera();
    platform::TextDraw d;
    d.font = platform::FontId::fnt_large;
    d.x = cam.x + kClockX;
    d.y = cam.y + kRowY;
    d.text = field::daily_clock_text(daily_timer_cur);
    d.halign = platform::HAlign::center;
    d.valign = platform::VAlign::middle;
    d.angle = tilt_angle;
    c.text(d);
}

void dailymine_controller::draw_gems(platform::Canvas& c) const {
    const platform::Camera& cam = world().camera();
    platform::TextDraw d;
    d.font = platform::FontId::fnt_large;
    d.x = cam.x + kGemsX;
    d.y = cam.y + kRowY;
    d.text = state::number_text(g().dailycavereward);
    d.valign = platform::VAlign::middle;
    d.xscale = d.yscale = gem_scale;
    c.text_outlined(d);
    platform::SpriteDraw icon;
    icon.sprite = game().sprites().find("spr_enchant");
    icon.x = cam.x + kGemIconX;
    icon.y = cam.y + kRowY;
    icon.xscale = icon.yscale = 2 * gem_scale;
    c.sprite(icon);
}

// ---- The tables ------------------------------------------------------------------------

namespace field {

DailyFloor daily_floor(double floor) {
    static constexpr DailyFloor kTable[] = {
        {{2, 3, 4, 5, 9}, 1, 1},      {{10, 5, 4, 5, 11}, 1, 1},    {{12, 13, 14, 15, 16}, 1, 1},
        {{14, 15, 17, 18, 19}, 1, 1}, {{20, 21, 20, 21, 22}, 1, 1}, {{20, 21, 20, 21, 22}, 5, 1},
        {{23, 24, 23, 24, 25}, 1, 1}, {{23, 24, 23, 24, 25}, 5, 1}, {{26, 27, 26, 27, 28}, 1, 1},
        {{26, 27, 26, 27, 28}, 3, 1}, {{29, 30, 29, 30, 31}, 1, 1}, {{29, 30, 29, 30, 31}, 2, 1},
        {{32, 33, 32, 33, 34}, 1, 1}, {{32, 33, 32, 33, 34}, 2, 1}, {{35, 36, 35, 36, 37}, 1, 1},
    };
    constexpr int kLast = int(std::size(kTable));
    // The wig halves a floor that came from the save, so the floor may be any number at all.
    if (floor > kLast) {
        const double past = floor - kLast;
        return {kTable[kLast - 1].ids, 1 + past, past * past * past};
    }
    return kTable[floor >= 1 ? int(floor) - 1 : 0];
}

double daily_reward(const GameState& g, double n) {
    const double floors = n <= 10 ? n : std::floor(10 + (n - 10) / 2);
    const double generator = g.shop4_item_level_[item::shop4::gem_generator] >= 1 ? 1 : 0;
    const double horn = g.shop3_item_level_[item::shop3::gem_horn] >= 1 ? 2 : 0;
    return std::floor((floors + generator + horn) * g.hat_effect_46);
}

double daily_floor_seconds(double floor) {
    if (floor <= 1) return 180;
    if (floor == 2) return 150;
    if (floor == 3) return 120;
    return 90;
}

std::string daily_clock_text(double seconds) {
    // An edited save's pet levels can add more seconds than a whole number holds.
    constexpr double kMost = 1e15;
    const long long s = seconds >= 1 ? static_cast<long long>(std::min(seconds, kMost)) : 0;
    return fmt::format("{}:{:02}", s / 60, s % 60);
}

void register_daily_mine(platform::World& world) {
    auto& k = world.kinds();
    for (int n = 1; n <= kAreas; ++n) k.add<dailymine_area>(area_name(n));
    k.add<dailymine_controller>("dailymine_controller");
}

}  // namespace field
