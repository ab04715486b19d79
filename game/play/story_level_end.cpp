// The story game's win: trophies, the progress counters, then the level end's phases.
#include <algorithm>
#include <array>

#include "engine/core/timing.h"
#include "engine/media/screen_transition.h"
#include "engine/media/sound.h"
#include "game/core/data_names.h"
#include "game/core/module_manager.h"
#include "game/core/number_text.h"
#include "game/core/profile.h"
#include "game/core/profile_manager.h"
#include "game/dialogs/high_scores.h"
#include "game/play/story_game.h"

namespace {

constexpr int kLevelsPerChapter = 10;
constexpr int kEndFreeze = -600000;  // ends a running freeze without its sound
constexpr int kReturnToGame = MODULE_GAME;
constexpr int kFinalComic = 2;  // the comics screen then returns to the main menu

// Commands are queued in the order listed, so a module must be created earlier in the list than
// the command that makes it current.
void QueueCommands(std::initializer_list<std::pair<int, int>> commands) {
  ModulManager& queue = getModulManager();
  for (auto [command, id] : commands) queue.pushCommand(command, id);
}

}  // namespace

// Without a profile the win is ignored and the level end isn't requested. Otherwise the trophies
// are settled first, at most one per call, and progress is counted only by a call that finds none
// left to award.
void T_StoryGame::levelWon() {
  T_TamberlinProfile* profile = getActiveProfile();
  if (!profile) return;
  GameModeData& record = profile->records[GAMETYPE_STORY];
  // A streak broken in this level is cleared before the trophy tests, so old wins can't earn a
  // trophy now.
  if (timerWarnedThisLevel) profile->td_levels_wo_warning = 0;
  if (helperUsedThisLevel) profile->td_levels_wo_helpres = 0;

  const T_GameConstants& c = constants;
  // The stored streaks don't include this win yet, hence the minus 1: a threshold of 5 is met with
  // 4 stored wins plus the present one.
  const std::array<std::pair<int, bool>, 5> trophies{{
      {8, record.current_level >= c.last_level},
      {9, profile->td_levels_wo_warning >= c.trophy_level_warning1 - 1},
      {10, profile->td_levels_wo_warning >= c.trophy_level_warning2 - 1},
      {3, profile->td_levels_wo_helpres >= c.trophy_level_helper1 - 1},
      {4, profile->td_levels_wo_helpres >= c.trophy_level_helper2 - 1},
  }};
  for (auto [trophy, earned] : trophies) {
    if (earned && profile->trophies[trophy] == 0) {
      awardTrophy(trophy);
      // Marking the trophy as owned lets the repeated call get past it. Returning before the
      // counters move means the level is still counted once, however many trophies interrupt it.
      profile->trophies[trophy] = 1;
      return;
    }
  }

  profile->td_levels_wo_warning = timerWarnedThisLevel ? 0 : profile->td_levels_wo_warning + 1;
  profile->td_levels_wo_helpres = helperUsedThisLevel ? 0 : profile->td_levels_wo_helpres + 1;
  requestInputMode(INPUT_NONE);
  requestState(GS_LEVEL_END);
  requestView(VIEW_LEVEL_END);
  levelEndPhase = 0;
  // Progress never passes the last level.
  if (record.current_level == record.max_accessible_level) {
    // Only winning the furthest open level opens another: current 7 with max 7 gives 8 and 8,
    // while replaying 3 with max 7 leaves the max at 7.
    record.max_accessible_level = std::min(record.max_accessible_level + 1, c.last_level);
  }
  // On the last level this gives last_level + 1, which phase 9 of levelComplete sets back to 1.
  ++record.current_level;
}

void T_StoryGame::openLevelSummary() {
  const T_TamberlinProfile* profile = getActiveProfile();
  const int mode = profile ? profile->gameMode : GAMETYPE_STORY;
  // levelWon has already moved current_level on, so the level just finished is one less; without a
  // profile, levelNumber + 1 makes the same subtraction work.
  const int current = profile ? profile->records[GAMETYPE_STORY].current_level : levelNumber + 1;
  levelSummaryWindow.setLevel(mode, current - 1);
  levelSummaryWindow.setResults(levelScore, levelTime, longestLine, bestCombo);
  levelSummaryWindow.Open();
  summaryShown = true;
}

// Phases don't run in numeric order. The normal path is 0 to 4, then 5 and 9; a new wallpaper goes
// 4, 6, 7, 8, 5; timeless play jumps from 2 to 9. Phase 9 then picks 10 for the next level, 11 for
// the end of the story or 12 for the map.
void T_StoryGame::levelComplete() {
  T_TamberlinProfile* profile = getActiveProfile();
  GameModeData* record = profile ? &profile->records[GAMETYPE_STORY] : nullptr;
  switch (levelEndPhase) {
    case 0:
      timer.pause();
      timer.freeze(kEndFreeze);
      // Has to be read before setTime(0), which discards the value; the bonus is worked out from
      // this saved time as the shown time runs down.
      endTimeLeft = timer.getTimeLeft();
      timer.setTime(0);
      for (TRV_Fx* fx : {&animalDisappearFx, &fieldDisappearFx, &minimapDisappearFx,
                         &textTimeBonusAppearFx, &textTimeBonusDisappearFx, &timerDisappearFx,
                         &lifeDisappearFx, &scoreDisappearFx, &textNewWallpaperAppearFx,
                         &textNewWallpaperDisappearFx}) {
        fx->Restart();
      }
      fieldDisappearFx.GetPos(fieldOrigin);
      SND_PlayMusic(data_names::kMusicEndLevel, -1, 0);
      endScore = record ? record->score : 0;
      displayedScore = static_cast<float>(endScore);
      bonusTicks = 0;
      if (awardLife != 0 && record) {
        ++record->life;
        hudEffects.Add("life_add", -1000, -1000, true);
      }
      levelEndPhase = 1;
      break;
    case 1:
      animalDisappearFx.Update(0);
      if (animalDisappearFx.IsFinished()) {
        SND_Play(data_names::kSoundFieldOut);
        levelEndPhase = 2;
      }
      break;
    case 2:
      fieldDisappearFx.Update(0);
      fieldDisappearFx.GetPos(fieldOrigin);
      if (fieldDisappearFx.IsFinished()) {
        if (timeless()) {
          openLevelSummary();
          levelEndPhase = 9;
        } else {
          levelEndPhase = 3;
        }
      }
      break;
    case 3:
      textTimeBonusAppearFx.Update(0);
      if (textTimeBonusAppearFx.IsFinished()) levelEndPhase = 4;
      break;
    case 4: {
      timer.Update(TRV_GetMainTimeStream()->GetDelta());
      if (actAnyButton.IsTriggered()) timer.setDisplayedTime(0);
      const int koef = std::max(1, constants.time_bonus_koef);
      // The bonus grows as the shown time falls: with endTimeLeft 1000 and a divisor of 10, a
      // shown time of 400 gives 60 and zero gives 100. A button press drops the shown time to 0,
      // granting the full amount in the same update.
      const int bonus = (endTimeLeft - timer.getDisplayedTime()) / koef;
      timeBonusText.SetText(fillNumberText(timeBonusMask, {bonus}));
      // At most one sound plays per update. With a step of 50 and a bonus of 60, sounds start at
      // tick counts 0 and 1, then stop because 100 isn't below 60.
      if (constants.time_bonus_score_sound * bonusTicks < bonus) {
        ++bonusTicks;
        SND_Play(data_names::kSoundTimeBonus);
      }
      // Set from the saved starting score rather than added to, so repeated updates don't count
      // the same bonus again.
      if (record) record->score = endScore + bonus;
      displayedScore = static_cast<float>(endScore + bonus);
      if (timer.getDisplayedTime() != 0) break;
      // Reached only in the update where the shown time hits 0, so the full bonus enters
      // levelScore once.
      levelScore += endTimeLeft / koef;
      const int wallpaper = awardWallpaper;
      if (profile && wallpaper >= 1 && wallpaper <= T_TamberlinProfile::WALLPAPERS &&
          profile->wallpapers[wallpaper - 1] == 0) {
        profile->new_wallpaper = wallpaper;
        SCRCONV_StartFadingDark(0, 0);
        levelEndPhase = 6;
      } else {
        levelEndPhase = 5;
      }
      break;
    }
    case 6:
      if (SCRCONV_IsFadingDark()) break;
      // The game module isn't destroyed here, so levelEndPhase survives the wallpaper screen and
      // phase 7 can carry on afterwards.
      QueueCommands({{CMD_CREATE_MODULE, MODULE_WALLPAPERS}, {CMD_SET_CURRENT, MODULE_WALLPAPERS}});
      if (profile) profile->returnModule = kReturnToGame;
      levelEndPhase = 7;
      break;
    case 7:
      SCRCONV_StartFadingLight(0, 0);
      SND_PlayMusic(data_names::kMusicEndLevel, -1, 0);
      levelEndPhase = 8;
      break;
    case 8:
      if (SCRCONV_IsFadingLight()) break;
      levelEndPhase = 5;
      [[fallthrough]];
    case 5:
      textTimeBonusDisappearFx.Update(0);
      if (textTimeBonusDisappearFx.IsFinished()) {
        openLevelSummary();
        levelEndPhase = 9;
      }
      break;
    case 9:
      levelSummaryWindow.Process();
      // The panels keep leaving behind the summary, but nothing waits for them; only closing the
      // window moves things on.
      for (TRV_Fx* fx : {&lifeDisappearFx, &scoreDisappearFx, &timerDisappearFx,
                         &minimapDisappearFx}) {
        fx->Update(0);
      }
      if (!levelSummaryWindow.IsFinished()) break;
      summaryShown = false;
      // Tested before the chapter end, because a last level divisible by 10 would otherwise lead
      // to the map.
      if (levelNumber == constants.last_level) {
        SCRCONV_StartFadingDark(0, 0);
        if (record) {
          record->current_level = 1;
          const T_TamberlinProfile* fresh = getDefaultProfile();
          record->life = fresh ? fresh->records[GAMETYPE_STORY].life : record->life;
        }
        levelEndPhase = 11;
      } else if (levelNumber % kLevelsPerChapter == 0) {
        SCRCONV_StartFadingDark(0, 0);
        levelEndPhase = 12;
      } else {
        // With an unchanged background no sprite is made, and phase 10 goes straight on to the
        // next level.
        if (nextBackgroundName != backgroundName) {
          nextBackgroundSprite = MakeSprite(nextBackgroundName);
          lineBackChangeFx.Restart();
        }
        levelEndPhase = 10;
      }
      break;
    case 10:
      if (nextBackgroundSprite) lineBackChangeFx.Update(0);
      if (nextBackgroundSprite && !lineBackChangeFx.IsFinished()) break;
      if (nextBackgroundSprite) backgroundSprite = std::move(nextBackgroundSprite);
      lineBackChangeFx.Restart();
      lineBackChangeFx.Stop();
      levelEndPhase = 0;
      startLevelOrLeave(levelNumber + 1);
      break;
    case 11:
      if (SCRCONV_IsFadingDark()) break;
      if (profile) {
        // Set before the commands are queued, because ComicsScreen reads comicNumber in its
        // constructor. The main menu is created along with the comics because that screen, on
        // leaving, only makes comicReturnModule current and doesn't create it.
        profile->comicNumber = kFinalComic;
        profile->comicReturnModule = MODULE_MAINMENU;
      }
      highScoreEntryPending = true;
      levelEndPhase = 0;
      QueueCommands({{CMD_DESTROY_MODULE, MODULE_GAME},
                     {CMD_CREATE_MODULE, MODULE_MAINMENU},
                     {CMD_CREATE_MODULE, MODULE_COMICS},
                     {CMD_SET_CURRENT, MODULE_COMICS}});
      break;
    case 12:
      if (SCRCONV_IsFadingDark()) break;
      levelEndPhase = 0;
      QueueCommands({{CMD_DESTROY_MODULE, MODULE_GAME},
                     {CMD_CREATE_MODULE, MODULE_MAP},
                     {CMD_SET_CURRENT, MODULE_MAP}});
      break;
  }
}
