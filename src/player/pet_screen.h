#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/world.h"
#include "ui/panel.h"

// The pet screen: the HUD pet button, the panel that slides in from the right with the
// active pet's level, the card that tells about the pet, and the two arrows that turn to the
// previous or next owned pet. The panel levels the active pet every frame and the card
// works out every pet's effect every 15 frames, open or closed.

// The HUD button: the active pet on a round board, with its XP bar.
struct pet_menu : hud_pinned {
    void create() override;
    void step() override;
    void draw(platform::Canvas& c) override;

  private:
    bool revealed() const;
};

struct pet_menu_tausta : PanelBase {
    void create() override;
    bool open() const override;
    void draw(platform::Canvas& c) override;
};

struct pet_menu_pet : PanelControl {
    // Filled on creation; pets by id, names by town-hall entry (100 + pet), diets 1-4.
    std::array<std::string, 140> item_name_;
    std::array<std::array<std::string, 2>, 40> pet_desc_;
    std::array<std::string, 40> age_;
    std::array<std::string, 5> diet_desc_;
    std::array<std::string, 5> diet_food_;
    // The effect lines, rebuilt with every recompute.
    std::array<std::array<std::string, 2>, 40> skill_desc_;

    void create() override;
    void alarm(int timer) override;
    void draw(platform::Canvas& c) override;

    // The seventeen lines of the card for a pet (pet 1 for any other number), top to bottom,
    // with their colours; an empty one is left blank.
    std::vector<std::pair<std::string, int>> lines(int pet) const;

  private:
    void build_effect_texts();
};

// What the two arrows share; each arrow names its direction and pulse.
struct PetArrow : PanelControl {
    int counter = 0;

    void step() override;
    void draw(platform::Canvas& c) override;

  protected:
    struct Setup {
        const char* sprite;
        int step;       // -1 to the previous pet, +1 to the next
        double grow;    // every 30 frames the scale is multiplied by this
        double shrink;  // and comes back by this much a frame
    };
    void setup_arrow(const Setup& s);

  private:
    void pulse_arrow();
    void turn_pet();
    Setup arrow_{};
};

struct pet_arrow_left : PetArrow {
    void create() override;
};

struct pet_arrow_right : PetArrow {
    void create() override;
};

namespace player {

// The picture of a pet standing, 1-39.
std::string pet_idle_sprite(int pet);
// The pet the screen shows: the active one, or pet 1 while a damaged save names none.
int shown_pet(const GameState& g);

// An XP bar with its left end at (left, top): back, fill and frame at the scale given, the
// fill cut to the share of the need gathered.
void draw_xp_bar(platform::Canvas& c, const platform::Entity& owner, double left, double top,
                 double xscale, double yscale, double fraction);

// Screen places: the button, and the panel with what rides on it.
namespace pet_place {
inline constexpr double button_x = 332, button_y = 140, button_scale = 4;
// The panel's x is 60 pixels in from its left edge, so its title stands over the middle.
inline constexpr double panel_x = 100, panel_y = 176;
inline constexpr double panel_left = 60, panel_w = 280, panel_h = 256;
inline constexpr double card_dx = -20, card_dy = 44, card_scale = 5;
inline constexpr double arrow_left_dx = -30, arrow_right_dx = 190, arrow_dy = 224;
inline constexpr double arrow_scale = 2;
// The level, the XP line and the bar, centred under the title.
inline constexpr double title_dx = 80, title_dy = 6;
inline constexpr double level_dy = 206, xp_dy = 218, bar_dy = 234;
}  // namespace pet_place

// The five kinds of the pet screen, as every play scene places them.
std::vector<platform::Placement> pet_placements();
void register_pets(platform::World& world);

}  // namespace player
