#pragma once
#include "art/palette.h"
#include "platform/entity.h"
#include "platform/world.h"

// The scene changer: every scene change during play goes behind its curtain. Whoever wants
// another scene writes its index into `targetroom`; the one changer lives across scene
// changes, so the changer that closed the curtain opens it again in the new scene.
struct room_changer : platform::Entity {
    int targetroom = 0;  // 0 = no change wanted
    double yy2 = 0;      // curtain height in screen pixels; 640 or more = closed
    double speedincreasebase = 20;
    double speedincrease = 20;  // the growing part of the step, 20 to 50
    int counter = 0;            // frames held closed

    void create() override;
    void draw(platform::Canvas&) override {}
    void draw_gui(platform::Canvas& c) override;

  private:
    void close();
    void open();
    void transition();
    void switch_music();
    void pass_portal(platform::Entity& ukko);
    void place_after_death();
};

namespace scene {

inline constexpr double kCurtainClosed = 640;
inline constexpr int kCurtainColour = art::pal::rgb(37, 19, 26);

// The scene changer, made on first need.
room_changer& scene_changer(platform::World& world);
// Asks for a change to the scene with this index; a later request replaces an earlier one.
void change_scene_to(platform::World& world, int index);
// The player character of the current scene (kind `ukko`), or null.
platform::Entity* player(platform::World& world);

}  // namespace scene
