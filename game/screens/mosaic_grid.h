// The mosaic's pieces and their rules, apart from drawing: a grid of at most 7 x 7 cells,
// each holding one piece with its home cell and the displacement drawn while it moves.
// The deal uses the C run-time rand (seeded at start-up) and never leaves a piece home.
// Never throws. Single thread.
#pragma once

#include "engine/media/fx.h"
#include "game/core/int_geometry.h"

struct MosaicPiece {
  int homeColumn = 0, homeRow = 0;
  float offsetX = 0, offsetY = 0;  // drawn displacement of the running swap
  float deltaX = 0, deltaY = 0;    // the swap's whole displacement
  CFX flash, fade;
};

class MosaicGrid {
 public:
  static constexpr int kMaxSide = 7;
  static constexpr IntPoint kNone{-1, -1};

  // Sizes outside 1..kMaxSide are clamped; every piece starts home.
  void reset(int columns, int rows);
  // Deals the pieces so that none is home; a grid of one cell cannot be dealt so and is left.
  void shuffle();
  int columns() const { return columns_; }
  int rows() const { return rows_; }
  MosaicPiece& piece(IntPoint cell) { return pieces_[cell.x][cell.y]; }
  const MosaicPiece& piece(IntPoint cell) const { return pieces_[cell.x][cell.y]; }
  bool contains(IntPoint cell) const {
    return cell.x >= 0 && cell.y >= 0 && cell.x < columns_ && cell.y < rows_;
  }
  bool isPieceHome(IntPoint cell) const;
  bool isSolved() const;  // true for an empty grid
  // The two cells exchange their whole pieces.
  void swap(IntPoint a, IntPoint b);

 private:
  int columns_ = 0, rows_ = 0;
  MosaicPiece pieces_[kMaxSide][kMaxSide];
};

// Progress a millisecond at swap progress t: a quarter of the top speed at both ends, full
// speed between 0.2 and 0.8.
float mosaicSwapSpeed(float t);
