/*
 * Settles a purchase and reads the touch that asks for one. Both buy_touch overloads run the same
 * template, which keeps its count of held frames in the game state rather than per button.
 */
#include "ui/buying.h"

#include "state/game_state.h"
#include "ui/hud_input.h"

namespace scene {

bool pay_and_level_up(GameState& g, double& stock, double price, double& level, double levels,
                      Reprice reprice) {
    // Negating >= also refuses the purchase when either number is NaN.
    if (!(stock >= price)) return false;
    stock -= price;
    level += levels;
    if (reprice) reprice(g);
    return true;
}

namespace {

template <class Button>
BuyTouch touch_on(const platform::World& world, GameState& g, const Button& button,
                  const HoldToBuy& rule, Repeat repeat, bool open) {
    // Comes before the open test, so a press on a closed screen still clears an old count.
    if (pressed_over(world, button)) g.buycounter = 0;
    if (!open) return BuyTouch::none;
    // Counted before the press's own purchase, so the press frame never buys twice.
    if (repeat != Repeat::no && held_over(world, button)) {
        g.buycounter += 1;
        // The press frame counts as 1, so the tenth held frame is the first to buy. Returning here
        // keeps a release in the same frame from buying as well.
        if (repeat == Repeat::yes && g.buycounter >= HoldToBuy::kRepeatFrom)
            return BuyTouch::repeated;
    }
    const bool once =
        rule.buys_on_press ? pressed_over(world, button) : released_over(world, button);
    return once ? BuyTouch::once : BuyTouch::none;
}

}  // namespace

BuyTouch buy_touch(const platform::World& world, GameState& g, const std::string& button,
                   const HoldToBuy& rule, Repeat repeat, bool open) {
    return touch_on(world, g, button, rule, repeat, open);
}

BuyTouch buy_touch(const platform::World& world, GameState& g, platform::KindId button,
                   const HoldToBuy& rule, Repeat repeat, bool open) {
    return touch_on(world, g, button, rule, repeat, open);
}

}  // namespace scene
