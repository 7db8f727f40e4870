#pragma once
#include "platform/entity.h"
#include "scene/entrance_labels.h"

namespace platform {
class Services;
}

// The scene controller, one in every play scene, created after the scene's placed
// entities. Everything it counts starts afresh with its scene, a descent's restart included.
struct rm_main_controller : platform::Entity {
    // Frame timers, by number.
    enum Timer {
        autosave,
        passive_gold,
        play_time,
        advert_reload,
        leaderboard,
        gem_drip,
        display_strings,
        prices,
    };

    double scale1 = 1;  // pulse of the pending-gem counter
    scene::LabelScales labels;

    void create() override;
    void step() override;
    void draw(platform::Canvas& c) override;
    void draw_gui(platform::Canvas& c) override;
    void alarm(int timer) override;
    void async(const platform::AsyncEvent& ev) override;

  private:
    void arm_timers();
    void pay_passive_gold();
    void count_play_time();
    void reload_advert();
    void post_scores();
    void drip_gem();
};

namespace scene {

// Gold every 150 frames from the shop items and the selected amulet and tome.
double passive_gold(const GameState& g);

}  // namespace scene

namespace scene {
// A score as the boards take it: whole, from 0 to the largest 64-bit integer.
double leaderboard_score(double v);
// The six scores, each to its board, while the games service is there.
void post_leaderboard_scores(platform::Services& services, const GameState& g);
}  // namespace scene
