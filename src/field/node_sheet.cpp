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
constexpr double kCrownRoom = 14;  // the crowns reach above their cells

struct Tile {
    std::string sprite;
    std::string behind;
    std::string in_front;
};

struct Section {
    std::vector<Tile> tiles;
    bool crowned = false;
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
    trees.tiles.push_back({"spr_ore_5", "spr_aura_legendary", ""});
    trees.tiles.push_back({"spr_tree_11", "spr_aura_strange", ""});
    trees.tiles.push_back({"spr_enemy_9", "spr_aura_stranger", ""});
    guardians.crowned = true;
    for (int id = kFirstGuardian; id <= kLastGuardian; ++id)
        guardians.tiles.push_back({node_sprite(Family::enemy, id, 0), "", "spr_node_crown"});
    for (int id = kFirstAltGuardian; id <= kLastAltGuardian; ++id)
        guardians.tiles.push_back({node_sprite(Family::enemy, id, 0), "", "spr_node_crown"});
    return {ores, trees, enemies, guardians};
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
        for (std::size_t i = 0; i < s.tiles.size(); ++i) {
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
        const std::size_t rows = (s.tiles.size() + field::kColumns - 1) / field::kColumns;
        top += double(rows) * field::kCell + 4;
    }
}
