/*
 * Paints shapes and frames straight into a caller's pixmap, later calls covering earlier ones.
 * Filled shapes and lines write flat colour, and board() layers rectangles into a bevelled frame.
 * shade() and outline() work on a picture already painted, reading its opaque pixels to find the
 * edges, so they come after the shapes; outlining first would move the edges that shade() lights.
 */
#include "art/paint.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "art/palette.h"

namespace art {

void fill_rect(Pixmap& p, int x, int y, int w, int h, int colour) {
    // Clipped to the pixmap: x = -2 with w = 5 paints columns 0 to 2, and a zero or negative size
    // paints nothing.
    for (int j = std::max(0, y); j < std::min(p.height(), y + h); ++j)
        for (int i = std::max(0, x); i < std::min(p.width(), x + w); ++i) p.set(i, j, colour);
}

void fill_ellipse(Pixmap& p, double cx, double cy, double rx, double ry, int colour) {
    if (rx <= 0 || ry <= 0) return;
    for (int j = int(std::floor(cy - ry)); j <= int(std::ceil(cy + ry)); ++j)
        for (int i = int(std::floor(cx - rx)); i <= int(std::ceil(cx + rx)); ++i) {
            // Tests the pixel's centre, so a circle of radius 1 about a whole-number point fills a
            // 2 x 2 block.
            double dx = (i + 0.5 - cx) / rx, dy = (j + 0.5 - cy) / ry;
            if (dx * dx + dy * dy <= 1.0) p.set(i, j, colour);
        }
}

void fill_circle(Pixmap& p, double cx, double cy, double r, int colour) {
    fill_ellipse(p, cx, cy, r, r, colour);
}

void hline(Pixmap& p, int x1, int x2, int y, int colour) {
    if (x1 > x2) std::swap(x1, x2);
    for (int i = x1; i <= x2; ++i) p.set(i, y, colour);
}

void vline(Pixmap& p, int x, int y1, int y2, int colour) {
    if (y1 > y2) std::swap(y1, y2);
    for (int j = y1; j <= y2; ++j) p.set(x, j, colour);
}

void line(Pixmap& p, int x1, int y1, int x2, int y2, int colour) {
    int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1, err = dx + dy;
    while (true) {
        p.set(x1, y1, colour);
        if (x1 == x2 && y1 == y2) break;
        // The error term decides which axes advance, both on a diagonal step. From (0,0) to (3,1)
        // this paints (0,0), (1,0), (2,1), (3,1).
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x1 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y1 += sy;
        }
    }
}

int mix(int a, int b, double t) {
    // Blends each 8-bit channel apart so none carries into the next, which needs t within 0 to 1:
    // 100 to 200 at 0.35 gives 135.
    auto ch = [&](int shift) {
        int ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
        return int(std::lround(ca + (cb - ca) * t)) << shift;
    };
    return ch(0) | ch(8) | ch(16);
}

int lighter(int c, double t) {
    return mix(c, pal::white, t);
}
int darker(int c, double t) {
    return mix(c, pal::black, t);
}

void shade(Pixmap& p, double amount) {
    Pixmap src = p;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) {
            if (!src.opaque(x, y)) continue;
            int c = src.bgr(x, y);
            // Light is tested first, so a one-pixel-wide stroke is lightened, not darkened.
            if (!src.opaque(x - 1, y) || !src.opaque(x, y - 1))
                p.set(x, y, lighter(c, amount), src.alpha(x, y));
            else if (!src.opaque(x + 1, y) || !src.opaque(x, y + 1))
                p.set(x, y, darker(c, amount), src.alpha(x, y));
        }
}

void outline(Pixmap& p, int colour) {
    // Neighbours are read from a copy; otherwise fresh outline pixels would count as shape and the
    // outline would spread.
    Pixmap src = p;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) {
            if (src.opaque(x, y)) continue;
            if (src.opaque(x - 1, y) || src.opaque(x + 1, y) || src.opaque(x, y - 1) ||
                src.opaque(x, y + 1))
                p.set(x, y, colour);
        }
}

void board(Pixmap& p, int x, int y, int w, int h, int edge, int fill, int bevel_light,
           int bevel_dark) {
    fill_rect(p, x, y, w, h, edge);
    fill_rect(p, x + 1, y + 1, w - 2, h - 2, bevel_dark);
    // One pixel shorter each way, leaving the dark bevel showing at the right and bottom.
    fill_rect(p, x + 1, y + 1, w - 3, h - 3, bevel_light);
    fill_rect(p, x + 2, y + 2, w - 4, h - 4, fill);
    // Round the corners by a pixel.
    p.clear(x, y);
    p.clear(x + w - 1, y);
    p.clear(x, y + h - 1);
    p.clear(x + w - 1, y + h - 1);
}

void nine_part(Pixmap& p, int x, int y, int w, int h, const Pixmap& source, int border) {
    const int sw = source.width(), sh = source.height();
    // At least 1, as pick() takes a remainder by it.
    const int mw = std::max(1, sw - 2 * border), mh = std::max(1, sh - 2 * border);
    auto pick = [border](int i, int size, int source_size, int middle) {
        if (i < border) return i;
        // Counts back from the far end: the last pixel of any size maps to the source's last.
        if (i >= size - border) return source_size - (size - i);
        return border + (i - border) % middle;
    };
    for (int j = 0; j < h; ++j) {
        const int sy = pick(j, h, sh, mh);
        for (int i = 0; i < w; ++i) {
            const int sx = pick(i, w, sw, mw);
            if (source.opaque(sx, sy))
                p.set(x + i, y + j, source.bgr(sx, sy), source.alpha(sx, sy));
        }
    }
}

}  // namespace art
