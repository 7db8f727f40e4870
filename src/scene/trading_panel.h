#pragma once
#include <string>
#include <vector>

#include "scene/hud.h"
#include "ui/panel.h"

// The trading screen: the HUD button "TRADE" that opens it, the board "TRADING SKILLS"
// sliding in from the right, the three sell-level buttons with their texts and glows and
// the per-resource sell switches. The purchases and the glows' visibility are the
// controller's (trading.h).
namespace scene {

// One row per resource: its button, glow and switch, the texts on the button's left and the
// switch's field.
struct TradeRowDef {
    const char* button;
    const char* glow;
    const char* toggle;
    int frame;  // of the button's picture
    const char* level_text;
    double GameState::*level;
    std::string GameState::*power;
    std::string GameState::*price;
    const char* icon;
    double GameState::*own_switch;
};

// Screen places of the trading screen. The board stands below the tutorial panel (140-264)
// and above the armor caption (from 450), left of the town button (from 316); the
// multibuy switch, which keeps its place from the crafting panel, falls on its left end.
// The TRADE button stands over the CRAFT button, under the loyalty line.
namespace trade_place {
inline constexpr double button_x = 136, button_y = 36;
inline constexpr double panel_x = 0, panel_y = 268;
inline constexpr double upgrade_x = 232, switch_x = 276;
inline constexpr double row_y[3] = {288, 338, 388};
inline constexpr double switch_dy = 4;  // the switch beside its button's middle
}  // namespace trade_place

// The power line's bonus, " +" and B, when the trade bonus B is at least 1; else empty.
std::string trade_bonus_text(const GameState& g);

std::vector<platform::Placement> trading_panel_placements();
void register_trading_panel(platform::World& world);

}  // namespace scene

// The HUD button "TRADE", there from the tutorial's fifth step.
struct GUI_button_trade : hud_pinned {
    void create() override;
    void draw(platform::Canvas& c) override;
};

struct trade_tausta : PanelBase {
    void create() override;
    bool open() const override;
    void draw(platform::Canvas& c) override;
};

// What rides on the trading panel; one class serves each resource's names, each made with
// its row.
struct trade_control : PanelControl {
    const scene::TradeRowDef* row = nullptr;

  protected:
    // Rides on the panel, closed or open; true while it is open, when the control shows.
    bool ride_open();
};

struct sell_all_upgrade : trade_control {
    void create() override;
    void draw(platform::Canvas& c) override;

  private:
    void texts(platform::Canvas& c) const;
};

// The controller shows or hides the glows every frame.
struct sell_all_possible : trade_control {
    void create() override;
    void draw(platform::Canvas& c) override;
};

struct sell_all_disable : trade_control {
    void create() override;
    void draw(platform::Canvas& c) override;
};
