// T_EndlessGame: the endless mode's game. For now it holds only what every mode shares: its
// level set-up, states and views are empty until the endless mode's own rules are built on the
// field, so an endless game can be built, started at a level and destroyed.
#pragma once

#include "game/play/game.h"

class T_EndlessGame : public T_Game {
 public:
  void setupLevel(int) override {}
  void onStartMessageDone() override {}
  void startLevel(int level) override { beginLevel(level); }
  void levelWon() override {}
  void loseLife() override {}
  void gameOver() override {}
  void updateLevelIntro() override {}
  void updateFieldAppear() override {}
  void levelComplete() override {}
  void updateLifeLost() override {}
  void updateGameOver() override {}
  void drawPlaying() override {}
  void drawLevelIntro() override {}
  void drawFieldAppear() override {}
  void drawLevelEnd() override {}
  void drawLifeLost() override {}
  void drawGameOver() override {}
};
