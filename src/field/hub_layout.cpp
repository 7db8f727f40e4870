#include "field/hub_layout.h"

namespace field {

namespace {

// The ground. Which ore, tree or enemy stands where follows from the node rules: the ores and
// trees beside an entrance show what lies beyond it, the enemies by the entrances are their
// guardians (or, at the keyed mines and forests, stand in only for the other universe's run).
//   .  grass             =  road              x  road blocked in the other universe only
//   #  rock or wall      G  gate              B  gate, or in the other universe its guardian
//   ~  water             f  rapids            p  pier over water
//   o  ore               y  tree              e  enemy
//   t  torch             r  research torch    h  hay
//   E  an entrance       H  a building         (both listed below)
// clang-format off
const std::vector<std::string_view> kGround = {
    "################################################################################################",
    "################################################################################################",
    "################################################################################################",
    "################################################################################################",
    "############Eo#####Eo#####E######Eo#####Eo#####Eo#####Eo#####Eo###############Eo##########E#####",
    "############G######G######e######G######e######e######e######e################e###########e#####",
    "...........tet....tet....t.t....tet....t.t....t.t....t.t....t.t.........#....rGr.........r.r....",
    ".=============================x========================================.#.......................",
    ".======================================================================.#.......................",
    "........................................................................#.......................",
    "........o.......y.......................................y...............#.......................",
    ".........o........y.......................................y.............#.......................",
    "...h...h..........................HH.....t.....t..................o.....#.......................",
    ".....h............................HH......##G##....................o....#...................####",
    "........h.....HH..................HH......##E##.........................#...................####",
    "....h.........HH..........................#####..........HH.............#...................##o#",
    "......h..h....HH.........................................HH.............#....................GeE",
    "...h..........................HH.........................HH....y........#...................####",
    "..............................HH.................................y......#.......HH..........####",
    ".............................t#Et.......................................#.......HH..........####",
    ".........HH.............................................................#......r#Er.............",
    ".........HH...............HH.....HH.....HH..............................#.......................",
    "......y..HH...............HH.....HH.....HH....................HH........#.......................",
    ".........................t#Et...t#Et...t##t...................HH........#.......................",
    ".....y........................................................HH........#.......................",
    "..............t...............................t...........t.......t.....#.r.....................",
    ".==============x========================================================G===========x==========.",
    ".===============================================x=======================#======================.",
    "..............t.............t#E#t.yEy.........t...........t.......t.....#.r.....................",
    "..........................HH.###.HHyyy..............HH..................#.......................",
    "......HH..................HH.....HH.................HH................y.#..............o.o.o....",
    "......HH.................t#Et...t#Et................HH..................#....y..y..y............",
    "......HH............................................................y...#...y..y..y...o.o.o.....",
    "..o.....................................................................#..y..y..y..............",
    "...o.###..y.............................................................#....y..y..y...o.o.o...E",
    "......f.....y...................................................HH......#...y..y..y.............",
    "......f.....................................h...................HH......#..y..y..y....o.o.o.....",
    "......f.......................................h.................HH......#....y..y..y............",
    "..~~~~~~~~~~~...HH......................................................#...y..y..y....o.o.o....",
    "..~~~~~~~~~~~...HH...........................h..........................#..y..y..y..............",
    "..~~~~~~~~~~~...HH..........HH......................................y...#....y..y..y..o.o.o....E",
    "..~~~~~~~~~~~...............HH....................HH....................#.......................",
    "..~~~~~~~~ppp...............HH....................HH.................y..#.......................",
    "..~~~~~~~~~~~.....................................HH....................#.......................",
    "..~~~~~~~~~~~...........h..........................................y....#.......................",
    "..~~~~~~~~~~~.......h..............y....................................#.......................",
    "..~~~~~~~~~~~.........h...................................HH............#......................E",
    "..~~~~~~~~~~~.......................y.....................HH............#.......................",
    "..~~~~~~~~~~~..................y............y.............HH............#.......................",
    ".===================x==================================================.#...G...................",
    ".=========================================================x============.#..#.#..................",
    "...........y.y..........B...........B...........B...........e...........#..#e#...eo...eo...eo...",
    "########################E###########E###########E###########E###############Eo###E####E####E####",
    "yy.yyyyyyyyyy.yy...y.y.yyyy.y..yyyyy.yy.yy..y.yy.y.yy.yyy..y.y...y..y.y.#...yy.yyyyy.yyy.yyy...y",
    "yy..yyyyy.yyyy...y..y....yyy.yyyyyyyyyyy..yyyyy..yyyyyy.yy.yyyyy...yyy.y#.yy......yyyyyyy..y...y",
    "yyyy......y....yy.y..yy..y.y..y.....y...y.y..yyyy.y...yy..y.y.yyyyy..y..#yy..y.yy.y.....yy.yyy..",
    "..y...yyyyyy...y..y..y.yy..yyyyyy.y.yyy.yy...y.y.yyy..yy...yy.y....y.y.y#y..yyyyyyyyyy.yyyyyyy..",
    "yy.y.yy.yy..y...yyyyy.yyy...yy.yyyy..yy.yyyyyyyyyy.yyyyy.y....yy.y..y...#..yy........yyy.......y",
    "yyyy......y....yy.y..yy..y.y..y.....y...y.y..yyyy.y...yy..y.y.yyyyy..y..#yy..y.yy.y.....yy.yyy..",
    "..y...yyyyyy...y..y..y.yy..yyyyyy.y.yyy.yy...y.y.yyy..yy...yy.y....y.y.y#y..yyyyyyyyyy.yyyyyyy..",
};
// clang-format on

struct Placed {
    const char* kind;
    int col, row;
    double scale = 1;
};

// Every entrance, in the cell marked E (the research centre's lies under its gate).
const Placed kEntrances[] = {
    {"entrance_mine_1", 30, 28},
    {"entrance_mine_2", 12, 4},
    {"entrance_mine_3", 19, 4},
    {"entrance_mine_4", 33, 4},
    {"entrance_mine_5", 40, 4},
    {"entrance_mine_6", 47, 4},
    {"entrance_mine_7", 54, 4},
    {"entrance_mine_8", 61, 4},
    {"entrance_portal", 26, 4},
    {"entrance_DAILY", 44, 14},
    {"entrance_townhall", 31, 19},
    {"entrance_shop", 27, 23},
    {"entrance_shop2", 34, 23},
    {"entrance_shop3", 27, 31},
    {"entrance_retire", 34, 31},
    {"entrance_shop4", 81, 20},
    {"entrance_forest_1", 35, 28},
    {"entrance_forest_2", 24, 52},
    {"entrance_forest_3", 36, 52},
    {"entrance_forest_4", 48, 52},
    {"entrance_forest_5", 60, 52},
    {"entrance_mine_9", 78, 4},
    {"entrance_cave", 90, 4},
    {"entrance_mine_10", 95, 16},
    {"entrance_researchcenter", 72, 26},
    {"entrance_mine_11", 76, 52},
    {"entrance_mine_12", 81, 52},
    {"entrance_mine_13", 86, 52},
    {"entrance_mine_14", 91, 52},
    {"entrance_forest_6", 95, 34},
    {"entrance_forest_7", 95, 40},
    {"entrance_forest_8", 95, 46},
};

// Buildings stand on their top-left cell, two cells wide and three tall; the door of one that
// has a scene is in its bottom right cell, a hidden block in its bottom left.
const Placed kBuildings[] = {
    {"house_townhall", 30, 17, 2}, {"house_shop", 26, 21, 2},   {"house_shop2", 33, 21, 2},
    {"house_shop3", 26, 29, 2},    {"house_retire", 33, 29, 2}, {"house_shop5", 40, 21, 2},
    {"house_shop4", 80, 18, 2},    {"house", 14, 14, 2},        {"house", 9, 20, 2},
    {"house", 52, 29, 2},          {"house", 57, 15, 2},        {"house", 16, 38, 2},
    {"house", 50, 41, 2},          {"house", 62, 22, 2},        {"house", 64, 35, 2},
    {"house", 28, 40, 2},          {"house", 58, 46, 2},        {"house", 6, 30, 2},
    {"house", 34, 12, 2},          {"harbor", 10, 42, 4},
};

// The strange minerals, each in the column of the entrance whose spot it is: the portal's and
// mine 11's at home, mines 2 to 8 in the other universe.
const Placed kMinerals[] = {
    {"legacy2_floating", 26, 10}, {"legacy2_floating", 12, 10}, {"legacy2_floating", 19, 10},
    {"legacy2_floating", 33, 10}, {"legacy2_floating", 40, 10}, {"legacy2_floating", 47, 10},
    {"legacy2_floating", 54, 10}, {"legacy2_floating", 61, 10}, {"legacy2_floating", 76, 46},
};

platform::Placement at(const char* kind, int col, int row, double xscale = 1, double yscale = 1) {
    platform::Placement p;
    p.kind = kind;
    p.x = col * kCell;
    p.y = row * kCell;
    p.xscale = xscale;
    p.yscale = yscale;
    return p;
}

template <class Fn>
void each_cell(Fn&& fn) {
    for (int r = 0; r < int(kGround.size()); ++r)
        for (int c = 0; c < int(kGround[r].size()); ++c) fn(kGround[r][c], c, r);
}

void add(std::vector<platform::Placement>& out, const Placed* first, const Placed* last) {
    for (; first != last; ++first)
        out.push_back(at(first->kind, first->col, first->row, first->scale, first->scale));
}

bool is_road(char ch) {
    return ch == '=' || ch == 'x';
}

// One marker per stretch of road along a row.
void add_roads(std::vector<platform::Placement>& out) {
    for (int r = 0; r < int(kGround.size()); ++r) {
        std::string_view row = kGround[r];
        for (int c = 0; c < int(row.size());) {
            if (!is_road(row[c])) {
                ++c;
                continue;
            }
            int start = c;
            while (c < int(row.size()) && is_road(row[c])) ++c;
            out.push_back(at("road_icon_marker", start, r, c - start, 1));
        }
    }
}

}  // namespace

const std::vector<std::string_view>& hub_ground() {
    return kGround;
}

std::vector<platform::Placement> hub_placements() {
    std::vector<platform::Placement> out;
    // Water first: the walls on it look for it when they are made, and hide.
    each_cell([&](char ch, int c, int r) {
        if (ch == '~' || ch == 'p') out.push_back(at("water", c, r, 4, 4));
        if (ch == 'f') out.push_back(at("water2", c, r, 4, 4));
    });
    add(out, std::begin(kBuildings), std::end(kBuildings));
    // Roads before the walls, which vanish from them at home.
    add_roads(out);
    // Entrances before the walls and nodes that take their part from them.
    add(out, std::begin(kEntrances), std::end(kEntrances));
    each_cell([&](char ch, int c, int r) {
        if (ch == '#' || ch == 'G' || ch == 'B' || ch == 'x' || ch == '~' || ch == 'f')
            out.push_back(at("wall", c, r));
    });
    each_cell([&](char ch, int c, int r) {
        if (ch == 'o') out.push_back(at("ore_1", c, r));
        if (ch == 'y') out.push_back(at("tree_1", c, r));
        if (ch == 'e' || ch == 'B') out.push_back(at("enemy", c, r));
    });
    add(out, std::begin(kMinerals), std::end(kMinerals));
    each_cell([&](char ch, int c, int r) {
        if (ch == 't') out.push_back(at("torch", c, r, 4, 4));
        if (ch == 'r') out.push_back(at("torch2", c, r, 4, 4));
        if (ch == 'h') out.push_back(at("hay", c, r));
    });
    out.push_back(at("NPC_1", 29, 24, 4, 4));
    platform::Placement player;
    player.kind = "ukko";
    player.x = kHubStartX;
    player.y = kHubStartY;
    out.push_back(player);
    return out;
}

}  // namespace field
