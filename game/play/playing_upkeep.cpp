// The playing state's frame: the level time, trophies earned in play, the upkeep (idle time,
// the timer's warning), the timer, the pet and the field, and the level's end, where a win
// and a lost time in the same frame count as the win.
#include <utility>

#include "engine/media/sound.h"
#include "game/core/profile_manager.h"
#include "game/play/game.h"

namespace {

// The trophies play can earn, in the order they are tested; the first one earned is awarded.
enum class TrophyMeasure { LongestLine, Combo, Elements, SpecialFigures };
struct PlayTrophy {
  int trophy;
  TrophyMeasure measure;
  int T_GameConstants::*threshold;
};
constexpr PlayTrophy kPlayTrophies[] = {
    {0, TrophyMeasure::LongestLine, &T_GameConstants::trophy_chain_length},
    {2, TrophyMeasure::Combo, &T_GameConstants::trophy_combo2},
    {1, TrophyMeasure::Combo, &T_GameConstants::trophy_combo1},
    {13, TrophyMeasure::Elements, &T_GameConstants::trophy_elements2},
    {14, TrophyMeasure::Elements, &T_GameConstants::trophy_elements1},
    {12, TrophyMeasure::SpecialFigures, &T_GameConstants::trophy_special_figure2},
    {11, TrophyMeasure::SpecialFigures, &T_GameConstants::trophy_special_figure1},
};

}  // namespace

bool T_Game::awardPlayTrophy() {
  T_TamberlinProfile* profile = getActiveProfile();
  if (!profile) return false;
  for (const PlayTrophy& t : kPlayTrophies) {
    if (profile->trophies[t.trophy]) continue;
    int value = 0;
    switch (t.measure) {
      case TrophyMeasure::LongestLine:
        value = longestLine;
        break;
      case TrophyMeasure::Combo:
        value = comboCount;
        break;
      case TrophyMeasure::Elements:
        value = profile->td_elements_collected;
        break;
      case TrophyMeasure::SpecialFigures:
        value = profile->td_special_figures_collected;
        break;
    }
    if (value < constants.*t.threshold) continue;
    profile->trophies[t.trophy] = 1;
    awardTrophy(t.trophy);
    return true;
  }
  return false;
}

void T_Game::upkeep(int dtMs) {
  updateShuffle();
  stepPathOpener(dtMs);
  updateBonusEffectDelay(dtMs);
  if (complexPathHintTime > 0) complexPathHintTime -= dtMs;
  // Idle time grows only while the player could draw a line.
  if (inputMode == INPUT_LINE && gameState != GS_NO_MOVES && !isShuffling()) idleTime += dtMs;
  if (timer.getTimeLeft() < timerWarningTime) {
    timerWarningSoundCounter.Update(0);
    if (timerWarningSoundCounter.IsFinished()) {
      SND_Play(data_names::kSoundTimerWarning);
      timerWarningSoundCounter.Restart();
    }
  }
  if (idleTime > timeToShowHelp) showHintOrNoMoves();
}

void T_Game::updatePlaying() {
  const int dt = gameTimeStream.GetDelta();
  levelTime += dt;
  if (awardPlayTrophy()) return;
  upkeep(dt);
  const T_TamberlinProfile* profile = getActiveProfile();
  if (!profile || !profile->timeless) timer.Update(dt);
  updateRespawners(dt);
  spawnJars();
  if (pathOpenerDelay == 0) {
    advancePet();
    spreadLocks();
  }
  field.update(visibleCells.x1, visibleCells.y1, visibleCells.x2, visibleCells.y2);
  endLevelIfOver();
}

void T_Game::endLevelIfOver() {
  const std::vector<IntPoint>& path = field.getPath();
  const bool onDoor = !path.empty() && petPathIndex == static_cast<int>(path.size()) - 1;
  if (onDoor && !petStepping) {
    levelWon();
  } else if (timer.isExpired()) {
    loseLife();
  }
}
