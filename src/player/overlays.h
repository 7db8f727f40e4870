#pragma once
#include <vector>

#include "platform/entity.h"
#include "platform/world.h"

// Overlays that change how a scene looks and touch no rule: the darkness around the player,
// the see-through copy of the player and the pet in front of the scenery, and the screen shade.

// The darkness of the mines, centred on the player; lamps push it back.
struct draw_black : platform::Entity {
    void create() override;
    void draw(platform::Canvas& c) override;
};

// The player, their armor, hat and pet again at half strength, so nodes and houses standing
// in front of them never hide them; also where an enemy's hit shows as a flash.
struct create_ukko_transparency : platform::Entity {
    void create() override;
    void step() override;
    void draw(platform::Canvas& c) override;

  private:
    void follow_player();
};

// A soft light and shade laid over the whole view in the daylit scenes.
struct draw_lightdarkblur_shade : platform::Entity {
    double offset_x = 0, offset_y = 0;

    void create() override;
    void draw(platform::Canvas& c) override;
};

namespace field {

inline constexpr double kDarknessDepth = -4;
inline constexpr double kShadeDepth = -3;
// In front of the player by this much.
inline constexpr double kSeeThroughLead = 100;
inline constexpr double kSeeThroughAlpha = 0.5;
inline constexpr double kMaskScale = 4;

// The masks the darkness draws in a scene, light to dark; empty names stay undrawn.
struct DarknessMasks {
    const char* first = nullptr;
    const char* second = nullptr;
};
DarknessMasks darkness_masks(int scene, const GameState& g);
// Whether the shade shows in a scene.
bool shade_shows(int scene);

// The three overlays, placed in every play scene.
std::vector<platform::Placement> overlay_placements();
void register_overlays(platform::World& world);

}  // namespace field
