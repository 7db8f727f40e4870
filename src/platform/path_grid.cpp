#include "platform/path_grid.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {
namespace {

constexpr double kDiag = 1.41421356237309504880;

// Octile distance: exact on an open grid with diagonal steps, so A* stays optimal.
double octile(int dx, int dy) {
    dx = std::abs(dx);
    dy = std::abs(dy);
    return dx > dy ? dx + (kDiag - 1) * dy : dy + (kDiag - 1) * dx;
}

// Min-heap on f; on equal f the deeper node first, which keeps open-grid searches narrow.
// The open list orders by f, and on equal f takes the deeper node first, which keeps searches
// narrow. Both go into one integer: f as a float (whose bits order like the value for
// positive numbers) above the inverted cost so far. A float is ample: two path costs
// a + b * sqrt(2) on grids of a few hundred cells differ by far more than its rounding.
uint64_t open_key(double f, double g) {
    float ff = float(f);
    uint32_t fb;
    std::memcpy(&fb, &ff, sizeof fb);
    double depth = std::min(g, 4000.0) * 1e6;
    return (uint64_t(fb) << 32) | uint32_t(0xFFFFFFFFu - uint32_t(depth));
}

struct HeapAfter {
    template <class T>
    bool operator()(const T& a, const T& b) const {
        return a.key > b.key;
    }
};

}  // namespace

PathGrid::PathGrid(int scene_w, int scene_h, int cell)
    : cell_(std::max(1, cell)),
      cols_(std::max(0, scene_w) / cell_),
      rows_(std::max(0, scene_h) / cell_),
      stride_(cols_ + 2) {
    size_t n = size_t(stride_) * size_t(rows_ + 2);
    blocked_.assign(n, 1);
    nodes_.assign(n, Node{0, -1, 0, 0});
    col_.assign(n, 0);
    row_.assign(n, 0);
    for (size_t i = 0; i < n; ++i) {
        col_[i] = int16_t(int(i % size_t(stride_)) - 1);
        row_[i] = int16_t(int(i / size_t(stride_)) - 1);
    }
    region_.assign(n, -1);
    heap_.reserve(n);
    clear();
}

void PathGrid::clear() {
    for (int cy = 0; cy < rows_; ++cy)
        std::fill_n(blocked_.begin() + padded(0, cy), cols_, uint8_t(0));
    regions_valid_ = false;
}

void PathGrid::mark_cell(int cx, int cy) {
    if (cx >= 0 && cy >= 0 && cx < cols_ && cy < rows_) {
        blocked_[padded(cx, cy)] = 1;
        regions_valid_ = false;
    }
}

void PathGrid::mark_box(const Box& b) {
    if (b.empty() || !std::isfinite(b.x) || !std::isfinite(b.y) || !std::isfinite(b.w) ||
        !std::isfinite(b.h) || cols_ == 0 || rows_ == 0)
        return;
    // Half-open: a box ending exactly on a cell edge does not reach the next cell.
    auto first = [&](double v, int limit) {
        return int(std::clamp(std::floor(v / cell_), -1.0, double(limit)));
    };
    auto last = [&](double v, int limit) {
        return int(std::clamp(std::ceil(v / cell_) - 1, -1.0, double(limit)));
    };
    int x0 = std::max(0, first(b.x, cols_)), x1 = std::min(cols_ - 1, last(b.x + b.w, cols_));
    int y0 = std::max(0, first(b.y, rows_)), y1 = std::min(rows_ - 1, last(b.y + b.h, rows_));
    for (int cy = y0; cy <= y1; ++cy)
        for (int cx = x0; cx <= x1; ++cx) blocked_[padded(cx, cy)] = 1;
    if (x0 <= x1 && y0 <= y1) regions_valid_ = false;
}

bool PathGrid::blocked(int cx, int cy) const {
    if (cx < 0 || cy < 0 || cx >= cols_ || cy >= rows_) return true;
    return blocked_[padded(cx, cy)] != 0;
}

int PathGrid::blocked_count() const {
    int n = 0;
    for (int cy = 0; cy < rows_; ++cy)
        for (int cx = 0; cx < cols_; ++cx) n += blocked_[padded(cx, cy)];
    return n;
}

int PathGrid::index_of(double x, double y) const {
    if (!std::isfinite(x) || !std::isfinite(y) || x < 0 || y < 0) return -1;
    double cx = std::floor(x / cell_), cy = std::floor(y / cell_);
    if (cx >= cols_ || cy >= rows_) return -1;
    return padded(int(cx), int(cy));
}

Point PathGrid::centre(int idx) const {
    return {col_[idx] * double(cell_) + cell_ / 2.0, row_[idx] * double(cell_) + cell_ / 2.0};
}

void PathGrid::label_regions() {
    std::fill(region_.begin(), region_.end(), -1);
    const int step[4] = {1, -1, stride_, -stride_};
    int next = 0;
    for (int cy = 0; cy < rows_; ++cy) {
        for (int cx = 0; cx < cols_; ++cx) {
            int seed = padded(cx, cy);
            if (blocked_[seed] || region_[seed] >= 0) continue;
            region_[seed] = next;
            stack_.assign(1, seed);
            while (!stack_.empty()) {
                int i = stack_.back();
                stack_.pop_back();
                for (int d : step) {
                    int n = i + d;
                    if (blocked_[n] || region_[n] >= 0) continue;
                    region_[n] = next;
                    stack_.push_back(n);
                }
            }
            ++next;
        }
    }
    regions_valid_ = true;
}

bool PathGrid::reachable(int start, int goal) {
    if (!regions_valid_) label_regions();
    if (!blocked_[start]) return region_[start] == region_[goal];
    // From a blocked cell the first step is straight or goes past two straight neighbours.
    for (int d : {1, -1, stride_, -stride_})
        if (!blocked_[start + d] && region_[start + d] == region_[goal]) return true;
    return start == goal;
}

void PathGrid::begin_query(int start, double estimate) {
    if (++query_ == 0) {
        // The counter wrapped: old marks could look current.
        for (Node& n : nodes_) n.seen = n.closed = 0;
        query_ = 1;
    }
    heap_.clear();
    nodes_[start] = {0, -1, query_, 0};
    heap_.push_back({open_key(estimate, 0), start});
}

void PathGrid::relax(int from, int n, double ng, double estimate) {
    Node& nd = nodes_[n];
    if (nd.seen == query_ && (nd.closed == query_ || nd.g <= ng)) return;
    nd.seen = query_;
    nd.g = ng;
    nd.parent = from;
    heap_.push_back({open_key(ng + estimate, ng), n});
    std::push_heap(heap_.begin(), heap_.end(), HeapAfter{});
}

int PathGrid::pop_open() {
    while (!heap_.empty()) {
        std::pop_heap(heap_.begin(), heap_.end(), HeapAfter{});
        int idx = heap_.back().idx;
        heap_.pop_back();
        if (nodes_[idx].closed == query_) continue;
        nodes_[idx].closed = query_;
        return idx;
    }
    return -1;
}

double PathGrid::estimate(int idx, int goal, bool diagonal) const {
    int dx = col_[idx] - col_[goal], dy = row_[idx] - row_[goal];
    return diagonal ? octile(dx, dy) : double(std::abs(dx) + std::abs(dy));
}

// Straight steps only: plain A*.
bool PathGrid::search_straight(int start, int goal) {
    begin_query(start, estimate(start, goal, false));
    const int step[4] = {1, -1, stride_, -stride_};
    for (int cur; (cur = pop_open()) >= 0;) {
        if (cur == goal) return true;
        for (int d : step) {
            int n = cur + d;
            if (!blocked_[n]) relax(cur, n, nodes_[cur].g + 1.0, estimate(n, goal, false));
        }
    }
    return false;
}

// Scans from `x` in a straight line (step `d`, `side` across it) for the next cell worth
// expanding: the goal, or a cell with a free side cell whose cell behind is blocked, since
// only a path turning there can be shortest. -1 at a blocked cell.
int PathGrid::jump_straight(int x, int d, int side, int goal) const {
    const uint8_t* b = blocked_.data();
    for (;; x += d) {
        if (b[x]) return -1;
        if (x == goal) return x;
        if ((!b[x + side] && b[x + side - d]) || (!b[x - side] && b[x - side - d])) return x;
    }
}

// Scans diagonally; stops where a straight scan from the cell finds something.
int PathGrid::jump_diagonal(int x, int dx, int dy, int goal) const {
    const uint8_t* b = blocked_.data();
    const int sx = dx, sy = dy * stride_;
    for (;; x += sx + sy) {
        if (b[x]) return -1;
        if (x == goal) return x;
        if (jump_straight(x + sx, sx, stride_, goal) >= 0 ||
            jump_straight(x + sy, sy, 1, goal) >= 0)
            return x;
        // Going on would clip a corner.
        if (b[x + sx] || b[x + sy]) return -1;
    }
}

// Diagonal steps allowed: A* over jump points, which skips the long runs of cells that
// equally short paths share. Shortest paths stay shortest; find() fills in the cells between.
bool PathGrid::search_diagonal(int start, int goal) {
    begin_query(start, estimate(start, goal, true));
    const uint8_t* b = blocked_.data();
    const int s = stride_;
    auto sign = [](int v) { return (v > 0) - (v < 0); };
    auto try_dir = [&](int cur, int dx, int dy) {
        int jp = dx && dy ? jump_diagonal(cur + dx + dy * s, dx, dy, goal)
                          : jump_straight(cur + dx + dy * s, dx + dy * s, dx ? s : 1, goal);
        if (jp < 0) return;
        double run = octile(col_[jp] - col_[cur], row_[jp] - row_[cur]);
        relax(cur, jp, nodes_[cur].g + run, estimate(jp, goal, true));
    };
    for (int cur; (cur = pop_open()) >= 0;) {
        if (cur == goal) return true;
        int par = nodes_[cur].parent;
        if (par < 0) {
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    if (!dx && !dy) continue;
                    if (dx && dy && (b[cur + dx] || b[cur + dy * s])) continue;
                    try_dir(cur, dx, dy);
                }
            continue;
        }
        const int dx = sign(col_[cur] - col_[par]), dy = sign(row_[cur] - row_[par]);
        if (dx && dy) {
            const bool across = !b[cur + dx], down = !b[cur + dy * s];
            if (down) try_dir(cur, 0, dy);
            if (across) try_dir(cur, dx, 0);
            if (across && down) try_dir(cur, dx, dy);
        } else if (dx) {
            const bool ahead = !b[cur + dx], up = !b[cur - s], below = !b[cur + s];
            if (ahead) {
                try_dir(cur, dx, 0);
                if (up) try_dir(cur, dx, -1);
                if (below) try_dir(cur, dx, 1);
            }
            if (up) try_dir(cur, 0, -1);
            if (below) try_dir(cur, 0, 1);
        } else {
            const bool ahead = !b[cur + dy * s], left = !b[cur - 1], right = !b[cur + 1];
            if (ahead) {
                try_dir(cur, 0, dy);
                if (left) try_dir(cur, -1, dy);
                if (right) try_dir(cur, 1, dy);
            }
            if (left) try_dir(cur, -1, 0);
            if (right) try_dir(cur, 1, 0);
        }
    }
    return false;
}

bool PathGrid::find(double x1, double y1, double x2, double y2, Path& out, bool diagonal) {
    out.points.clear();
    out.length = 0;
    int start = index_of(x1, y1), goal = index_of(x2, y2);
    if (start < 0 || goal < 0 || blocked_[goal]) return false;
    if (!reachable(start, goal)) return false;
    if (!(diagonal ? search_diagonal(start, goal) : search_straight(start, goal))) return false;

    // Jump points back to the start, then every cell on the straight runs between them.
    trail_.clear();
    for (int i = goal; i >= 0; i = nodes_[i].parent) trail_.push_back(i);
    std::reverse(trail_.begin(), trail_.end());
    cells_.clear();
    for (size_t k = 0; k < trail_.size(); ++k) {
        int at = trail_[k];
        if (k == 0) {
            cells_.push_back(at);
            continue;
        }
        int dx = col_[at] - col_[trail_[k - 1]], dy = row_[at] - row_[trail_[k - 1]];
        int step = ((dx > 0) - (dx < 0)) + ((dy > 0) - (dy < 0)) * stride_;
        for (int c = trail_[k - 1] + step; c != at; c += step) cells_.push_back(c);
        cells_.push_back(at);
    }
    auto add = [&](Point p) {
        if (!out.points.empty()) {
            const Point& q = out.points.back();
            double seg = point_distance(q.x, q.y, p.x, p.y);
            // A point on a centre is not repeated.
            if (seg == 0) return;
            out.length += seg;
        }
        out.points.push_back(p);
    };
    add({x1, y1});
    for (int c : cells_) add(centre(c));
    add({x2, y2});
    return true;
}

}  // namespace platform
