#pragma once
#include <cstdint>
#include <string>

struct GameState;
namespace platform {
class World;
enum class KindId : uint32_t;
}  // namespace platform

// Buying levels: the one way a purchase pays and levels up, and the hold-to-buy rule that
// every buy button shares through `buycounter`.
namespace scene {

using Reprice = void (*)(GameState&);

// When the stock covers the price: takes the price, adds the levels and runs the price
// formula that follows those levels (none where prices are worked out every frame). False,
// changing nothing, when the stock falls short.
bool pay_and_level_up(GameState& g, double& stock, double price, double& level, double levels,
                      Reprice reprice = nullptr);

// What holding the touch on the selected entry does.
enum class Repeat {
    yes,          // held frames count, and from the 10th each one buys
    counts_only,  // held frames count, but only the touch's one purchase buys
    no,           // held frames neither count nor buy
};

// A screen's rule for its buy button.
struct HoldToBuy {
    static constexpr double kRepeatFrom = 10;
    // The touch's one purchase: on its release, or on its press (the crafting panel).
    bool buys_on_press = false;
};

enum class BuyTouch { none, once, repeated };

// This frame's touch on a buy button, found by kind name. A press over it restarts
// `buycounter` at 0, whatever else holds; while `open` (the screen takes touches), each frame
// the touch is held over it, the press frame among them, counts one. At most one purchase
// comes of a frame, and the caller makes it if the stock covers the price.
BuyTouch buy_touch(const platform::World& world, GameState& g, const std::string& button,
                   const HoldToBuy& rule, Repeat repeat = Repeat::yes, bool open = true);
// The same for a button held as an id, for what asks every frame.
BuyTouch buy_touch(const platform::World& world, GameState& g, platform::KindId button,
                   const HoldToBuy& rule, Repeat repeat = Repeat::yes, bool open = true);

}  // namespace scene
