#pragma once

namespace platform {
class Canvas;
class World;
}  // namespace platform

// The names that pop up over the hub's entrances and the buildings' exit door as the player
// comes near, and shrink away as he walks off. Drawn by the scene controller.
namespace scene {

// One scale per label: 1 is full size, 0.1 or below hidden. Kept by the controller, so every
// scene starts with its labels hidden.
struct LabelScales {
    double mine1_text_scale = 0;
    double mine2_text_scale = 0;
    double mine3_text_scale = 0;
    double mine4_text_scale = 0;
    double mine5_text_scale = 0;
    double mine6_text_scale = 0;
    double mine7_text_scale = 0;
    double mine8_text_scale = 0;
    double mine9_text_scale = 0;
    double mine10_text_scale = 0;
    double mine11_text_scale = 0;
    double mine12_text_scale = 0;
    double mine13_text_scale = 0;
    double mine14_text_scale = 0;
    double portal_text_scale = 0;
    double minedaily_text_scale = 0;
    double forest1_text_scale = 0;
    double forest2_text_scale = 0;
    double forest3_text_scale = 0;
    double forest4_text_scale = 0;
    double forest5_text_scale = 0;
    double shop_text_scale = 0;
    double shop2_text_scale = 0;
    double shop3_text_scale = 0;
    double shop4_text_scale = 0;
    double retire_text_scale = 0;
    double townhall_text_scale = 0;
    double research_area_textscale = 0;
    double exit_text_scale = 0;
};

// The player's distance to an entity's origin at which its label grows.
inline constexpr double kLabelReach = 160;

// Grows or shrinks one scale by a frame, given the player's distance.
void step_label_scale(double& scale, double distance);
// Steps every label of the current scene and draws those that show, in scene coordinates.
void draw_entrance_labels(const platform::World& world, LabelScales& scales, platform::Canvas& c);

}  // namespace scene
