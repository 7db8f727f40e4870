#pragma once
#include "player/field_buttons.h"
#include "ui/pinned.h"

struct GameState;

// Shows one tool's skill level, base damage, damage per second and the gold price of the
// next level. The scene controller sells the level when it is tapped.
struct skill_button : hud_pinned {
    struct Shows {
        const char* sprite;
        const char* title;
        double GameState::*level;
        double GameState::*damage;
        double GameState::*frames_per_hit;
        double GameState::*price;
    };

    void draw(platform::Canvas& c) override;

  protected:
    void show(const Shows& shows);

  private:
    const Shows* shows_ = nullptr;
    platform::SpriteId coin_ = platform::kNoSprite;
};

struct upg_power_mining : skill_button {
    void create() override;
};
struct upg_power_lumber : skill_button {
    void create() override;
};
struct upg_power_attack : skill_button {
    void create() override;
};

// Only pulses; the scene controller writes its caption, and a tap on it still walks.
struct upg_power_armor : hud_pinned {
    void create() override;
    void draw(platform::Canvas& c) override;
};

// Strength training: sells universal damage levels, on a tap and from the tenth frame of a
// hold on, every frame while the gold lasts. Out of reach until tutorial step 4.
struct universal_dmg_upgrade : hud_pinned {
    void create() override;
    void step() override;
    void draw(platform::Canvas& c) override;

  private:
    platform::SpriteId coin_ = platform::kNoSprite;
};

namespace player {
// Where a plate's texts start, right of its icon slot.
ButtonLines plate_lines(const platform::Entity& plate, double placed_scale);
}  // namespace player
