/*
 * Keeps the rules of the swap puzzle: reset sizes the grid and puts pieces home, shuffle deals
 * them, and the home tests compare a piece's stored home with the cell it lies in.
 */
#include "game/screens/mosaic_grid.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

void MosaicGrid::reset(int columns, int rows) {
  columns_ = std::clamp(columns, 1, kMaxSide);
  rows_ = std::clamp(rows, 1, kMaxSide);
  for (int c = 0; c < kMaxSide; ++c)
    for (int r = 0; r < kMaxSide; ++r) {
      pieces_[c][r] = MosaicPiece{};
      pieces_[c][r].homeColumn = c;
      pieces_[c][r].homeRow = r;
    }
}

void MosaicGrid::shuffle() {
  const int count = columns_ * rows_;
  if (count < 2) return;  // one cell has no deal without its piece at home
  std::vector<int> homes(count);
  for (int k = 0; k < count; ++k) homes[k] = k;
  auto anyHome = [&] {
    for (int k = 0; k < count; ++k)
      if (homes[k] == k) return true;
    return false;
  };
  // A whole permutation is drawn again until no piece is home. Roughly one in three passes, so few
  // rounds are needed.
  do {
    for (int i = 1; i < count; ++i) std::swap(homes[i], homes[std::rand() % (i + 1)]);
  } while (anyHome());
  for (int k = 0; k < count; ++k) {
    // Row by row numbering: with 6 columns, k = 8 is column 2, row 1.
    MosaicPiece& p = pieces_[k % columns_][k / columns_];
    p = MosaicPiece{};
    p.homeColumn = homes[k] % columns_;
    p.homeRow = homes[k] / columns_;
  }
}

bool MosaicGrid::isPieceHome(IntPoint cell) const {
  const MosaicPiece& p = piece(cell);
  return p.homeColumn == cell.x && p.homeRow == cell.y;
}

bool MosaicGrid::isSolved() const {
  for (int c = 0; c < columns_; ++c)
    for (int r = 0; r < rows_; ++r)
      if (!isPieceHome({c, r})) return false;
  return true;
}

void MosaicGrid::swap(IntPoint a, IntPoint b) { std::swap(piece(a), piece(b)); }

float mosaicSwapSpeed(float t) {
  constexpr float kTop = 0.002f, kEnd = 0.0005f;
  if (t >= 0.2f && t <= 0.8f) return kTop;
  // Distance to the nearer end. At t = 0.1 or 0.9 it is 0.1, giving 0.5 * 0.0005 + 0.5 * 0.002 =
  // 0.00125.
  const float u = t < 0.2f ? t : 1.0f - t;
  return (1.0f - 5.0f * u) * kEnd + 5.0f * u * kTop;
}
