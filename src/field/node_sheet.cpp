/*
 * Rebuilds the list of sprite names on every draw and paints it from top to bottom, section by
 * section. Kind pictures come from the catalogue's node_sprite, while the frozen ore, the barrel,
 * the glows and the puffs are named directly. A running top carries the height of one section to
 * the next, and zoom scales the finished layout, so all spacing here is in unzoomed units.
 */
#include "field/node_sheet.h"

#include <string>
#include <vector>

#include "field/node_catalogue.h"
#include "field/node_tables.h"
#include "platform/game.h"

namespace field {

namespace {

constexpr int kColumns = 11;  // cells side by side, as nodes stand in a field
constexpr double kCell = 32;
constexpr double kLeft = 4;
constexpr double kTop = 6;
constexpr double kCrownRoom = 12;  // the crowns reach above their cells

// An empty name draws nothing for that layer, so a tile of three empty names is a gap.
struct Tile {
    std::string sprite;
    std::string behind;
    std::string in_front;
};

struct Section {
    std::vector<Tile> tiles;
    bool crowned = false;
    bool puffs = false;  // small pictures, each shown with all its images
};

std::vector<Section> sheet_sections() {
    Section ores, trees, enemies, guardians;
    for (int i = 1; i <= kKinds; ++i) {
        ores.tiles.push_back({node_sprite(Family::ore, i, 0), "", ""});
        trees.tiles.push_back({node_sprite(Family::tree, i, 0), "", ""});
        enemies.tiles.push_back({node_sprite(Family::enemy, i, 0), "", ""});
    }
    ores.tiles.push_back({"spr_ore_12_frozen", "", ""});
    enemies.tiles.push_back({"spr_amber_barrel", "", ""});
    // A legendary, a strange and a stranger node after the trees.
    trees.tiles.push_back({"", "", ""});
    // The blank tile just before leaves one cell free: the trees fill indices 0 to 48, the gap is
    // 49, and the glows start at 50, in column 6 (from 0) of the fifth row.
    trees.tiles.push_back({"spr_ore_5", "spr_aura_legendary", ""});
    trees.tiles.push_back({"spr_tree_11", "spr_aura_strange", ""});
    trees.tiles.push_back({"spr_enemy_9", "spr_aura_stranger", ""});
    guardians.crowned = true;
    for (int id = kFirstGuardian; id <= kLastGuardian; ++id)
        guardians.tiles.push_back({node_sprite(Family::enemy, id, 0), "", "spr_node_crown"});
    for (int id = kFirstAltGuardian; id <= kLastAltGuardian; ++id)
        guardians.tiles.push_back({node_sprite(Family::enemy, id, 0), "", "spr_node_crown"});
    // Every image of every puff, last.
    Section puffs;
    for (const char* name : {"spr_dust", "spr_smoke2", "spr_dust_2", "spr_dust_3", "spr_dust_4",
                             "spr_smoke_mod1", "spr_smoke_mod2", "spr_smoke_mod3"})
        puffs.tiles.push_back({name, "", ""});
    puffs.puffs = true;
    // Drawing order. The puffs must stay last, because drawing them does not move top down and a
    // section after them would land on the same spot.
    return {ores, trees, enemies, guardians, puffs};
}

void draw_puffs(platform::Canvas& c, const platform::SpriteSet& sprites, const Section& s,
                double top, double zoom) {
    for (std::size_t i = 0; i < s.tiles.size(); ++i) {
        const platform::SpriteId id = sprites.find(s.tiles[i].sprite);
        const platform::SpriteDef* def = sprites.get(id);
        if (!def) continue;
        for (int f = 0; f < def->frames; ++f) {
            platform::SpriteDraw d;
            d.sprite = id;
            d.frame = f;
            // At zoom 1, image 2 of puff 5 lands at x = 4 + 12 + 88 + 40 = 144. Images stand 20
            // apart and puffs 88 apart, so a sixth image would run into the next puff.
            d.x = (kLeft + 12 + double(i % 4) * 88 + f * 20) * zoom;
            d.y = (top + 12 + double(i / 4) * 24) * zoom;
            d.xscale = d.yscale = 4 * zoom;
            c.sprite(d);
        }
    }
}

}  // namespace

void register_node_sheet(platform::World& world) {
    world.kinds().add<node_sheet>("node_sheet");
    platform::SceneDef s;
    s.index = rm_node_sheet;
    s.name = "rm_node_sheet";
    s.background = 0x2A3A4A;  // a mine floor's brown
    s.placements.push_back({"node_sheet", 0, 0});
    world.add_scene(std::move(s));
}

}  // namespace field

void node_sheet::draw(platform::Canvas& c) {
    const platform::SpriteSet& sprites = game().sprites();
    double top = field::kTop;
    for (const field::Section& s : field::sheet_sections()) {
        if (s.puffs) {
            field::draw_puffs(c, sprites, s, top, zoom);
            continue;
        }
        for (std::size_t i = 0; i < s.tiles.size(); ++i) {
            // The room is added at the start of each crowned row, so it piles up: from a top of
            // 495 the first guardian row stands at 507 and the second at 519 + 32 = 551.
            if (i % field::kColumns == 0) top += s.crowned ? field::kCrownRoom : 0;
            const double cx = field::kLeft + double(i % field::kColumns) * field::kCell;
            const double cy = top + double(i / field::kColumns) * field::kCell;
            const field::Tile& t = s.tiles[i];
            for (const std::string* name : {&t.behind, &t.sprite, &t.in_front}) {
                if (name->empty()) continue;
                platform::SpriteDraw d;
                d.sprite = sprites.find(*name);
                d.frame = frame;
                d.x = (cx + 16) * zoom;
                d.y = (cy + 28) * zoom;
                d.xscale = d.yscale = 4 * zoom;
                c.sprite(d);
            }
        }
        // Rounds up so that a part-filled row counts: 50 tiles give (50 + 10) / 11 = 5 rows, which
        // moves top by 163.
        const std::size_t rows = (s.tiles.size() + field::kColumns - 1) / field::kColumns;
        top += double(rows) * field::kCell + 3;
    }
}
