#include "field/scenery.h"

#include "field/cell_index.h"
#include "platform/game.h"
#include "scene/scene_ids.h"

namespace {

bool covered(const platform::Entity& e, bool roads_too) {
    const auto& w = e.world();
    double px = e.x + 4, py = e.y + 4;
    if (field::cell_taken(w, field::CellKinds::solids, px, py)) return true;
    if (w.at_point_named({"house", "house_retire", "house_townhall", "house_shop", "house_shop2",
                          "house_shop3", "house_shop4", "house_shop5"},
                         px, py))
        return true;
    return roads_too && w.at_point_named({"road_icon_marker"}, px, py);
}

const char* flower_picture(const platform::World& w) {
    return w.scene_index() == scenes::rm_forest1 + 1 ? "spr_flower2" : "spr_flower";
}

}  // namespace

void ground_cover::setup(const char* sprite, bool random_image) {
    sprite_index = game().sprites().find(sprite);
    image_xscale = image_yscale = 4;
    image_speed = 0;
    if (random_image) image_index = services().random().irandom_range(0, frame_count() - 1);
    depth = 1920 - y;
}

bool ground_cover::give_way(bool roads_too) {
    if (!covered(*this, roads_too)) return false;
    destroy();
    return true;
}

void ground_cover::step() {
    if (first_update_) {
        first_update_ = false;
        depth = 1921 - y;
    }
    if (every_frame_) give_way(roads_);
}

void flower::create() {
    setup(flower_picture(world()), true);
    every_frame_ = false;  // tested once, here
    give_way(true);
}

void flower_research::create() {
    setup(flower_picture(world()), true);
}

void flower_cave::create() {
    setup("spr_flower_cave", true);
}

void hay::create() {
    int roll = services().random().irandom_range(0, 1000);
    hay_id = roll <= 300 ? 1 : roll <= 800 ? 2 : 3;
    static const char* kPictures[] = {"spr_hay1", "spr_hay2", "spr_hay3"};
    setup(kPictures[hay_id - 1], true);
    image_speed = services().random().choose({0.04, 0.02});
    roads_ = false;
}

namespace field {

void register_scenery(platform::World& world) {
    auto& k = world.kinds();
    k.add<flower>("flower");
    k.add<flower_research>("flower_research");
    k.add<flower_cave>("flower_cave");
    k.add<hay>("hay");
}

}  // namespace field
