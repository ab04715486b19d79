// The story game's six views. Each draws the screen's parts in one order; a part given an
// effect follows it (drawn at its own place plus the effect's position, in its colour).
#include "game/play/story_game.h"

#include "game/play/game_constants.h"

namespace {

struct Follow {
  float x = 0, y = 0;
  TRV_Color color;
};

Follow Follows(TRV_Fx* fx) {
  Follow f;
  if (!fx) return f;
  float at[2];
  fx->GetPos(at);
  f.x = at[0];
  f.y = at[1];
  fx->GetColor(f.color);
  return f;
}

// A text at its own place plus the effect's position, in the effect's colour.
void DrawText(TRV_GUIText& text, TRV_Fx* fx) {
  const Follow f = Follows(fx);
  text.ApplyColor(f.color.a, f.color.r, f.color.g, f.color.b);
  text.Draw(f.x, f.y, 0, 1, 0);
}

}  // namespace

void T_StoryGame::drawHud(const ViewFx& fx) {
  if (backgroundSprite) backgroundSprite->Draw(0, 0, 0, 1, 0);
  drawField();
  const HudLayout& layout = currentHudLayout();
  const Follow timerAt = Follows(fx.timer), livesAt = Follows(fx.lives);
  drawTimer(layout.timerPanelOffset.x + timerAt.x, layout.timerPanelOffset.y + timerAt.y);
  DrawText(scoreText, fx.score);
  drawLives(layout.livesPanelOffset.x + livesAt.x, layout.livesPanelOffset.y + livesAt.y);
}

void T_StoryGame::drawPlaying() { drawHud({}); }

void T_StoryGame::drawLevelIntro() {
  if (backgroundSprite) backgroundSprite->Draw(0, 0, 0, 1, 0);
  if (!startInfo) return;
  TRV_Fx* fx = levelIntroPhase == 2 ? &startInfoDisappearFx : &startInfoAppearFx;
  const Follow f = Follows(fx);
  startInfo->setColor(f.color.a, f.color.r, f.color.g, f.color.b);
  startInfo->Draw(f.x, f.y, 0, 1, 0);
}

void T_StoryGame::drawFieldAppear() {
  drawHud({&minimapAppearFx, &animalAppearFx, &timerAppearFx, &scoreAppearFx, &lifeAppearFx});
  DrawText(goText, &textGoFx);
}

void T_StoryGame::drawLevelEnd() {
  drawHud({&minimapDisappearFx, &animalDisappearFx, &timerDisappearFx, &scoreDisappearFx,
           &lifeDisappearFx});
  if (levelEndPhase == 3) DrawText(timeBonusText, &textTimeBonusAppearFx);
  if (levelEndPhase == 4 || levelEndPhase == 6) DrawText(timeBonusText, nullptr);
  if (levelEndPhase == 5) DrawText(timeBonusText, &textTimeBonusDisappearFx);
  if (summaryShown) levelSummaryWindow.Draw(-10000, -10000, 0, 1, 0);
}

void T_StoryGame::drawLifeLost() {
  drawHud({&minimapDisappearFx, nullptr, &timerDisappearFx, &scoreDisappearFx,
           &lifeDisappearFx});
  DrawText(timeOutText, &textTimeOutAppearFx);
  if (loseLifeShown) loseLifeWindow.Draw(-10000, -10000, 0, 1, 0);
}

void T_StoryGame::drawGameOver() {
  drawHud({});
  if (gameOverPhase == 1) DrawText(gameOverText, &textGameOverAppearFx);
}
