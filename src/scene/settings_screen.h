#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/build_settings.h"
#include "platform/geometry.h"
#include "platform/scene.h"
#include "ui/panel.h"

struct GameState;
namespace platform {
class World;
}

// The settings screen: a board that comes in from the right over the HUD while
// options_menu_open is 1, with the player's settings, the leaderboards, the two cloud buttons,
// the licence terms, three links and the credits. Its controls ride on it and act on a
// release only while it is open; the scene controller acts on the two cloud buttons.
struct options_tausta : PanelBase {
    void create() override;
    bool open() const override;
    void draw(platform::Canvas& c) override;
};

struct options_control;

namespace scene {

// One row per control: its picture, its offset from the board's origin, its label and what
// a release over it does (none for the cloud buttons, which the controller answers).
struct SettingsControlDef {
    const char* kind;
    const char* sprite;
    double dx, dy;
    std::vector<std::string> (*label)(const GameState& g);
    int (*frame)(const GameState& g);
    void (*act)(options_control& self);
};

}  // namespace scene

struct options_control : PanelControl {
    const scene::SettingsControlDef* row = nullptr;
    void create() override;
    void draw(platform::Canvas& c) override;
    // The icon and its label: a tap on either is a tap on the control.
    platform::Box tap_box() const;

  private:
    void settle();
};

namespace scene {

// Where the board stands on the screen once it is in, and where it waits: off the right
// edge. The board reaches 12 px left of its origin, so the captions centred near its left
// edge stay on it; it keeps clear of the boost and bonus buttons on the left and of the pet
// and town buttons on the right, which are shown beside it.
namespace settings_place {
inline constexpr double panel_x = 56, panel_y = 140;
inline constexpr double board_left = 12;  // of the board, left of the origin
inline constexpr double panel_w = 262, panel_h = 232;
inline constexpr double parked = 661;
}  // namespace settings_place

// The label lines of a control as they read now; empty for a control without one.
std::vector<std::string> settings_label(const GameState& g, std::string_view kind);
// The five credit lines under the links.
std::vector<std::string> settings_credits(const GameState& g, const platform::BuildSettings& b);
// Whether this frame's touch was released on a control of the kind, icon or label.
bool released_on_setting(const platform::World& world, platform::KindId kind);
// A control's offset from the board's origin; (0, 0) for a name that is none.
platform::Point settings_offset(std::string_view kind);

std::vector<platform::Placement> settings_placements();
void register_settings(platform::World& world);

}  // namespace scene
