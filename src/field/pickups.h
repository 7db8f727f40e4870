#pragma once
#include "platform/entity.h"
#include "platform/world.h"

// Things the player picks up by walking onto them: the hub's strange minerals and the amber
// that the Amber Goggles turn up beside the player in the mines and forests.

// A strange mineral on one of the hub's spots; each spot pays once until retiring brings it
// back. Everything happens in its draw, after the player has moved.
struct legacy2_floating : platform::Entity {
    double scalex = 4, scaley = 4;
    int leg_id = 0;  // the spot, 0 for none in this universe

    void create() override;
    void draw(platform::Canvas& c) override;

  private:
    int spot() const;
    void squash(bool tapped);
    void collect();
};

// Hidden amber: waits parked off the field, then shows on a free cell beside the player.
struct amber_kehys : platform::Entity {
    double timercur = 0;
    double timermax = 1800;
    int targetset = 0;
    int timerreseted = 0;

    void create() override;
    void step() override;
    void alarm(int i) override;

  private:
    bool searching() const;
    void wait_and_place(const platform::Entity& player);
    void place_beside(const platform::Entity& player);
    void back_to_waiting();
    void park();
    void sparkle(int count, double px, double py);
};

namespace field {

inline constexpr double kAmberParkedX = -1000, kAmberParkedY = -1000;

void register_pickups(platform::World& world);

}  // namespace field
