#include "platform/path_grid.h"

#include <algorithm>
#include <cmath>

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
struct HeapAfter {
    template <class T>
    bool operator()(const T& a, const T& b) const {
        return a.f > b.f || (a.f == b.f && a.g < b.g);
    }
};

}  // namespace

PathGrid::PathGrid(int scene_w, int scene_h, int cell)
    : cell_(std::max(1, cell)),
      cols_(std::max(0, scene_w) / cell_),
      rows_(std::max(0, scene_h) / cell_) {
    size_t n = size_t(cols_) * size_t(rows_);
    blocked_.assign(n, 0);
    g_.assign(n, 0);
    parent_.assign(n, -1);
    seen_.assign(n, 0);
    closed_.assign(n, 0);
    heap_.reserve(n);
}

void PathGrid::clear() {
    std::fill(blocked_.begin(), blocked_.end(), 0);
}

void PathGrid::mark_cell(int cx, int cy) {
    if (cx >= 0 && cy >= 0 && cx < cols_ && cy < rows_) blocked_[size_t(cy) * cols_ + cx] = 1;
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
        for (int cx = x0; cx <= x1; ++cx) blocked_[size_t(cy) * cols_ + cx] = 1;
}

bool PathGrid::blocked(int cx, int cy) const {
    if (cx < 0 || cy < 0 || cx >= cols_ || cy >= rows_) return true;
    return blocked_[size_t(cy) * cols_ + cx] != 0;
}

int PathGrid::blocked_count() const {
    return int(std::count(blocked_.begin(), blocked_.end(), 1));
}

int PathGrid::index_of(double x, double y) const {
    if (!std::isfinite(x) || !std::isfinite(y) || x < 0 || y < 0) return -1;
    double cx = std::floor(x / cell_), cy = std::floor(y / cell_);
    if (cx >= cols_ || cy >= rows_) return -1;
    return int(cy) * cols_ + int(cx);
}

Point PathGrid::centre(int idx) const {
    return {(idx % cols_) * double(cell_) + cell_ / 2.0,
            (idx / cols_) * double(cell_) + cell_ / 2.0};
}

bool PathGrid::search(int start, int goal, bool diagonal) {
    if (++query_ == 0) {
        // The counter wrapped: old marks could look current.
        std::fill(seen_.begin(), seen_.end(), 0);
        std::fill(closed_.begin(), closed_.end(), 0);
        query_ = 1;
    }
    const int gx = goal % cols_, gy = goal / cols_;
    heap_.clear();
    g_[start] = 0;
    parent_[start] = -1;
    seen_[start] = query_;
    heap_.push_back({octile(start % cols_ - gx, start / cols_ - gy), 0, start});

    static constexpr int kDx[8] = {1, -1, 0, 0, 1, 1, -1, -1};
    static constexpr int kDy[8] = {0, 0, 1, -1, 1, -1, 1, -1};
    const int dirs = diagonal ? 8 : 4;
    while (!heap_.empty()) {
        std::pop_heap(heap_.begin(), heap_.end(), HeapAfter{});
        Open cur = heap_.back();
        heap_.pop_back();
        if (closed_[cur.idx] == query_) continue;
        closed_[cur.idx] = query_;
        if (cur.idx == goal) return true;
        const int cx = cur.idx % cols_, cy = cur.idx / cols_;
        for (int d = 0; d < dirs; ++d) {
            int nx = cx + kDx[d], ny = cy + kDy[d];
            if (blocked(nx, ny)) continue;
            // A diagonal step needs both cells beside it free, or it would clip a corner.
            if (d >= 4 && (blocked(cx + kDx[d], cy) || blocked(cx, cy + kDy[d]))) continue;
            int n = ny * cols_ + nx;
            if (closed_[n] == query_) continue;
            double ng = cur.g + (d >= 4 ? kDiag : 1.0);
            if (seen_[n] == query_ && g_[n] <= ng) continue;
            seen_[n] = query_;
            g_[n] = ng;
            parent_[n] = cur.idx;
            double h = diagonal ? octile(nx - gx, ny - gy) : std::abs(nx - gx) + std::abs(ny - gy);
            heap_.push_back({ng + h, ng, n});
            std::push_heap(heap_.begin(), heap_.end(), HeapAfter{});
        }
    }
    return false;
}

bool PathGrid::find(double x1, double y1, double x2, double y2, Path& out, bool diagonal) {
    out.points.clear();
    out.length = 0;
    int start = index_of(x1, y1), goal = index_of(x2, y2);
    if (start < 0 || goal < 0 || blocked_[goal]) return false;
    if (!search(start, goal, diagonal)) return false;

    trail_.clear();
    for (int i = goal; i >= 0; i = parent_[i]) trail_.push_back(i);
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
    for (auto it = trail_.rbegin(); it != trail_.rend(); ++it) add(centre(*it));
    add({x2, y2});
    return true;
}

}  // namespace platform
