// A fixture for one screen module on the shipped data, run by frames of the real loop (so
// its effects and fades run on the loop's measured frame time) with synthetic mouse input:
// the screen fixture plus what the screen drew in the last frame.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/media/interfaces.h"
#include "engine/media/screen_transition.h"
#include "game/core/module_manager.h"
#include "tests/game/screen_fixture.h"

namespace screen_loop_fixture {
inline std::function<bool()> g_frame;
inline bool FrameThunk() { return g_frame(); }
}  // namespace screen_loop_fixture

class ScreenLoopFixture : public ScreenFixture {
 public:
  using CommandList = std::vector<std::pair<int, int>>;

 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    if (!started_) return;
    profile_ = getActiveProfile();
    profile_->setGameMode(0);
  }

  void TearDown() override {
    screen_.reset();
    Commands();
    screen_loop_fixture::g_frame = nullptr;
    ScreenFixture::TearDown();
  }

  // Frames with the mouse at (x, y) and the left button as given until done answers true;
  // false when the limit came first. quadsDrawn_ is what the screen drew in the last one.
  bool RunUntil(const std::function<bool()>& done, int x = 400, int y = 300, bool left = false,
                int limit = 600) {
    int frames = 0;
    bool reached = false;
    screen_loop_fixture::g_frame = [&] {
      hge_->Gfx_BeginScene();
      Frame(x, y, left);
      SCRCONV_Update();
      platform::NullGfx_Log()->Reset();
      screen_->Process();
      quadsDrawn_ = static_cast<int>(platform::NullGfx_Log()->quads.size());
      SCRCONV_Draw();
      hge_->Gfx_EndScene();
      reached = done();
      return reached || ++frames >= limit;
    };
    hge_->Gfx_EndScene();
    hge_->System_SetState(HGE_FRAMEFUNC, screen_loop_fixture::FrameThunk);
    EXPECT_TRUE(hge_->System_Start());
    hge_->System_SetState(HGE_FRAMEFUNC, static_cast<hgeCallback>(nullptr));
    hge_->Gfx_BeginScene();
    return reached;
  }
  bool RunFrames(int n, int x = 400, int y = 300, bool left = false) {
    int remaining = n;
    return RunUntil([&] { return --remaining <= 0; }, x, y, left);
  }
  // Hover, press and release at (x, y): a button's click or the release of a mouse action.
  void ClickAt(int x, int y) {
    RunFrames(kSettleFrames, x, y, false);
    RunFrames(kSettleFrames, x, y, true);
    RunFrames(kSettleFrames, x, y, false);
  }
  bool RunUntilQueued() {
    return RunUntil([] { return !getModulManager().isEmpty(); });
  }

  T_TamberlinProfile* profile_ = nullptr;
  std::unique_ptr<TRV_I_Module> screen_;
  int quadsDrawn_ = 0;
};
