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
    // Cells are stored with a border of blocked cells around the grid, so a neighbour is
    // always an offset away and never needs a bounds test.
    int padded(int cx, int cy) const { return (cy + 1) * stride_ + cx + 1; }
    int index_of(double x, double y) const;  // padded index, -1 outside the grid
    Point centre(int idx) const;
    void begin_query(int start, double estimate);
    void relax(int from, int n, double g, double estimate);
    int pop_open();
    double estimate(int idx, int goal, bool diagonal) const;
    bool search_straight(int start, int goal);
    bool search_diagonal(int start, int goal);
    int jump_straight(int x, int d, int side, int goal) const;
    int jump_diagonal(int x, int dx, int dy, int goal) const;
    // Diagonal steps never open a way that straight steps lack, so cells reach each other
    // exactly when they share a straight-step region.
    bool reachable(int start, int goal);
    void label_regions();

    int cell_;
    int cols_;
    int rows_;
    int stride_;
    std::vector<uint8_t> blocked_;
    // Search scratch, kept between queries so a query allocates nothing.
    struct Node {
        double g;
        int parent;
        uint32_t seen;    // query number that last reached the cell
        uint32_t closed;  // query number that last expanded it
    };
    std::vector<Node> nodes_;
    std::vector<int16_t> col_, row_;
    struct Open {
        uint64_t key;  // see open_key()
        int idx;
    };
    std::vector<Open> heap_;
    std::vector<int> trail_;
    std::vector<int> cells_;
    std::vector<int> region_;
    std::vector<int> stack_;
    bool regions_valid_ = false;
    uint32_t query_ = 0;
};

}  // namespace platform
