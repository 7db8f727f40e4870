#pragma once
#include <array>
#include <limits>

#include "ui/panel.h"

struct GameState;

// Smithing, woodcraft and leatherworking: every part bought for a skill is XP toward its next
// level, and each level lowers the prices of that skill's parts by its cost factor.
namespace craft {

struct CraftSkill {
    const char* heading;  // followed by the level
    double GameState::*level;
    double GameState::*xp;
    double GameState::*xp_needed;
    double GameState::*factor;
    double GameState::*factor_next;
};

// Smithing prices the heads, woodcraft the woods, leatherworking the handles and the armor.
extern const std::array<CraftSkill, 3> kCraftSkills;

// The level the rules count from: a damaged save may hold a level below 1, which would give
// the factor a negative base. The stored level itself is left as it is.
double working_level(double level);
// XP from this level to the next: 120 L + 80.
double xp_needed(double level);
// Percent of a part's base price at this level: 100 (1.3129 (L - 1) + 1)^-0.39.
double cost_factor(double level);

}  // namespace craft

// The "CRAFTING LEVELS" side panel. It comes in from the right with the crafting panel and,
// open or not, derives the skills' needs and factors and levels them up in its draw.
struct craftskills_tausta : PanelBase {
    void create() override;
    bool open() const override;
    void draw(platform::Canvas& c) override;

  private:
    // A skill's factors as last worked out. A level-up moves the next factor into place, so
    // a frame costs at most one power per skill and none while the levels hold still.
    struct Factors {
        double level = std::numeric_limits<double>::quiet_NaN();
        double now = 0, next = 0;
    };

    double width() const;
    double heading_x() const;
    double heading_y(int skill) const;
    void draw_levels(platform::Canvas& c) const;
    void derive();
    void level_up();
    void draw_bars(platform::Canvas& c) const;

    std::array<Factors, 3> factors_{};
    platform::SpriteId bar_back_ = platform::kNoSprite, bar_fill_ = platform::kNoSprite,
                       bar_frame_ = platform::kNoSprite;
};
