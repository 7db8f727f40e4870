#pragma once
#include "platform/entity.h"
#include "platform/world.h"
#include "ui/cover.h"

// The agreement screen shown until the player accepts the terms.
namespace state {

void register_agreement(platform::World& world);

}  // namespace state

// The board with the title and the consent text; pops in, then its text grows. Start-up's
// login is answered while it shows, where no play scene is there to hear it.
struct eula_tausta : platform::Entity, ui::Board {
    double xscaleorig = 1, yscaleorig = 1;
    double textscale = 0;
    void create() override;
    void draw(platform::Canvas& c) override;
    void async(const platform::AsyncEvent& ev) override;
};

// Link buttons: hidden for the scene's first nine frames, then open their page on a tap.
struct EULA_EULA : platform::Entity {
    int counter = 0;
    void create() override;
    void draw(platform::Canvas& c) override;
};

struct EULA_PP : platform::Entity {
    int counter = 0;
    void create() override;
    void draw(platform::Canvas& c) override;
};

// The agree button wiggles every 20 frames and leads straight to the hub.
struct EULA_AGREE : platform::Entity {
    int counter2 = 0;
    int counter = 0;
    double image_angle_orig = 0;
    int dir = 0;
    void create() override;
    void draw(platform::Canvas& c) override;
};
