#pragma once
#include <string>

#include "ui/panel.h"

struct GameState;

// How many levels one purchase of a repeatable upgrade adds, and the two switches that
// cycle it: one on the crafting panel (or the trading panel while only that is open), one
// on the legacy shop's panel.
namespace craft {

// One of the seven amounts.
bool is_multibuy_step(double m);
// A loaded multibuy amount that is none of the switch's seven becomes 1: an old save's 500,
// and a damaged one's 0 or below, which would price levels for nothing or take them away.
// Run right after every load, at start-up and after a cloud load.
void mend_multibuy(GameState& g);
// The amount after m in the cycle; m itself when it is none of the seven.
double next_multibuy(double m);
// "X1" ... "X5000", "X50k", "X1mil"; empty for an amount outside the cycle.
std::string multibuy_label(double m);
// A switch's tap: the next amount, then every price that reads it.
void step_multibuy(GameState& g);

}  // namespace craft

struct multibuy_switch : PanelControl {
    void draw(platform::Canvas& c) override;

  protected:
    void setup_switch(double depth);
    // Rides on the panel it stands on; false, parked off screen, while none stands.
    virtual bool place() = 0;
    virtual bool shown() const = 0;
};

// On the crafting panel; on the trading panel while only that is open.
struct craft_multibuy : multibuy_switch {
    void create() override;

  protected:
    bool place() override;
    bool shown() const override;
};

// On the legacy shop's panel.
struct craft_multibuy_shop2 : multibuy_switch {
    void create() override;

  protected:
    bool place() override;
    bool shown() const override;
};
