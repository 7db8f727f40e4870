#pragma once

struct GameState;
namespace platform {
class World;
}

// Automatic trading: resources sold for gold on a period, in batches that the trading
// levels set; the trading levels bought with the resource itself.
namespace scene {

enum class Resource { ore, lumber, leather };

// Frames between two sales of a resource: the base period halved by each owned book and
// by the silver-tongue statue.
double trading_period(const GameState& g, Resource r);
// Units one sale takes, before the stock caps it.
double sale_batch(const GameState& g, Resource r);

// The trading part of the controller's update: buy-button glows, held and tapped
// purchases, periods, the sell-all switch and the sales, in that order.
void run_trading(platform::World& world, GameState& g);

}  // namespace scene
