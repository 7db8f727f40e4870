#pragma once
#include <span>
#include <vector>

#include "platform/entity.h"
#include "platform/scene.h"
#include "platform/world.h"
#include "ui/pinned.h"

// The way home from the fields: shown only where there is a home to go back to.
struct town : hud_pinned {
    void create() override;
    void step() override;
    void draw(platform::Canvas& c) override;
    bool shown() const { return shown_; }

  private:
    void decide();
    bool shown_ = false;
};

// Arrows out of the player toward the scene's rarest nodes, the amber barrels and the
// stairs, each kind once the item that reveals it is owned.
struct ukko_arrows : platform::Entity {
    void create() override;
    void step() override;
    void draw(platform::Canvas& c) override;

  private:
    void draw_arrow(platform::Canvas& c, const platform::Entity& from, platform::SpriteId s,
                    double tx, double ty) const;
    platform::SpriteId yellow_ = platform::kNoSprite, pink_ = platform::kNoSprite,
                       green_ = platform::kNoSprite;
};

// The speech bubble: a picture pops up at the player after a while without work.
struct ukko_puhe : platform::Entity {
    int timer = 0;  // idle seconds counted
    int open = 0;
    bool picked = false;  // this opening's picture is chosen
    bool peaked = false;  // the pop-in has reached its widest

    void create() override;
    void alarm(int i) override;
    void step() override;
    void draw(platform::Canvas& c) override;

  private:
    void close();
    void pop_in();
    void shrink();
};

namespace player {

// The kind ids of the scene's rarest nodes, the ones the yellow arrows point to; none in
// scenes without rare nodes.
std::span<const int> rare_kinds(int scene);

void register_field_aids(platform::World& world);
// The field aids every play scene holds with the HUD.
std::vector<platform::Placement> field_aid_placements();

namespace aid_place {
// In the top right corner, where the tutorial's words send the player, above the tutorial
// panel so it can be reached at the step that asks for it.
inline constexpr double town_x = 332, town_y = 84;
}  // namespace aid_place

}  // namespace player
