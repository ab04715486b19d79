// The game's frame and its state machine: requests of input mode, state and view applied at
// the start of a frame, the update and draw of the current ones, the pet's step and the
// view's scroll, and the small shared operations of play.
#include <cmath>
#include <initializer_list>
#include <utility>

#include "engine/core/hge_handle.h"
#include "engine/core/log.h"
#include "engine/media/cursor.h"
#include "engine/media/sound.h"
#include "engine/media/video.h"
#include "game/core/data_names.h"
#include "game/core/field_view.h"
#include "game/core/profile.h"
#include "game/core/profile_manager.h"
#include "game/play/game.h"
#ifdef TAMBERLIN_DEV_KEYS
#include "engine/core/hge_handle.h"
#include "platform/hge.h"
#endif
#include "platform/hge.h"

namespace {

constexpr const char* kTag = "T_Game";
constexpr int kCell = T_GameField_Square::kCellSize;
constexpr int kWindow = FieldView::kCells * kCell;
constexpr float kPi = 3.14159265358979f;
constexpr int kReturnToGame = 7;
#ifdef TAMBERLIN_DEV_KEYS
constexpr int kNoTrophy = -1;
constexpr int kVirtualKeyF6 = 0x75;  // the Windows key code HGE's live key state takes
#endif

constexpr const char* kMusic[] = {"music_menu", "music_1", "music_2", "music_bonus"};

// Where the lives' effects burst, from the lives panel's offset.
constexpr float kLivesX = 234 + 40, kLivesY = 560 + 19;

// Angles are in radians with y growing downwards, so 3 * kPi / 2 points up. scrollAngle is
// petAngle turned by half a circle.
struct PetStep {
  int dx, dy;
  float petAngle, scrollAngle;
};
// Up, left, down, right: the pet's cell moves by (dx, dy), the view's scroll by the opposite.
constexpr PetStep kSteps[] = {
    {0, -1, 3 * kPi / 2, kPi / 2}, {-1, 0, kPi, 0}, {0, 1, kPi / 2, 3 * kPi / 2}, {1, 0, 0, kPi}};

}  // namespace

// Only the cursor changes at once. The mode itself waits in pendingInputMode until Process takes
// it over, so the code running now finishes under the old mode.
void T_Game::requestInputMode(int mode) {
  pendingInputMode = mode;
  switch (mode) {
    case INPUT_LINE:
      CUR_SetNum(data_names::kCursorMenu);
      break;
    case INPUT_CHANGE:
      CUR_SetNum(data_names::kCursorBonus1);
      break;
    case INPUT_BONUS_CURSOR:
      CUR_SetNum(data_names::kCursorBonus2);
      break;
    default:
      break;
  }
}

// The corners are inclusive, hence the - 1 on the far sides.
IntRect T_Game::visibleFieldRect() const {
  const int x = static_cast<int>(fieldOrigin[0]), y = static_cast<int>(fieldOrigin[1]);
  return {x, y, x + kWindow - 1, y + kWindow - 1};
}

// scroll is zero or negative as the view moves right or down, so it is negated first: a scroll of
// -2 * kCell puts column 2 at the left edge.
void T_Game::updateVisibleCells() {
  const int left = static_cast<int>(std::floor(-scroll[0])) / kCell;
  const int top = static_cast<int>(std::floor(-scroll[1])) / kCell;
  visibleCells = {left, top, left + FieldView::kCells - 1, top + FieldView::kCells - 1};
}

// Rounds down instead of cutting towards zero, so a point one pixel left of the field gives column
// -1 and not column 0.
IntPoint T_Game::screenToCell(int x, int y) const {
  const float fx = x - static_cast<float>(static_cast<int>(fieldOrigin[0])) - scroll[0];
  const float fy = y - static_cast<float>(static_cast<int>(fieldOrigin[1])) - scroll[1];
  return {static_cast<int>(std::floor(fx / kCell)), static_cast<int>(std::floor(fy / kCell))};
}

// The pet's cell changes at once and petStepOffset makes up for it: a step right adds 1 to petCol
// and starts the offset at -kCell, the place the pet came from. Process then moves the offset
// along petAngle. A direction outside 0 to 3 is ignored.
void T_Game::startPetStep(int direction) {
  if (direction < 0 || direction > 3) return;
  const PetStep& s = kSteps[direction];
  const IntPoint from{petCol, petRow};
  petCol += s.dx;
  petRow += s.dy;
  petStepOffset[0] = static_cast<float>(-s.dx * kCell);
  petStepOffset[1] = static_cast<float>(-s.dy * kCell);
  petMotion.SetAngle(s.petAngle);
  scrollMotion.SetAngle(s.scrollAngle);
  scrollMotion.SetStart(scroll[0], scroll[1]);
  scrollMotion.Restart();
  petMotion.SetStart(petStepOffset[0], petStepOffset[1]);
  petMotion.Restart();
  petStepping = true;
  // Every direction, the right one too, follows the view's one rule: the pet keeps to the
  // window's fifth column and row while the field reaches past the window.
  FieldView view{visibleCells.x1, visibleCells.y1};
  const auto [w, h] = field.getSize();
  // scrollMotion has been prepared above for every step, but Process advances it only when this
  // flag is set, so a step that leaves the view in place does not move the field.
  if (view.step(from, {petCol, petRow}, w, h)) scrollMoving = true;
}

void T_Game::playMusicNumber(int n) {
  if (n < 0 || n >= static_cast<int>(std::size(kMusic))) {
    LOG_Module(LOG_WARNING, kTag, "playMusicNumber", "no music %d", n);
    return;
  }
  SND_PlayMusic(kMusic[n]);
}

// Changes the lives in the active mode's record and does nothing without one. A delta of 0 adds no
// effect.
void T_Game::addLives(int delta) {
  T_TamberlinProfile* profile = getActiveProfile();
  GameModeData* record = profile ? profile->getModeRecord() : nullptr;
  if (!record) return;
  record->life += delta;
  const FloatPair& panel = currentHudLayout().livesPanelOffset;
  const int x = static_cast<int>(panel.x + kLivesX), y = static_cast<int>(panel.y + kLivesY);
  if (delta > 0) hudEffects.Add("life_add", x, y, true);
  if (delta < 0) hudEffects.Add("life_dec", x, y, true);
}

// Leaves the trophy in the profile together with the module to return to, and requests the pause
// state from its first phase. Process makes the switch.
void T_Game::awardTrophy(int trophy) {
  pendingInputMode = INPUT_NONE;  // the cursor stays as it is
  pendingState = GS_TROPHY_PAUSE;
  if (T_TamberlinProfile* profile = getActiveProfile()) {
    profile->new_trophy = trophy;
    profile->returnModule = kReturnToGame;
  }
  trophyPausePhase = 0;
}

// Both sprites are turned together, each with the hot spot for that side, so changing between idle
// and walking keeps the facing.
void T_Game::facePet(bool flipped) {
  if (!petIdleSprite || !petWalkSprite) return;
  const float* idle = flipped ? petIdleFlippedHotSpot : petIdleHotSpot;
  const float* walk = flipped ? petWalkFlippedHotSpot : petWalkHotSpot;
  petIdleSprite->SetFlip(flipped, false);
  petWalkSprite->SetFlip(flipped, false);
  petIdleSprite->SetHotSpot(idle[0], idle[1]);
  petWalkSprite->SetHotSpot(walk[0], walk[1]);
}

// One frame, in a fixed order: motions and visible cells first, then the pending requests, then
// input and state update, then drawing. A request made by the input or state code therefore takes
// effect in the next frame, and drawView still shows the current view.
void T_Game::Process() {
#ifdef TAMBERLIN_DEV_KEYS
  if (Hge()->Input_GetKeyState(kVirtualKeyF6)) awardTrophy(kNoTrophy);
#endif
  gameTimeStream.Update(-1);

  const std::vector<IntPoint>& path = field.getPath();
  if (petIdleSprite && petWalkSprite && petPathIndex + 1 < static_cast<int>(path.size())) {
    const int nextCol = path[petPathIndex + 1].x;
    // Only a sideways next step turns the pet; before a step up or down it keeps its facing.
    if (nextCol == petCol + 1 || nextCol == petCol - 1) {
      facePet(nextCol < petCol);
    }
  }

  if (petStepping) {
    petMotion.Update(0);
    petMotion.GetPos(petStepOffset);
    if (petMotion.IsFinished()) {
      // The path hints stand still during a step and start afresh when it ends.
      for (int i = 0; i < 4; ++i) pathHintFx[i].Restart();
      petStepping = false;
    }
  } else {
    for (int i = 0; i < 4; ++i) pathHintFx[i].Update();
  }

  if (scrollMoving) {
    scrollMotion.Update(0);
    scrollMotion.GetPos(scroll);
    if (scrollMotion.IsFinished()) scrollMoving = false;
  } else {
    // At rest the scroll snaps to whole pixels, from the frame after the motion ends.
    // updateVisibleCells rounds down, so a scroll that stopped 0.4 pixels short of a cell edge
    // would otherwise keep counting from the cell before it.
    scroll[0] = std::floor(scroll[0] + 0.5f);
    scroll[1] = std::floor(scroll[1] + 0.5f);
  }
  updateVisibleCells();

  // Taking a request also resets it to its "none" value, so it is applied once and cannot override
  // a later change.
  if (pendingInputMode != -1) inputMode = std::exchange(pendingInputMode, -1);
  if (pendingState != GS_NO_CHANGE) gameState = std::exchange(pendingState, GS_NO_CHANGE);
  if (pendingView != -1) viewState = std::exchange(pendingView, -1);

  if (tipDelay > 0) tipDelay -= TRV_GetMainTimeStream()->GetDelta();

  // The tips window joins the dialogs here when it exists.
  pollHelperButtons();
  // An open dialog holds back field input and the state update, while the score display, drawing
  // and effects below go on.
  if (!processDialogs()) {
    if (inputMode == INPUT_LINE) handleLineInput();
    if (inputMode == INPUT_CHANGE) handleChangeInput();
    runStateUpdate();
  }
  updateScoreDisplay(gameTimeStream.GetDelta());
  drawView();
  updateJarFills(gameTimeStream.GetDelta());
  drawJarFills();

  // Later draws cover earlier ones: these frame sprites lie over the view and the jar fills, the
  // effects over the frames, and the dialogs over the effects.
  frameSprites[3].Draw(-10000, -10000, 0, 1, 0);
  frameSprites[4].Draw(-10000, -10000, 0, 1, 0);
  fieldEffects.Update();
  fieldEffects.Render();
  hudEffects.Update();
  hudEffects.Render();
  drawDialogs();
  flyingTexts.update();
  overlayFlyers.update();
}

// The first request opens the exit dialog and answers false; a further one while that dialog is
// shown answers true.
bool T_Game::OnCloseRequest() {
  if (exitWindowShown) return true;
  exitWindow.Open();
  exitWindowShown = true;
  return false;
}

bool T_Game::processDialogs() {
  // A dialog that has closed with its first button does what that button says.
  auto run = [](TRV_Window& dialog, bool& shown, void (*onFirst)(), const char* name) {
    dialog.Process();
    if (dialog.IsFinished()) {
      const int result = dialog.GetResult(nullptr);
      LOG_Module(LOG_INFO, kTag, "processDialogs", "%s closed with %d", name, result);
      if (result == TRV_WIN_RESULT_FIRST) onFirst();
      shown = false;
    }
    // True even in the frame the dialog closes, so the click that closed it does not also act on
    // the field.
    return true;
  };
  // The exit dialog comes first: an in-game menu open beneath it gets no processing until the exit
  // dialog has closed.
  if (exitWindowShown) return run(exitWindow, exitWindowShown, confirmExit, "exit dialog");
  if (ingameWindowShown) {
    return run(ingameWindow, ingameWindowShown, queueAbortToMainMenu, "in-game menu");
  }
  return false;
}

// The exit dialog is drawn last, to match its precedence in processDialogs. With both open the
// shade is drawn twice, the second time over the in-game menu.
void T_Game::drawDialogs() {
  // Each over the shade that dims the game behind it.
  for (auto [dialog, shown] : {std::pair<TRV_Window*, bool>{&ingameWindow, ingameWindowShown},
                               {&exitWindow, exitWindowShown}}) {
    if (!shown) continue;
    VID_Draw(shadeSprite.get(), 0, 0, 0);
    dialog->Draw(-10000, -10000, 0, 1, 0);
  }
}

void T_Game::runStateUpdate() {
  switch (gameState) {
    case GS_PLAYING:
      updatePlaying();
      break;
    case GS_LEVEL_INTRO:
      updateLevelIntro();
      break;
    case GS_FIELD_APPEAR:
      updateFieldAppear();
      break;
    case GS_LEVEL_END:
      levelComplete();
      break;
    case GS_LIFE_LOST:
      updateLifeLost();
      break;
    case GS_GAME_OVER:
      updateGameOver();
      break;
    case GS_NO_MOVES:
      noMovesSequence();
      break;
    case GS_TROPHY_PAUSE:
      updateTrophyPause();
      break;
    default:
      break;
  }
}

// Goes by viewState, which is requested apart from gameState. The no-moves and trophy-pause states
// have no case here, so during them the view last requested stays on screen.
void T_Game::drawView() {
  switch (viewState) {
    case VIEW_PLAYING:
      drawPlaying();
      break;
    case VIEW_LEVEL_INTRO:
      drawLevelIntro();
      break;
    case VIEW_FIELD_APPEAR:
      drawFieldAppear();
      break;
    case VIEW_LEVEL_END:
      drawLevelEnd();
      break;
    case VIEW_LIFE_LOST:
      drawLifeLost();
      break;
    case VIEW_GAME_OVER:
      drawGameOver();
      break;
    default:
      break;
  }
}
