#pragma once
#include <cstdint>

#include "platform/entity.h"
#include "platform/world.h"

// Ground dressing that gives way to whatever comes to stand on its cell.
struct ground_cover : platform::Entity {
    void step() override;

  protected:
    void setup(const char* sprite, bool random_image);
    // True when something solid (or, for flowers, a road) covers the cell; removes it then.
    bool give_way(bool roads_too);
    bool every_frame_ = true;
    bool roads_ = true;
    bool first_update_ = true;

  private:
    // The ground as it stood when this last looked: while it holds, so does the answer.
    uint64_t looked_at_ = UINT64_MAX;
    double looked_x_ = 0, looked_y_ = 0;
    platform::KindId road_{};
};

struct flower : ground_cover {
    void create() override;
};
struct flower_research : ground_cover {
    void create() override;
};
struct flower_cave : ground_cover {
    void create() override;
};
struct hay : ground_cover {
    int hay_id = 1;
    void create() override;
};

// Torches smoke once per flicker cycle.
struct torch : platform::Entity {
    int counter = 0;
    void create() override;
    void step() override;

  protected:
    void light(const char* sprite);
    virtual void puff();
};
struct torch2 : torch {
    void create() override;

  protected:
    void puff() override;
};

// An ordinary town house: stands in the way and is otherwise still.
struct house : platform::Entity {
    void create() override;
};

// The buildings one can tap, one class for every building's kind; each wears the picture
// named after its kind. They squash about their foot and settle back; the picture pivots on
// its bottom middle and the tap shape is shared by all of them.
struct building : platform::Entity {
    double draw_xscale = 1, draw_yscale = 1;
    void create() override;
    void draw(platform::Canvas& c) override;

  private:
    platform::SpriteId picture_ = platform::kNoSprite;
    double rest_x_ = 1, rest_y_ = 1;
};

// Shop furniture: each building shows its own keeper and counter.
struct shopkeeper : platform::Entity {
    void create() override;
};
struct table : platform::Entity {
    void create() override;
};

struct NPC_1 : platform::Entity {
    void create() override;
};

struct harbor : platform::Entity {
    void create() override;
};

struct water : platform::Entity {
    void create() override;
};

// Rough water that throws up foam.
struct water2 : platform::Entity {
    int counter = 0;
    void create() override;
    void step() override;
};

namespace field {
void register_scenery(platform::World& world);
}  // namespace field
