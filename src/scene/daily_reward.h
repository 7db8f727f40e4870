#pragma once
#include <string>
#include <vector>

#include "platform/scene.h"
#include "ui/panel.h"

struct GameState;
namespace platform {
class World;
}

// The daily reward: once per day of the week a panel slides in after the tutorial and one tap
// on COLLECT REWARDS pays amber, counts a day of the login streak and opens the daily mine.
// The panel holds all of it; the button and the captions only ride on it and draw.
struct daily_tausta : PanelBase {
    void create() override;
    void step() override;
    bool open() const override;
    void draw(platform::Canvas& c) override;

  private:
    void claim();
    void show_the_gain();
};

// What rides on the panel: a picture and lines of text beside it.
struct daily_rider : PanelControl {
  protected:
    void setup_rider(const char* sprite);
    // Stands on the panel; false while the scene holds none.
    bool follow();
};

// COLLECT REWARDS; the claim itself is the panel's.
struct daily_yes : daily_rider {
    void create() override;
    void draw(platform::Canvas& c) override;
};

namespace field {

// One row per caption: its picture and its lines, first line green.
struct DailyCaptionDef {
    const char* kind;
    const char* sprite;
    std::vector<std::string> (*lines)(const GameState& g);
};

}  // namespace field

struct daily_reward_caption : daily_rider {
    const field::DailyCaptionDef* row = nullptr;
    void create() override;
    void draw(platform::Canvas& c) override;
};

namespace field {

// Screen place of the panel and the offsets of what rides on it.
namespace daily_place {
// Below the boost and bonus buttons' captions, so the panel covers none of their lines.
inline constexpr double panel_x = 20, panel_y = 192;
inline constexpr double panel_w = 320, panel_h = 236;
inline constexpr double caption_dx = 26;
inline constexpr double caption_dy[3] = {46, 92, 150};
inline constexpr double yes_dx = 290, yes_dy = 206;
// A point well inside the button once the panel has come in.
inline constexpr double yes_screen_x = panel_x + yes_dx - 40, yes_screen_y = panel_y + yes_dy;
}  // namespace daily_place

// More than two days between claims break the streak.
inline constexpr double kStreakBreakSeconds = 172800;

std::vector<std::string> daily_lines(const GameState& g, int caption);
std::vector<std::string> daily_yes_lines();

// The daily reward's entities, placed with the HUD of the hub, the mines, the forests and the
// daily mine.
std::vector<platform::Placement> daily_reward_placements();
void register_daily_reward(platform::World& world);

}  // namespace field
