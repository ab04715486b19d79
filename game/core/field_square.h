// One cell of the game field: at most one piece (which may carry a bonus), an overlay
// effect that displaces the piece while it runs (falls, appearances, swaps) with a sound for
// its end, and the cell's path piece and whether it has been opened.
//
// Drawing data shared by every square of every field: the six path sprites and the
// corner-coloured background quad. Fields count themselves in (acquireSharedData) and out
// (releaseSharedData): the first loads the data, the last releases it, so the game's field
// and the help window's boards can come and go in any order.
//
// Two once-per-frame flags keep a burst of like events to one sound: "path_open" plays once
// between two square updates, an overlay's end sound once per field update.
#pragma once

#include <memory>
#include <string>

#include "engine/media/trv_fx.h"
#include "engine/media/trv_sprite.h"
#include "game/core/square_element.h"

// The two numbers of a piece's answer to a line: a square action code (or 0) and points.
struct SquareAnswer {
  int code = 0;
  int value = 0;
  bool operator==(const SquareAnswer&) const = default;
};

// Acts on what a collected square answered: codes 2 to 17 join the running game's square
// actions for the cell (none without a game); answers the points the line's score gains
// before its combo. Code 1 is points alone.
int actOnSquareAnswer(const SquareAnswer& answer, int column, int row);

enum PathShape {
  PATH_NONE = 0,
  PATH_VERTICAL = 1,
  PATH_HORIZONTAL = 2,
  PATH_UP_RIGHT = 3,
  PATH_DOWN_RIGHT = 4,
  PATH_UP_LEFT = 5,
  PATH_DOWN_LEFT = 6,
  PATH_GOAL = 11,
};

class T_GameField_Square {
 public:
  static constexpr int kCellSize = 50;
  static constexpr int kPieceOffset = 25;  // pieces are drawn at the cell's centre

  T_GameField_Square() = default;
  virtual ~T_GameField_Square() = default;
  T_GameField_Square(const T_GameField_Square&) = delete;
  T_GameField_Square& operator=(const T_GameField_Square&) = delete;

  // The piece's update (its bonus ages, then its own state); a piece that died goes.
  virtual void update(int dtMs);

  bool isEmpty() const { return !item; }
  int getItemKind() const { return item ? item->getKind() : 0; }
  int getBonusKind() const { return item ? item->getBonusKind() : 0; }
  bool canTakeBonus() const { return item && item->canTakeBonus(); }
  bool isMovable() const { return item && item->isMovable(); }
  bool isPassable() const { return item && item->isPassable(); }
  int getItemColor() const { return item ? item->getColor() : -1; }
  bool isPathOpen() const { return pathOpen; }
  bool hasOverlay() const { return overlay != nullptr; }
  int drawLayer() const;
  int getPathShape() const { return pathShape; }
  T_Square_Element* getItem() const { return item.get(); }
  TRV_Fx* getOverlay() const { return overlay.get(); }
  const std::string& getOverlaySound() const { return overlaySound; }

  // Replaces the piece (null empties the square) and tells it its cell.
  void setItem(std::unique_ptr<T_Square_Element> piece, int column, int row);
  std::unique_ptr<T_Square_Element> releaseItem() { return std::move(item); }
  void attachBonus(std::unique_ptr<T_Square_Bonus> bonus);  // the square must hold a piece
  void setItemEffect(std::unique_ptr<TRV_Fx> effect);
  void setPathOpen(bool open) { pathOpen = open; }
  void setPathShape(int shape) { pathShape = shape; }
  void setOverlay(std::unique_ptr<TRV_Fx> effect, const std::string& endSound, bool withBonus);
  void sendItemEvent(int code, int arg);
  // A sprite for a flying copy of the piece; transparent 1 x 1 when there is no picture.
  std::unique_ptr<TRV_Sprite> cloneItemSprite() const;

  // The square is part of a collected line: its path opens, then the piece takes the line.
  SquareAnswer collect(int lineColor);
  SquareAnswer hitByNeighbour(int lineColor);
  // Hit by an explosion: the path opens, then the piece answers; a destroyed piece goes.
  bool explode();

  void drawBackground(float x, float y, float angle, float hscale, float vscale, bool noGrid);
  void drawItem(float x, float y, float angle, float hscale, float vscale);
  // drawBackground's plain square and its grid lines on their own, so a whole field can draw
  // all its squares, then all its lines, in two batches.
  static void drawBackQuad(float x, float y);
  static void drawGridLines(float x, float y);
  // Advances the overlay by dtMs; an ended overlay goes and plays its sound, once a field update.
  void updateOverlay(int dtMs);

  static void acquireSharedData();
  static void releaseSharedData();
  static int sharedDataUsers();
  // Cleared by the field's update.
  static void clearOverlaySoundPlayed();

 private:
  void openPath();
  // Stores the piece a line's answer leaves on the square.
  SquareAnswer keep(const SquareItemResult& r);

  bool overlayUsesEffect = false;
  std::string overlaySound;
  std::unique_ptr<T_Square_Element> item;
  std::unique_ptr<TRV_Fx> overlay;
  int pathShape = PATH_NONE;
  bool pathOpen = false;
};
