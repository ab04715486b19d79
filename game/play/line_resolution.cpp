// A released line against the field: its cells collected with their flights, locks, the
// path, the neighbours it hits, the square actions its pieces queued, the award at its end.
#include <algorithm>
#include <string>

#include "engine/core/random.h"
#include "engine/media/sound.h"
#include "game/core/data_names.h"
#include "game/play/game.h"

namespace {

constexpr float kCentre = T_GameField_Square::kPieceOffset;

std::string Numbered(const char* prefix, int n) { return prefix + std::to_string(n); }

}  // namespace

std::string randomLineCollectedFxName() {
  return Numbered(data_names::kFxLineCollectedPrefix, RND_Below(data_names::kFxLineCollectedCount));
}

std::string randomJarLineCollectedFxName() {
  return Numbered(data_names::kFxJarLineCollectedPrefix,
                  RND_Below(data_names::kFxJarLineCollectedCount));
}

IntPoint T_Game::cellCentre(IntPoint cell) const {
  float at[2];
  cellToScreen(cell.x, cell.y, at);
  return {static_cast<int>(at[0] + kCentre), static_cast<int>(at[1] + kCentre)};
}

void T_Game::resolveLine() {
  lineCells.clear();
  lineLockCount = 0;
  addComboCharge(static_cast<int>(selection.size()));
  collectLine(selection);

  const auto [w, h] = field.getSize();
  auto addNeighbour = [&](IntPoint p) {
    if (inSelection(p) || std::find(lineCells.begin(), lineCells.end(), p) != lineCells.end())
      return;
    lineCells.push_back(p);
  };
  for (const IntPoint cell : selection) {
    T_GameField_Square& square = squareAt(cell);
    const bool locked = square.getBonusKind() == BONUS_LOCK;
    // The lock flies its own ice and plays its own sound when the line takes it.
    if (locked) ++lineLockCount;
    if (square.getPathShape() != PATH_NONE && !square.isPathOpen() && !locked) {
      const IntPoint c = cellCentre(cell);
      fieldEffects.Add(data_names::kPathOpened, c.x, c.y, true);
      flySprite(data_names::kPathOpened, data_names::kPathOpened, c);
    }
    // A lock is paid once: the line's score already holds score_lock for it.
    const int points = actOnSquareAnswer(square.collect(lineColor), cell.x, cell.y);
    if (!locked) lineScore += points;
    if (cell.x > 0) addNeighbour({cell.x - 1, cell.y});
    if (cell.x < w - 1) addNeighbour({cell.x + 1, cell.y});
    if (cell.y > 0) addNeighbour({cell.x, cell.y - 1});
    if (cell.y < h - 1) addNeighbour({cell.x, cell.y + 1});
  }

  for (const IntPoint cell : lineCells) {
    if (!visibleCells.contains(cell)) continue;
    T_GameField_Square& square = squareAt(cell);
    const int kind = square.getItemKind();
    if (kind >= ELEMENT_BOX_1 && kind <= ELEMENT_BOX_COLOR) lineScore += constants.score_box;
    lineScore += actOnSquareAnswer(square.hitByNeighbour(lineColor), cell.x, cell.y);
  }

  const int length = static_cast<int>(selection.size());
  if (findLongLineBonus(length).line_length != -1) {
    queueSquareAction(117, selection.back().x, selection.back().y);
  }
  workSquareActions();
  awardLineEnd();
  feedJar(lineColor, length - lineLockCount);
  idleTime = 0;
  SND_Play(
      Numbered(data_names::kSoundElementsDelPrefix, RND_Below(data_names::kSoundElementsDelCount))
          .c_str());
}

void T_Game::collectLine(std::span<const IntPoint> cells) {
  bool jarTakes = false;
  for (const JarRecord& jar : field.getJars()) {
    jarTakes = jarTakes || (jar.active && (jar.kind == 0 || jar.kind == lineColor));
  }
  for (const IntPoint cell : cells) {
    const T_GameField_Square& square = squareAt(cell);
    const IntPoint c = cellCentre(cell);
    std::string train;
    switch (square.getItemKind()) {
      case ELEMENT_BASIC: {
        const int colour = square.getItemColor();
        if (square.getBonusKind() == BONUS_LOCK) continue;
        if (colour >= 1 && colour <= 5) {
          fieldEffects.Add(Numbered(data_names::kPsElementPrefix, colour - 1).c_str(), c.x, c.y,
                           true);
        }
        train = Numbered(data_names::kPsElementTrainPrefix, colour - 1);
        break;
      }
      case ELEMENT_EMERALD:
        fieldEffects.Add(data_names::kPsEmeraldCollected, c.x, c.y, true);
        train = data_names::kPsDelTrain;
        break;
      case ELEMENT_SUPEREMERALD:
        fieldEffects.Add(data_names::kPsSuperEmeraldCollected, c.x, c.y, true);
        train = data_names::kPsDelTrain;
        break;
      default:
        continue;
    }
    // One copy of the effect for the particles and the flying picture, so they travel as one.
    const std::string fxName =
        jarTakes ? randomJarLineCollectedFxName() : randomLineCollectedFxName();
    CFX fx(fxName.c_str(), static_cast<float>(c.x), static_cast<float>(c.y), FX_NOT_GIVEN,
           FX_NOT_GIVEN);
    fieldEffects.AddWithFx(train.c_str(), fx, true);
    flyingTexts.add(createProlongedDrawer(square.cloneItemSprite(), fx));
  }
}

void T_Game::awardLineEnd() {
  const int length = static_cast<int>(selection.size());
  TRV_WeightedChoice* table = nullptr;
  const char* sound = nullptr;
  if (length >= constants.MINIMAL_LINE_LENGTH_SUPEREMERALD_AWARD) {
    table = &giganticChainChoice;
    sound = data_names::kSoundSuperEmeraldAward;
  } else if (length >= constants.MINIMAL_LINE_LENGTH_EMERALD_AWARD) {
    table = &bigChainChoice;
    sound = data_names::kSoundEmeraldAward;
  }
  if (!table) return;
  const int index = table->Pick();
  const IntPoint last = selection.back();
  const int kind = squareAt(last).getItemKind();
  if (index < 0 || (kind != 0 && kind != ELEMENT_BASIC)) return;
  spawnElement(last.x, last.y, ELEMENT_FIRST_BONUS + index);
  SND_Play(sound);
}
