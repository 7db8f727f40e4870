#pragma once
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

namespace field {
void register_scenery(platform::World& world);
}  // namespace field
