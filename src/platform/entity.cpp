/*
 * Gives entities their links to the world, their removal, their bounds and their drawing. game(),
 * services() and g() go through world_ without a check, so they need an entity that a World has
 * taken in; kind_name(), destroy(), frame_count() and bbox() also cope without one. The look
 * fields, such as scale and angle, shape both bbox() and what draw_sprite() sends to the canvas.
 */
#include "platform/entity.h"

#include <algorithm>
#include <cmath>

#include "platform/game.h"
#include "platform/world.h"

namespace platform {

Game& Entity::game() const {
    return world_->game();
}
Services& Entity::services() const {
    return world_->game().services();
}
GameState& Entity::g() const {
    return world_->game().state();
}

const std::string& Entity::kind_name() const {
    static const std::string kNoName;
    return world_ ? world_->kinds().name(kind_id_) : kNoName;
}

void Entity::destroy() {
    if (destroyed_ || !world_) return;
    // An inactive entity is not subtracted from the live count.
    if (active_) world_->count_live(*this, -1);
    destroyed_ = true;
    // Only listed as dead, not deleted here. The destroyed_ test above keeps it from being listed
    // twice.
    world_->dead_.push_back(this);
    ++world_->generation_;
}

int Entity::frame_count() const {
    const SpriteDef* d = world_ ? world_->game().sprites().get(sprite_index) : nullptr;
    // At least 1, so a caller can divide by it.
    return d ? std::max(1, d->frames) : 1;
}

Box Entity::bbox() const {
    if (!world_) return {};
    const SpriteSet& sprites = world_->game().sprites();
    SpriteId shape = mask_index != kNoSprite ? mask_index : sprite_index;
    const SpriteDef* d = sprites.get(shape);
    if (!d || image_xscale == 0 || image_yscale == 0) return {};
    Box local = sprites.local_box(shape);
    // Corners relative to the origin, scaled, rotated, then the bounding box of those.
    double cx[4] = {local.x, local.x + local.w, local.x, local.x + local.w};
    double cy[4] = {local.y, local.y, local.y + local.h, local.y + local.h};
    // Most shapes are not turned; those skip the turn's sine and cosine.
    const double rad = image_angle * kPi / 180.0;
    const double c = image_angle == 0 ? 1 : std::cos(rad), s = image_angle == 0 ? 0 : std::sin(rad);
    // Starting beyond any real coordinate lets the first corner set all four limits. Taking
    // minimum and maximum also sorts out negative, mirroring scales.
    double minx = 1e300, miny = 1e300, maxx = -1e300, maxy = -1e300;
    for (int i = 0; i < 4; ++i) {
        double px = (cx[i] - d->origin_x) * image_xscale;
        double py = (cy[i] - d->origin_y) * image_yscale;
        // With y pointing down, these signs turn counter-clockwise: at 90 degrees the corner (10,
        // 0) goes to (0, -10), above the origin.
        double rx = image_angle == 0 ? px : px * c + py * s;
        double ry = image_angle == 0 ? py : -px * s + py * c;
        minx = std::min(minx, rx);
        maxx = std::max(maxx, rx);
        miny = std::min(miny, ry);
        maxy = std::max(maxy, ry);
    }
    return {x + minx, y + miny, maxx - minx, maxy - miny};
}

void Entity::draw_sprite(Canvas& c, SpriteId s, double frame, double px, double py) const {
    SpriteDraw d;
    d.sprite = s;
    // Frame 2.9 draws frame 2; the floor sends -0.5 to -1, where a bare cast would give 0.
    d.frame = int(std::floor(frame));
    d.x = px;
    d.y = py;
    d.xscale = image_xscale;
    d.yscale = image_yscale;
    d.angle = image_angle;
    d.blend = image_blend;
    d.alpha = image_alpha;
    c.sprite(d);
}

void Entity::draw_self(Canvas& c) const {
    if (sprite_index == kNoSprite) return;
    draw_sprite(c, sprite_index, image_index, x, y);
}

}  // namespace platform
