#include "scene/offline_income.h"

#include <algorithm>
#include <cmath>

#include "field/particles.h"
#include "platform/game.h"
#include "scene/trading.h"
#include "state/display_strings.h"
#include "state/game_state.h"
#include "ui/banner.h"

namespace {

constexpr int kRefreshEvery = 30;
constexpr double kGapSeconds = 3;  // a refresh is a second apart; more than this is time away
constexpr double kFramesPerSecond = 30;
constexpr double kGrow = 0.4;  // banner scale per frame
constexpr double kSparkleDepth = -1;

using F = double GameState::*;

struct Stock {
    scene::Resource resource;
    F stock, own_switch, period;
};

constexpr Stock kStocks[] = {
    {scene::Resource::ore, &GameState::ores, &GameState::auto_sell_ores,
     &GameState::sell_counter_max_ore},
    {scene::Resource::lumber, &GameState::lumber, &GameState::auto_sell_lumber,
     &GameState::sell_counter_max_lumber},
    {scene::Resource::leather, &GameState::leather, &GameState::auto_sell_leather,
     &GameState::sell_counter_max_leather},
};

struct Sparkles {
    int count, puffs;
    double dx, dy;
};

constexpr Sparkles kSparkles[] = {
    {5, 8, -60, 15}, {5, 8, -60, -20}, {8, 8, 0, 0}, {12, 8, 60, -5}, {15, 30, 90, -10},
};

// What one resource would have sold in the time away, before the stock caps it.
double amount_away(const GameState& g, const Stock& s, double seconds) {
    if (g.*s.own_switch != 1) return 0;
    const double period = g.*s.period;
    if (!(period > 0)) return 0;
    const double sales = std::floor(kFramesPerSecond * seconds / period);
    return sales * scene::sale_batch(g, s.resource);
}

}  // namespace

void offline_controller::create() {
    GameState& s = g();
    s.aikaa_kulunut_pausen_aikana = 0;
    s.show_aikaa_kulunut_pausen_aikana = 0;
    set_alarm(refresh, kRefreshEvery);
}

void offline_controller::renew(bool with_seconds) {
    const platform::Clock& clock = services().clock();
    GameState& s = g();
    if (!(clock.span_since(s.nyky_aika2) > 0)) return;
    s.nyky_aika2 = clock.now_days();
    if (with_seconds) s.nyky_aika = s.nyky_aika2 * 86400.0;
}

void offline_controller::step() {
    GameState& s = g();
    // A reference ahead of the clock (a clock once set ahead, or a copy from a device whose
    // clock runs ahead) would switch offline income off until the clock caught up: it
    // becomes now, and the future span pays nothing.
    const platform::Clock& clock = services().clock();
    if (clock.zone_free_seconds_of(s.nyky_aika2) - clock.zone_free_seconds() > kGapSeconds) {
        s.nyky_aika2 = clock.now_days();
        s.nyky_aika = s.nyky_aika2 * 86400.0;
    }
    const double away = scene::time_away(services().clock(), s.nyky_aika2);
    if (away > kGapSeconds) s.aikaa_kulunut_pausen_aikana = away;
    if (s.aikaa_kulunut_pausen_aikana > kGapSeconds) {
        renew(false);
        set_alarm(payment, 1);
    }
}

void offline_controller::alarm(int timer) {
    switch (timer) {
        case refresh:
            // Timers run before the gap test: a gap renewed away here would never be paid.
            if (scene::time_away(services().clock(), g().nyky_aika2) <= kGapSeconds) renew(true);
            set_alarm(refresh, kRefreshEvery);
            break;
        case payment:
            scene::pay_offline_income(g());
            break;
        default:
            break;
    }
}

void offline_tausta::create() {
    setup("spr_offline_tausta", -20, 0);
    // Grows in from nothing when triggered; hidden, it covers no cell of the floor.
    image_xscale = image_yscale = 0;
    end_show();
    shown = 0;
}

void offline_tausta::draw(platform::Canvas& c) {
    GameState& s = g();
    if (s.offline_income_trade > 0) triggered = true;
    pin();
    if (!triggered) {
        image_xscale = image_yscale = std::max(0.0, image_xscale - kGrow);
        return;
    }
    shown = s.offline_income_trade;
    image_xscale = image_yscale = std::min(placed_scale, image_xscale + kGrow);
    draw_self(c);
    ++counter;
    sparkle();
    draw_lines(c);
    if (counter >= kShowFrames) {
        s.offline_income_trade = 0;
        end_show();
    }
}

void offline_tausta::sparkle() {
    for (const Sparkles& k : kSparkles)
        if (counter == k.count)
            field::puffs<dust_3>(world(), k.puffs, x + k.dx, y + k.dy, depth + kSparkleDepth);
}

void offline_tausta::draw_lines(platform::Canvas& c) const {
    const std::string amount = scene::offline_amount_text(shown);
    ui::draw_banner_text(c, *this, {.top = "OFFLINE TRADING INCOME", .bottom = amount});
}

namespace scene {

double time_away(const platform::Clock& clock, double reference_days) {
    // The reference is a day count, good to well under a millisecond; whole seconds away
    // must read as whole seconds, or a sale on the boundary is lost.
    return std::round(clock.span_since(reference_days) * 1000) / 1000;
}

void pay_offline_income(GameState& g) {
    const double away = g.aikaa_kulunut_pausen_aikana;
    double amounts[std::size(kStocks)];
    for (std::size_t i = 0; i < std::size(kStocks); ++i)
        amounts[i] = amount_away(g, kStocks[i], away);
    if (g.auto_sell == 1) {
        double total = 0;
        for (std::size_t i = 0; i < std::size(kStocks); ++i) {
            double& stock = g.*kStocks[i].stock;
            double& a = amounts[i];
            if (stock <= a) a = stock;
            stock -= a;
            g.money += a;
            total += a;
        }
        g.offline_income_trade = total;
    }
    g.aikaa_kulunut_pausen_aikana = 0;
}

std::string offline_amount_text(double amount) {
    return state::big_number(amount, state::kSuffixRows);
}

std::vector<platform::Placement> offline_placements() {
    namespace p = offline_place;
    return {
        {"offline_controller", 0, 0},
        {"offline_tausta", p::banner_x, p::banner_y, p::banner_scale, p::banner_scale},
    };
}

void register_offline(platform::World& world) {
    world.kinds().add<offline_controller>("offline_controller");
    world.kinds().add<offline_tausta>("offline_tausta");
}

}  // namespace scene
