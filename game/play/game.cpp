/*
 * Builds the game object with its pictures, effects, input bindings and layouts, and holds the
 * steps that start a level, advance play and count points. The constructor publishes the object as
 * the current game, and the destructor withdraws it before anything else goes. A level starts in
 * beginLevel, and updatePlaying then moves play forward in a fixed order on the game's own time
 * stream. Points go to the level, the run and the active profile's record together.
 */
#include "game/play/game.h"

#include <initializer_list>

#include "engine/core/ini.h"
#include "engine/core/input.h"
#include "engine/gui/gui_button.h"
#include "engine/media/video.h"
#include "game/core/data_names.h"
#include "game/core/profile.h"
#include "game/core/profile_manager.h"

namespace {

constexpr float kPetSpeed = 150.0f;   // px a second
constexpr float kStepLength = 50.0f;  // one cell
constexpr int kTimeBonusMaskSize = 1000;
constexpr int kComboForegrounds = 9;
constexpr size_t kLineReserve = 100;
constexpr TRV_Color kShadeColor(80, 0, 0, 0);
constexpr int kScreenW = 800, kScreenH = 600;
// Where a time freeze's sparkle bursts, from the timer panel's offset.
constexpr float kFreezeBurstX = 587, kFreezeBurstY = 577;
constexpr float kAreaHintPhase = 0.23f;  // s between the four shakes of a line's preview

// Keyboard slots of the game's letter keys and of the right Shift (which the input layer
// folds into the left one, so that binding never fires).
constexpr int kKeyRightShift = 53, kKeyL = 37, kKeyM = 49, kKeyT = 19, kKeyZ = 43;

// The order is left, right, up, down, first simple and then complex, and an effect's place here is
// its index in pathHintFx: complex up is 4 + 2 = 6.
constexpr const char* kPathHintEffects[] = {"simple_path_hint_left",  "simple_path_hint_right",
                                            "simple_path_hint_up",    "simple_path_hint_down",
                                            "complex_path_hint_left", "complex_path_hint_right",
                                            "complex_path_hint_up",   "complex_path_hint_down"};
// Only the four named ones: the six further slots would be placeholders nothing draws.
constexpr const char* kPathHintSprites[] = {"spr_hint_path_left", "spr_hint_path_right",
                                            "spr_hint_path_up", "spr_hint_path_down"};

// The vector is reserved to its final size, so the sprites are built in place and none is moved to
// a new buffer while the list fills.
std::vector<TRV_Sprite> Sprites(std::initializer_list<const char*> names) {
  std::vector<TRV_Sprite> out;
  out.reserve(names.size());
  for (const char* name : names) out.emplace_back(name);
  return out;
}

std::vector<TRV_LineAnim> PausedLineAnims(std::initializer_list<const char*> names) {
  std::vector<TRV_LineAnim> out;
  out.reserve(names.size());
  for (const char* name : names) out.emplace_back(name, false, TRV_GetMainTimeStream());
  return out;
}

TRV_TimeStream* Main() { return TRV_GetMainTimeStream(); }

}  // namespace

// Clearing the pointer makes a second call do nothing, so the graphics are deleted once however
// often this runs.
void ButtonLookRelease::release() {
  if (look) GUI_BUTTON_DeleteGraphics(look);
  look = nullptr;
}

// The slot remembers the game it published, so that release can name that same game when it
// withdraws it.
void CurrentGameSlot::set(IRunningGame* g) {
  game = g;
  setCurrentGame(g);
}

void CurrentGameSlot::release() {
  releaseCurrentGame(game);
  game = nullptr;
}

// One set of four effects serves every game object. It is created on the first call and outlives
// any single game, and each T_Game constructor loads it again.
std::array<CFX, 4>& areaHintFx() {
  static std::array<CFX, 4> fx;
  return fx;
}

// Two clocks are handed out here. The HUD, the texts and the looping pictures run on the main
// stream, while the field, the lock respawner and the two motions run on gameTimeStream, so a
// change to that stream alone does not reach the HUD's effects. C++ builds members in the order
// the class declares them, not in the order of this list, so gameTimeStream should be declared
// before the members that take its address, and lockRespawnStream before lockRespawnCounter.
T_Game::T_Game()
    : frameSprites(Sprites({"spr_background_0", "spr_background_1", "spr_background_2",
                            "spr_background_3", "spr_background_4", "spr_background_5",
                            "spr_background_6", "spr_background_7"})),
      bonusBoardSprite("game_bonus_board_back"),
      linedSquareAnim("lined_square", false, Main()),
      fieldFrameUp("gamefield_frame_up"),
      fieldFrameDown("gamefield_frame_down"),
      fieldFrameLeft("gamefield_frame_left"),
      fieldFrameRight("gamefield_frame_right"),
      changeSelectionAnim("selected_element_for_change", false, Main()),
      minimapBackground("minimap_background"),
      minimapBorder("minimap_border"),
      minimapEmptySquare("minimap_empty_square"),
      minimapPath("minimap_path"),
      minimapPathStartAnim("minimap_path_start", true, Main()),
      minimapPetAnim("minimap_pers", true, Main()),
      minimapDoorAnim("minimap_door", true, Main()),
      minimapProgressBar("minimap_progress_bar"),
      minimapProgressBarEnd("minimap_progress_bar_end"),
      minimapProgressBarBorder("minimap_progress_bar_border"),
      timerBackground("timer_background"),
      timerLiquid("timer_liquid"),
      timerLiquidWarning("timer_liquid_warning", true, Main()),
      timerGlass("timer_glass"),
      timerIce("timer_ice"),
      timerLiquidEnd("timer_liquid_end"),
      scorePanelSprite("game_score_panel"),
      livesPanelSprite("game_life_panel"),
      arrowUp("arrow_up", false, Main()),
      arrowDown("arrow_down", false, Main()),
      arrowLeft("arrow_left", false, Main()),
      arrowRight("arrow_right", false, Main()),
      bombHighlightSprite("bomb_highlight"),
      timerWarningSoundCounter("cnt_sound_timer_warning", Main()),
      gameTimeStream(Main()),
      field(&gameTimeStream),
      lockRespawnStream(&gameTimeStream),
      lockRespawnCounter(data_names::kFxLockRespawner, &lockRespawnStream),
      petMotion(0, 0, 0, kPetSpeed, kStepLength, &gameTimeStream),
      scrollMotion(0, 0, 0, kPetSpeed, kStepLength, &gameTimeStream),
      lineBackChangeFx("line_back_change", Main()),
      randomElementAppearFx("random_element_appear", Main()),
      randomBonusAppearFx("random_bonus_appear", Main()),
      fieldAppearFx("gamefield_appear", Main()),
      fieldDisappearFx("gamefield_disappear", Main()),
      minimapAppearFx("minimap_appear", Main()),
      minimapDisappearFx("minimap_disappear", Main()),
      timerAppearFx("timer_appear", Main()),
      timerDisappearFx("timer_disappear", Main()),
      scoreAppearFx("score_appear", Main()),
      scoreDisappearFx("score_disappear", Main()),
      lifeAppearFx("life_appear", Main()),
      lifeDisappearFx("life_disappear", Main()),
      startInfoAppearFx("start_info_appear", Main()),
      startInfoDisappearFx("start_info_disappear", Main()),
      textGoFx("text_go", Main()),
      animalAppearFx("animal_appear", Main()),
      animalDisappearFx("animal_disappear", Main()),
      textPressAnyKeyAppearFx("text_press_any_key_appear", Main()),
      textPressAnyKeyDisappearFx("text_press_any_key_disappear", Main()),
      textTimeBonusAppearFx("text_time_bonus_appear", Main()),
      textTimeBonusDisappearFx("text_time_bonus_disappear", Main()),
      textTimeOutAppearFx("text_time_out_appear", Main()),
      textGameOverAppearFx("text_game_over_appear", Main()),
      textNewWallpaperAppearFx("text_new_wallpaper_appear", Main()),
      textNewWallpaperDisappearFx("text_new_wallpaper_disappear", Main()),
      timerIceAppearFx("timer_ice_appear", Main()),
      timerIceDisappearFx("timer_ice_disappear", Main()),
      menuButton(data_names::kGameMenuButton),
      scoreText("game_text_scores"),
      livesText("game_text_lifes"),
      goText("game_text_go"),
      timeBonusText("game_text_time_bonus"),
      timeOutText("game_text_time_out"),
      gameOverText("game_text_game_over"),
      pressAnyKeyText("game_text_press_any_key_to_continue"),
      mapNumberText("game_text_map_number"),
      actSelect(TRV_ACT_PRESS, 0),
      actLeftClick(TRV_ACT_RELEASE, 100),
      actRightClick(TRV_ACT_RELEASE, 100),
      actAnyKey(TRV_ACT_RELEASE, 100),
      actAnyButton(TRV_ACT_RELEASE, 100),
      actEscape(TRV_ACT_RELEASE, 100),
      actShift(TRV_ACT_PRESS, 0),
      actLeft(TRV_ACT_PRESS, 300),
      actRight(TRV_ACT_PRESS, 300),
      actL(TRV_ACT_PRESS, 0),
      actM(TRV_ACT_PRESS, 0),
      actT(TRV_ACT_PRESS, 0),
      actZ(TRV_ACT_PRESS, 0),
      reminderEffects(PausedLineAnims({"cb_reminder_effect_1", "cb_reminder_effect_2",
                                       "cb_reminder_effect_3", "cb_reminder_effect_4"})) {
  // The bound is the number of names in kPathHintEffects, and it has to change with that list.
  for (int i = 0; i < 8; ++i) {
    pathHintFx[i].Load(kPathHintEffects[i], FX_NOT_GIVEN, FX_NOT_GIVEN, FX_NOT_GIVEN, FX_NOT_GIVEN);
  }

  // Published in the body, when all members have been constructed, although the bindings and
  // layouts below are not filled in yet.
  currentGameSlot.set(this);
  menuButton.SetSoundOnCover(data_names::kSoundMenuIn);
  menuButton.SetSoundOnClick(data_names::kSoundMenuMoveNormal);
  // Stopped so that the ice does not form at the start of a game; addTimeFreeze restarts the
  // effect when a freeze begins.
  timerIceAppearFx.Stop();
  // The particles start at (-100, -100), outside the 800 x 600 scene.
  bombHighlightPS.reset(VID_LaunchPS("bomb_highlight", -100, -100));
  for (TRV_LineAnim& r : reminderEffects) r.paused = true;

  // A line is never longer than the visible window holds.
  selection.reserve(kLineReserve);
  lineCells.reserve(kLineReserve);
  comboForegrounds.reserve(kComboForegrounds);
  // The pictures are named from 1 but stored from 0, so comboBarFrame's full frame 8 draws
  // cb_progress_foreground_9. Their number has to stay one above the charging frames counted
  // there.
  for (int i = 1; i <= kComboForegrounds; ++i) {
    comboForegrounds.push_back(MakeSprite("cb_progress_foreground_" + std::to_string(i)));
  }

  // The left button feeds three actions: actSelect on the press, actLeftClick on the release, and
  // actAnyButton on the release of either button. A single click can therefore be seen by more
  // than one of them.
  actSelect.AddBinding(INP_DEVICE_MOUSE, INP_MOUSE_LEFT);
  actLeftClick.AddBinding(INP_DEVICE_MOUSE, INP_MOUSE_LEFT);
  actRightClick.AddBinding(INP_DEVICE_MOUSE, INP_MOUSE_RIGHT);
  actAnyKey.AddBinding(INP_DEVICE_KEYBOARD, ANY_KEY);
  actAnyButton.AddBinding(INP_DEVICE_MOUSE, INP_MOUSE_LEFT);
  actAnyButton.AddBinding(INP_DEVICE_MOUSE, INP_MOUSE_RIGHT);
  actEscape.AddBinding(INP_DEVICE_KEYBOARD, INP_KEY_ESCAPE);
  actShift.AddBinding(INP_DEVICE_KEYBOARD, kKeyRightShift);
  actShift.AddBinding(INP_DEVICE_KEYBOARD, INP_KEY_SHIFT);
  actLeft.AddBinding(INP_DEVICE_KEYBOARD, INP_KEY_LEFT);
  actRight.AddBinding(INP_DEVICE_KEYBOARD, INP_KEY_RIGHT);
  actL.AddBinding(INP_DEVICE_KEYBOARD, kKeyL);
  actM.AddBinding(INP_DEVICE_KEYBOARD, kKeyM);
  actT.AddBinding(INP_DEVICE_KEYBOARD, kKeyT);
  actZ.AddBinding(INP_DEVICE_KEYBOARD, kKeyZ);

  // The buffer starts zeroed, so timeBonusMask becomes an empty string if INI_GetStr writes
  // nothing.
  char mask[kTimeBonusMaskSize] = {};
  INI_GetStr(mask, "texts", "SCREEN_GAME", "time_bonus_mask");
  timeBonusMask = mask;
  timerWarningTime = constants.timer_warning_time;
  // The layouts live outside the game object and are filled from this game's constants, both of
  // them before one is chosen below.
  storyHudLayout() = {constants.delta_lifes_story, constants.delta_score_story,
                      constants.delta_timer_story};
  endlessHudLayout() = {constants.delta_lifes_endless, constants.delta_score_endless,
                        constants.delta_timer_endless};
  const T_TamberlinProfile* profile = getActiveProfile();
  const bool endless = profile && profile->gameMode == GAMETYPE_ENDLESS;
  // This copies the chosen layout, so a later change to the story or endless layout does not show
  // in the current one. Without an active profile the story layout is used.
  currentHudLayout() = endless ? endlessHudLayout() : storyHudLayout();

  const TRV_Color& c = kShadeColor;
  shadeSprite.reset(VID_CreateSprite(kScreenW, kScreenH, c.a, c.r, c.g, c.b, -1000, -1000, -1000,
                                     -1000, -1000, -1000, -1000, -1000, -1000, -1000, -1000,
                                     -1000));
  timeToShowHelp = constants.time_to_show_help;

  pathHintSprites.reserve(std::size(kPathHintSprites));
  for (const char* name : kPathHintSprites) pathHintSprites.push_back(MakeSprite(name));

  longLineBonuses() = constants.long_line_bonus;
  // Out of step, so that neighbouring squares do not shake as one.
  for (size_t i = 0; i < areaHintFx().size(); ++i) {
    areaHintFx()[i].Load("area_hint", FX_NOT_GIVEN, FX_NOT_GIVEN, FX_NOT_GIVEN, FX_NOT_GIVEN);
    // The four effects are moved ahead by 0, 0.23, 0.46 and 0.69 seconds.
    areaHintFx()[i].Update(kAreaHintPhase * static_cast<float>(i));
  }
}

T_Game::~T_Game() {
  // Nothing may reach this game while its members go.
  currentGameSlot.release();
  // These two are freed by hand while the other members still exist; the members' own destructors
  // run only after this body ends.
  shadeSprite.reset();
  menuButtonLook.release();
}

// The number is stored first, so it already holds the new level while setupLevel runs. The
// requests come last, so the intro is asked for only once the level has been set up, and a setup
// that throws leaves input, state and view as they were.
void T_Game::beginLevel(int level) {
  levelNumber = level;
  setupLevel(level);
  requestInputMode(INPUT_NONE);
  requestState(GS_LEVEL_INTRO);
  requestView(VIEW_LEVEL_INTRO);
}

// Empty until the HUD drawing, the jars and the combo bar are built on the field.
void T_Game::drawTimer(float, float) {}

void T_Game::drawLives(float, float) {}

// Until the rest of the playing upkeep is built: the path opener, the refill after the
// destroyers, the respawners, the jars, the pet and the locks spreading, and the pieces
// of the window settling.
void T_Game::updatePlaying() {
  // The time step is read once, so the path opener, the bonus delay and the respawners all move by
  // the same amount in a frame.
  const int dt = gameTimeStream.GetDelta();
  stepPathOpener(dt);
  updateBonusEffectDelay(dt);
  updateShuffle();
  updateRespawners(dt);
  spawnJars();
  // Tested after stepPathOpener has had its turn in this frame. While the delay is not 0, this
  // update neither advances the pet nor spreads the locks, but the respawners and the jars go on.
  if (pathOpenerDelay == 0) {
    advancePet();
    spreadLocks();
  }
  // The field comes last, so it works on the pieces as the steps above left them, and it is given
  // only the corners of the visible window.
  field.update(visibleCells.x1, visibleCells.y1, visibleCells.x2, visibleCells.y2);
}

// Columns give x and rows give y, at 50 pixels a cell. The origin is cut to whole pixels but the
// scroll keeps its fraction: an origin of 100.7, a scroll of -25.5 and column 3 give 100 - 25.5 +
// 150 = 224.5.
void T_Game::cellToScreen(int col, int row, float out[2]) const {
  out[0] = static_cast<float>(static_cast<int>(fieldOrigin[0])) + scroll[0] + 50.0f * col;
  out[1] = static_cast<float>(static_cast<int>(fieldOrigin[1])) + scroll[1] + 50.0f * row;
}

void T_Game::addBonusScore() { addScore(constants.score_bonus_score); }

// The level and run totals grow in any case; the profile's record grows only when there is an
// active profile and it has a record for its mode.
void T_Game::addScore(int points) {
  levelScore += points;
  runScore += points;
  T_TamberlinProfile* profile = getActiveProfile();
  if (GameModeData* record = profile ? profile->getModeRecord() : nullptr) record->score += points;
}

void T_Game::addTimeFreeze() {
  // This test has to come before timer.freeze below. A bonus taken while the timer is already
  // frozen bursts again and calls freeze again, but the ice does not form a second time.
  if (!timer.isFrozen()) timerIceAppearFx.Restart();
  const FloatPair& panel = currentHudLayout().timerPanelOffset;
  // The burst follows the panel: an offset of (10, -5) puts it at (597, 572).
  hudEffects.Add("freeze_add", static_cast<int>(panel.x + kFreezeBurstX),
                 static_cast<int>(panel.y + kFreezeBurstY), true);
  timer.freeze(constants.FREEZE_DURATION);
  freezeShown = true;
}
