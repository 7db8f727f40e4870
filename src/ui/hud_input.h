#pragma once
#include <string_view>

#include "platform/world.h"
#include "ui/cover.h"

// This frame's touch against HUD controls found by kind name, so a control built elsewhere
// answers as soon as it is registered. What asks every frame holds the names as ids
// (KindRegistry::hold) and asks by id.
namespace scene {

inline bool touch_over(const platform::World& world, std::string_view kind) {
    const auto& in = world.input();
    const platform::Entity* e = world.at_point_named({kind}, in.x, in.y);
    return e && !ui::covered(*e, in.x, in.y);
}
inline bool touch_over(const platform::World& world, platform::KindId kind) {
    const auto& in = world.input();
    const platform::Entity* e = world.at_point_named(platform::one_kind(kind), in.x, in.y);
    return e && !ui::covered(*e, in.x, in.y);
}
inline bool released_over(const platform::World& world, std::string_view kind) {
    return world.input().released && touch_over(world, kind);
}
inline bool released_over(const platform::World& world, platform::KindId kind) {
    return world.input().released && touch_over(world, kind);
}
inline bool pressed_over(const platform::World& world, std::string_view kind) {
    return world.input().pressed && touch_over(world, kind);
}
inline bool pressed_over(const platform::World& world, platform::KindId kind) {
    return world.input().pressed && touch_over(world, kind);
}
inline bool held_over(const platform::World& world, std::string_view kind) {
    return world.input().held && touch_over(world, kind);
}
inline bool held_over(const platform::World& world, platform::KindId kind) {
    return world.input().held && touch_over(world, kind);
}

// A touch released over this entity this frame, where no board drawn above it covers it.
inline bool released_on(const platform::Entity& e) {
    return ui::released_on(e);
}

inline void show_every(const platform::World& world, std::string_view kind, bool shown) {
    for (platform::Entity* e : world.all_named({kind}, true)) e->visible = shown;
}
inline void show_every(const platform::World& world, platform::KindId kind, bool shown) {
    for (platform::Entity* e : world.all_named(platform::one_kind(kind), true)) e->visible = shown;
}

}  // namespace scene
