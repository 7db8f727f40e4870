#pragma once
#include "platform/entity.h"
#include "platform/world.h"

// A one-cell obstacle: a gate of the hub, an invisible blocker, a road block of the other
// universe, or a wall shape around a mine node.
struct wall : platform::Entity {
    int wall_id = 1;
    platform::SpriteId sprite = platform::kNoSprite;  // the picture drawn
    int image = 0;
    double draw_xscale = 4, draw_yscale = 4;

    void create() override;
    void step() override;
    void alarm(int i) override;
    void draw(platform::Canvas& c) override;

  private:
    bool gate_open() const;
    void open();
};

// An invisible marker on a road cell; walls and flowers standing on one react to it.
struct road_icon_marker : platform::Entity {
    void create() override;
    void draw(platform::Canvas&) override {}
};

namespace field {
void register_walls(platform::World& world);
// The catalogue entry: the plain wall picture for every wall kind.
void walls(wall& w);
}  // namespace field
