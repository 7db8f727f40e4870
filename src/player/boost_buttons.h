#pragma once
#include "player/field_buttons.h"
#include "ui/pinned.h"

struct GameState;

// A badge that tilts to and fro every 20 frames while it waits for a tap, each tilt
// stretching it a little; it always settles back to its placed angle.
struct wiggling_badge : hud_pinned {
    static constexpr int kWiggleEvery = 20;
    static constexpr double kTilt = 10;      // degrees off the placed angle
    static constexpr double kStretch = 1.1;  // x scale at each tilt
    static constexpr double kReturn = 1;     // degrees back a frame

    int wiggle_counter = 0;
    double tilt = 1;  // the next tilt goes the other way: the first is clockwise
    double placed_angle = 0;

  protected:
    void settle_angle();
    void wiggle();
    // Lines beside the badge.
    player::ButtonLines lines() const;
};

// The boost: a tap while none runs gives ten minutes of double hit speed and double selling.
// It counts the boost down once a second and shows the time left.
struct AD : wiggling_badge {
    static constexpr int kCountdown = 0;  // timer
    static constexpr double kBoostSeconds = 600;

    void create() override;
    void step() override;
    void alarm(int i) override;
    void draw(platform::Canvas& c) override;
};

// The bonus: shown after 300 seconds in the scene, it pays amber for a tap and waits again.
struct AD2 : wiggling_badge {
    static constexpr int kClock = 0;  // timer
    static constexpr double kWait = 300;
    static constexpr double kGrow = 0.2;  // scale a frame toward the placed scale

    double timer = 0;  // whole seconds since the scene started or the bonus was taken

    void create() override;
    void step() override;
    void alarm(int i) override;
    void draw(platform::Canvas& c) override;

  private:
    bool shown() const { return timer >= kWait; }
    void grow_in();
};

namespace player {
// The bonus's amber: 20, plus the amulet's bonus, twice over with the hat that doubles it.
double bonus_amber(const GameState& g);
}  // namespace player
