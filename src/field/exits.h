#pragma once
#include "platform/entity.h"
#include "platform/world.h"

// Where the player leaves a scene: stairs, the hub's entrances and the buildings' exit door,
// and the arrows that point them out.

struct stairs_down : platform::Entity {
    void create() override;
    void step() override;
};

// Entrances stand where the scene places them; their shape is where the player stands on
// them. Each kind's destination is in field::entrance_target().
struct entrance_base : platform::Entity {
  protected:
    void setup(const char* sprite, double scale, double anim, bool shown);
};

// Every entrance kind, once.
#define MORVASK_ENTRANCES(X)   \
    X(entrance_mine_1)         \
    X(entrance_mine_2)         \
    X(entrance_mine_3)         \
    X(entrance_mine_4)         \
    X(entrance_mine_5)         \
    X(entrance_mine_6)         \
    X(entrance_mine_7)         \
    X(entrance_mine_8)         \
    X(entrance_mine_9)         \
    X(entrance_mine_10)        \
    X(entrance_mine_11)        \
    X(entrance_mine_12)        \
    X(entrance_mine_13)        \
    X(entrance_mine_14)        \
    X(entrance_forest_1)       \
    X(entrance_forest_2)       \
    X(entrance_forest_3)       \
    X(entrance_forest_4)       \
    X(entrance_forest_5)       \
    X(entrance_forest_6)       \
    X(entrance_forest_7)       \
    X(entrance_forest_8)       \
    X(entrance_DAILY)          \
    X(entrance_shop)           \
    X(entrance_shop2)          \
    X(entrance_shop3)          \
    X(entrance_shop4)          \
    X(entrance_retire)         \
    X(entrance_townhall)       \
    X(entrance_portal)         \
    X(entrance_researchcenter) \
    X(entrance_cave)           \
    X(entrance_exit_shops)

#define MORVASK_ENTRANCE_KIND(name) \
    struct name : entrance_base {   \
        void create() override;     \
    };
MORVASK_ENTRANCES(MORVASK_ENTRANCE_KIND)
#undef MORVASK_ENTRANCE_KIND

// Animated arrows with no behaviour of their own.
struct entrance_arrow_top : platform::Entity {
    void create() override;
};
struct entrance_arrow_down : platform::Entity {
    void create() override;
};
struct entrance_arrow_left : platform::Entity {
    void create() override;
};
struct entrance_arrow_right : platform::Entity {
    void create() override;
};

namespace field {

void register_exits(platform::World& world);

// The scene an entrance leads to when the player stands on it, or -1 for none. The portal
// leads to the hub again (in the other universe).
int entrance_target(const std::string& kind);
// Every entrance kind, in a fixed order.
const std::vector<std::string>& entrance_kinds();

}  // namespace field
