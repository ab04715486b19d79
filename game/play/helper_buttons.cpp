// The helpers the full combo bar readies: the buttons' clicks in line input, the change
// mode that swaps two elements, and the shuffle of the window's elements.
#include <algorithm>
#include <array>

#include "engine/media/cursor.h"
#include "engine/media/sound.h"
#include "engine/media/trv_fx.h"
#include "game/core/data_names.h"
#include "game/play/game.h"

namespace {

constexpr int kCell = T_GameField_Square::kCellSize;
constexpr float kSecondsPerMs = 0.001f;
constexpr int kBiasMinimum = 3;  // elements of the most frequent colour the bias needs
constexpr IntPoint kNone{-1, -1};

std::unique_ptr<TRV_Fx> Overlay(const char* name) {
  auto fx = std::make_unique<TRV_Fx>(name, TRV_GetMainTimeStream());
  fx->Restart();
  return fx;
}

}  // namespace

void T_Game::updateHelperButtons() {
  for (BonusButton* b : {&shuffleButton, &changeButton, &pathRevealButton, &pathOpenButton})
    b->update();
}

// Shuffle, path reveal and path opener start and are paid for in the same call. The change helper
// only switches the input mode here, so leaving that mode before a swap costs nothing.
void T_Game::useClickedHelpers() {
  if (shuffleButton.wasClicked()) {
    startShuffle();
    SND_Play(data_names::kSoundMenuIn);
    spendComboCharge();
  }
  if (changeButton.wasClicked()) {
    // The charge is spent when the swap is made.
    requestInputMode(INPUT_CHANGE);
    SND_Play(data_names::kSoundMenuIn);
  }
  if (pathRevealButton.wasClicked()) {
    startPathRevealer();
    SND_Play(data_names::kSoundMenuIn);
    spendComboCharge();
  }
  if (pathOpenButton.wasClicked()) {
    startPathOpener();
    SND_Play(data_names::kSoundMenuIn);
    spendComboCharge();
  }
}

// Tells which cells the change mode may pick and which elements startShuffle lifts. The field test
// has to come first, since squareAt is then called with the cell.
bool T_Game::changeChoosable(IntPoint cell) {
  if (!field.inField(cell) || !visibleCells.contains(cell)) return false;
  const T_GameField_Square& square = squareAt(cell);
  return square.isMovable() && square.getItemKind() == ELEMENT_BASIC &&
         square.getBonusKind() != BONUS_LOCK;
}

// With nothing chosen the cell is (-1, -1), outside the field, so no square is touched.
void T_Game::clearChangeChoice() {
  const IntPoint first{changeFirst[0], changeFirst[1]};
  if (field.inField(first)) squareAt(first).setOverlay(nullptr, "", false);
  changeFirst[0] = changeFirst[1] = -1;
}

// Runs the change mode frame by frame: a click chooses the first cell, a click on another
// choosable cell swaps the two, and changeBusy then holds the mode until the flights are over.
// Only that last step spends the charge.
void T_Game::handleChangeInput() {
  changeButton.update();
  if (menuButton.WasClicked()) {
    ingameWindowShown = true;
    ingameWindow.Open();
  }
  const IntPoint first{changeFirst[0], changeFirst[1]};
  const IntPoint second{changeSecond[0], changeSecond[1]};
  if (changeBusy) {
    // The flights are overlays on the two squares, so the swap counts as finished when neither has
    // one. Returning here keeps clicks from starting a second swap meanwhile.
    if (squareAt(first).hasOverlay() || squareAt(second).hasOverlay()) return;
    changeBusy = false;
    requestInputMode(INPUT_LINE);
    spendComboCharge();
    for (const IntPoint cell : {first, second}) {
      const IntPoint c = cellCentre(cell);
      fieldEffects.Add(data_names::kPsChangeDone, c.x, c.y, true);
    }
    changeFirst[0] = changeFirst[1] = changeSecond[0] = changeSecond[1] = -1;
    return;
  }

  const int mx = CUR_GetX(), my = CUR_GetY();
  const IntPoint cell = screenToCell(mx, my);
  const IntPoint last{lastHoveredCell[0], lastHoveredCell[1]};
  const bool cellInView = field.inField(cell) && visibleCells.contains(cell);
  // Moving off a cell removes whatever overlay it has, even the mark of the chosen first cell. The
  // check on first further down puts that mark back.
  if (cell != last) {
    if (field.inField(last) && visibleCells.contains(last))
      squareAt(last).setOverlay(nullptr, "", false);
    if (changeChoosable(cell))
      squareAt(cell).setOverlay(Overlay(data_names::kFxChangeHint), "", false);
  }
  // Covers a pointer that has not moved: once the hint has gone from the square, it is started
  // again.
  if (cellInView && changeChoosable(cell) && !squareAt(cell).hasOverlay())
    squareAt(cell).setOverlay(Overlay(data_names::kFxChangeHint), "", false);
  if (field.inField(first) && !squareAt(first).hasOverlay())
    squareAt(first).setOverlay(Overlay(data_names::kFxChangeChosen), "", false);
  lastHoveredCell[0] = cell.x;
  lastHoveredCell[1] = cell.y;

  if (changeButton.wasClicked()) {
    requestInputMode(INPUT_LINE);
    clearChangeChoice();
  }

  // A click on the chosen cell drops the choice, and one on a cell that cannot be chosen changes
  // nothing.
  if (actLeftClick.IsTriggered() && visibleFieldRect().contains({mx, my}) && cellInView) {
    if (!field.inField(first)) {
      if (changeChoosable(cell)) {
        changeFirst[0] = cell.x;
        changeFirst[1] = cell.y;
        SND_Play(data_names::kSoundChangeSelect);
      }
    } else if (cell == first) {
      clearChangeChoice();
    } else if (changeChoosable(cell)) {
      // Both elements are taken out before either is put back, so each goes into an emptied square
      // and has one owner throughout. The field holds the new arrangement from here on; the
      // flights only show it.
      std::unique_ptr<T_Square_Element> a = squareAt(first).releaseItem();
      std::unique_ptr<T_Square_Element> b = squareAt(cell).releaseItem();
      squareAt(first).setItem(std::move(b), first.x, first.y);
      squareAt(cell).setItem(std::move(a), cell.x, cell.y);
      // Each element is seen flying from its old cell to its new one.
      for (const auto& [to, from] : {std::pair{first, cell}, std::pair{cell, first}}) {
        auto fly = std::make_unique<TRV_Fx>(data_names::kFxChangeSwap, TRV_GetMainTimeStream());
        // The start is relative to the new square: an element going from column 5 to column 3
        // starts (5 - 3) * kCell, two cells, to the right.
        fly->StartAt(static_cast<float>((from.x - to.x) * kCell),
                     static_cast<float>((from.y - to.y) * kCell), 0, 0);
        squareAt(to).setOverlay(std::move(fly), "", false);
      }
      changeSecond[0] = cell.x;
      changeSecond[1] = cell.y;
      SND_Play(data_names::kSoundChangeSwap);
      changeBusy = true;
      idleTime = 0;
    }
  }

  if (actRightClick.IsTriggered()) {
    // Reads changeFirst again and not the copy above, as the left click may have just changed it.
    // With a choice made, the right click drops only the choice; without one it leaves the mode.
    if (!field.inField({changeFirst[0], changeFirst[1]})) {
      requestInputMode(INPUT_LINE);
      changeButton.setToggled(false);
    } else {
      clearChangeChoice();
    }
  }
}

// Lifts the window's choosable elements out of their squares into shuffledElements, which owns
// them until updateShuffle puts them back. A col of -1 means no destination yet. The selection is
// cleared because its cells may lose their elements.
void T_Game::startShuffle() {
  idleTime = 0;
  selection.clear();
  const auto [w, h] = field.getSize();
  // The field can be smaller than the window, so the far edge is the nearer of the two.
  for (int col = visibleCells.x1; col <= std::min(visibleCells.x2, w - 1); ++col) {
    for (int row = visibleCells.y1; row <= std::min(visibleCells.y2, h - 1); ++row) {
      if (!changeChoosable({col, row})) continue;
      const IntPoint c = cellCentre({col, row});
      shuffledElements.push_back({squareAt({col, row}).releaseItem(),
                                  CFX(data_names::kFxShuffleBegin, static_cast<float>(c.x),
                                      static_cast<float>(c.y), FX_NOT_GIVEN, FX_NOT_GIVEN),
                                  -1, -1});
    }
  }
  shuffleState = 1;
  SND_Play(data_names::kSoundShuffle);
}

// Goes through the shuffle's states: 0 is idle, 1 the first motion and 2 the flight to the new
// cells. A state ends only when every element's motion has finished.
void T_Game::updateShuffle() {
  if (shuffleState == 0) return;
  const float dt = static_cast<float>(gameTimeStream.GetDelta()) * kSecondsPerMs;
  bool allDone = true;
  for (ShuffledElement& e : shuffledElements) {
    e.motion.Update(dt);
    allDone = allDone && e.motion.IsFinished();
  }
  if (!allDone) return;

  if (shuffleState == 1) {
    const auto [w, h] = field.getSize();
    std::vector<IntPoint> cells;
    for (int col = visibleCells.x1; col <= std::min(visibleCells.x2, w - 1); ++col)
      for (int row = visibleCells.y1; row <= std::min(visibleCells.y2, h - 1); ++row)
        if (squareAt({col, row}).isEmpty()) cells.push_back({col, row});
    shuffleWithRand(cells);
    // With 20 elements and 22 empty cells, two cells stay empty. With 18 cells, two elements keep
    // col -1 and the later steps pass them over.
    const size_t n = std::min(cells.size(), shuffledElements.size());
    for (size_t i = 0; i < n; ++i) {
      shuffledElements[i].col = cells[i].x;
      shuffledElements[i].row = cells[i].y;
    }
    // Has to run between dealing the cells and loading the flights, because it exchanges
    // destinations that the flights are then aimed at.
    biasShuffleTowardsPath();
    for (ShuffledElement& e : shuffledElements) {
      if (e.col < 0) continue;
      const IntPoint to = cellCentre({e.col, e.row});
      const float x = e.motion.GetX(), y = e.motion.GetY();
      // The second motion starts where the first one ended, so the element does not jump.
      e.motion.Load(data_names::kFxShuffleEnd, x, y, static_cast<float>(to.x),
                    static_cast<float>(to.y));
    }
    shuffleState = 2;
    return;
  }

  for (ShuffledElement& e : shuffledElements) {
    // A square filled while it flew keeps what it holds; the element is let go.
    if (e.col < 0 || !squareAt({e.col, e.row}).isEmpty()) continue;
    squareAt({e.col, e.row}).setItem(std::move(e.element), e.col, e.row);
  }
  shuffledElements.clear();
  shuffleState = 0;
}

// Helps the player onwards by steering elements of the most frequent colour to the next path cell
// and its four neighbours. It needs two path cells ahead: on a path of 10 cells, index 7 goes on
// and index 8 returns.
void T_Game::biasShuffleTowardsPath() {
  const std::vector<IntPoint>& path = field.getPath();
  if (petPathIndex >= static_cast<int>(path.size()) - 2) return;
  std::array<int, 6> counts{};
  for (const ShuffledElement& e : shuffledElements) {
    const int c = e.element ? e.element->getColor() : -1;
    if (c >= 1 && c <= 5) ++counts[c];
  }
  // Entry 0 is left out, as colours run from 1 to 5. A tie goes to the lower number: counts of 2,
  // 4, 4, 1, 0 give colour 2.
  const int colour =
      static_cast<int>(std::max_element(counts.begin() + 1, counts.end()) - counts.begin());
  if (counts[colour] < kBiasMinimum) return;
  const IntPoint next = path[petPathIndex + 1];
  const IntPoint around[] = {
      next, {next.x - 1, next.y}, {next.x + 1, next.y}, {next.x, next.y - 1}, {next.x, next.y + 1}};
  std::vector<bool> settled(shuffledElements.size(), false);
  size_t searchFrom = 0;
  for (const IntPoint cell : around) {
    auto heading =
        std::find_if(shuffledElements.begin(), shuffledElements.end(),
                     [&](const ShuffledElement& e) { return e.col == cell.x && e.row == cell.y; });
    if (heading == shuffledElements.end()) continue;  // outside, or not an empty cell
    const size_t h = static_cast<size_t>(heading - shuffledElements.begin());
    if (heading->element->getColor() == colour) {
      settled[h] = true;
      continue;
    }
    // The search can go on from searchFrom: an element passed over has the wrong colour, no
    // destination or a settled place, and none of these changes later.
    size_t j = searchFrom;
    while (j < shuffledElements.size() && (settled[j] || shuffledElements[j].col < 0 ||
                                           shuffledElements[j].element->getColor() != colour))
      ++j;
    if (j == shuffledElements.size()) continue;
    // Only destinations are exchanged, so there is still one element to a cell. Marking j as
    // settled keeps a later cell from taking it away again.
    std::swap(shuffledElements[h].col, shuffledElements[j].col);
    std::swap(shuffledElements[h].row, shuffledElements[j].row);
    settled[j] = true;
    searchFrom = j + 1;
  }
}

void T_Game::drawShuffle() {
  // The motion gives the element's centre, while its Draw is passed a point half a cell up and to
  // the left.
  for (ShuffledElement& e : shuffledElements) {
    if (e.element)
      e.element->Draw(e.motion.GetX() - kCell / 2, e.motion.GetY() - kCell / 2, 0, 1, 0);
  }
}
