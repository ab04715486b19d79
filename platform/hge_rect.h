// hgeRect: an axis-aligned rectangle by its bounds. The point test is half-open: the left
// and top edges are inside, the right and bottom edges are not.
#pragma once

struct hgeRect {
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;

  hgeRect() = default;
  hgeRect(float x1_, float y1_, float x2_, float y2_) : x1(x1_), y1(y1_), x2(x2_), y2(y2_) {}

  void Set(float x1_, float y1_, float x2_, float y2_) {
    x1 = x1_;
    y1 = y1_;
    x2 = x2_;
    y2 = y2_;
  }
  bool TestPoint(float x, float y) const { return x >= x1 && x < x2 && y >= y1 && y < y2; }
};
