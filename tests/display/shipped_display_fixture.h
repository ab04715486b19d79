// A fixture for drawing the game's screens and dialogs on the real OpenGL path: a window
// opened on the build's data folder, the engine's modules started as start-up starts them
// (sound without a device), the game data and the dialogs' shared effects, a user folder of
// its own. Snapshot writes the last whole frame and keeps a copy in the folder that the
// environment variable given to the fixture names, to be looked at. Skips without a
// display, a window or the built data.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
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
#include "engine/media/interfaces.h"
#include "engine/media/screen_transition.h"
#include "engine/media/sound.h"
#include "engine/media/video.h"
#include "game/core/game_lua.h"
#include "game/dialogs/dialog_fx.h"
#include "platform/hge.h"
#include "platform/input.h"
#include "tests/support/snapshot_bmp.h"
#include "tests/support/synthetic_input.h"

// Pixels in a square of half-size r round (x, y) that the test counts.
template <class Test>
int Count(const fixture::SnapshotBmp& shot, int x, int y, int r, Test test) {
  int n = 0;
  for (int j = y - r; j <= y + r; ++j)
    for (int i = x - r; i <= x + r; ++i) n += test(shot.At(i, j));
  return n;
}

class ShippedDisplay : public testing::Test {
 protected:
  // name: the folder's and the window's; dataFile: a file of the built data the test needs;
  // keepVariable: the environment variable naming where snapshots are kept.
  ShippedDisplay(std::string name, std::string dataFile, const char* keepVariable)
      : name_(std::move(name)), dataFile_(std::move(dataFile)), keepVariable_(keepVariable) {}

  void SetUp() override {
    namespace fs = std::filesystem;
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run)";
    const fs::path data = TAMBERLIN_BUILD_DATA;
    if (!fs::exists(data / dataFile_)) GTEST_SKIP() << "the data is not built";
    old_ = fs::current_path();
    user_ = fs::temp_directory_path() / ("tamberlin_" + name_ + "_" + std::to_string(getpid()));
    fs::create_directories(user_);
    fs::current_path(data);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Q_ResetStates();
    Q_SetStateStr(Q_STATE_USERDATA, user_.c_str());
    hge_ = hgeCreate(HGE_VERSION);
    hge_->System_SetState(HGE_WINDOWED, true);
    hge_->System_SetState(HGE_TITLE, (name_ + " display test").c_str());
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
  }

  void TearDown() override {
    if (!hge_) return;
    GUI_Destroy();
    SND_Done();
    FNT_ClearFx();
    VID_Destroy();
    INI_Done();
    hge_->System_Shutdown();
    hge_->System_SetState(HGE_LOGFILE, static_cast<const char*>(nullptr));
    hge_->Release();
    Q_ResetStates();
    std::filesystem::current_path(old_);
    std::filesystem::remove_all(user_);
    unsetenv("SDL_AUDIODRIVER");
  }

  // The last whole frame, written as name.bmp in the user folder and read back.
  fixture::SnapshotBmp Snapshot(const std::string& name) {
    namespace fs = std::filesystem;
    const fs::path path = user_ / (name + ".bmp");
    EXPECT_TRUE(VID_Snapshot(path.c_str())) << hge_->System_GetErrorMessage();
    if (const char* keep = std::getenv(keepVariable_)) {
      fs::copy_file(path, fs::path(keep) / path.filename(), fs::copy_options::overwrite_existing);
    }
    return fixture::SnapshotBmp(path);
  }

  // Frames of the real loop, each a whole scene of the module as the engine draws it, with
  // the mouse at (x, y) and the left button as given, until done answers true (false when
  // 600 frames came first).
  bool RunModule(TRV_I_Module& module, const std::function<bool()>& done, int x, int y,
                 bool left = false) {
    int frames = 0;
    bool reached = false;
    frame() = [&] {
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
      module.Process();
      SCRCONV_Draw();
      hge_->Gfx_EndScene();
      reached = done();
      return reached || ++frames >= 600;
    };
    hge_->System_SetState(
        HGE_FRAMEFUNC, +[] { return frame()(); });
    EXPECT_TRUE(hge_->System_Start());
    hge_->System_SetState(HGE_FRAMEFUNC, static_cast<hgeCallback>(nullptr));
    frame() = nullptr;
    return reached;
  }

  HGE* hge_ = nullptr;
  std::filesystem::path old_, user_;

 private:
  static std::function<bool()>& frame() {
    static std::function<bool()> f;
    return f;
  }

  bool left_ = false;
  std::string name_, dataFile_;
  const char* keepVariable_;
};
