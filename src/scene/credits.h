#pragma once
#include <string>

#include "platform/camera.h"
#include "platform/entity.h"
#include "platform/world.h"
#include "scene/entrance_labels.h"

namespace state {
void register_credits(platform::World& world);
// Where the credits wait: off the right edge, so the captions slide in from there.
inline constexpr double kCreditsX = 540;
// Below the tutorial panel and the player, above the armor caption and the skill buttons'
// dock; the entrances' names wait while the credits run.
inline constexpr double kCreditsY = 410;
}  // namespace state

// Three captions that slide in over the hub once per launch, then remove themselves.
struct intro_texts : platform::Entity {
    std::string text, textl2;
    std::string text_1 = "Quillfen Games LLC &";
    std::string text_1_2 = "Tollmar Games presents:";
    std::string text_2 = "Morvask";
    std::string text_2_2;
    std::string text_3;
    std::string text_3_2;
    double xorig = 0;
    int alarm_started = 0;
    int counter = 0;

    void create() override;
    void alarm(int i) override;
    void draw_gui(platform::Canvas& c) override;
};
