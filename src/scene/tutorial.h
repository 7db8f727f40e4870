#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/world.h"
#include "scene/hud.h"
#include "ui/cover.h"

// The mayor's tutorial: a panel pinned to the view that leads a new game through its first
// steps, with the mayor beside the text and the BEGIN/NEXT and SKIP buttons under it. The
// panel runs all of it; the figure and the buttons only follow it and draw themselves.
struct tutorial_tausta : hud_pinned, ui::Board {
    // Timer 0 marks the control a step has just brought in; timer 1 ends the tutorial.
    static constexpr int kHighlight = 0, kFinish = 1;
    bool damage_settled = false;

    void create() override;
    void step() override;
    void alarm(int i) override;
    void draw(platform::Canvas& c) override;
};

// What stands with the panel: each keeps its placed offset from the panel's placed position.
struct tutorial_follower : hud_pinned {
  protected:
    // Stands at the panel's current position plus its offset; true while a panel exists.
    bool follow(double extra_x = 0);
};

struct TUTORIAL_ukko : tutorial_follower {
    void create() override;
    void draw(platform::Canvas& c) override;
};

// BEGIN at the first step, NEXT at the steps that wait for it; out of reach at the others.
struct tutorial_yes : tutorial_follower {
    void create() override;
    void draw(platform::Canvas& c) override;
};

struct tutorial_no : tutorial_follower {
    void create() override;
    void draw(platform::Canvas& c) override;
};

namespace scene {

// The six lines of a step (0 to 11); a step outside that range reads as the last.
const std::vector<std::string>& tutorial_lines(int step);

// Whether a control the tutorial brings in shows at the current step: those a step
// introduces from that step on, the others once the tutorial is over.
bool tutorial_shows(const GameState& g, std::string_view control);

// Screen places of the tutorial panel and what stands with it.
namespace tutorial_place {
inline constexpr double panel_x = 16, panel_y = 140;
inline constexpr double panel_w = 328, panel_h = 124;
inline constexpr double ukko_dx = 292, ukko_dy = 60;  // offsets from the panel's origin
inline constexpr double yes_dx = 300, yes_dy = 108;
inline constexpr double no_dx = 24, no_dy = 108;
}  // namespace tutorial_place

std::vector<platform::Placement> tutorial_placements();
void register_tutorial(platform::World& world);

}  // namespace scene
