// The square actions that bonus elements, square bonuses, emeralds and long lines queue,
// worked after a line in waves; the pieces a line or a respawn spawns; the path helpers
// and the deferred refill after the destroyers.
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/core/random.h"
#include "engine/media/sound.h"
#include "game/core/data_names.h"
#include "game/play/game.h"

namespace {

// Drains the queued actions at once in workSquareActions, while the path opener and the refill
// count down over later frames in upkeep. The two sides meet in pathOpenerDelay: the destroyers
// and the opener set it, updateBonusEffectDelay counts it down and refills the field at zero, and
// until then updatePlaying holds back the pet and the locks. Sweeps, bombs and destroyers touch
// only squares that lie both in visibleCells and in the field. The locks are grouped afresh on
// each spreadLocks call, and one group at a time grows by a square.
constexpr int kBombRadius = 2;
constexpr int kLongLineBlast = 117;
constexpr int kMaskCentre = kLongLineMask / 2;
constexpr int kPathOpenerBusy = 100000;  // ms: blocks input while the opener runs
// The centres of the score panel and of the timer, from their panels' offsets.
constexpr float kScorePanelX = 20 + 95, kScorePanelY = 62 + 25;
constexpr float kTimerX = 255 + 260, kTimerY = 550 + 22;

}  // namespace

// Only stores the action. One queued while workSquareActions runs lands in the emptied queue and
// becomes part of a later wave.
void T_Game::queueSquareAction(int code, int col, int row) {
  squareActions.push_back({code, col, row});
}

void T_Game::workSquareActions() {
  // A stack of waves instead of recursion: a bomb's wave goes on top, so what it set off is
  // worked before the rest of the wave that held it.
  struct Wave {
    std::vector<SquareAction> actions;
    size_t next = 0;
  };
  std::vector<Wave> waves;
  waves.push_back({std::exchange(squareActions, {}), 0});
  while (!waves.empty()) {
    // The reference points into the vector, which push_back may move, so it is fetched anew on
    // each pass and not used after a push.
    Wave& wave = waves.back();
    if (wave.next < wave.actions.size()) {
      const SquareAction action = wave.actions[wave.next++];
      // The new wave takes the whole queue, including what earlier actions of this wave left
      // there. If A queues X and a bomb queues C, the wave A, bomb, B is worked as A, bomb, X, C,
      // B.
      if (workSquareAction(action)) waves.push_back({std::exchange(squareActions, {}), 0});
    } else if (!squareActions.empty()) {
      // What the other actions queued replaces the spent wave in place, so the stack grows only
      // for bombs.
      wave = {std::exchange(squareActions, {}), 0};
    } else {
      waves.pop_back();
    }
  }
}

// Answers true only for a bomb, which tells the caller to work the newly queued actions before the
// rest of the wave.
bool T_Game::workSquareAction(const SquareAction& a) {
  switch (a.code) {
    case SQA_SCORE:
      startScoreFlight(a.col, a.row);
      break;
    case SQA_TIME:
      startFreezeFlight(a.col, a.row);
      break;
    case SQA_PATH_OPENER:
      startPathOpener();
      break;
    case SQA_PATH_REVEALER:
      startPathRevealer();
      break;
    case SQA_BOX_DESTROYER:
      boxDestroyerWave(a.col, a.row);
      break;
    case SQA_BOMB:
      workBomb(a.col, a.row);
      return true;
    case SQA_CB_FILLER:
      startComboFillerFlight(a.col, a.row);
      break;
    case SQA_RANDOM_DESTROYER:
      randomDestroyer(a.col, a.row);
      break;
    case SQA_RANDOM_COLOR_DESTROYER:
      randomColorDestroyer(a.col, a.row);
      break;
    case SQA_STONE_DESTROYER:
      stoneDestroyerWave(a.col, a.row);
      break;
    case kLongLineBlast:
      longLineBlast(a.col, a.row);
      break;
    default:
      // This relies on the sweep codes lying in one unbroken run; a code added inside it without
      // its own case in sweep would act as the cross.
      if (a.code >= SQA_DESTROY_RIGHT && a.code <= SQA_DESTROY_CROSS) sweep(a.code, a.col, a.row);
      break;
  }
  return false;
}

// The given cell belongs to the left and up arms, and the right and down arms start beyond it.
// With v.x1 = 2, v.x2 = 6 and col = 4, left explodes columns 2 to 4 and right 5 and 6.
void T_Game::sweep(int code, int col, int row) {
  SND_Play(data_names::kSoundSweep);
  auto blast = [&](int x, int y) {
    const IntPoint p{x, y};
    if (visibleCells.contains(p) && field.inField(p)) squareAt(p).explode();
  };
  const IntRect& v = visibleCells;
  auto right = [&] {
    for (int x = col + 1; x <= v.x2; ++x) blast(x, row);
  };
  auto left = [&] {
    for (int x = v.x1; x <= col; ++x) blast(x, row);
  };
  auto up = [&] {
    for (int y = v.y1; y <= row; ++y) blast(col, y);
  };
  auto down = [&] {
    for (int y = row + 1; y <= v.y2; ++y) blast(col, y);
  };
  switch (code) {
    case SQA_DESTROY_RIGHT:
      right();
      break;
    case SQA_DESTROY_LEFT:
      left();
      break;
    case SQA_DESTROY_UP:
      up();
      break;
    case SQA_DESTROY_DOWN:
      down();
      break;
    case SQA_DESTROY_HORIZONTAL:
      left();
      right();
      break;
    case SQA_DESTROY_VERTICAL:
      up();
      down();
      break;
    default:  // the cross
      left();
      right();
      up();
      down();
      break;
  }
}

namespace {

// A blown piece flies off to the side of the blast it lies on.
const char* BlastFlight(int x, int blastColumn) {
  if (x < blastColumn) return data_names::kFxBlastLeft;
  if (x > blastColumn) return data_names::kFxBlastRight;
  return data_names::kFxBlastCentre;
}

}  // namespace

// Coloured pieces are collected and add to the combo charge and the line's score; squares that
// answer colour -1 just explode.
void T_Game::workBomb(int col, int row) {
  const IntPoint c = cellCentre({col, row});
  fieldEffects.Add(data_names::kPsBombExplosion, c.x, c.y, true);
  // Both ends count, so radius 2 covers five columns by five rows; at col 10 these are columns 8
  // to 12.
  for (int x = col - kBombRadius; x <= col + kBombRadius; ++x) {
    for (int y = row - kBombRadius; y <= row + kBombRadius; ++y) {
      const IntPoint p{x, y};
      if (!visibleCells.contains(p) || !field.inField(p)) continue;
      T_GameField_Square& square = squareAt(p);
      const int colour = square.getItemColor();
      if (colour == -1) {
        square.explode();
        continue;
      }
      addComboCharge(1);
      // A locked element stays on the field, so it feeds no jar; its lock bursts itself.
      const bool locked = square.getBonusKind() == BONUS_LOCK;
      if (!locked) feedJar(colour, 1);
      if (!locked && square.getItemKind() == ELEMENT_BASIC) flyCellCopy(p, BlastFlight(x, col));
      // Collecting comes after the flying copy, which needs the item's sprite still on the square.
      lineScore += actOnSquareAnswer(square.collect(0), x, y);
    }
  }
  SND_Play(data_names::kSoundBombExplosion);
}

void T_Game::longLineBlast(int col, int row) {
  // The record is looked up by the selection's length, so the selection must still hold the line
  // when this action is worked.
  const LongLineBonus record = findLongLineBonus(static_cast<int>(selection.size()));
  if (record.line_length == -1) return;
  SND_Play(record.sound_collect.c_str());
  const IntPoint c = cellCentre({col, row});
  fieldEffects.Add(record.ps_name.c_str(), c.x, c.y, true);
  for (int a = 0; a < kLongLineMask; ++a) {
    for (int b = 0; b < kLongLineMask; ++b) {
      // The first mask index runs over columns, the second over rows, and the mask's middle falls
      // on the blast's own cell. With a mask of 7 the centre would be 3, so at col 10 the columns
      // would run from 7 to 13.
      const IntPoint p{col + a - kMaskCentre, row + b - kMaskCentre};
      if (record.mask[a][b] == 0 || !visibleCells.contains(p) || !field.inField(p)) continue;
      T_GameField_Square& square = squareAt(p);
      if (square.getItemKind() == ELEMENT_BASIC && square.getBonusKind() != BONUS_LOCK) {
        flyCellCopy(p, BlastFlight(p.x, col));
      }
      square.explode();
    }
  }
}

void T_Game::boxDestroyerWave(int, int) { sendWindowEvent(ITEM_EVENT_BOX_DESTROY); }

void T_Game::stoneDestroyerWave(int, int) { sendWindowEvent(ITEM_EVENT_STONE_DESTROY); }

// Sends the event to each field square in view, whatever it holds; how a piece reacts is left to
// the square. The delay set at the end brings the refill.
void T_Game::sendWindowEvent(int code) {
  for (int x = visibleCells.x1; x <= visibleCells.x2; ++x) {
    for (int y = visibleCells.y1; y <= visibleCells.y2; ++y) {
      if (field.inField({x, y})) field.getSquare(x, y).sendItemEvent(code, 0);
    }
  }
  setBonusEffectDelay();
}

void T_Game::randomDestroyer(int, int) { destroyRandomElements(0); }

void T_Game::randomColorDestroyer(int, int) { destroyRandomElements(releasedLineColor); }

// Colour 0 accepts any colour. Elements with a bonus, locks included, are never candidates.
void T_Game::destroyRandomElements(int color) {
  std::vector<IntPoint> candidates;
  for (int x = visibleCells.x1; x <= visibleCells.x2; ++x) {
    for (int y = visibleCells.y1; y <= visibleCells.y2; ++y) {
      if (!field.inField({x, y})) continue;
      const T_GameField_Square& square = field.getSquare(x, y);
      if (square.getItemKind() != ELEMENT_BASIC || square.getBonusKind() != 0) continue;
      if (color == 0 || square.getItemColor() == color) candidates.push_back({x, y});
    }
  }
  shuffleWithRand(candidates);
  // Taking the first squares of the shuffled list picks without repeats. A negative constant is
  // raised to 0 before the cast, which would otherwise make it huge; with 5 candidates and a
  // constant of 8, all 5 are hit.
  const size_t hit =
      std::min(candidates.size(),
               static_cast<size_t>(std::max(0, constants.squares_affected_by_random_destroyer)));
  for (size_t i = 0; i < hit; ++i) {
    squareAt(candidates[i]).sendItemEvent(ITEM_EVENT_BASIC_DESTROY, 0);
    addComboCharge(1);
  }
  // Set even when nothing was hit, so the refill follows in either case.
  setBonusEffectDelay();
}

void T_Game::startScoreFlight(int col, int row) {
  SND_Play(data_names::kSoundBonusTake);
  const IntPoint c = cellCentre({col, row});
  const FloatPair& panel = currentHudLayout().scorePanelOffset;
  // The end point adds the panel's offset in the current layout, so the flight still meets the
  // panel where the layout moves it.
  CFX fx(data_names::kFxScoreFlight, static_cast<float>(c.x), static_cast<float>(c.y),
         panel.x + kScorePanelX, panel.y + kScorePanelY);
  flyingTexts.add(std::make_unique<ScoreFly>(
      std::shared_ptr<TRV_Sprite>(MakeSprite(data_names::kSpriteScoreFlight)), fx));
}

void T_Game::startFreezeFlight(int col, int row) {
  const IntPoint c = cellCentre({col, row});
  const FloatPair& panel = currentHudLayout().timerPanelOffset;
  CFX fx(data_names::kFxFreezeFlight, static_cast<float>(c.x), static_cast<float>(c.y),
         panel.x + kTimerX, panel.y + kTimerY);
  flyingTexts.add(std::make_unique<TimeFly>(
      std::shared_ptr<TRV_Sprite>(MakeSprite(data_names::kSpriteFreezeFlight)), fx));
  // The train is given the same fx as the flying sprite, so both have the same start and end.
  fieldEffects.AddWithFx(data_names::kPsFreezeTrain, fx, true);
}

void T_Game::startComboFillerFlight(int col, int row) {
  const IntPoint c = cellCentre({col, row});
  CFX fx(data_names::kFxComboFillerFlight, static_cast<float>(c.x), static_cast<float>(c.y),
         FX_NOT_GIVEN, FX_NOT_GIVEN);
  flyingTexts.add(std::make_unique<CBFFly>(
      std::shared_ptr<TRV_Sprite>(MakeSprite(data_names::kSpriteComboFillerFlight)), fx));
}

// Call this before the square's item is removed, since the copy is cloned from it.
void T_Game::flyCellCopy(IntPoint cell, const char* fxName) {
  const IntPoint c = cellCentre(cell);
  CFX fx(fxName, static_cast<float>(c.x), static_cast<float>(c.y), FX_NOT_GIVEN, FX_NOT_GIVEN);
  flyingTexts.add(createProlongedDrawer(squareAt(cell).cloneItemSprite(), fx));
}

void T_Game::flySprite(const char* sprite, const char* fxName, IntPoint from) {
  CFX fx(fxName, static_cast<float>(from.x), static_cast<float>(from.y), FX_NOT_GIVEN,
         FX_NOT_GIVEN);
  flyingTexts.add(createProlongedDrawer(std::shared_ptr<TRV_Sprite>(MakeSprite(sprite)), fx));
}

void T_Game::spawnElement(int col, int row, int kind) {
  const bool coloured =
      kind == ELEMENT_BASIC || kind == ELEMENT_BOX_COLOR || kind == ELEMENT_JAR_COLOR;
  std::unique_ptr<T_Square_Element> piece =
      createSquareElement(kind, coloured ? GameField::randomKind() : 0);
  // When no piece can be made for the kind, the square keeps what it had.
  if (!piece) return;
  T_GameField_Square& square = field.getSquare(col, row);
  square.setItem(std::move(piece), col, row);
  // The first range that holds the kind gives the look; a kind in no range appears without effect
  // or sound.
  for (const data_names::SpawnLook& look : data_names::kSpawnLooks) {
    if (kind < look.firstKind || kind > look.lastKind) continue;
    auto overlay = std::make_unique<TRV_Fx>(look.appear, TRV_GetMainTimeStream());
    overlay->Restart();
    square.setOverlay(std::move(overlay), "", false);
    const IntPoint c = cellCentre({col, row});
    fieldEffects.Add(look.appear, c.x, c.y, true);
    SND_Play(look.sound);
    break;
  }
}

void T_Game::startPathRevealer() {
  // The first four hints are left as they are; with four or fewer, none restarts.
  for (size_t i = 4; i < pathHintFx.size(); ++i) pathHintFx[i].Restart();
  complexPathHintTime = constants.show_compplex_path_time;
  SND_Play(data_names::kSoundPathRevealer);
}

void T_Game::startPathOpener() {
  // An opener started while another runs keeps the current wait and only adds its squares: 2 left
  // and a power of 3 make 5.
  if (pathOpenerLeft == 0) pathOpenerNext = constants.PATH_OPENER_DELAY;
  pathOpenerLeft += constants.PATH_OPENER_POWER;
  pathOpenerDelay = kPathOpenerBusy;
}

// Opens at most one square per call, each time pathOpenerNext runs out.
void T_Game::stepPathOpener(int dtMs) {
  if (pathOpenerLeft <= 0) return;
  pathOpenerDelay = kPathOpenerBusy;
  pathOpenerNext -= dtMs;
  if (pathOpenerNext > 0) return;
  const std::vector<IntPoint>& path = field.getPath();
  // The search starts at the pet's square and passes over open ones. A negative index is raised to
  // 0 first, as it would wrap to a huge value in size_t.
  size_t next = static_cast<size_t>(std::max(petPathIndex, 0));
  while (next < path.size() && squareAt(path[next]).isPathOpen()) ++next;
  // Reaching the path's end or a square out of view drops the openings still left. The delay set
  // here then counts down to the refill.
  if (next >= path.size() || !visibleCells.contains(path[next])) {
    pathOpenerLeft = 0;
    pathOpenerNext = 0;
    pathOpenerDelay = constants.PATH_OPENER_DELAY;
    return;
  }
  SND_Play(data_names::kSoundPathOpener);
  flySprite(data_names::kPathOpenEffect, data_names::kPathOpenEffect, cellCentre(path[next]));
  squareAt(path[next]).setPathOpen(true);
  --pathOpenerLeft;
  // While squares are left, the next call puts the busy value back; after the last one this delay
  // stands and counts down.
  pathOpenerDelay = constants.PATH_OPENER_DELAY;
  pathOpenerNext = constants.PATH_OPENER_DELAY;
}

// Replaces a running delay instead of adding to it. While the opener has squares left, its next
// step overwrites this value.
void T_Game::setBonusEffectDelay() { pathOpenerDelay = constants.bonus_effect_time; }

void T_Game::updateBonusEffectDelay(int dtMs) {
  if (pathOpenerDelay <= 0 || pathOpenerLeft > 0) return;
  pathOpenerDelay -= dtMs;
  if (pathOpenerDelay >= 1) return;
  // Must be exactly 0, because updatePlaying tests for equality. A delay of 10 less a frame of 16
  // gives -6, which would never be counted further and would hold the pet for good.
  pathOpenerDelay = 0;
  field.refill();
}

// Spreads labels from labelled locks to those beside, above or below them; diagonals do not join.
// The caller seeds one lock at a time and earlier groups are already filled, so only the new label
// can spread.
void T_Game::labelLockGroups(std::vector<LockEntry>& locks) {
  const IntRect& v = visibleCells;
  auto label = [&](int x, int y) {
    const IntPoint p{x, y};
    // Cells out of view answer 0, the same as no label, which keeps neighbours at the edge from
    // indexing outside the array.
    return v.contains(p) ? lockGroupLabels[x - v.x1][y - v.y1] : 0;
  };
  // One pass is not enough, as a lock may come before its labelled neighbour in the list. With
  // locks at (0,1), (1,0) and (1,1) and the first seeded, (1,1) is labelled in the first pass and
  // (1,0) only in the second.
  for (bool changed = true; changed;) {
    changed = false;
    for (LockEntry& e : locks) {
      if (e.label != 0) continue;
      for (const IntPoint n : {IntPoint{e.col - 1, e.row}, IntPoint{e.col + 1, e.row},
                               IntPoint{e.col, e.row - 1}, IntPoint{e.col, e.row + 1}}) {
        if (label(n.x, n.y) == 0) continue;
        e.label = label(n.x, n.y);
        lockGroupLabels[e.col - v.x1][e.row - v.y1] = e.label;
        changed = true;
        break;
      }
    }
  }
}

void T_Game::spreadLocks() {
  const IntRect& v = visibleCells;
  std::vector<LockEntry> locks;
  // The labels outlive the call, so old ones would join locks that no longer touch.
  for (auto& column : lockGroupLabels)
    for (int& l : column) l = 0;
  for (int x = v.x1; x <= v.x2; ++x) {
    for (int y = v.y1; y <= v.y2; ++y) {
      if (field.inField({x, y}) && field.getSquare(x, y).getBonusKind() == BONUS_LOCK)
        locks.push_back({x, y, 0});
    }
  }
  int groups = 0;
  // Each lock still without a label starts a group that is filled before the next begins, so
  // labels run from 1 to groups without gaps.
  for (LockEntry& e : locks) {
    if (e.label != 0) continue;
    e.label = ++groups;
    lockGroupLabels[e.col - v.x1][e.row - v.y1] = e.label;
    labelLockGroups(locks);
  }
  if (groups == 0) return;

  // The scale follows the number of groups, since each finish of the counter serves just one of
  // them.
  lockRespawnStream.SetScale(static_cast<float>(groups));
  lockRespawnStream.Update(-1);
  lockRespawnCounter.Update(0);
  if (!lockRespawnCounter.IsFinished()) return;
  lockRespawnCounter.Restart();
  // In turn, back to the first after the last; a cursor left beyond a group that has since
  // gone draws one.
  if (lockGroupChoice == groups) {
    lockGroupChoice = 1;
  } else if (lockGroupChoice > groups) {
    lockGroupChoice = RND_Range(1, groups);
  } else {
    ++lockGroupChoice;
  }
  std::vector<IntPoint> candidates;
  for (const LockEntry& e : locks) {
    if (e.label != lockGroupChoice) continue;
    for (const IntPoint n : {IntPoint{e.col - 1, e.row}, IntPoint{e.col + 1, e.row},
                             IntPoint{e.col, e.row + 1}, IntPoint{e.col, e.row - 1}}) {
      // A square that touches two locks of the group is listed twice and is twice as likely to be
      // drawn.
      if (v.contains(n) && field.inField(n) && squareAt(n).canTakeBonus()) candidates.push_back(n);
    }
  }
  // The counter and the choice have already moved on, so a group with no room uses up its turn.
  if (candidates.empty()) return;
  attachBonusWithLook(candidates[RND_Below(static_cast<int>(candidates.size()))], BONUS_LOCK);
}
