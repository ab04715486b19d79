// An idle player's hint, the search for a move behind it, and the sequence that replaces a
// field with no move left.
#include <algorithm>
#include <memory>

#include "engine/media/cursor.h"
#include "engine/media/sound.h"
#include "engine/gui/trv_gui_text.h"
#include "game/core/hairline.h"
#include "game/core/square_element.h"
#include "game/play/game.h"

// Looks for groups of touching pieces of one colour in the visible window, marks the best one for
// an idle player, and exchanges the pieces when no group is big enough. showHintOrNoMoves drives
// it: computeHintGroups rebuilds hintGroups through the recursive collectGroup, rateHintGroup
// scores the groups of three or more, and the winner gets a help overlay. Without a winner it
// resets noMovesPhase and asks for another state. From then on noMovesSequence works through its
// phases, timed by sequenceCountdown, until it hands line input back. Cells outside visibleCells
// do not count as moves.
void T_Game::computeHintGroups() {
  hintGroups.clear();
  for (auto& row : visitedMarks) std::fill(std::begin(row), std::end(row), false);
  std::vector<IntPoint> wildcards;
  for (int col = visibleCells.x1; col <= visibleCells.x2; ++col)
    for (int row = visibleCells.y1; row <= visibleCells.y2; ++row)
      if (field.getSquare(col, row).getItemColor() == 0) wildcards.push_back({col, row});
  for (int col = visibleCells.x1; col <= visibleCells.x2; ++col) {
    for (int row = visibleCells.y1; row <= visibleCells.y2; ++row) {
      const int color = field.getSquare(col, row).getItemColor();
      if (color <= 0 || visited({col, row})) continue;
      // A wildcard may belong to every group it touches.
      for (const IntPoint w : wildcards) visited(w) = false;
      hintGroups.emplace_back();
      collectGroup({col, row}, color, hintGroups.back());
    }
  }
}

// Marks are stored relative to the window's corner: with x1 = 4 and y1 = 2, cell (6, 5) is
// visitedMarks[2][3]. Nothing is range checked here, so the cell must lie inside visibleCells.
bool& T_Game::visited(IntPoint cell) {
  return visitedMarks[cell.x - visibleCells.x1][cell.y - visibleCells.y1];
}

// A flood fill over the four side neighbours. The cell is marked before the steps, otherwise two
// neighbours would call each other without end. The colour stays that of the first cell, so a
// wildcard passes the search on without changing what it looks for.
void T_Game::collectGroup(IntPoint cell, int color, std::vector<IntPoint>& group) {
  visited(cell) = true;
  group.push_back(cell);
  for (const IntPoint step : {IntPoint{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
    const IntPoint next{cell.x + step.x, cell.y + step.y};
    // The window test has to come before visited(), which would index outside the marks for a cell
    // beyond the edge.
    if (!visibleCells.contains(next) || !field.inField(next) || visited(next)) continue;
    const int c = field.getSquare(next.x, next.y).getItemColor();
    if (c != -1 && (c == color || c == 0)) collectGroup(next, color, group);
  }
}

int T_Game::rateHintGroup(const std::vector<IntPoint>& group) {
  const std::vector<IntPoint>& path = field.getPath();
  if (path.empty()) return 0;
  // The index is cut to the last path cell, so a pet that has run past the end is measured from
  // there.
  const IntPoint pet = path[std::min<size_t>(petPathIndex, path.size() - 1)];
  const auto closedPath = [&](IntPoint p) {
    const T_GameField_Square& s = field.getSquare(p.x, p.y);
    return s.getPathShape() != PATH_NONE && !s.isPathOpen();
  };
  int rating = 0;
  for (const IntPoint m : group) {
    const int dx = m.x - pet.x, dy = m.y - pet.y;
    // Nearer to the pet is better: a closed path piece 3 columns and 4 rows away gives 1000 - (9 +
    // 16) = 975.
    if (closedPath(m)) rating = 1000 - (dx * dx + dy * dy);
    for (int row = m.y - 1; row >= visibleCells.y1; --row)
      if (closedPath({m.x, row})) ++rating;
  }
  return rating;
}

void T_Game::showHintOrNoMoves() {
  computeHintGroups();
  const std::vector<IntPoint>* best = nullptr;
  int bestRating = 0;
  for (const std::vector<IntPoint>& group : hintGroups) {
    // Size alone is enough: in a connected group of three or more cells, a line of three can be
    // drawn that includes the coloured cell the group started from.
    if (group.size() < 3) continue;
    const int rating = rateHintGroup(group);
    // The first group that is big enough wins whatever its rating, even 0. Without the null test,
    // a field whose groups all rate 0 would be taken for one without moves.
    if (!best || rating > bestRating) {
      best = &group;
      bestRating = rating;
    }
  }
  idleTime = 0;
  if (best) {
    for (const IntPoint cell : *best)
      squareAt(cell).setOverlay(startedOverlay(data_names::kFxHelp), "", false);
    return;
  }
  // The sequence leaves the phase at its last value, so it has to be wound back here before each
  // run.
  noMovesPhase = 0;
  SND_Play(data_names::kSoundNoMoves);
  requestInputMode(INPUT_NONE);
  requestState(GS_NO_MOVES);
}

void T_Game::noMovesSequence() {
  const IntRect& w = visibleCells;
  switch (noMovesPhase) {
    case 0: {
      // The sound played when the field was found without a move: once.
      sequenceCountdown.set(constants.no_moves_phase0_time);
      if (!noMovesText) noMovesText = std::make_shared<TRV_GUIText>(data_names::kTextNoMoves);
      CFX fx(data_names::kFxNoMovesText, FX_NOT_GIVEN, FX_NOT_GIVEN, FX_NOT_GIVEN, FX_NOT_GIVEN);
      overlayFlyers.add(createProlongedDrawerGUI(noMovesText, fx));
      noMovesPhase = 1;
      break;
    }
    case 1:
      if (!sequenceCountdown.tick()) break;
      for (int col = w.x1; col <= w.x2; ++col) {
        for (int row = w.y1; row <= w.y2; ++row) {
          T_GameField_Square& s = field.getSquare(col, row);
          // Pieces that are not basic or cannot move stay where they are, and the refill below
          // passes them over because their squares are not empty.
          if (s.getItemColor() == -1 || !s.isMovable() || s.getItemKind() != ELEMENT_BASIC)
            continue;
          const IntPoint c = cellCentre({col, row});
          CFX fx(data_names::kFxElementFallStart, static_cast<float>(c.x), static_cast<float>(c.y),
                 static_cast<float>(c.x), 1000.0f);
          // The picture is cloned before the item is released, as there is no item left to copy
          // afterwards.
          flyingTexts.add(createProlongedDrawer(s.cloneItemSprite(), fx));
          s.releaseItem();
        }
      }
      sequenceCountdown.set(constants.no_moves_phase1_time);
      noMovesPhase = 2;
      break;
    case 2:
      if (!sequenceCountdown.tick()) break;
      for (int col = w.x1; col <= w.x2; ++col) {
        for (int row = w.y1; row <= w.y2; ++row) {
          T_GameField_Square& s = field.getSquare(col, row);
          if (!s.isEmpty()) continue;
          s.setItem(createSquareElement(ELEMENT_BASIC, GameField::randomKind()), col, row);
          // The lower rows drop from further up.
          auto fall = std::make_unique<TRV_Fx>(data_names::kFxElementFallStart,
                                               TRV_GetMainTimeStream());
          // The offset is in pixels above the square: the bottom row starts at (0 - 12) * 50 =
          // -600, the row above it at -550.
          fall->StartAt(0, static_cast<float>((w.y2 - row - 12) * 50), 0, 0);
          s.setOverlay(std::move(fall), data_names::kSoundElementFall, false);
        }
      }
      sequenceCountdown.set(constants.no_moves_phase2_time);
      noMovesPhase = 3;
      break;
    default:
      field.update(w.x1, w.y1, w.x2, w.y2);
      if (!sequenceCountdown.tick()) break;
      requestInputMode(INPUT_LINE);
      requestState(GS_PLAYING);
      CUR_SetNum(data_names::kCursorMenu);
      break;
  }
}
