// The 10 x 10 window through which the game shows the field, in whole cells, and the rule
// by which it follows the pet: the view opens with the pet's cell four cells in from its
// top-left corner where the field allows, and a step scrolls it one cell the same way when
// the pet stood in the fifth column (or row) of the view and the view stays on the field.
// Every direction follows the same rule, so the next path square is always in view.
#pragma once

#include "game/core/int_geometry.h"

struct FieldView {
  static constexpr int kCells = 10;
  static constexpr int kPetCell = 4;  // the pet's column and row in the view

  int left = 0, top = 0;

  static FieldView onCell(IntPoint cell, int width, int height);
  IntRect cells() const { return {left, top, left + kCells - 1, top + kCells - 1}; }
  bool shows(IntPoint cell) const { return cells().contains(cell); }
  // The pet steps from `from` to its neighbour `to`; answers whether the view scrolls.
  bool step(IntPoint from, IntPoint to, int width, int height);
};
