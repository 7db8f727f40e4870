#pragma once
#include "platform/entity.h"
#include "platform/world.h"

// Short-lived puffs: made in bursts at a point, they drift, shrink and remove themselves.
namespace field {

void register_particles(platform::World& world);

// A burst of `count` puffs of kind T at a point; each adds its own scatter.
template <class T>
void puffs(platform::World& world, int count, double x, double y, double depth) {
    for (int i = 0; i < count; ++i) {
        T* p = world.create<T>(x, y);
        p->depth = depth;
    }
}

// What every puff kind shares: its roll at creation and its shrinking end.
struct PuffSetup {
    const char* sprite;
    double dir_lo, dir_hi;  // whole degrees
    double speed_lo, speed_hi;
    int life_lo, life_hi;
};

struct Puff : platform::Entity {
    int counter = 0;
    int lifetime = 0;

  protected:
    void start(const PuffSetup& s);
    // One frame of ageing; true when the puff is gone. Shrinks both axes once it is old.
    bool age(double shrink_x, double shrink_y);
};

}  // namespace field

struct dust : field::Puff {
    void create() override;
    void step() override;
};

struct smoke : field::Puff {
    void create() override;
    void step() override;
};

struct smoke2 : field::Puff {
    void create() override;
    void step() override;
};

struct dust_exp : field::Puff {
    void create() override;
    void step() override;
};

struct dust_2 : field::Puff {
    void create() override;
    void step() override;
};

struct dust_4 : field::Puff {
    void create() override;
    void step() override;
};

// The banners' sparkles: drift like dust_2, no cap.
struct dust_3 : field::Puff {
    void create() override;
    void step() override;
};

// The smoke that SIZEABLE, RICH and LEGENDARY nodes give off: rises like smoke.
struct smoke_mod1 : field::Puff {
    void create() override;
    void step() override;
};

struct smoke_mod2 : field::Puff {
    void create() override;
    void step() override;
};

struct smoke_mod3 : field::Puff {
    void create() override;
    void step() override;
};
