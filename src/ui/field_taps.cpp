/*
 * Keeps the kinds that stop field taps in an extension of the game, so every world of that game
 * shares one list.
 */
#include "ui/field_taps.h"

#include <algorithm>
#include <vector>

#include "platform/game.h"
#include "platform/world.h"

namespace {

struct Stoppers {
    std::vector<std::string> kinds;
};

}  // namespace

namespace ui {

void stops_field_taps(platform::World& world, std::string_view kind) {
    auto& kinds = world.game().extension<Stoppers>().kinds;
    // A kind registered again keeps its first place and is not added twice.
    if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) kinds.emplace_back(kind);
}

std::span<const std::string> field_tap_stoppers(const platform::World& world) {
    return world.game().extension<Stoppers>().kinds;
}

}  // namespace ui
