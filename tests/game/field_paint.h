// Fixture fields drawn as text: rows of the field's top-left corner, one character a cell,
// each turned into a piece by the test's own reading of it; every square not given gets
// the piece of '.'.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/game_field.h"

template <class MakePiece>
void PaintField(GameField& field, const std::vector<std::string>& rows, MakePiece make) {
  for (int col = 0; col < GameField::kMaxUsed; ++col) {
    for (int row = 0; row < GameField::kMaxUsed; ++row) {
      const char c = row < static_cast<int>(rows.size()) && col < static_cast<int>(rows[row].size())
                         ? rows[row][col]
                         : '.';
      std::unique_ptr<T_Square_Element> piece = make(c);
      field.getSquare(col, row).setItem(std::move(piece), col, row);
    }
  }
}
