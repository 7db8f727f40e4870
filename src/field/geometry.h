#pragma once

// The grid the fields stand on, and the order in which its rows are drawn.
namespace field {

// A node, a wall and a step of a walk each take one cell.
inline constexpr int kCell = 32;

// The mines and forests; the hub is wider, for the research grounds in the east.
inline constexpr int kFieldColumns = 56, kFieldRows = 60;
inline constexpr int kHubColumns = 96, kHubRows = 60;
inline constexpr int kFieldWidth = kFieldColumns * kCell, kFieldHeight = kFieldRows * kCell;
inline constexpr int kHubWidth = kHubColumns * kCell, kHubHeight = kHubRows * kCell;

// A floor's player starts on the cell whose corner is drawn from this range: two cells in
// from the top and left, one cell short of the far edges.
inline constexpr int kStartMinX = 2 * kCell, kStartMaxX = kFieldWidth - 2 * kCell;
inline constexpr int kStartMinY = 2 * kCell, kStartMaxY = kFieldHeight - 2 * kCell;

// What stands lower is drawn in front (a lower depth is drawn later). Every scene takes the
// fields' height as its base; a few kinds sit a fixed step in front of or behind their row.
constexpr double row_depth(double y) {
    return kFieldHeight - y;
}

}  // namespace field
