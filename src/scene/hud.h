#pragma once
#include <span>
#include <string>
#include <vector>

#include "platform/camera.h"
#include "platform/entity.h"
#include "platform/world.h"
#include "ui/pinned.h"

// The HUD of every play scene: the options button, the trading switch, the currency icons
// and the glows over the skill buttons.
struct options : hud_pinned {
    void create() override;
    void draw(platform::Canvas& c) override;
};

// The button "CRAFT" that opens the crafting panel, there from the tutorial's second step; its
// taps are the HUD's (hud_taps).
struct GUI_button_craft : hud_pinned {
    void create() override;
    void draw(platform::Canvas& c) override;
};

// The master switch of automatic trading.
struct sell_all : hud_pinned {
    void create() override;
    void draw(platform::Canvas& c) override;
};

struct sell_all_icon : hud_pinned {
    void create() override;
    void step() override;
    void draw(platform::Canvas& c) override;
};

namespace scene {

// One row per currency icon: its picture and the count the controller writes beside it.
struct CurrencyIconDef {
    const char* kind;
    const char* sprite;
    double anim;
    std::string GameState::*count;
};

}  // namespace scene

// Currency icons: one class serves every currency's kind, each made with its row.
struct currency_icon : hud_pinned {
    const scene::CurrencyIconDef* row = nullptr;
    void create() override;
};

// Shows only while strange minerals are held.
struct legacy2_icon : hud_pinned {
    void create() override;
    void draw(platform::Canvas& c) override;
};

// Glows over the skill buttons; the controller decides every frame whether they show.
struct upg_power_mining_possible : hud_pinned {
    void create() override;
};
struct upg_power_lumber_possible : hud_pinned {
    void create() override;
};
struct upg_power_attack_possible : hud_pinned {
    void create() override;
};

// The glow over the universal-damage button decides for itself.
struct upg_unipower_possible : hud_pinned {
    void create() override;
    void draw(platform::Canvas& c) override;
};

// The dock behind the skill buttons; only drawn.
struct upg_speed : hud_pinned {
    void create() override;
};

namespace scene {

// Every currency icon, in the order their counts are written.
std::span<const CurrencyIconDef> currency_icons();

// The HUD entities every play scene places, in drawing-friendly order.
std::vector<platform::Placement> hud_placements();
void register_hud(platform::World& world);

}  // namespace scene
