/*
 * Sets up the still and lightly animated dressing of the scenes and registers its kinds. Ground
 * cover shares one setup and one test that removes a piece when something covers its cell,
 * repeated only when the ground version or its own position changes. Torches and rough water count
 * updates to time their puffs. Buildings draw themselves so that a tap can squash the picture
 * without touching their own scale. Depth mostly follows the row an object stands on, with offsets
 * that pull tall things forward.
 */
#include "field/scenery.h"
#include "ui/cover.h"

#include <algorithm>
#include <cmath>

#include "field/cell_index.h"
#include "field/geometry.h"
#include "field/particles.h"
#include "platform/game.h"
#include "state/scene_ids.h"

namespace {

// The test point lies 4 in from the corner, so it falls inside the cell and not on an edge shared
// with a neighbour.
bool covered(const platform::Entity& e, bool roads_too, platform::KindId road) {
    const auto& w = e.world();
    double px = e.x + 4, py = e.y + 4;
    if (field::cell_taken(w, field::CellKinds::solids, px, py)) return true;
    if (w.at_point_any<house, building>(px, py)) return true;
    return roads_too && w.at_point_named(platform::one_kind(road), px, py);
}

const char* flower_picture(const platform::World& w) {
    return w.scene_index() == scenes::forest(2) ? "spr_flower2" : "spr_flower";
}

// Keepers and counters dress for their own shop; elsewhere they wear their plain look.
struct Furniture {
    int scene;
    const char* keeper;
    const char* counter;
};
constexpr Furniture kFurniture[] = {
    {scenes::rm_shop1, "spr_shopkeeper1", "spr_table"},
    {scenes::shop(2), "spr_shopkeeper2", "spr_table2"},
    {scenes::rm_shop4, "spr_shopkeeper4", "spr_table4"},
    {scenes::rm_retire, "spr_shopkeeper_retire", "spr_table_retire"},
};
// Null means the scene has no entry, and callers then fall back to the plain pictures.
const Furniture* furniture(int scene) {
    for (const Furniture& f : kFurniture)
        if (f.scene == scene) return &f;
    return nullptr;
}

}  // namespace

void ground_cover::setup(const char* sprite, bool random_image) {
    road_ = world().kinds().hold("road_icon_marker");
    sprite_index = game().sprites().find(sprite);
    image_xscale = image_yscale = 4;
    image_speed = 0;
    // The sprite has to be set before this, since the range comes from its frame count.
    if (random_image) image_index = services().random().irandom_range(0, frame_count() - 1);
    depth = field::row_depth(y);
}

bool ground_cover::give_way(bool roads_too) {
    if (!covered(*this, roads_too, road_)) return false;
    destroy();
    return true;
}

void ground_cover::step() {
    if (first_update_) {
        first_update_ = false;
        // One step behind other things on the same row. It waits for the first update, so it uses
        // the y the piece has by then.
        depth = field::row_depth(y) + 1;
    }
    if (!every_frame_) return;
    const uint64_t ground = field::ground_version(world());
    // A ground version covers changes around the piece, and the position covers its own moves; if
    // neither changed, the last answer still holds.
    if (ground == looked_at_ && x == looked_x_ && y == looked_y_) return;
    looked_at_ = ground;
    looked_x_ = x;
    looked_y_ = y;
    give_way(roads_);
}

void flower::create() {
    setup(flower_picture(world()), true);
    // Whatever comes to stand here later does not remove this flower, unlike the other ground
    // cover.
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
    // Out of 1001 rolls, 0 to 300 give 1, 301 to 800 give 2 and the remaining 200 give 3.
    hay_id = roll <= 300 ? 1 : roll <= 800 ? 2 : 3;
    static const char* kPictures[] = {"spr_hay1", "spr_hay2", "spr_hay3"};
    setup(kPictures[hay_id - 1], true);
    // Has to follow setup(), which stops the animation.
    image_speed = services().random().choose({0.04, 0.02});
    // Hay may lie on a road; only solids, houses and buildings remove it.
    roads_ = false;
}

void torch::light(const char* sprite) {
    sprite_index = game().sprites().find(sprite);
    image_speed = 1;
    image_index = services().random().irandom_range(0, frame_count() - 1);
    depth = field::row_depth(y) - 32;
}

void torch::create() {
    light("spr_torch");
}

void torch::step() {
    // With a sprite of 8 frames, this puffs on every 8th update. torch2 inherits the timing and
    // replaces only puff().
    if (++counter < frame_count()) return;
    counter = 0;
    puff();
}

void torch::puff() {
    double px = x + 16 + services().random().irandom_range(-4, 4);
    field::puffs<smoke>(world(), 1, px, y - 36, depth - 1);
}

void torch2::create() {
    light("spr_torch2");
}

void torch2::puff() {
    double px = x + 16 + services().random().irandom_range(-4, 4);
    field::puffs<smoke2>(world(), 1, px, y - 36, depth - 1);
}

void house::create() {
    sprite_index = game().sprites().find("spr_house");
    image_speed = 0.3;
    depth = field::row_depth(y) - 96;
}

void building::create() {
    auto& sprites = game().sprites();
    // The kind name picks the picture: `house_shop2` wears `spr_house_shop2`. A new building kind
    // needs a sprite named to match.
    picture_ = sprites.find("spr_" + kind_name());
    sprite_index = picture_;
    mask_index = sprites.find("spr_house_shop_DEFAULT");
    image_speed = 0.3;
    // The placed scale becomes the rest scale, which draw() settles back to.
    rest_x_ = draw_xscale = image_xscale;
    rest_y_ = draw_yscale = image_yscale;
    depth = field::row_depth(y) - 96;
}

void building::draw(platform::Canvas& c) {
    // From a rest scale of 1, a tap widens to 1.2 and the easing below brings it to 1.176 in the
    // same frame, then back to rest by the tenth. A third tap in quick succession would pass 1.5
    // and snaps to rest.
    if (ui::released_on(*this)) {
        draw_xscale *= 1.2;
        draw_yscale /= 1.2;
    }
    if (draw_xscale > rest_x_) draw_xscale = std::max(rest_x_, draw_xscale / 1.02);
    if (draw_yscale < rest_y_) draw_yscale = std::min(rest_y_, draw_yscale * 1.02);
    // Quick taps end the squash instead of piling up.
    if (draw_xscale >= rest_x_ * 1.5) draw_xscale = rest_x_;
    if (draw_yscale <= rest_y_ / 1.5) draw_yscale = rest_y_;
    platform::SpriteDraw d;
    d.sprite = picture_;
    d.frame = int(std::floor(image_index));
    // The pivot uses the rest scale, not the drawn one, so the foot stays put while the picture
    // squashes.
    d.x = x + 16 * rest_x_;
    d.y = y + 47 * rest_y_;
    d.xscale = draw_xscale;
    d.yscale = draw_yscale;
    d.blend = image_blend;
    d.alpha = image_alpha;
    c.sprite(d);
}

void shopkeeper::create() {
    const Furniture* f = furniture(world().scene_index());
    // The same scene lookup serves the table, so keeper and counter match.
    sprite_index = game().sprites().find(f ? f->keeper : "spr_shopkeeper");
    image_speed = 0.5;
    depth = field::row_depth(y);
}

void table::create() {
    const Furniture* f = furniture(world().scene_index());
    sprite_index = game().sprites().find(f ? f->counter : "spr_table");
    depth = field::row_depth(y);
}

void NPC_1::create() {
    sprite_index = game().sprites().find("spr_NPC_1");
    image_speed = 1;
    depth = field::row_depth(y);
}

void harbor::create() {
    sprite_index = game().sprites().find("spr_harbor");
    image_speed = 0.2;
    depth = field::row_depth(y) + 64;
}

void water::create() {
    sprite_index = game().sprites().find("spr_water");
    image_speed = 1;
    // A fixed depth, unlike the row depths above: water does not sort by its y.
    depth = 3000;
}

void water2::create() {
    sprite_index = game().sprites().find("spr_water2");
    image_speed = 1;
    depth = 3000;
}

void water2::step() {
    // Every twelfth update throws one to three puffs at one of four heights, just in front of the
    // water.
    if (++counter < 12) return;
    counter = 0;
    auto& rnd = services().random();
    int n = rnd.choose({1, 2, 3});
    double below = rnd.choose({0.0, 8.0, 16.0, 24.0});
    field::puffs<dust>(world(), n, x + 20, y + below, depth - 1);
}

namespace field {

void register_scenery(platform::World& world) {
    auto& k = world.kinds();
    k.add<flower>("flower");
    k.add<flower_research>("flower_research");
    k.add<flower_cave>("flower_cave");
    k.add<hay>("hay");
    k.add<torch>("torch");
    k.add<torch2>("torch2");
    k.add<house>("house");
    // Seven kinds share one class; building::create tells them apart by kind name.
    for (const char* b : {"house_shop", "house_shop2", "house_shop3", "house_shop4", "house_shop5",
                          "house_retire", "house_townhall"})
        k.add<building>(b);
    k.add<shopkeeper>("shopkeeper");
    k.add<table>("table");
    k.add<NPC_1>("NPC_1");
    k.add<harbor>("harbor");
    k.add<water>("water");
    k.add<water2>("water2");
}

}  // namespace field
