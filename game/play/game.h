// T_Game: the screen module of a running game (module 7), and the running game the field's
// pieces and the flyers see. One object holds what a game needs: the HUD's sprites, texts
// and effects, the timer, the flyer lists, the particle groups, the input actions, the
// pending state changes and the per-level tallies. T_Game is abstract; the factory
// (game_factory.h) builds a story or an endless game.
// - Construction loads every named resource of the game screen and reads the whole of
//   `game_constans`. A missing sprite, effect-driven drawable or text throws the drawables'
//   creation error naming it, a missing or malformed constant GameConstantError naming the
//   key; every member built so far is then released in reverse order (each one owns what
//   it holds) and the current game is cleared.
// - The game names itself the current game (running_game.h) while it lives; destruction
//   clears it before anything else goes.
// - No level is set up until startLevel.
#pragma once

#include <array>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/trv_act.h"
#include "engine/core/weighted_choice.h"
#include "engine/gui/trv_gui_button.h"
#include "engine/gui/trv_gui_text.h"
#include "engine/media/fx.h"
#include "engine/media/interfaces.h"
#include "engine/media/particles.h"
#include "engine/media/time_stream.h"
#include "engine/media/trv_fx.h"
#include "engine/media/trv_motion.h"
#include "engine/media/trv_sprite.h"
#include "engine/media/video.h"
#include "game/core/field_origin.h"
#include "game/core/game_field.h"
#include "game/core/game_timer.h"
#include "game/core/hairline.h"
#include "game/core/int_geometry.h"
#include "game/core/item_respawner.h"
#include "game/core/running_game.h"
#include "game/dialogs/exit_window.h"
#include "game/dialogs/ingame_window.h"
#include "game/dialogs/level_summary_window.h"
#include "game/play/bonus_button.h"
#include "game/play/game_constants.h"

// Game states (update slots 16 to 21 are states 2 to 7), views (draw slots 22 to 27) and
// input modes; GS_NO_CHANGE and -1 are the pending values that request nothing.
enum {
  GS_NO_CHANGE = 1,
  GS_PLAYING = 2,
  GS_LEVEL_INTRO = 3,
  GS_FIELD_APPEAR = 4,
  GS_LEVEL_END = 5,
  GS_LIFE_LOST = 6,
  GS_GAME_OVER = 7,
  GS_NO_MOVES = 9,
  GS_TROPHY_PAUSE = 10,
};
enum {
  VIEW_PLAYING = 0,
  VIEW_LEVEL_INTRO = 1,
  VIEW_FIELD_APPEAR = 2,
  VIEW_LEVEL_END = 3,
  VIEW_LIFE_LOST = 4,
  VIEW_GAME_OVER = 5,
};
// INPUT_BONUS_CURSOR only selects the second helper's cursor; it runs no field input.
enum { INPUT_NONE = 0, INPUT_LINE = 1, INPUT_CHANGE = 2, INPUT_BONUS_CURSOR = 3 };

struct SquareAction {
  int code, col, row;
};

// Owns one entry of an engine table (a particle-system instance, a made sprite) and frees
// it once, with the table's own call.
template <auto Free>
class EngineHandle {
 public:
  EngineHandle() = default;
  EngineHandle(const EngineHandle&) = delete;
  EngineHandle& operator=(const EngineHandle&) = delete;
  ~EngineHandle() { reset(); }
  // Frees the entry held, then holds the new one (-1: none).
  void reset(int newId = -1) {
    if (id >= 0) Free(id);
    id = newId;
  }
  int get() const { return id; }

 private:
  int id = -1;
};

// Frees a button look's graphics, which the look's record leaves loaded, when it dies.
class ButtonLookRelease {
 public:
  explicit ButtonLookRelease(const char* look) : look(look) {}
  ButtonLookRelease(const ButtonLookRelease&) = delete;
  ButtonLookRelease& operator=(const ButtonLookRelease&) = delete;
  ~ButtonLookRelease() { release(); }
  void release();

 private:
  const char* look;
};

// While it is set, the game is the running game; cleared however the game ends.
class CurrentGameSlot {
 public:
  CurrentGameSlot() = default;
  CurrentGameSlot(const CurrentGameSlot&) = delete;
  CurrentGameSlot& operator=(const CurrentGameSlot&) = delete;
  ~CurrentGameSlot() { release(); }
  void set(IRunningGame* g);
  void release();

 private:
  IRunningGame* game = nullptr;
};

class T_Game : public TRV_I_Module, public IRunningGame {
 public:
  T_Game();
  ~T_Game() override;
  T_Game(const T_Game&) = delete;
  T_Game& operator=(const T_Game&) = delete;

  // Slots 0 to 4: the module's.
  void Process() override;
  // The first request opens the exit question and answers no; one while it is open, yes.
  bool OnCloseRequest() override;

  // Slots 5 to 27.
  virtual void drawTimer(float x, float y);
  virtual void drawLives(float x, float y);
  virtual void onLineResolved() {}
  void feedJar(int color, int count) override;
  // The cells of a released line leave the field.
  virtual void collectLine(std::span<const IntPoint> cells);
  // The modes' own slots: empty until each mode's level set-up, states and views are
  // built; startLevel is each mode's from the start.
  virtual void setupLevel(int) {}
  virtual void onStartMessageDone() {}
  virtual void startLevel(int level) = 0;
  virtual void levelWon() {}
  virtual void loseLife() {}
  virtual void gameOver() {}
  virtual void updatePlaying();
  virtual void updateLevelIntro() {}
  virtual void updateFieldAppear() {}
  virtual void levelComplete() {}
  virtual void updateLifeLost() {}
  virtual void updateGameOver() {}
  virtual void noMovesSequence() {}
  virtual void updateTrophyPause() {}
  virtual void drawPlaying() {
    drawField();
    drawShuffle();
    drawHelperPanel();
  }
  virtual void drawLevelIntro() {}
  virtual void drawFieldAppear() {}
  virtual void drawLevelEnd() {}
  virtual void drawLifeLost() {}
  virtual void drawGameOver() {}

  // The square actions queued so far, in waves until none is left; each touches only the
  // visible window. A bomb works what it set off at once, before the rest of its wave.
  void workSquareActions();
  // Puts a new piece on a cell (a colour drawn where the kind has one), with its appearance.
  void spawnElement(int col, int row, int kind);
  void startPathOpener();
  void startPathRevealer();

  // The path and the pet. The view opens on a cell four cells in from its corner where the
  // field allows; the pet stands on the path's first square until it walks.
  void scrollToCell(int col, int row);
  void placePetOnPathStart();
  // One step along the path when the last is over and the next square is open and passable.
  void advancePet();
  // 1 the dog, 0 the cat; any other kind is logged and drawn as the dog.
  void setPetKind(int kind);
  int getPetPathIndex() const { return petPathIndex; }
  IntPoint getPetCell() const { return {petCol, petRow}; }
  bool isPetStepping() const { return petStepping; }
  // The first jar not yet full standing just ahead of the pet comes onto the field.
  void spawnJars();
  // The flights into the target jar: arrivals fill it, launches are spaced in time.
  void updateJarFills(int dtMs);
  void drawJarFills();
  int getJarPending() const { return jarPending; }
  int getJarInFlight() const { return jarInFlight; }
  void updateRespawners(int dtMs);

  // The helper buttons and the combo bar. A helper is unlocked once the story has reached
  // its level; lines charge the bar only while one is, up to the level's capacity.
  void setupHelperButtons();
  void setComboCapacity(int capacity) { comboCapacity = capacity; }
  int getComboCharge() const { return comboCharge; }
  int getComboCapacity() const { return comboCapacity; }
  // The bar's picture: 0 to 7 while charging, 8 when full.
  int comboBarFrame() const;
  void drawHelperPanel();
  // The elements of the window's movable basic pieces leave and land on shuffled cells;
  // while they fly, lines, hints and no-moves wait and the shuffle owns them.
  void startShuffle();
  void updateShuffle();
  bool isShuffling() const { return shuffleState != 0; }
  BonusButton& getShuffleButton() { return shuffleButton; }
  BonusButton& getChangeButton() { return changeButton; }
  BonusButton& getPathOpenButton() { return pathOpenButton; }
  BonusButton& getPathRevealButton() { return pathRevealButton; }
  // Blocks line input and the refill after a line until the destroyers' effects are over.
  void setBonusEffectDelay();

  // The running game.
  void queueSquareAction(int code, int col, int row) override;
  void cellToScreen(int col, int row, float out[2]) const override;
  HairlineList& elementHairlines() override { return flyingTexts; }
  PSGroup& elementParticles() override { return fieldEffects; }
  void addBonusScore() override;
  void addTimeFreeze() override;
  void addComboCharge(int amount) override;

  // Requests that take effect at the start of the next Process; the last of each kind holds.
  // The input mode's cursor changes at once (1 menu, 2 and 3 the helpers'; others none).
  void requestInputMode(int mode);
  void requestState(int state) { pendingState = state; }
  void requestView(int view) { pendingView = view; }

  // Colours join a line when neither is -1 and they are equal or one is the wildcard 0.
  static bool colorsMatch(int a, int b) {
    return a != -1 && b != -1 && (a == b || a == 0 || b == 0);
  }
  static bool isAdjacent(int x1, int y1, int x2, int y2) {
    return fourAdjacent({x1, y1}, {x2, y2});
  }
  // The window's pixels on the screen, and the cells it shows at the current scroll.
  IntRect visibleFieldRect() const;
  void updateVisibleCells();
  const IntRect& getVisibleCells() const { return visibleCells; }
  // The pet moves one cell (0 up, 1 left, 2 down, 3 right); the view may follow.
  void startPetStep(int direction);
  void playMusicNumber(int n);
  void addLives(int delta);
  void spendComboCharge();
  void awardTrophy(int trophy);
  // The cell under a screen pixel at the current origin and scroll.
  IntPoint screenToCell(int x, int y) const;
#ifdef TAMBERLIN_DEV_KEYS
  // Test start: the level's field from its table, and play at once.
  void devStartPlaying();
#endif

  const T_GameConstants& getConstants() const { return constants; }
  T_Timer& getTimer() { return timer; }
  int getGameState() const { return gameState; }
  int getPendingState() const { return pendingState; }
  int getInputMode() const { return inputMode; }
  int getViewState() const { return viewState; }
  int getLevelNumber() const { return levelNumber; }
  int getRunScore() const { return runScore; }
  int getLevelScore() const { return levelScore; }
  const float* getFieldOrigin() const { return fieldOrigin; }
  GameField& getField() { return field; }
  const std::string& getTimeBonusMask() const { return timeBonusMask; }
  const std::vector<SquareAction>& getSquareActions() const { return squareActions; }
  const std::vector<IntPoint>& getSelection() const { return selection; }
  int getLineColor() const { return lineColor; }
  int getComboCount() const { return comboCount; }
  int getBestCombo() const { return bestCombo; }
  int getLineScore() const { return lineScore; }
  int getLongestLine() const { return longestLine; }
  bool wasSpecialFigureMade() const { return specialFigureMade; }
  const float* getScroll() const { return scroll; }
  bool isScrolling() const { return scrollMoving; }
  HairlineList& getOverlayFlyers() { return overlayFlyers; }
  bool isFreezeShown() const { return freezeShown; }
  bool isIngameMenuShown() const { return ingameWindowShown; }
  bool isExitQuestionShown() const { return exitWindowShown; }
  // Shown by the story game when a level is won; it lives as long as the game.
  QLevelSummaryWindow& getLevelSummaryWindow() { return levelSummaryWindow; }

 protected:
  // What startLevel does in every mode: the level's number, its set-up, then the intro.
  void beginLevel(int level);

  // Line input, once a frame in INPUT_LINE.
  void handleLineInput();
  // The change helper's input, once a frame in INPUT_CHANGE.
  void handleChangeInput();
  // Every frame: each button's mouse actions; in line input, the buttons and their clicks.
  void pollHelperButtons();
  void updateHelperButtons();
  void useClickedHelpers();
  bool anyHelperUnlocked() const;
  // The change mode's marks and choice.
  void clearChangeChoice();
  bool changeChoosable(IntPoint cell);
  // The pet's next square and its neighbours get the shuffle's most frequent colour.
  void biasShuffleTowardsPath();
  void drawShuffle();
  void selectionStep();
  void releaseLine();
  // The line score and the combo from the selection.
  void scoreLine();
  void awardLineScore();
  // The released line against the field: its cells collected, locks, path, neighbours,
  // the square actions its pieces queued, the long-line blast, the award at its end, jars.
  void resolveLine();
  void checkSpecialFigure();
  // After the refill: the level's respawners may bring an element or a square bonus each,
  // never onto the pet's cell.
  void respawnAfterLine();
  // Each frame in play: the counter runs faster the more groups of locks the window shows;
  // when it ends one group, in turn, grows a lock next to it.
  void spreadLocks();
  struct LockEntry {
    int col, row, label;
  };
  // Gives unlabelled locks the label of a labelled lock beside them, until none changes.
  void labelLockGroups(std::vector<LockEntry>& locks);
  // A square bonus put on a cell with its appearance.
  void attachBonusWithLook(IntPoint cell, int kind);
  // One square action; answers whether it was a bomb.
  bool workSquareAction(const SquareAction& action);
  void sweep(int code, int col, int row);
  void workBomb(int col, int row);
  void boxDestroyerWave(int col, int row);
  void stoneDestroyerWave(int col, int row);
  // Every square of the window gets an item event; the refill waits for what it destroys.
  void sendWindowEvent(int code);
  void randomDestroyer(int col, int row);
  void randomColorDestroyer(int col, int row);
  // The basic elements without a square bonus in the window (of one colour unless 0) get
  // the destroy event, at most squares_affected_by_random_destroyer of them.
  void destroyRandomElements(int color);
  void longLineBlast(int col, int row);
  // To the level's score, the mode record's and the run's.
  void addScore(int points);
  void startScoreFlight(int col, int row);
  void startFreezeFlight(int col, int row);
  void startComboFillerFlight(int col, int row);
  // Per frame in play: the path opener's next square, and the refill once the destroyers'
  // effects are over.
  void stepPathOpener(int dtMs);
  void updateBonusEffectDelay(int dtMs);
  // A cell's centre on the screen, in whole pixels.
  IntPoint cellCentre(IntPoint cell) const;
  // A flying copy of a cell's piece from its centre along an effect of that name.
  void flyCellCopy(IntPoint cell, const char* fxName);
  // A sprite of a name flying from a point along an effect of a name.
  void flySprite(const char* sprite, const char* fxName, IntPoint from);
  // The line's award at its last cell: from the super table for a line long enough for it,
  // else from the ordinary one.
  void awardLineEnd();
  // The visible window's squares, clipped to it, with the selection over them.
  void drawField();
  // The cells a line released now would hit (its bonus elements' reach, its long-line
  // area, its own cells), none of them grass; none while it would not be collected.
  std::vector<IntPoint> previewHitCells();
  void drawSelection(const std::vector<IntPoint>& hit);
#ifdef TAMBERLIN_DEV_KEYS
  void handleDevKeys();
#endif
  void runStateUpdate();
  void drawView();
  // An open dialog runs in place of play; answers whether one did.
  bool processDialogs();
  void drawDialogs();
  // Appends a cell to the selection, its colour fixing the line's when still open.
  void appendToSelection(IntPoint cell);
  bool inSelection(IntPoint cell) const;
  T_GameField_Square& squareAt(IntPoint cell) { return field.getSquare(cell.x, cell.y); }

  // Owned drawables set per level; released last.
  std::unique_ptr<TRV_Sprite> backgroundSprite, nextBackgroundSprite;
  std::unique_ptr<TRV_Sprite> petIdleSprite, petWalkSprite;
  CurrentGameSlot currentGameSlot;

  bool scrollMoving = false, petStepping = false;
  std::vector<TRV_Sprite> frameSprites;  // 0-2 and 5-7 under the field, 3 and 4 over all
  TRV_Sprite bonusBoardSprite;
  TRV_Anim linedSquareAnim;
  TRV_Sprite fieldFrameUp, fieldFrameDown, fieldFrameLeft, fieldFrameRight;
  TRV_Anim changeSelectionAnim;
  TRV_Sprite minimapBackground, minimapBorder, minimapEmptySquare, minimapPath;
  TRV_Anim minimapPathStartAnim, minimapPetAnim, minimapDoorAnim;
  TRV_Sprite minimapProgressBar, minimapProgressBarEnd, minimapProgressBarBorder;
  int timerWarningTime = 0;
  TRV_Sprite timerBackground, timerLiquid;
  TRV_LineAnim timerLiquidWarning;
  TRV_Sprite timerGlass, timerIce, timerLiquidEnd;
  TRV_Sprite scorePanelSprite, livesPanelSprite;
  TRV_Anim arrowUp, arrowDown, arrowLeft, arrowRight;
  TRV_Sprite bombHighlightSprite;
  TRV_Counter timerWarningSoundCounter;
  PSGroup hudEffects, fieldEffects;
  int specialFigureMask[25][25] = {};
  bool specialFigureMade = false;

  T_GameConstants constants;
  TRV_TimeStream gameTimeStream;
  QLevelSummaryWindow levelSummaryWindow;
  int tipDelay = 0, idleTime = 0, timeToShowHelp = 0;
  std::string backgroundName, nextBackgroundName;

  int inputMode = INPUT_LINE, gameState = GS_PLAYING, viewState = VIEW_PLAYING;
  int pendingInputMode = -1, pendingState = GS_NO_CHANGE, pendingView = -1;
  bool ingameWindowShown = false, exitWindowShown = false;

  std::string timeBonusMask;

  int awardLife = 0, awardGoldCoins = 0, awardPhoto = 0, awardWallpaper = 0;
  int levelTime = 0, levelScore = 0, longestLine = 0, bestCombo = 0;
  int comboCount = 1, lastLineColor = 0, releasedLineColor = 0;
  int bonusLevelNumber = -1, musicNumber = 0, levelNumber = 0;
  float displayedScore = 0;
  int runScore = 0;

  GameField field;
  int petPathIndex = 0;
  TRV_WeightedChoice bigChainChoice, giganticChainChoice;
  T_Timer timer{0, 0, 220};
  int lineColor = 0;
  std::vector<IntPoint> selection;  // the line being drawn
  std::vector<IntPoint> lineCells;  // the cells next to the line being resolved
  float petIdleHotSpot[2] = {}, petIdleFlippedHotSpot[2] = {};
  float petWalkHotSpot[2] = {}, petWalkFlippedHotSpot[2] = {};
  int changeFirst[2] = {-1, -1}, changeSecond[2] = {-1, -1};
  bool changeBusy = false;
  int lastHoveredCell[2] = {-1, -1};  // outside the window: nothing marked at first
  int petCol = 0, petRow = 0;
  float petStepOffset[2] = {}, lastScroll[2] = {};
  float fieldOrigin[2] = {250, 20};
  GameFieldOriginHook fieldOriginHook{fieldOrigin};  // the pieces read the origin through it
  float scroll[2] = {};
  IntRect visibleCells{0, 0, 9, 9};
  bool visitedMarks[10][10] = {};
  int lockGroupLabels[10][10] = {};
  TRV_TimeStream lockRespawnStream;
  TRV_Counter lockRespawnCounter;
  int jarFillColor = 0, jarPending = 0, jarInFlight = 0, jarLaunchDelay = 0;
  int jarTarget[2] = {};
  int jarTargetIndex = -1;  // into the field's jars; an index survives the list's growth
  struct JarFlight {
    std::unique_ptr<TRV_Sprite> sprite;
    CFX fx;
  };
  std::vector<JarFlight> jarFills;
  int lockGroupChoice = 0;
  TRV_Motion petMotion, scrollMotion;

  TRV_Fx lineBackChangeFx, randomElementAppearFx, randomBonusAppearFx;
  TRV_Fx fieldAppearFx, fieldDisappearFx, minimapAppearFx, minimapDisappearFx;
  TRV_Fx timerAppearFx, timerDisappearFx, scoreAppearFx, scoreDisappearFx;
  TRV_Fx lifeAppearFx, lifeDisappearFx, startInfoAppearFx, startInfoDisappearFx;
  TRV_Fx textGoFx, animalAppearFx, animalDisappearFx;
  TRV_Fx textPressAnyKeyAppearFx, textPressAnyKeyDisappearFx;
  TRV_Fx textTimeBonusAppearFx, textTimeBonusDisappearFx, textTimeOutAppearFx;
  TRV_Fx textGameOverAppearFx, textNewWallpaperAppearFx, textNewWallpaperDisappearFx;
  TRV_Fx timerIceAppearFx, timerIceDisappearFx;
  bool freezeShown = false;

  TRV_GUIButton menuButton;
  ButtonLookRelease menuButtonLook{data_names::kGameMenuLook};  // before the button goes
  TRV_GUIText scoreText, livesText, goText, timeBonusText, timeOutText, gameOverText;
  TRV_GUIText pressAnyKeyText, mapNumberText;
  QExitWindow exitWindow;
  TIngameWindow ingameWindow;
  TRV_Act actSelect, actLeftClick, actRightClick, actAnyKey, actAnyButton, actEscape, actShift;
  TRV_Act actLeft, actRight, actL, actM, actT, actZ;
  int lineScore = 0, pathOpenerDelay = 0, lineLockCount = 0;
  int pathOpenerLeft = 0, pathOpenerNext = 0;
  Countdown sequenceCountdown{-1};
  int fieldAppearPhase = 0, levelIntroPhase = 0, levelEndPhase = 0, lifeLostPhase = 0;
  int gameOverPhase = 0, noMovesPhase = 0, trophyPausePhase = 0;
  bool timerWarnedThisLevel = false, helperUsedThisLevel = false;
  std::array<CFX, 8> pathHintFx;
  int complexPathHintTime = 0;
  std::vector<std::unique_ptr<TRV_Sprite>> pathHintSprites;
  std::vector<std::shared_ptr<TRV_Sprite>> comboForegrounds;
  std::vector<TRV_LineAnim> reminderEffects;
  int comboCapacity = 0, comboCharge = 0;
  int shuffleState = 0;
  struct ShuffledElement {
    std::unique_ptr<T_Square_Element> element;  // the shuffle owns it until it lands
    CFX motion;
    int col = -1, row = -1;  // its target; -1 while it has none
  };
  std::vector<ShuffledElement> shuffledElements;
  BonusButton shuffleButton{constants.helper_button_shuffle};
  BonusButton changeButton{constants.helper_button_change};
  BonusButton pathOpenButton{constants.helper_button_path_open};
  BonusButton pathRevealButton{constants.helper_button_path_reveal};
  HairlineList flyingTexts, overlayFlyers;
  std::vector<SquareAction> squareActions;
  // The level's respawners, set by its set-up.
  std::vector<T_SquareElementRespawner> elementRespawners;
  std::vector<T_SquareBonusRespawner> bonusRespawners;
  EngineHandle<VID_DeletePS> bombHighlightPS;  // launched last, deleted first
  EngineHandle<VID_DeleteSprite> shadeSprite;  // 800 x 600 translucent black under a dialog
};

// Fisher-Yates on the C run-time generator, which the random destroyers and the shuffle
// draw from.
template <class T>
void shuffleWithRand(std::vector<T>& v) {
  for (size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[std::rand() % i]);
}

// The four "area_hint" effects, started again at every game's construction.
std::array<CFX, 4>& areaHintFx();

// A copy of the long-line record with the largest length a line of `length` cells reaches;
// line_length -1 when it reaches none.
LongLineBonus findLongLineBonus(int length);
// The names of a collected element's flight: toward the score, or toward the jars.
std::string randomLineCollectedFxName();
std::string randomJarLineCollectedFxName();
// A selection grew or shrank to `length` cells: one of the select sounds, and a record's
// reach sound when the length is exactly its threshold.
void playSelectSound(int length);
