// Cells of the game field: a point is a column and a row, a rectangle holds both of its
// corner cells.
#pragma once

struct IntPoint {
  int x = 0;  // column, 0 at the left
  int y = 0;  // row, 0 at the top
  bool operator==(const IntPoint&) const = default;
};

struct IntRect {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // inclusive
  bool operator==(const IntRect&) const = default;
  bool contains(IntPoint p) const { return p.x >= x1 && p.x <= x2 && p.y >= y1 && p.y <= y2; }
};

// Neighbours across an edge.
inline bool fourAdjacent(IntPoint a, IntPoint b) {
  // In 64 bits: the level checker compares cells as data gave them.
  const long long dx = static_cast<long long>(a.x) - b.x, dy = static_cast<long long>(a.y) - b.y;
  return (dx == 0 && (dy == 1 || dy == -1)) || (dy == 0 && (dx == 1 || dx == -1));
}
