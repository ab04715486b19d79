// T_StoryGame: the story mode's game. Level n is story_level[n] of the game data; the
// player's lives, score and progress are the active profile's story record.
// - A level runs: startLevel -> the banner (GS_LEVEL_INTRO) -> a second, complete set-up
//   and the field's appearance (GS_FIELD_APPEAR) -> play -> levelWon and the level end, or
//   loseLife and the lose-life dialog, or game over.
// - levelWon is the call the playing state makes once the pet stands on the door; a trophy
//   not yet owned interrupts it, and the win is then seen again after the trophy screen.
// - A level whose set-up fails is logged with its number and the reason, and the game
//   leaves for the main menu (at the game's creation the factory does that).
// - Timeless play (the profile's timeless flag) takes the time element out of the level,
//   never takes time off and skips the time bonus and the wallpaper award.
#pragma once

#include <memory>
#include <stdexcept>

#include "game/dialogs/simple_dialogs.h"
#include "game/play/game.h"
#include "game/play/game_start_info.h"

struct GameModeData;

// A story level that could not be set up; what() names the level and the reason.
class StoryLevelError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The story record's progress brought into range: max_accessible_level into 1..last_level,
// current_level into 1..max_accessible_level. Answers the level to start.
int clampStoryProgress(GameModeData& record, int lastLevel);

class T_StoryGame : public T_Game {
 public:
  T_StoryGame();
  ~T_StoryGame() override;

  // Throws StoryLevelError (set-up) and lets nothing else out of the set-up.
  void startLevel(int level) override;
  void setupLevel(int level) override;
  void onStartMessageDone() override;
  void levelWon() override;
  void loseLife() override;
  void gameOver() override;
  void updatePlaying() override;
  void updateLevelIntro() override;
  void updateFieldAppear() override;
  void levelComplete() override;
  void updateLifeLost() override;
  void updateGameOver() override;
  void drawPlaying() override;
  void drawLevelIntro() override;
  void drawFieldAppear() override;
  void drawLevelEnd() override;
  void drawLifeLost() override;
  void drawGameOver() override;

  const T_GameStartInfo* getStartInfo() const { return startInfo.get(); }
  QLoseLifeWindow& getLoseLifeWindow() { return loseLifeWindow; }
  const TRV_GUIText& getMapNumberText() const { return mapNumberText; }
  const TRV_GUIText& getTimeBonusText() const { return timeBonusText; }
  int getLevelEndPhase() const { return levelEndPhase; }
  int getLifeLostPhase() const { return lifeLostPhase; }

 protected:
  // startLevel from inside play: a failed set-up is logged and the game leaves.
  void startLevelOrLeave(int level);
  bool timeless() const;
  void openLevelSummary();
  // Every view's drawing; each element follows its effect when one is given.
  struct ViewFx {
    TRV_Fx *minimap = nullptr, *pet = nullptr, *timer = nullptr, *score = nullptr,
           *lives = nullptr;
  };
  void drawHud(const ViewFx& fx);

  std::unique_ptr<T_GameStartInfo> startInfo;
  QLoseLifeWindow loseLifeWindow;
  bool loseLifeShown = false, summaryShown = false;
  // The running level end: the time left and the score when it began, the ticks played.
  int endTimeLeft = 0, endScore = 0, bonusTicks = 0;
};
