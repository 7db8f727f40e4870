#pragma once
#include "platform/pixmap.h"

// A small kit for painting sprites pixel by pixel.
namespace art {

using platform::Pixmap;

void fill_rect(Pixmap& p, int x, int y, int w, int h, int colour);
void fill_circle(Pixmap& p, double cx, double cy, double r, int colour);
void fill_ellipse(Pixmap& p, double cx, double cy, double rx, double ry, int colour);
void hline(Pixmap& p, int x1, int x2, int y, int colour);
void vline(Pixmap& p, int x, int y1, int y2, int colour);
void line(Pixmap& p, int x1, int y1, int x2, int y2, int colour);
// Mixes two colours; t = 0 gives a, 1 gives b.
int mix(int a, int b, double t);
int lighter(int c, double t = 0.35);
int darker(int c, double t = 0.35);
// Light from the top left: lightens pixels whose upper-left neighbour is empty, darkens those
// whose lower-right neighbour is empty.
void shade(Pixmap& p, double amount = 0.3);
// A one-pixel dark outline around every opaque shape, drawn into empty pixels.
void outline(Pixmap& p, int colour);
// A framed board that stretches to any size: edge, bevel and fill.
void board(Pixmap& p, int x, int y, int w, int h, int edge, int fill, int bevel_light,
           int bevel_dark);
// A frame of any size cut from a small picture in nine parts: the corners `border` pixels
// square are copied as they are, the edges and the middle repeat along the frame.
void nine_part(Pixmap& p, int x, int y, int w, int h, const Pixmap& source, int border);

}  // namespace art
