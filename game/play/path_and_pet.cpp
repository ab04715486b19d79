// The view on the path and the pet that walks it: where the view opens, the pet's steps
// along the opened squares, its looks, and the respawners' clocks.
#include "engine/core/log.h"
#include "game/core/data_names.h"
#include "game/core/field_view.h"
#include "game/play/game.h"

namespace {

// Moves the pet along the path one square at a time and keeps the view on the cell it is given.
// Placing the pet resets its index and step state and scrolls to the path's start; from then on
// each advancePet call compares the next path square with petCol and petRow and hands the
// direction to startPetStep. While petStepping is set, further calls do nothing.
constexpr const char* kTag = "T_Game";
constexpr int kCell = T_GameField_Square::kCellSize;
enum { kPetCat = 0, kPetDog = 1 };
enum { kStepUp = 0, kStepLeft = 1, kStepDown = 2, kStepRight = 3 };

void SetPair(float out[2], const FloatPair& p) {
  out[0] = p.x;
  out[1] = p.y;
}

}  // namespace

void T_Game::scrollToCell(int col, int row) {
  const auto [w, h] = field.getSize();
  const FieldView view = FieldView::onCell({col, row}, w, h);
  scroll[0] = static_cast<float>(-view.left * kCell);
  scroll[1] = static_cast<float>(-view.top * kCell);
  scrollMoving = false;
  updateVisibleCells();
}

void T_Game::placePetOnPathStart() {
  const std::vector<IntPoint>& path = field.getPath();
  petPathIndex = 0;
  petStepping = false;
  petStepOffset[0] = petStepOffset[1] = 0;
  // With an empty path only the step state is reset; the pet's cell and the scroll stay as they
  // were.
  if (path.empty()) return;
  petCol = path[0].x;
  petRow = path[0].y;
  scrollToCell(petCol, petRow);
}

void T_Game::advancePet() {
  const std::vector<IntPoint>& path = field.getPath();
  // On the last square the index plus one equals the path's size, so the pet stays there.
  if (petStepping || petPathIndex + 1 >= static_cast<int>(path.size())) return;
  const IntPoint next = path[petPathIndex + 1];
  T_GameField_Square& square = squareAt(next);
  // The pet waits before a closed or blocked square and is tried again on the next call.
  if (!square.isPathOpen() || !square.isPassable()) return;
  int direction = -1;
  if (next.x == petCol + 1 && next.y == petRow) direction = kStepRight;
  if (next.x == petCol - 1 && next.y == petRow) direction = kStepLeft;
  if (next.x == petCol && next.y == petRow + 1) direction = kStepDown;
  if (next.x == petCol && next.y == petRow - 1) direction = kStepUp;
  // A gap or a diagonal in the path ends here with the index unchanged, so later calls meet the
  // same square.
  if (direction < 0) {
    LOG_Module(LOG_WARNING, kTag, "advancePet", "path square %d is not next to the pet",
               petPathIndex + 1);
    return;
  }
  // The index moves on when the step starts, not when it ends, so endLevelIfOver must also test
  // petStepping before it counts a win.
  ++petPathIndex;
  startPetStep(direction);
}

void T_Game::setPetKind(int kind) {
  if (kind != kPetCat && kind != kPetDog) {
    LOG_Module(LOG_WARNING, kTag, "setPetKind", "unknown pet kind %d: the dog", kind);
    kind = kPetDog;
  }
  if (kind == kPetDog) {
    petIdleSprite = MakeSprite(data_names::kHelpPetIdle);
    petWalkSprite = MakeSprite(data_names::kHelpPetWalk);
    SetPair(petIdleHotSpot, constants.dog_idle_hotspot);
    SetPair(petIdleFlippedHotSpot, constants.dog_idle_flipped_hotspot);
    SetPair(petWalkHotSpot, constants.dog_walk_hotspot);
    SetPair(petWalkFlippedHotSpot, constants.dog_walk_flipped_hotspot);
    return;
  }
  petIdleSprite = MakeSprite(data_names::kPetCatIdle);
  petWalkSprite = MakeSprite(data_names::kPetCatWalk);
  for (float* spot : {petIdleHotSpot, petIdleFlippedHotSpot, petWalkHotSpot, petWalkFlippedHotSpot})
    SetPair(spot, constants.cat_idle_hotspot);
}

void T_Game::updateRespawners(int dtMs) {
  for (T_SquareElementRespawner& r : elementRespawners) r.Update(dtMs);
  for (T_SquareBonusRespawner& r : bonusRespawners) r.Update(dtMs);
}
