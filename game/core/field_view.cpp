#include "game/core/field_view.h"

#include <algorithm>

namespace {

// The view's first cell on one axis for a cell to show at kPetCell; never past the field's
// end, never below 0 (a field under ten cells shows from its start).
int OpenAt(int cell, int size) {
  return std::max(0, std::min(cell - FieldView::kPetCell, size - FieldView::kCells));
}

}  // namespace

FieldView FieldView::onCell(IntPoint cell, int width, int height) {
  return {OpenAt(cell.x, width), OpenAt(cell.y, height)};
}

bool FieldView::step(IntPoint from, IntPoint to, int width, int height) {
  const bool across = from.y == to.y;
  int& first = across ? left : top;
  const int size = across ? width : height;
  const int moved = across ? to.x - from.x : to.y - from.y;
  const int petInView = (across ? from.x : from.y) - first;
  const int next = first + moved;
  if (petInView != kPetCell || next < 0 || next > size - kCells) return false;
  first = next;
  return true;
}
