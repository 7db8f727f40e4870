/*
 * Shows what the player character is at: frames for a target and a destination, a tool that spins
 * during work, and a burst for a hit. The tool rereads the player's work flags each step to turn,
 * place and show itself, and its draw picks the pictures from the same flags. The burst needs no
 * one after it is made: it grows each step and destroys itself.
 */
#include "player/markers.h"

#include <cmath>

#include "field/geometry.h"
#include "platform/game.h"
#include "player/ukko.h"
#include "state/game_state.h"
#include "state/name_tables.h"

namespace player {

void register_markers(platform::World& world) {
    auto& k = world.kinds();
    k.add<ore_kehys>("ore_kehys");
    k.add<move_kehys>("move_kehys");
    k.add<ase>("ase");
    k.add<hit_effect>("hit_effect");
}

}  // namespace player

void ore_kehys::create() {
    sprite_index = game().sprites().find("spr_ore_kehys");
    depth = -2;
    image_speed = 0.4;
}

void move_kehys::create() {
    sprite_index = game().sprites().find("spr_move_kehys");
    image_xscale = image_yscale = 4;
    image_speed = 1;
    depth = -2;
}

void move_kehys::step() {
    // Two in front of its row's depth, worked out again as y may change.
    depth = field::row_depth(y) - 2;
}

void ase::create() {
    // Saved before step can mirror the scale, so both facings start from the placed value.
    xscaleorig = image_xscale;
    image_angle = 45;
    visible = false;
    image_speed = 0;
}

void ase::step() {
    ukko* u = world().first<ukko>();
    if (!u) return;
    const GameState& s = g();
    bool working = u->mining || u->fight || u->lumberjacking;
    if (!working) image_angle = 45;
    depth = u->depth - 1;
    double turn = u->mining          ? 360 / s.dig_counter_max
                  : u->fight         ? 360 / s.attack_counter_max
                  : u->lumberjacking ? 360 / s.lumber_counter_max
                                     : 0;
    // A counter maximum of 20 turns the tool 18 degrees a step, a full turn in 20 steps. A result
    // that isn't finite is dropped here, before it can spoil the angle.
    if (!std::isfinite(turn)) turn = 0;
    if (u->target_x > u->x) {
        image_angle -= turn;
        if (u->lumberjacking) image_xscale = xscaleorig;
    } else {
        image_angle += turn;
        if (u->lumberjacking) image_xscale = -xscaleorig;
    }
    // Kept within one turn, however fast the tool spins.
    image_angle = std::fmod(image_angle, 360.0);
    // fmod keeps the sign: 45 - 60 leaves -15, which becomes 345.
    if (image_angle < 0) image_angle += 360;
    visible = working;
    x = u->x;
    y = u->y;
}

void ase::draw(platform::Canvas& c) {
    ukko* u = world().first<ukko>();
    if (!u) return;
    const GameState& s = g();
    auto& sprites = game().sprites();
    const char *handle = "spr_ase_mining", *head = "spr_ase_mining_head";
    // The handle's frame follows the speed level and the head's the damage level; the head is
    // drawn second, over the handle. Lumber work swaps the head but keeps the mining handle.
    double handle_level = s.ukko_speed_dig, head_level = s.ukko_damage_level_dig;
    if (u->lumberjacking) {
        head = "spr_ase_lumber_head";
        handle_level = s.ukko_speed_lumber;
        head_level = s.ukko_damage_level_lumber;
    } else if (u->fight) {
        handle = "spr_ase_attack";
        head = "spr_ase_attack_head";
        handle_level = s.ukko_speed_attack;
        head_level = s.ukko_damage_level_leather;
    }
    draw_sprite(c, sprites.find(handle), state::names::tool_frame(handle_level), x, y);
    draw_sprite(c, sprites.find(head), state::names::tool_frame(head_level), x, y);
}

void hit_effect::create() {
    sprite_index = game().sprites().find("spr_hit_effect");
    image_xscale = image_yscale = 0;
    image_speed = 0.5;
    auto& rnd = services().random();
    x += rnd.irandom_range(-10, 10);
    y += rnd.irandom_range(-10, 10);
}

void hit_effect::step() {
    image_xscale += 1;
    image_yscale += 1;
    // Reached on the sixth step, as the scale starts at zero.
    if (image_xscale >= 6) destroy();
}
