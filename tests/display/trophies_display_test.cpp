// The trophies screen on the real OpenGL path from the shipped data, run by the real frame
// loop: the cabinet with its owned trophies and a hint, a new trophy presented in the middle
// and an owned one enlarged. With TAMBERLIN_TROPHY_SHOTS naming a folder, the snapshots are
// kept there to be looked at.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/actions.h"
#include "engine/core/ini.h"
#include "engine/core/input.h"
#include "engine/core/settings.h"
#include "engine/core/timing.h"
#include "engine/gui/gui.h"
#include "engine/gui/window.h"
#include "engine/media/cursor.h"
#include "engine/media/font.h"
#include "engine/media/particles.h"
#include "engine/media/screen_transition.h"
#include "engine/media/sound.h"
#include "engine/media/video.h"
#include "game/core/game_lua.h"
#include "game/core/module_manager.h"
#include "game/core/profile_manager.h"
#include "game/dialogs/dialog_fx.h"
#include "game/screens/trophies_screen.h"
#include "platform/hge.h"
#include "platform/input.h"
#include "tests/support/snapshot_bmp.h"
#include "tests/support/synthetic_input.h"

namespace {

namespace fs = std::filesystem;
using State = TTropiesScreen::State;

std::function<bool()> g_frame;
bool FrameThunk() { return g_frame(); }

class TrophiesDisplay : public testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run)";
    const fs::path data = TAMBERLIN_BUILD_DATA;
    if (!fs::exists(data / "engine" / "trophies.lua")) GTEST_SKIP() << "the data is not built";
    old_ = fs::current_path();
    user_ = fs::temp_directory_path() / ("tamberlin_trophy_shots_" + std::to_string(getpid()));
    fs::create_directories(user_);
    fs::current_path(data);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Q_ResetStates();
    Q_SetStateStr(Q_STATE_USERDATA, user_.c_str());
    hge_ = hgeCreate(HGE_VERSION);
    hge_->System_SetState(HGE_WINDOWED, true);
    hge_->System_SetState(HGE_TITLE, "trophies display test");
    hge_->System_SetState(HGE_LOGFILE, (user_ / "test.log").c_str());
    if (!hge_->System_Initiate()) {
      const std::string why = hge_->System_GetErrorMessage();
      hge_->Release();
      hge_ = nullptr;
      GTEST_SKIP() << "no OpenGL window: " << why;
    }
    ASSERT_EQ(INI_Init(), 1);
    ASSERT_EQ(VID_Init(), 1);
    platform::Input_Reset();
    INP_Init();
    ACT_Init();
    CUR_Init();
    FNT_Reset();
    SND_Init();
    SND_Pause();
    GUI_Init();
    SCRCONV_Init();
    WIN_Init();
    getGameLua().DoFile("q_gamedata.lua");
    createWindowFx();
    profile_ = getActiveProfile();
    profile_->trophies.fill(0);
    profile_->new_trophy = -1;
  }

  void TearDown() override {
    if (!hge_) return;
    screen_.reset();
    while (!getModulManager().isEmpty()) getModulManager().popCommand();
    g_frame = nullptr;
    GUI_Destroy();
    SND_Done();
    FNT_ClearFx();
    VID_Destroy();
    INI_Done();
    hge_->System_Shutdown();
    hge_->System_SetState(HGE_LOGFILE, static_cast<const char*>(nullptr));
    hge_->Release();
    Q_ResetStates();
    fs::current_path(old_);
    fs::remove_all(user_);
    unsetenv("SDL_AUDIODRIVER");
  }

  // Frames of the real loop with the mouse at (x, y) and the left button as given, each a
  // whole scene as the engine draws it, until done answers true.
  bool RunUntil(const std::function<bool()>& done, int x, int y, bool left = false) {
    int frames = 0;
    bool reached = false;
    g_frame = [&] {
      fixture::MoveMouse(x, y);
      if (left != left_) {
        fixture::LeftButton(left, x, y);
        left_ = left;
      }
      TIME_SetDelta(16);
      INP_Update();
      CUR_Update();
      platform::Input_FrameDone();
      SCRCONV_Update();
      hge_->Gfx_BeginScene();
      VID_Clear(0, 0, 0);
      screen_->Process();
      SCRCONV_Draw();
      hge_->Gfx_EndScene();
      reached = done();
      return reached || ++frames >= 600;
    };
    hge_->System_SetState(HGE_FRAMEFUNC, FrameThunk);
    EXPECT_TRUE(hge_->System_Start());
    hge_->System_SetState(HGE_FRAMEFUNC, static_cast<hgeCallback>(nullptr));
    return reached;
  }
  bool RunFrames(int n, int x, int y, bool left = false) {
    return RunUntil([&] { return --n <= 0; }, x, y, left);
  }
  bool RunToState(State wanted, int x, int y) {
    return RunUntil([&] { return screen_->getState() == wanted; }, x, y);
  }

  fixture::SnapshotBmp Shoot(const std::string& name) {
    const fs::path path = user_ / (name + ".bmp");
    EXPECT_TRUE(VID_Snapshot(path.c_str())) << hge_->System_GetErrorMessage();
    if (const char* keep = std::getenv("TAMBERLIN_TROPHY_SHOTS")) {
      fs::copy_file(path, fs::path(keep) / path.filename(), fs::copy_options::overwrite_existing);
    }
    return fixture::SnapshotBmp(path);
  }

  HGE* hge_ = nullptr;
  T_TamberlinProfile* profile_ = nullptr;
  std::unique_ptr<TTropiesScreen> screen_;
  bool left_ = false;
  fs::path old_, user_;
};

bool IsParchment(const fixture::Rgb& c) { return c.r > 225 && c.g > 200 && c.b > 150; }
bool IsInk(const fixture::Rgb& c) { return c.r < 140 && c.g < 110 && c.b < 90; }
// Pixels in a square of half-size r round (x, y) that the test counts.
template <class Test>
int Count(const fixture::SnapshotBmp& shot, int x, int y, int r, Test test) {
  int n = 0;
  for (int j = y - r; j <= y + r; ++j)
    for (int i = x - r; i <= x + r; ++i) n += test(shot.At(i, j));
  return n;
}

TEST_F(TrophiesDisplay, TheCabinetShowsTheOwnedTrophiesAndTheHintUnderTheCursor) {
  for (int t : {0, 6, 8, 12}) profile_->trophies[t] = 1;
  screen_ = std::make_unique<TTropiesScreen>();
  // Trophy 6 under the cursor shows its hint in the strip over the back button.
  ASSERT_TRUE(RunToState(State::Normal, 40, 40));
  RunFrames(30, 285, 276);
  const fixture::SnapshotBmp shot = Shoot("trophies_cabinet");
  ASSERT_TRUE(shot.Valid());
  // An owned niche shows its trophy, an empty one the cabinet's parchment.
  EXPECT_LT(Count(shot, 170, 156, 20, IsParchment), 1000);
  EXPECT_GT(Count(shot, 285, 156, 20, IsParchment), 1500);
  EXPECT_GT(Count(shot, 400, 515, 8, IsInk), 5) << "the hint's words";
}

TEST_F(TrophiesDisplay, ANewTrophyIsPresentedInTheMiddleAndAnOwnedOneEnlarged) {
  profile_->trophies[13] = 1;
  profile_->new_trophy = 13;
  screen_ = std::make_unique<TTropiesScreen>();
  ASSERT_TRUE(RunToState(State::NewTrophyInput, 40, 40));
  RunFrames(20, 40, 40);
  const fixture::SnapshotBmp presented = Shoot("trophies_new_trophy");
  ASSERT_TRUE(presented.Valid());
  // The lights brighten the middle; the trophy is not yet in its niche.
  EXPECT_LT(Count(presented, 400, 250, 30, IsParchment), 1800);

  RunFrames(3, 40, 40, true);
  RunFrames(3, 40, 40, false);
  ASSERT_TRUE(RunToState(State::Normal, 40, 40));
  RunFrames(3, 515, 396);
  RunFrames(3, 515, 396, true);
  RunFrames(3, 515, 396, false);
  ASSERT_TRUE(RunToState(State::TrophyLargeStay, 515, 396));
  RunFrames(30, 515, 396);
  const fixture::SnapshotBmp enlarged = Shoot("trophies_enlarged");
  ASSERT_TRUE(enlarged.Valid());
  EXPECT_GT(Count(enlarged, 515, 396, 20, IsParchment), 1000) << "its niche is empty";
  EXPECT_LT(Count(enlarged, 400, 250, 30, IsParchment), 1800) << "it stands in the middle";
}

}  // namespace
