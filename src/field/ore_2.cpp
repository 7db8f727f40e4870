/*
 * Builds a record for ore kind 2 from the catalogue, takes the picture it names, and from then on
 * only draws that picture with the record's hit points over it.
 */
#include "field/ore_2.h"

#include "field/geometry.h"
#include "field/node_catalogue.h"
#include "field/nodes.h"
#include "platform/game.h"
#include "state/display_strings.h"

void ore_2::create() {
    // Its shape is its own cell, as an ore's is.
    mask_index = game().sprites().find("spr_wall_default_");
    image_xscale = image_yscale = 4;
    image_speed = 0.2;
    depth = field::row_depth(y);
    rec.ore_id = 2;
    field::NodeContext ctx;
    ctx.scene = world().scene_index();
    field::ores(rec, g(), services().random(), ctx);
    sprite_index = game().sprites().find(rec.sprite);
    // The box comes from the mask and scale set above, so those must be set first. A regular ore
    // already there keeps the cell.
    if (world().first_in_box<ore_1>(bbox())) destroy();
}

void ore_2::draw(platform::Canvas& c) {
    platform::SpriteDraw d;
    d.sprite = sprite_index;
    d.frame = int(image_index);
    d.x = x + 16;  // ore pictures stand on the cell's centre, 28 pixels below its top
    d.y = y + 28;
    d.xscale = image_xscale;
    d.yscale = image_yscale;
    c.sprite(d);
    platform::TextDraw t;
    t.font = platform::FontId::fnt_main;
    t.x = x + 16;
    t.y = y + 16;
    t.text = state::number_text(rec.hp_cur) + "/" + state::number_text(rec.hp_max);
    t.halign = platform::HAlign::center;
    t.colour = platform::c_white;
    c.text(t);
}
