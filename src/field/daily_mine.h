#pragma once
#include <array>
#include <string>

#include "platform/entity.h"
#include "platform/world.h"

struct GameState;

// The daily mine: a timed run down floors for gems. Every floor's controller re-types the
// placed nodes from the floor table, runs the floor's clock and keeps the gems earned so far
// in `dailycavereward`, which the scene controller pays out in the scenes after.

// The five invisible area markers; one class serves all five names.
struct dailymine_area : platform::Entity {
    void create() override;
    // 1 to 5, from the name the marker was placed under.
    int number() const;
};

struct dailymine_controller : platform::Entity {
    double amountmulti = 1;
    double hp_multi = 1;
    double daily_timer_max = 0;  // the floor's clock, whole seconds
    double daily_timer_cur = 0;  // seconds left
    double level = 1;            // the floor last seen
    double gem_scale = 1;        // the gem counter's pulse
    int tilt_counter = 0;
    bool tilt_clockwise = false;  // the direction of the last jump
    double tilt_angle = 0;        // degrees, counter-clockwise positive

    enum Timer { clock_tick = 0, reward_refresh = 1 };

    void create() override;
    void draw(platform::Canvas& c) override;
    void alarm(int timer) override;

  private:
    void start_floor();
    void retype_nodes();
    void multiply_nodes();
    void mark_the_stairs();
    void tilt();
    void draw_clock(platform::Canvas& c) const;
    void draw_gems(platform::Canvas& c) const;
};

namespace field {

// One floor's row of the table: the kind id for each area, then its multipliers.
struct DailyFloor {
    std::array<int, 5> ids;
    double amountmulti;
    double hp_multi;
};
DailyFloor daily_floor(double floor);

// The gems for having reached floor n (0 before the first floor).
double daily_reward(const GameState& g, double n);

// The floor's clock in seconds, before the pets' extra time.
double daily_floor_seconds(double floor);

// "m:ss" for a count of seconds.
std::string daily_clock_text(double seconds);

void register_daily_mine(platform::World& world);

}  // namespace field
