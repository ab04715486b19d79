/*
 * Shows the credits as lines of text, each moved and faded by an effect of its own. The
 * constructor reads the timing, the path and the authors from Lua and builds lineTexts and
 * lineEffects in step, so one index serves both. startLines sets all the effects going, staggered
 * by lineDelay, and OnProcess copies their state to the texts and starts them over when the last
 * has finished.
 */
#include "game/dialogs/credits_window.h"

#include <algorithm>

#include "game/core/data_names.h"
#include "game/core/game_lua.h"

namespace names = data_names;

QCreditsWindow::QCreditsWindow()
    : GameDialog(names::kWindowMedium), okButton(names::kCreditsButton) {
  AddElement(&okButton);
  // The credits' button sounds the other way round from the other dialogs'.
  okButton.SetSoundOnCover(names::kSoundMenuIn);
  okButton.SetSoundOnClick(names::kSoundMenuMoveNormal);
  const TRV_LuaValue data = getGameLua().Get(names::kCreditsData);
  lineDelay = data.GetField("stop_time_d").ToInt();
  scrollFrom[0] = data.GetField("string_x").ToInt();
  scrollFrom[1] = data.GetField("string_y").ToInt();
  scrollTo[0] = data.GetField("string_x2").ToInt();
  scrollTo[1] = data.GetField("string_y2").ToInt();
  const TRV_LuaValue authors = data.GetField("authors");
  const int count = authors.Length();
  for (int i = 0; i < count; ++i) {
    lineTexts.push_back(std::make_unique<TRV_GUIText>(names::kCreditsLineText));
    // Lua arrays count from 1, hence i + 1.
    lineTexts.back()->SetText(authors.GetIndex(i + 1).ToString());
    lineTexts.back()->SetColor(0, 255, 255, 255);
    // The window gets a plain pointer; the text lives on the heap, so growth of the vector does
    // not move it.
    AddElement(lineTexts.back().get());
    lineEffects.push_back(MakeFx(names::kCreditsScrollFx));
  }
  startLines();
}

void QCreditsWindow::startLines() {
  for (size_t i = 0; i < lineEffects.size(); ++i) {
    TRV_Fx& fx = *lineEffects[i];
    fx.Restart();
    fx.StartAt(static_cast<float>(scrollFrom[0]), static_cast<float>(scrollFrom[1]),
               static_cast<float>(scrollTo[0]), static_cast<float>(scrollTo[1]));
    fx.Fx().SetDelay(static_cast<float>(static_cast<int>(i) * lineDelay), 0.0f);
  }
}

void QCreditsWindow::Open() {
  GameDialog::Open();
  // Opening again starts the credits from the first line, wherever they had stopped.
  startLines();
}

void QCreditsWindow::OnProcess() {
  bool allFinished = true;
  const auto [sx, sy] = GetStartXY();
  for (size_t i = 0; i < lineEffects.size(); ++i) {
    TRV_Fx& fx = *lineEffects[i];
    // Every effect is updated before the finished test, so the short-circuit below cannot leave a
    // line standing still.
    fx.Update(-1);
    allFinished = allFinished && fx.IsFinished();
    float at[2];
    fx.GetPos(at);
    TRV_GUIText& text = *lineTexts[i];
    text.SetPosValue(at[0], at[1]);
    // The cast drops the fraction, so text is placed on whole pixels: 120.7 becomes 120.
    text.SetPos(static_cast<float>(static_cast<int>(sx + at[0])),
                static_cast<float>(static_cast<int>(sy + at[1])));
    TRV_Color c;
    fx.GetColor(c);
    int alpha = c.a;
    // While the window itself fades, the lines fade with it.
    if (currentFx) {
      TRV_Color own;
      currentFx->GetColor(own);
      alpha = std::min(alpha, static_cast<int>(own.a));
    }
    text.SetColor(alpha, 255, 255, 255);
  }
  if (allFinished) startLines();
  if (okButton.WasClicked()) Close();
}
