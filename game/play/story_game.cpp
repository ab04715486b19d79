/*
 * Runs the story mode's level set-up and the animated stages around play as small state machines
 * that advance one step per update. setupLevel reads a level's Lua table, rejects bad data by
 * throwing, and then refills the field, respawners, timer, awards and chain weights. Each stage
 * keeps its own phase counter: phase 0 restarts the effects, later phases wait on them, and the
 * final one resets the counter to 0 before control passes on. Lives, score and progress live in
 * the active profile's record, which is looked up again where needed because there may be no
 * profile.
 */
#include "game/play/story_game.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/ini.h"
#include "engine/core/log.h"
#include "engine/core/timing.h"
#include "engine/media/screen_transition.h"
#include "engine/media/sound.h"
#include "game/core/game_lua.h"
#include "game/core/level_settings.h"
#include "game/core/data_names.h"
#include "game/core/module_manager.h"
#include "game/core/number_text.h"
#include "game/core/profile.h"
#include "game/core/profile_manager.h"
#include "game/core/square_element.h"
#include "game/dialogs/high_scores.h"
#include "game/dialogs/ingame_window.h"

namespace {

constexpr const char* kTag = "T_StoryGame";
constexpr int kLevelsPerChapter = 10;
constexpr int kTimeElementEntry = ELEMENT_TIME - 13;  // 0-based chain entry
constexpr int kTextSize = 1000;

// Null when no profile is active, so callers test the result before they read or write through it.
GameModeData* StoryRecord() {
  T_TamberlinProfile* profile = getActiveProfile();
  return profile ? &profile->records[GAMETYPE_STORY] : nullptr;
}

// The buffer starts zeroed, so a lookup that writes nothing yields an empty string.
std::string ReadText(const char* key) {
  char text[kTextSize] = {};
  INI_GetStr(text, "texts", "SCREEN_GAME", key);
  return text;
}

// Negative entries become 0 before the cast; a plain cast would turn -1 into the largest unsigned
// value and let that entry dominate the choice.
std::vector<unsigned> Weights(const std::vector<int>& entries) {
  std::vector<unsigned> weights;
  for (int w : entries) weights.push_back(static_cast<unsigned>(std::max(0, w)));
  return weights;
}

}  // namespace

// The order matters: current_level is limited by the max_accessible_level just corrected. With
// lastLevel 50, a record of max 60 and current 55 becomes 50 and 50. Raising last to at least 1
// keeps the clamp bounds in order, which std::clamp requires.
int clampStoryProgress(GameModeData& record, int lastLevel) {
  const int last = std::max(1, lastLevel);
  record.max_accessible_level = std::clamp(record.max_accessible_level, 1, last);
  record.current_level = std::clamp(record.current_level, 1, record.max_accessible_level);
  return record.current_level;
}

T_StoryGame::T_StoryGame() {
  fieldAppearPhase = levelIntroPhase = levelEndPhase = lifeLostPhase = gameOverPhase = 0;
}

T_StoryGame::~T_StoryGame() = default;

bool T_StoryGame::timeless() const {
  const T_TamberlinProfile* profile = getActiveProfile();
  return profile && profile->timeless != 0;
}

// The log line is reached only when beginLevel returns without throwing, so a failed level leaves
// just the error entry.
void T_StoryGame::startLevel(int level) {
  beginLevel(level);
  LOG_Module(LOG_INFO, kTag, "startLevel", "level %d", level);
}

void T_StoryGame::startLevelOrLeave(int level) {
  try {
    startLevel(level);
  } catch (const std::exception& e) {
    LOG_Module(LOG_ERROR, kTag, "startLevel", "%s", e.what());
    queueAbortToMainMenu();
  }
}

// Fills the level from scratch, clearing lists and masks before refilling them, so it can run
// repeatedly for the same level. It doesn't touch levelScore, levelTime, petPathIndex or the
// selection; onStartMessageDone zeroes those.
void T_StoryGame::setupLevel(int n) {
  const std::string name = "story_level[" + std::to_string(n) + "]";
  auto fail = [&](const std::string& why) { throw StoryLevelError(name + ": " + why); };
  LevelSettings lvl;
  try {
    const TRV_LuaValue table = getGameLua().Get("story_level").GetIndex(n);
    std::vector<LevelProblem> problems;
    lvl = readLevelSettings(table, LevelMode::kStory, problems);
    // Settings are checked before the field is reset, so a level rejected here leaves the previous
    // field in place. Only the first problem is reported.
    if (!problems.empty()) fail(problems.front().entry + ": " + problems.front().text);
    field.reset();
    field.load(table, name);
    elementRespawners.clear();
    bonusRespawners.clear();
    const TRV_LuaValue elements = table.GetField("element_respawner");
    // Lua lists count from 1, so the loop includes Length() itself; an empty list adds no
    // respawner.
    for (int i = 1; i <= elements.Length(); ++i) {
      elementRespawners.emplace_back().loadDescription(elements.GetIndex(i));
    }
    const TRV_LuaValue bonuses = table.GetField("bonus_respawner");
    for (int i = 1; i <= bonuses.Length(); ++i) {
      bonusRespawners.emplace_back().loadDescription(bonuses.GetIndex(i));
    }
  } catch (const StoryLevelError&) {
    // An error raised by fail already carries the level name. Passing it on unchanged, ahead of
    // the general handler, keeps the name from being prefixed twice.
    throw;
  } catch (const std::exception& e) {
    fail(e.what());
  }
  const std::vector<IntPoint>& path = field.getPath();
  // The pet's start square and facing below read path[0] and path[1], so a shorter path has to
  // stop here.
  if (path.size() < 2) fail("the path has fewer than two squares");

  const GameModeData* record = StoryRecord();
  displayedScore = record ? static_cast<float>(record->score) : 0.0f;
  comboCount = 1;
  lastLineColor = bestCombo = longestLine = 0;
  pathOpenerLeft = pathOpenerNext = pathOpenerDelay = complexPathHintTime = 0;
  scrollMoving = petStepping = timerWarnedThisLevel = helperUsedThisLevel = false;

  // Subtracting 1 first keeps a chapter's tenth level in that chapter: level 20 gives chapter 2,
  // level 10, and level 21 gives chapter 3, level 1.
  const int chapter = (n - 1) / kLevelsPerChapter + 1, inChapter = (n - 1) % kLevelsPerChapter + 1;
  mapNumberText.SetText(fillNumberText(ReadText("level_number"), {chapter, inChapter}));

  GameField::setKindCount(lvl.basicElements);
  for (int k = 1; k <= 5; ++k) setBaseElementSpriteName(k, lvl.elementSprites[k - 1]);
  comboCharge = 0;
  comboCapacity = lvl.cbCapacity;
  musicNumber = lvl.musicNumber;

  backgroundSprite.reset();
  nextBackgroundSprite.reset();
  backgroundName = lvl.background;
  backgroundSprite = MakeSprite(backgroundName);
  // Only the name is kept for now; levelComplete makes the sprite when the level ends, and only if
  // the name differs from the current background.
  nextBackgroundName = lvl.nextBackground;

  timer.setMaxTime(lvl.maxTime);
  timer.setTime(lvl.startTime);
  // An award outside 0..WALLPAPERS becomes 0, which levelComplete treats as no award, since it
  // accepts numbers from 1 and indexes with the number minus 1.
  awardWallpaper =
      lvl.awardWallpaper >= 0 && lvl.awardWallpaper <= T_TamberlinProfile::WALLPAPERS
          ? lvl.awardWallpaper
          : 0;
  bonusLevelNumber = lvl.bonusLevelNumber;
  awardLife = lvl.awardLife;
  awardGoldCoins = lvl.awardGoldCoins;
  awardPhoto = lvl.awardPhoto;

  timeBonusText.SetText(fillNumberText(timeBonusMask, {0}));
  startInfo = std::make_unique<T_GameStartInfo>(n);

  // The figure is copied into a cleared mask because the loops write only the cells the data
  // supplies. Indices are swapped on the way, so row 0, column 2 of the data lands in
  // specialFigureMask[2][0], and anything beyond 25 by 25 is ignored.
  for (auto& row : specialFigureMask) std::fill(std::begin(row), std::end(row), 0);
  specialFigureMade = false;
  for (size_t i = 0; i < lvl.specialFigure.size() && i < 25; ++i) {
    for (size_t j = 0; j < lvl.specialFigure[i].size() && j < 25; ++j) {
      specialFigureMask[j][i] = lvl.specialFigure[i][j];
    }
  }

  bigChainChoice.SetWeights(Weights(lvl.bigChain));
  giganticChainChoice.SetWeights(Weights(lvl.giganticChain));
  petCol = path[0].x;
  petRow = path[0].y;
  // The pet faces along the path's first step.
  facePet(path[0].x == path[1].x + 1);
  // This has to follow the loading of the weights and respawners, because SetWeights would
  // otherwise bring the time element back.
  if (timeless()) {
    for (TRV_WeightedChoice* choice : {&bigChainChoice, &giganticChainChoice}) {
      choice->SetWeight(kTimeElementEntry, 0);
    }
    std::erase_if(elementRespawners,
                  [](const T_ItemRespawner& r) { return r.getType() == ELEMENT_TIME; });
  }
}

// Set-up comes after the state requests and may throw; updateLevelIntro catches that and queues
// the return to the main menu. petPathIndex 0 matches the path[0] square on which setupLevel puts
// the pet.
void T_StoryGame::onStartMessageDone() {
  requestInputMode(INPUT_NONE);
  requestState(GS_FIELD_APPEAR);
  requestView(VIEW_FIELD_APPEAR);
  setupLevel(levelNumber);
  petPathIndex = 0;
  levelScore = 0;
  levelTime = 0;
  selection.clear();
}

void T_StoryGame::updatePlaying() {
  // The shared upkeep counts the level's time, runs the timer (not in timeless play) and
  // ends the level; timeless play only keeps the shown time on the full timer.
  T_Game::updatePlaying();
  if (timeless()) timer.setDisplayedTime(timer.getTimeLeft());
}

void T_StoryGame::updateLevelIntro() {
  switch (levelIntroPhase) {
    case 0:
      startInfoAppearFx.Restart();
      SND_Play(data_names::kSoundLevelStart);
      playMusicNumber(musicNumber);
      levelIntroPhase = 1;
      break;
    case 1:
      startInfoAppearFx.Update(0);
      // Input is looked at only once the banner has fully appeared, so an earlier press doesn't
      // dismiss it.
      if (startInfoAppearFx.IsFinished() && (actAnyKey.IsTriggered() || actAnyButton.IsTriggered())) {
        startInfoDisappearFx.Restart();
        levelIntroPhase = 2;
      }
      break;
    case 2:
      startInfoDisappearFx.Update(0);
      if (startInfoDisappearFx.IsFinished()) {
        // Reset before the call, so the next intro starts at phase 0 even if the set-up throws.
        levelIntroPhase = 0;
        try {
          onStartMessageDone();
        } catch (const std::exception& e) {
          LOG_Module(LOG_ERROR, kTag, "onStartMessageDone", "%s", e.what());
          queueAbortToMainMenu();
        }
      }
      break;
  }
}

void T_StoryGame::updateFieldAppear() {
  // This is a reference, so the fall animation started after updateVisibleCells uses the refreshed
  // rectangle; a copy would hold the old one.
  const IntRect& v = visibleCells;
  switch (fieldAppearPhase) {
    case 0:
      freezeShown = false;
      // Makes the shown time equal the time left from the start, so phase 3 has no count-up to
      // wait for in timeless play.
      if (timeless()) timer.setDisplayedTime(timer.getTimeLeft());
      updateVisibleCells();
      playMusicNumber(musicNumber);
      field.startFallAnimation(v.x1, v.y1, v.x2, v.y2);
      for (TRV_Fx* fx : {&fieldAppearFx, &minimapAppearFx, &lifeAppearFx, &scoreAppearFx,
                         &timerAppearFx, &animalAppearFx, &textGoFx}) {
        fx->Restart();
      }
      fieldAppearFx.GetPos(fieldOrigin);
      // Game time stands still while the field moves in; phase 1 restores the scale once that
      // effect has finished.
      gameTimeStream.SetScale(0);
      SND_Play(data_names::kSoundFieldIn);
      fieldAppearPhase = 1;
      break;
    case 1:
      fieldAppearFx.Update(0);
      fieldAppearFx.GetPos(fieldOrigin);
      if (fieldAppearFx.IsFinished()) {
        gameTimeStream.SetScale(1.0f);
        timer.pause();
        fieldAppearPhase = 2;
      }
      break;
    case 2: {
      bool done = true;
      for (TRV_Fx* fx : {&minimapAppearFx, &lifeAppearFx, &scoreAppearFx, &timerAppearFx}) {
        // Updating before testing advances all four effects on each pass, even after one of them
        // has been found unfinished.
        fx->Update(0);
        done = done && fx->IsFinished();
      }
      field.update(v.x1, v.y1, v.x2, v.y2);
      if (done) fieldAppearPhase = 3;
      break;
    }
    case 3:
      field.update(v.x1, v.y1, v.x2, v.y2);
      timer.Update(gameTimeStream.GetDelta());
      // The pet appears only when the shown time has caught up with the time left and the field
      // has no overlays remaining.
      if (timer.getDisplayedTime() == timer.getTimeLeft() && !field.hasOverlays()) {
        SND_Play(data_names::kSoundPetAppear);
        fieldAppearPhase = 4;
      }
      break;
    case 4:
      animalAppearFx.Update(0);
      textGoFx.Update(0);
      if (animalAppearFx.IsFinished() && textGoFx.IsFinished()) {
        requestInputMode(INPUT_LINE);
        requestState(GS_PLAYING);
        requestView(VIEW_PLAYING);
        timer.resume();
        fieldAppearPhase = 0;
        LOG_Module(LOG_INFO, kTag, "updateFieldAppear", "level %d: playing", levelNumber);
      }
      break;
  }
}

void T_StoryGame::loseLife() {
  if (!startInfo) return;  // no level set up (a bare field in tests): nothing to lose
  addLives(-1);
  const GameModeData* record = StoryRecord();
  // The test runs after the deduction, so losing the last life goes straight to game over without
  // the lose-life dialog. A missing record ends the game too.
  if (!record || record->life < 1) {
    gameOver();
    SND_Play(data_names::kSoundGameOver);
    return;
  }
  SND_Play(data_names::kSoundLoseLife);
  lifeLostPhase = 0;
  requestInputMode(INPUT_NONE);
  requestState(GS_LIFE_LOST);
  requestView(VIEW_LIFE_LOST);
}

void T_StoryGame::updateLifeLost() {
  TRV_Fx* disappear[] = {&fieldDisappearFx, &minimapDisappearFx, &timerDisappearFx,
                         &scoreDisappearFx, &lifeDisappearFx};
  switch (lifeLostPhase) {
    case 0:
      textTimeOutAppearFx.Restart();
      // The effects are restarted here but not advanced until phase 4, so the panels drawn through
      // them hold their starting position behind the dialog.
      for (TRV_Fx* fx : disappear) fx->Restart();
      lifeLostPhase = 1;
      break;
    case 1:
      textTimeOutAppearFx.Update(0);
      if (textTimeOutAppearFx.IsFinished()) {
        loseLifeWindow.Open();
        loseLifeShown = true;
        lifeLostPhase = 2;
      }
      break;
    case 2:
      loseLifeWindow.Process();
      if (loseLifeWindow.IsFinished()) {
        loseLifeShown = false;
        // The first answer continues the same level with a full timer, while other answers play
        // the disappearance and start the record's current level afresh.
        if (loseLifeWindow.GetResult(nullptr) == TRV_WIN_RESULT_FIRST) {
          timer.setTime(timer.getMaxTime());
          lifeLostPhase = 3;
        } else {
          lifeLostPhase = 4;
        }
      }
      break;
    case 3:
      timer.Update(TRV_GetMainTimeStream()->GetDelta());
      // Play resumes only after the shown time has run to the refilled value.
      if (timer.getDisplayedTime() == timer.getTimeLeft()) {
        requestInputMode(INPUT_LINE);
        requestState(GS_PLAYING);
        requestView(VIEW_PLAYING);
        timer.resume();
        lifeLostPhase = 0;
      }
      break;
    case 4: {
      bool done = true;
      for (TRV_Fx* fx : disappear) {
        fx->Update(0);
        done = done && fx->IsFinished();
      }
      fieldDisappearFx.GetPos(fieldOrigin);
      if (done) {
        lifeLostPhase = 0;
        const GameModeData* record = StoryRecord();
        startLevelOrLeave(record ? record->current_level : levelNumber);
      }
      break;
    }
  }
}

void T_StoryGame::gameOver() {
  highScoreEntryPending = true;
  gameOverPhase = 0;
  requestInputMode(INPUT_NONE);
  requestState(GS_GAME_OVER);
  requestView(VIEW_GAME_OVER);
}

void T_StoryGame::updateGameOver() {
  switch (gameOverPhase) {
    case 0:
      textGameOverAppearFx.Restart();
      SND_Play(data_names::kSoundGameOverSpeech);
      gameOverPhase = 1;
      break;
    case 1:
      textGameOverAppearFx.Update(0);
      if (textGameOverAppearFx.IsFinished()) {
        // The main menu is queued in phase 2, after this transition has stopped playing, so the
        // switch doesn't cut it short.
        SCRCONV_StartFadingDark(0, 0);
        gameOverPhase = 2;
      }
      break;
    case 2:
      if (!SCRCONV_IsPlaying()) {
        gameOverPhase = 0;
        queueAbortToMainMenu();
      }
      break;
  }
}
