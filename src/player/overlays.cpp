/*
 * Draws three layers that change a scene's look: darkness around the player, a see-through copy of
 * the player and pet over the scenery, and a shade fixed to the view. They read the scene, the
 * game state and the player, and change nothing but themselves. Darkness and copy follow the
 * player and draw nothing without one, while the shade follows the camera. The choices by scene
 * sit in darkness_masks and shade_shows, apart from the drawing.
 */
#include "player/overlays.h"

#include <cmath>

#include "platform/game.h"
#include "player/pet_follower.h"
#include "player/ukko.h"
#include "state/entries.h"
#include "state/game_state.h"
#include "state/item_ids.h"
#include "state/scene_ids.h"

namespace {

constexpr int kDarkMine = 11;  // no lamp lights it
constexpr int kFirstHat = 35, kLastHat = 46;
constexpr double kHatScale = 2;

using item::owned;

}  // namespace

namespace field {

// The second mask lies over the first and deepens it: a mine with no lamp adds the black one, the
// oil lamp alone the medium one, and the head lamp none, with or without the oil lamp. Mine 11
// adds the black one whatever is owned. Universe 1 returns before all this, with a single medium
// mask for every scene.
DarknessMasks darkness_masks(int scene, const GameState& g) {
    if (g.universe == 1) return {"spr_black_kehys_mediumlight"};
    DarknessMasks m{"spr_black_kehys_light"};
    const int mine = scenes::mine_number(scene);
    if (mine == 0) return m;
    const bool oil = owned(g.shop1_item_level_[item::shop1::oil_lamp]);
    const bool head = owned(g.shop1_item_level_[item::shop1::head_lamp]);
    if (mine == kDarkMine || (!oil && !head))
        m.second = "spr_black_kehys";
    else if (!head)
        m.second = "spr_black_kehys_mediumlight";
    return m;
}

bool shade_shows(int scene) {
    return scene == scenes::rm_main || scenes::is_forest(scene) || scene == scenes::shop(1) ||
           scene == scenes::shop(2) || scene == scenes::rm_retire || scene == scenes::rm_EULA;
}

std::vector<platform::Placement> overlay_placements() {
    return {{"draw_black", 0, 0},
            {"create_ukko_transparency", 0, 0},
            {"draw_lightdarkblur_shade", 0, 0}};
}

void register_overlays(platform::World& world) {
    auto& k = world.kinds();
    k.add<draw_black>("draw_black");
    k.add<create_ukko_transparency>("create_ukko_transparency");
    k.add<draw_lightdarkblur_shade>("draw_lightdarkblur_shade");
}

}  // namespace field

// ---- Darkness -----------------------------------------------------------------------------

void draw_black::create() {
    depth = field::kDarknessDepth;
}

void draw_black::draw(platform::Canvas& c) {
    const ukko* p = world().first<ukko>();
    if (!p) return;
    const field::DarknessMasks m = field::darkness_masks(world().scene_index(), g());
    const auto& sprites = game().sprites();
    for (const char* name : {m.first, m.second}) {
        if (!name) continue;
        platform::SpriteDraw d;
        d.sprite = sprites.find(name);
        d.x = p->x;
        d.y = p->y;
        d.xscale = d.yscale = field::kMaskScale;
        c.sprite(d);
    }
}

// ---- See-through copy ---------------------------------------------------------------------

void create_ukko_transparency::create() {
    follow_player();
}

void create_ukko_transparency::step() {
    follow_player();
}

void create_ukko_transparency::follow_player() {
    // Redone each step because the player's depth can change; a lower depth is nearer the viewer.
    if (const ukko* p = world().first<ukko>()) depth = p->depth - field::kSeeThroughLead;
}

void create_ukko_transparency::draw(platform::Canvas& c) {
    const ukko* p = world().first<ukko>();
    if (!p) return;
    const GameState& s = g();
    const auto& sprites = game().sprites();
    // A see-through picture where the entity stands, as it is turned and scaled.
    auto like = [](const platform::Entity& e, platform::SpriteId sprite, double frame) {
        platform::SpriteDraw d;
        d.sprite = sprite;
        // The animation can stand between two frames, so it is floored to a whole one.
        d.frame = int(std::floor(frame));
        d.x = e.x;
        d.y = e.y;
        d.xscale = e.image_xscale;
        d.yscale = e.image_yscale;
        d.angle = e.image_angle;
        d.blend = e.image_blend;
        d.alpha = field::kSeeThroughAlpha;
        return d;
    };
    auto like_player = [&](platform::SpriteId sprite, double frame) {
        return like(*p, sprite, frame);
    };
    platform::SpriteDraw body = like_player(p->sprite_index, p->image_index);
    platform::SpriteDraw armor;
    // Levels count from 1 and frames from 0: armor level 3.7 is tier 3, frame 2. Without a tier
    // the armor is left out, here and in the flash below.
    const auto tier = state::entry_number(std::floor(s.armor_level), 1, 10);
    if (tier) armor = like_player(sprites.find("spr_ukko_armor"), *tier - 1);
    platform::SpriteDraw hat;
    const auto worn = state::entry_number(s.hat_equipped, kFirstHat, kLastHat);
    const bool hatted = worn.has_value();
    if (hatted) {
        hat = like_player(sprites.find("spr_hats"), *worn - kFirstHat);
        // The hat's own scale replaces the player's, mirrored when the player faces left. Facing
        // is told by the sprite, so a further left-facing sprite has to be added here or its hat
        // won't be mirrored.
        const bool left = p->sprite_index == sprites.find("spr_ukko_left") ||
                          p->sprite_index == sprites.find("spr_ukko_left_goggles");
        hat.xscale = left ? -kHatScale : kHatScale;
        hat.yscale = kHatScale;
    }
    // Later pictures cover earlier ones, so the hat comes last, over the pet too.
    c.sprite(body);
    if (tier) c.sprite(armor);
    if (const pet* follower = world().first<pet>())
        c.sprite(like(*follower, follower->sprite_index, follower->image_index));
    if (hatted) c.sprite(hat);
    // The player's own picture never flashes; this copy shows the hit.
    if (p->red < 255) {
        // The same pictures go down a second time as flashes, without the pet. A null entry stands
        // for armor or a hat that isn't worn, whose SpriteDraw was never filled.
        for (platform::SpriteDraw* d : {&body, tier ? &armor : nullptr, hatted ? &hat : nullptr}) {
            if (!d) continue;
            d->flash = true;
            c.sprite(*d);
        }
    }
}

// ---- Shade --------------------------------------------------------------------------------

void draw_lightdarkblur_shade::create() {
    sprite_index = game().sprites().find("spr_lightdarkblur_shade");
    image_xscale = image_yscale = field::kMaskScale;
    depth = field::kShadeDepth;
    image_speed = 0;
    // Kept because draw overwrites x and y with the camera's position plus this offset; adding the
    // camera to x itself would drift further every frame.
    offset_x = x;
    offset_y = y;
}

void draw_lightdarkblur_shade::draw(platform::Canvas& c) {
    const auto& cam = world().camera();
    x = cam.x + offset_x;
    y = cam.y + offset_y;
    if (field::shade_shows(world().scene_index())) draw_self(c);
}
