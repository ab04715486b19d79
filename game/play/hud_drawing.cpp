// The game screen's picture around the field: background and frame, minimap, timer, pet,
// score and lives panels, and the score display that runs up to the real score.
#include <algorithm>
#include <cmath>

#include "engine/media/render_stack.h"
#include "game/core/game_focus.h"
#include "game/core/profile_manager.h"
#include "game/play/game.h"

namespace {

// A sprite at its own position moved by (dx, dy).
void DrawShifted(TRV_Sprite& sprite, float dx, float dy) {
  // The sprite's own position is read again on each call and not written back, so the offset does
  // not add up from frame to frame.
  float at[2];
  sprite.GetDrawXY(at);
  sprite.Draw(at[0] + dx, at[1] + dy, 0, 1, 0);
}

void DrawShifted(TRV_GUIText& text, float dx, float dy) {
  text.Draw(static_cast<float>(text.GetScreenX()) + dx, static_cast<float>(text.GetScreenY()) + dy,
            0, 1, 0);
}

// Alpha comes first. Callers pass computed values that may leave the range, so they are clamped
// before they are stored.
TRV_Color WithAlpha(int alpha) { return {std::clamp(alpha, 0, 255), 255, 255, 255}; }

}  // namespace

// The field and the pet both ask this before drawing, so they vanish and return together.
bool T_Game::fieldHidden() const {
  return isGameFocusLost() || ingameWindowShown || exitWindowShown;
}

void T_Game::drawBackground() {
  // One unit of the slide moves the picture by its own width on the 800 x 600 screen.
  const float slide = static_cast<float>(static_cast<int>(backgroundMotion * 177.0f));
  auto drawScaled = [&](TRV_Sprite* sprite, float dx) {
    if (!sprite) return;
    float at[2];
    sprite->GetDrawXY(at);
    sprite->Draw(at[0] - slide + dx, at[1], 0, 1.5625f, 1.171875f);
  };
  drawScaled(backgroundSprite.get(), 0);
  if (gameState == GS_LEVEL_END && levelEndCounter < 100 && nextBackgroundSprite)
    drawScaled(nextBackgroundSprite.get(), 177.0f);
  for (int i : {0, 1, 2, 5, 6, 7}) frameSprites[i].Draw(-10000, -10000, 0, 1, 0);
}

void T_Game::drawPet(TRV_Color tint, float dx, float dy, float hscale, float vscale) {
  if (fieldHidden()) return;
  TRV_Sprite* pet = petStepping ? petWalkSprite.get() : petIdleSprite.get();
  if (!pet) return;
  float at[2];
  cellToScreen(petCol, petRow, at);
  // The tint is taken off again after the draw, because the walking and idle sprites are kept
  // between frames and would carry it into the next one.
  pet->SetColor(tint);
  pet->Draw(at[0] + petStepOffset[0] + dx, at[1] + petStepOffset[1] + dy, 0, hscale, vscale);
  pet->SetColor(TRV_COLOR_WHITE);
}

void T_Game::drawTimer(float x, float y) {
  const int shown = timer.getDisplayedTime();
  // At least 1, so a timer without a maximum does not divide by zero. The part is clamped as well,
  // since the shown time may exceed the maximum.
  const int maximum = std::max(1, timer.getMaxTime());
  const float part = std::clamp(static_cast<float>(shown) / maximum, 0.0f, 1.0f);
  DrawShifted(timerBackground, x, y);

  timerLiquid.SetRect(-1000, -1000, -1000, -1000);  // the whole water, to measure it
  const int fullWidth = static_cast<int>(timerLiquid.GetWidth());
  // The cut follows the part of the time left: a 200 pixel strip with 30 of 120 shown gives a part
  // of 0.25 and a width of 50. One pixel is the least, so an empty timer still has a valid
  // rectangle.
  const int width = std::max(1, static_cast<int>(fullWidth * part));
  const int height = static_cast<int>(timerLiquid.GetHeight());
  timerLiquid.SetRect(0, 0, width, height);
  // Both the shown and the real time must be low. When time has just been added and the display
  // still lags behind, the real time already stops the warning.
  if (shown < timerWarningTime && timer.getTimeLeft() < timerWarningTime) {
    timerWarnedThisLevel = true;
    TRV_Color pulse;
    timerLiquidWarning.Update(0);
    timerLiquidWarning.GetColor(pulse);
    // The normal water fades against the warning water drawn over it: at a pulse alpha of 200 it
    // is drawn with 55, so the two change over smoothly. Both are cut to the same width.
    timerLiquid.SetColor(WithAlpha(255 - pulse.a));
    DrawShifted(timerLiquid, x, y);
    timerLiquidWarning.SetRect(0, 0, width, height);
    timerLiquidWarning.paused = true;
    DrawShifted(timerLiquidWarning, x, y);
    timerLiquidWarning.paused = false;
  } else {
    timerLiquid.SetColor(TRV_COLOR_WHITE);
    DrawShifted(timerLiquid, x, y);
  }
  timerLiquid.SetColor(TRV_COLOR_WHITE);

  // The end piece fades out towards a full and an empty timer.
  float alpha = 255.0f;
  // Over the last tenth at either end the alpha runs linearly to 0: a part of 0.95 gives 0.05 * 10
  // * 255, about 127, and 0.05 gives the same.
  if (part > 0.9f) alpha = (1.0f - part) * 10.0f * 255.0f;
  if (part < 0.1f) alpha = part * 10.0f * 255.0f;
  float liquidAt[2];
  timerLiquid.GetDrawXY(liquidAt);
  timerLiquidEnd.SetColor(WithAlpha(static_cast<int>(alpha)));
  // Placed at the right edge of the cut strip, so it moves with the water level.
  timerLiquidEnd.Draw(liquidAt[0] + x + width, liquidAt[1] + y, 0, 1, 0);
  timerLiquidEnd.SetColor(TRV_COLOR_WHITE);

  TRV_Fx* ice = nullptr;
  if (timer.isFrozen()) {
    ice = &timerIceAppearFx;
  } else if (freezeShown) {
    // The first frame after the freeze ends. Clearing freezeShown makes the restart happen once,
    // and iceMelting keeps the effect chosen in the frames that follow. A new freeze takes
    // precedence over a melt still running, as isFrozen() is asked first.
    timerIceDisappearFx.Restart();
    freezeShown = false;
    iceMelting = true;
    ice = &timerIceDisappearFx;
  } else if (iceMelting) {
    ice = &timerIceDisappearFx;
  }
  if (!ice) return;
  TRV_Color iceTint = TRV_COLOR_WHITE;
  if (!ice->IsFinished()) {
    ice->Update(0);
    ice->GetColor(iceTint);
  } else if (ice == &timerIceDisappearFx) {
    // The melt is over: leave without drawing, otherwise the ice would reappear in plain white. A
    // finished appear effect does fall through to that white tint, which keeps the ice visible for
    // as long as the freeze lasts.
    iceMelting = false;
    return;
  }
  timerGlass.SetColor(iceTint);
  timerIce.SetColor(iceTint);
  DrawShifted(timerGlass, x, y);
  DrawShifted(timerIce, x, y);
  timerGlass.SetColor(TRV_COLOR_WHITE);
  timerIce.SetColor(TRV_COLOR_WHITE);
}

void T_Game::drawMinimap(float x, float y, TRV_Color tint) {
  // The tint covers everything drawn down to PopColor, so an early return in between would leave
  // it on the stack.
  PushColor(tint);
  float own[2];
  minimapBackground.GetDrawXY(own);
  // This pair of values is a marker meaning the map's own place, as drawHud passes it. Other
  // values are screen positions, turned into an offset from that place.
  const bool ownPlace = x == -1000.0f && y == -10000.0f;
  const float dx = ownPlace ? 0 : x - own[0], dy = ownPlace ? 0 : y - own[1];
  DrawShifted(minimapBackground, dx, dy);

  float border[2];
  minimapBorder.GetDrawXY(border);
  const auto [w, h] = field.getSize();
  // Centres a small field in a map of 25 by 25 cells of 7 pixels: a width of 15 gives (25 - 15) /
  // 2 * 7 = 35 pixels of margin. A field wider than 25 gets no margin instead of a negative one.
  const float left = border[0] + dx + 1 + std::max(0, (25 - w) / 2) * 7.0f;
  const float top = border[1] + dy + 1 + std::max(0, (25 - h) / 2) * 7.0f;
  auto cellAt = [&](TRV_Sprite& s, IntPoint cell) {
    s.Draw(left + 7.0f * cell.x, top + 7.0f * cell.y, 0, 1, 0);
  };
  for (int col = 0; col < w; ++col)
    for (int row = 0; row < h; ++row)
      if (field.getSquare(col, row).getItemKind() != ELEMENT_GRASS)
        cellAt(minimapEmptySquare, {col, row});
  // A second pass, so the open path lies over the empty squares.
  for (int col = 0; col < w; ++col)
    for (int row = 0; row < h; ++row)
      if (field.getSquare(col, row).isPathOpen()) cellAt(minimapPath, {col, row});
  DrawShifted(minimapBorder, dx, dy);

  const std::vector<IntPoint>& path = field.getPath();
  if (!path.empty()) {
    cellAt(minimapPathStartAnim, path.front());
    cellAt(minimapDoorAnim, path.back());
  }
  cellAt(minimapPetAnim, {petCol, petRow});

  // One step fewer than there are cells, and at least 1, so a path of one cell or none does not
  // divide by zero.
  const int steps = std::max(1, static_cast<int>(path.size()) - 1);
  // The full rectangle is restored before measuring, because the last frame left the bar cut to
  // its progress.
  minimapProgressBar.SetRect(-1000, -1000, -1000, -1000);
  const int barWidth = static_cast<int>(minimapProgressBar.GetWidth());
  // Multiplied before dividing, as the division is in whole numbers: a bar of 100 at step 5 of 10
  // gives 50, while 5 / 10 first would give 0.
  const int width = std::max(1, barWidth * petPathIndex / steps);
  minimapProgressBar.SetRect(0, 0, width, static_cast<int>(minimapProgressBar.GetHeight()));
  DrawShifted(minimapProgressBar, dx, dy);
  float bar[2];
  minimapProgressBar.GetDrawXY(bar);
  minimapProgressBarEnd.Draw(bar[0] + dx + width, bar[1] + dy, 0, 1, 0);
  DrawShifted(minimapProgressBarBorder, dx, dy);
  DrawShifted(mapNumberText, dx, dy);
  PopColor();
}

void T_Game::drawScorePanel(float x, float y, TRV_Color tint) {
  drawPanel(scorePanelSprite, scoreText, currentHudLayout().scorePanelOffset, x, y, tint);
}

void T_Game::drawLives(float x, float y) { drawLivesPanel(x, y, TRV_COLOR_WHITE); }

void T_Game::drawLivesPanel(float x, float y, TRV_Color tint) {
  drawPanel(livesPanelSprite, livesText, currentHudLayout().livesPanelOffset, x, y, tint);
}

void T_Game::drawPanel(TRV_Sprite& panel, TRV_GUIText& text, const FloatPair& offset, float x,
                       float y, TRV_Color tint) {
  // The pushed colour tints both the panel and its text, without touching the colours they hold
  // themselves.
  PushColor(tint);
  DrawShifted(panel, offset.x + x, offset.y + y);
  DrawShifted(text, offset.x + x, offset.y + y);
  PopColor();
}

// Later calls paint over earlier ones: the pet has to come after the field and the shuffle, and
// the timer and panels after the pet.
void T_Game::drawHud() {
  drawBackground();
  drawHelperPanel();
  drawMinimap(-1000.0f, -10000.0f, TRV_COLOR_WHITE);
  // The menu button after the panels it does not overlap: they share the frame's sheet.
  menuButton.Draw(0, 0, 0, 1, 0);
  drawField();
  drawShuffle();
  drawPet(TRV_COLOR_WHITE, 0, 0, 1, 1);
  const FloatPair& timerOffset = currentHudLayout().timerPanelOffset;
  drawTimer(timerOffset.x, timerOffset.y);
  drawScorePanel(0, 0, TRV_COLOR_WHITE);
  drawLives(0, 0);
}

void T_Game::updateScoreDisplay(int dtMs) {
  T_TamberlinProfile* profile = getActiveProfile();
  const GameModeData* record = profile ? profile->getModeRecord() : nullptr;
  const float target = record ? static_cast<float>(record->score) : 0.0f;
  // Climbs by speed times seconds and stops at the real score: at a speed of 500, a frame of 20 ms
  // adds 10 points. A lower target, such as a new run or no profile, is taken at once instead of
  // being counted down.
  displayedScore = std::min(target, displayedScore + constants.score_add_speed * dtMs * 0.001f);
  scoreText.SetNumber(static_cast<int>(displayedScore));
  livesText.SetNumber(record ? record->life : 0);
}
