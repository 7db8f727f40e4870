#pragma once
#include <span>
#include <string>
#include <string_view>

namespace platform {
class World;
}

// Boards and buttons that take the taps over them: a release there walks no one and hits
// nothing on the field. A screen says so where it registers its kinds, so a new screen needs
// no list elsewhere.
namespace ui {

void stops_field_taps(platform::World& world, std::string_view kind);
// Every kind said so, in the order they were.
std::span<const std::string> field_tap_stoppers(const platform::World& world);

}  // namespace ui
