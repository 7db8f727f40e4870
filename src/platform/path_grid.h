#pragma once
#include <cstdint>
#include <vector>

#include "platform/geometry.h"
#include "platform/path.h"
#include "platform/world.h"

namespace platform {

// Square cells over a scene from its top-left corner, as many whole cells as fit. Cells are
// free or blocked; paths run through the centres of free cells.
class PathGrid {
  public:
    PathGrid(int scene_w, int scene_h, int cell = 32);

    int columns() const { return cols_; }
    int rows() const { return rows_; }
    int cell() const { return cell_; }

    void clear();
    // Blocks every cell the half-open box overlaps; the parts outside the grid are dropped.
    void mark_box(const Box& b);
    void mark_cell(int cx, int cy);
    void mark_entity(const Entity& e) { mark_box(e.bbox()); }
    // Every active entity of the given kinds.
    template <class... Kinds>
    void mark_kinds(const World& w) {
        (w.each<Kinds>([this](const Kinds& e) { mark_entity(e); }), ...);
    }
    // Cells outside the grid count as blocked.
    bool blocked(int cx, int cy) const;
    int blocked_count() const;

    // A shortest path (A*) from (x1, y1) to (x2, y2): the start point, the centres of the
    // cells from the start cell to the goal cell, then the goal point. Diagonal steps never
    // cut the corner of a blocked cell. The goal cell must be free and both points inside
    // the grid; the start cell may be blocked, since whoever stands there can still step off.
    // False, with `out` emptied, when there is no such path.
    bool find(double x1, double y1, double x2, double y2, Path& out, bool diagonal = true);

  private:
    int index_of(double x, double y) const;  // -1 outside the grid
    Point centre(int idx) const;
    bool search(int start, int goal, bool diagonal);

    int cell_;
    int cols_;
    int rows_;
    std::vector<uint8_t> blocked_;
    // Search scratch, kept between queries so a query allocates nothing.
    std::vector<double> g_;
    std::vector<int> parent_;
    std::vector<uint32_t> seen_;    // query number that last touched the cell
    std::vector<uint32_t> closed_;  // query number that last expanded the cell
    struct Open {
        double f;
        double g;
        int idx;
    };
    std::vector<Open> heap_;
    std::vector<int> trail_;
    uint32_t query_ = 0;
};

}  // namespace platform
