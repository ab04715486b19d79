// A fixture for the game's screens on the shipped data: the dialog fixture plus the screen
// transitions, a platform frame delta of one nominal frame (so effects advance on each
// update, as in the running game) and an empty module queue. Frames process and draw one
// screen; fades are finished at once, since no test here waits on them.
#pragma once

#include <utility>
#include <vector>

#include "engine/media/screen_transition.h"
#include "game/core/module_manager.h"
#include "tests/game/dialog_fixture.h"

class ScreenFixture : public DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    if (!started_) return;
    SCRCONV_Init();
    // A few frames of the real loop leave its delta at one frame for the effects.
    hge_->Gfx_EndScene();
    hge_->System_SetState(HGE_FRAMEFUNC, [] { return ++g_loopFrames >= 3; });
    g_loopFrames = 0;
    ASSERT_TRUE(hge_->System_Start());
    hge_->System_SetState(HGE_FRAMEFUNC, static_cast<hgeCallback>(nullptr));
    hge_->Gfx_BeginScene();
    ASSERT_GT(hge_->Timer_GetDelta(), 0.0f);
    Commands();
  }

  // One frame of the screen with the mouse at (x, y), the left button and Escape as given.
  void Step(TRV_I_Module& screen, int x, int y, bool left, bool escape = false) {
    Frame(x, y, left, escape);
    screen.Process();
    if (SCRCONV_IsPlaying()) SCRCONV_Finish();
  }
  void Steps(TRV_I_Module& screen, int n, int x = 0, int y = 0) {
    for (int i = 0; i < n; ++i) Step(screen, x, y, false);
  }
  // Press and release at (x, y): actions in release mode answer on the second frame.
  void ClickAt(TRV_I_Module& screen, int x, int y) {
    Step(screen, x, y, false);
    Step(screen, x, y, true);
    Step(screen, x, y, false);
  }
  // Hovers, presses and releases at (x, y) long enough for a widget's animations.
  void ClickSettled(TRV_I_Module& screen, int x, int y) {
    for (int i = 0; i < kSettleFrames; ++i) Step(screen, x, y, false);
    for (int i = 0; i < kSettleFrames; ++i) Step(screen, x, y, true);
    for (int i = 0; i < kSettleFrames; ++i) Step(screen, x, y, false);
  }
  void ClickWidget(TRV_I_Module& screen, TRV_GUIelement& widget) {
    const auto [x, y] = Inside(widget);
    ClickSettled(screen, x, y);
  }
  // The queued module commands, which are taken.
  static std::vector<std::pair<int, int>> Commands() {
    std::vector<std::pair<int, int>> out;
    while (!getModulManager().isEmpty()) out.push_back(getModulManager().popCommand());
    return out;
  }
  int TexturesAlive() {
    Drawn();
    return platform::NullGfx_Log()->textures_alive;
  }

  static inline int g_loopFrames = 0;
};
