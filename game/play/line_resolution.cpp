// A released line against the field: its cells collected with their flights, locks, the
// path, the neighbours it hits, the square actions its pieces queued, the award at its end.
#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <string>

#include "engine/core/random.h"
#include "engine/media/sound.h"
#include "game/core/data_names.h"
#include "game/core/square_bonus.h"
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

// The middle of the cell's piece in whole screen pixels, fractions dropped. Particles and flights
// start here, so they agree on one point.
IntPoint T_Game::cellCentre(IntPoint cell) const {
  float at[2];
  cellToScreen(cell.x, cell.y, at);
  return {static_cast<int>(at[0] + kCentre), static_cast<int>(at[1] + kCentre)};
}

// Takes the selection off the field. releaseLine must have run scoreLine first, since that sets
// lineScore and the steps here add to it. The selection has to stay filled throughout, as the
// award at the end still reads its last cell.
void T_Game::resolveLine() {
  lineCells.clear();
  lineLockCount = 0;
  addComboCharge(static_cast<int>(selection.size()));
  // Runs before the squares are collected, because it copies the pictures of pieces that are still
  // there.
  collectLine(selection);

  const auto [w, h] = field.getSize();
  auto addNeighbour = [&](IntPoint p) {
    // A neighbour touched by two cells of the line is entered once, so it is hit and paid once.
    // Cells of the line itself are left out.
    if (inSelection(p) || std::find(lineCells.begin(), lineCells.end(), p) != lineCells.end())
      return;
    lineCells.push_back(p);
  };
  for (const IntPoint cell : selection) {
    T_GameField_Square& square = squareAt(cell);
    // Read before collect(), which may take the lock off. The answer is needed three times below:
    // for the count, the path effect and the points.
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

  // Neighbours are hit after the whole line has been collected, so no cell of the line is still
  // waiting when they react.
  for (const IntPoint cell : lineCells) {
    if (!visibleCells.contains(cell)) continue;
    T_GameField_Square& square = squareAt(cell);
    // The kind is read before the hit, which may remove or change the box that is being paid for.
    const int kind = square.getItemKind();
    if (kind >= ELEMENT_BOX_1 && kind <= ELEMENT_BOX_COLOR) lineScore += constants.score_box;
    lineScore += actOnSquareAnswer(square.hitByNeighbour(lineColor), cell.x, cell.y);
  }

  const int length = static_cast<int>(selection.size());
  if (findLongLineBonus(length).line_length != -1) {
    // Queued before workSquareActions, so the long line's action is worked in the same pass as
    // those of the line's pieces. It acts at the cell where the line ended.
    queueSquareAction(117, selection.back().x, selection.back().y);
  }
  workSquareActions();
  // Comes after the queued actions, so it sees what they left on the last square.
  awardLineEnd();
  // Locked cells give up their lock and not their piece, so they feed nothing: a line of 6 with 2
  // locks sends 4 elements.
  feedJar(lineColor, length - lineLockCount);
  idleTime = 0;
  SND_Play(
      Numbered(data_names::kSoundElementsDelPrefix, RND_Below(data_names::kSoundElementsDelCount))
          .c_str());
}

void T_Game::collectLine(std::span<const IntPoint> cells) {
  // One active jar that accepts the line's colour is enough to switch all flights of this line to
  // the jar's set of effects.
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
        // This continue leaves the switch and goes on with the next cell, so a locked piece
        // neither flies nor leaves particles.
        if (square.getBonusKind() == BONUS_LOCK) continue;
        // Only the five colours have particles; another one still flies.
        if (colour >= 1 && colour <= 5) {
          fieldEffects.Add(Numbered(data_names::kPsElementPrefix, colour - 1).c_str(), c.x, c.y,
                           true);
          train = Numbered(data_names::kPsElementTrainPrefix, colour - 1);
        }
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
    if (!train.empty()) fieldEffects.AddWithFx(train.c_str(), fx, true);
    flyingTexts.add(createProlongedDrawer(square.cloneItemSprite(), fx));
  }
}

void T_Game::awardLineEnd() {
  const int length = static_cast<int>(selection.size());
  TRV_WeightedChoice* table = nullptr;
  const char* sound = nullptr;
  // The higher threshold is tested first, otherwise a line long enough for both would get the
  // smaller award.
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
  // The award goes on an empty or basic square. Another element there, perhaps placed by the
  // queued actions, is kept, and no sound plays.
  if (index < 0 || (kind != 0 && kind != ELEMENT_BASIC)) return;
  spawnElement(last.x, last.y, ELEMENT_FIRST_BONUS + index);
  SND_Play(sound);
}

void T_Game::attachBonusWithLook(IntPoint cell, int kind) {
  T_GameField_Square& square = squareAt(cell);
  std::unique_ptr<T_Square_Bonus> bonus = MakeBonus(kind);
  // Both tests come before any effect or sound, so a bonus that is refused leaves no trace.
  if (!bonus || !square.canTakeBonus()) return;
  square.attachBonus(std::move(bonus));
  const IntPoint c = cellCentre(cell);
  if (kind == BONUS_LOCK) {
    square.setItemEffect(
        std::make_unique<TRV_Fx>(data_names::kFxLockAppear, TRV_GetMainTimeStream()));
    fieldEffects.Add(data_names::kPsLockAdd, c.x, c.y, true);
    SND_Play(data_names::kSoundLockAppear);
    return;
  }
  // The table starts with kind 1, hence the shift by one. The lock has left above with its own
  // effect and sound.
  fieldEffects.Add(data_names::kBonusAppearParticles[kind - 1], c.x, c.y, true);
  SND_Play(data_names::kSoundBonusAppear);
}

void T_Game::respawnAfterLine() {
  const IntPoint pet{petCol, petRow};
  auto window = [&](auto&& visit) {
    for (int x = visibleCells.x1; x <= visibleCells.x2; ++x) {
      for (int y = visibleCells.y1; y <= visibleCells.y2; ++y) {
        if (field.inField({x, y})) visit(IntPoint{x, y}, squareAt({x, y}));
      }
    }
  };
  // Draws a cell from the candidates and takes it out; none when they are used up.
  auto draw = [](std::vector<IntPoint>& candidates) {
    // The list must not be empty here; both loops below check that before they draw. Removing the
    // cell keeps two new pieces of one round off the same square.
    const size_t i = static_cast<size_t>(RND_Below(static_cast<int>(candidates.size())));
    const IntPoint cell = candidates[i];
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(i));
    return cell;
  };

  // One entry more than there are kinds, so a kind can be used as the index directly, 0 included.
  std::array<int, ELEMENT_KIND_COUNT + 1> kinds{};
  std::vector<IntPoint> candidates;
  window([&](IntPoint p, const T_GameField_Square& s) {
    ++kinds[s.getItemKind()];
    if (s.getItemKind() == ELEMENT_BASIC && s.getBonusKind() == 0 && !(p == pet))
      candidates.push_back(p);
  });
  for (T_SquareElementRespawner& r : elementRespawners) {
    // A kind out of range (the level checker refuses it) still walks its phases.
    const int type = r.getType();
    const bool known = type >= 1 && type <= ELEMENT_KIND_COUNT;
    // tryRespawn stands first because the || would skip it otherwise, and a respawner must take
    // its turn even when nothing can be placed.
    if (!r.tryRespawn(known ? kinds[type] : 0) || !known || candidates.empty()) continue;
    // Counted at once, so a second respawner of the same kind sees the new one.
    ++kinds[type];
    const IntPoint cell = draw(candidates);
    spawnElement(cell.x, cell.y, type);
  }

  std::array<int, BONUS_LOCK + 1> bonuses{};
  candidates.clear();
  // The window is scanned again, since the elements placed above have changed which squares can
  // take a bonus.
  window([&](IntPoint p, const T_GameField_Square& s) {
    ++bonuses[std::clamp(s.getBonusKind(), 0, static_cast<int>(BONUS_LOCK))];
    if (s.canTakeBonus() && !(p == pet)) candidates.push_back(p);
  });
  for (T_SquareBonusRespawner& r : bonusRespawners) {
    const int type = r.getType();
    const bool known = type >= BONUS_SCORE && type <= BONUS_LOCK;
    if (!r.tryRespawn(known ? bonuses[type] : 0) || !known || candidates.empty()) continue;
    ++bonuses[type];
    attachBonusWithLook(draw(candidates), type);
  }
}
