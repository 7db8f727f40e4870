#include "field/daily_layout.h"

#include <string>
#include <string_view>

namespace field {

namespace {

constexpr double kCell = 32;

// The mine, one letter per cell: o ore, y tree, e enemy, S stairs, P the player's start,
// t torch, # an unseen wall (the daily mine never shows its walls). Rows of nodes have empty
// rows between them, so every node keeps open sides and none is ever boxed in by others.
// It lies near the bottom of the scene, so the view starts full and settles on the stairs'
// end; the empty rows under it keep the player's start clear of the HUD's bottom dock.
constexpr int kTop = 28;  // the scene row of the map's first row
constexpr std::string_view kMine[] = {
    "############",  //
    "t....S....t#",  //
    "...........#",  //
    "...o.o.o...#",  //
    "..o.y.y.o..#",  //
    "...........#",  //
    "t.ooo.ooo.t#",  //
    "...........#",  //
    ".yyyy.yyyy.#",  //
    "...........#",  //
    "t.eoo.ooe.t#",  //
    "...........#",  //
    ".oooo.oooo.#",  //
    "...........#",  //
    "t.yyy.yyy.t#",  //
    "...........#",  //
    ".oooo.oooo.#",  //
    "...........#",  //
    "t.yoy.yoy.t#",  //
    "...........#",  //
    ".oooo.oooo.#",  //
    "...........#",  //
    "t.........t#",  //
    ".....P.....#",  //
    "...........#",  //
    "############",
};

// Area 5 holds the few nodes nearest the stairs; areas 4 to 1 the bands below, two node rows
// each, in cells: first column, first row, columns, rows.
struct Band {
    int number, col, row, cols, rows;
};
constexpr Band kBands[] = {
    {5, 1, 3, 9, 2}, {4, 1, 6, 9, 3}, {3, 1, 10, 9, 3}, {2, 1, 14, 9, 3}, {1, 1, 18, 9, 3},
};

platform::Placement at(const std::string& kind, double x, double y, double xs = 1, double ys = 1) {
    platform::Placement p;
    p.kind = kind;
    p.x = x;
    p.y = y;
    p.xscale = xs;
    p.yscale = ys;
    return p;
}

const char* kind_of(char ch) {
    switch (ch) {
        case 'o':
            return "ore_1";
        case 'y':
            return "tree_1";
        case 'e':
            return "enemy";
        case 'S':
            return "stairs_down";
        case '#':
            return "wall";
        default:
            return nullptr;
    }
}

}  // namespace

const std::vector<DailyArea>& daily_areas() {
    static const std::vector<DailyArea> areas = [] {
        std::vector<DailyArea> v;
        for (const Band& b : kBands)
            v.push_back({b.number,
                         {b.col * kCell, (kTop + b.row) * kCell, b.cols * kCell, b.rows * kCell}});
        return v;
    }();
    return areas;
}

std::vector<platform::Placement> daily_placements() {
    std::vector<platform::Placement> out;
    for (const DailyArea& a : daily_areas())
        out.push_back(at("dailymine_area" + std::to_string(a.number), a.box.x, a.box.y,
                         a.box.w / kCell, a.box.h / kCell));
    for (int r = 0; r < int(std::size(kMine)); ++r)
        for (int c = 0; c < int(kMine[r].size()); ++c)
            if (const char* kind = kind_of(kMine[r][c]))
                out.push_back(at(kind, c * kCell, (kTop + r) * kCell));
    for (int r = 0; r < int(std::size(kMine)); ++r)
        for (int c = 0; c < int(kMine[r].size()); ++c) {
            char ch = kMine[r][c];
            double x = c * kCell, y = (kTop + r) * kCell;
            if (ch == 't') out.push_back(at("torch2", x, y, 4, 4));
            if (ch == 'P') out.push_back(at("ukko", x + 16, y + 16));
        }
    return out;
}

}  // namespace field
