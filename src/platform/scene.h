#pragma once
#include <string>
#include <vector>

namespace platform {

struct Placement {
    std::string kind;
    double x = 0;
    double y = 0;
    double xscale = 1;
    double yscale = 1;
    double angle = 0;
};

// A scene as data: placed entities are created in order, then the controllers.
struct SceneDef {
    int index = 0;
    std::string name;
    int width = 360;
    int height = 640;
    int background = 0x000000;
    std::vector<Placement> placements;
    std::vector<std::string> controllers;
};

}  // namespace platform
