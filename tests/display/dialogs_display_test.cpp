// The game's dialogs drawn on the real OpenGL path from the shipped data, each over the
// main menu's backdrop once its fade-in has run: the snapshot shows the parchment of its
// frame where the window stands, printed words inside it and the backdrop around it.
// With TAMBERLIN_DIALOG_SHOTS naming a folder, the snapshots are kept there to be looked at.
#include <SDL.h>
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
#include "engine/gui/trv_gui_element.h"
#include "engine/gui/window.h"
#include "engine/media/cursor.h"
#include "engine/media/font.h"
#include "engine/media/particles.h"
#include "engine/media/sound.h"
#include "engine/media/trv_fx.h"
#include "engine/media/trv_sprite.h"
#include "engine/media/video.h"
#include "game/core/game_lua.h"
#include "game/dialogs/dialog_fx.h"
#include "game/dialogs/exit_window.h"
#include "game/dialogs/ingame_window.h"
#include "game/dialogs/message_window.h"
#include "game/dialogs/simple_dialogs.h"
#include "platform/hge.h"
#include "platform/input.h"
#include "tests/support/snapshot_bmp.h"
#include "tests/support/synthetic_input.h"

namespace {

namespace fs = std::filesystem;

class DialogsDisplay : public testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run)";
    const fs::path data = TAMBERLIN_BUILD_DATA;
    if (!fs::exists(data / "engine" / "dialogs.lua")) GTEST_SKIP() << "the data is not built";
    old_ = fs::current_path();
    user_ = fs::temp_directory_path() / ("tamberlin_dialog_shots_" + std::to_string(getpid()));
    fs::create_directories(user_);
    fs::current_path(data);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Q_ResetStates();
    Q_SetStateStr(Q_STATE_USERDATA, user_.c_str());
    hge_ = hgeCreate(HGE_VERSION);
    hge_->System_SetState(HGE_WINDOWED, true);
    hge_->System_SetState(HGE_TITLE, "dialogs display test");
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
    WIN_Init();
    getGameLua().DoFile("q_gamedata.lua");
    createWindowFx();
    backdrop_ = MakeSprite("mainmenu_back");
  }

  void TearDown() override {
    if (!hge_) return;
    backdrop_.reset();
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

  // Opens the dialog, lets its fade-in end with the mouse at (x, y), draws it over the
  // backdrop and reads the frame back.
  fixture::SnapshotBmp Shoot(TRV_Window& dialog, const std::string& name, int x = 0, int y = 0) {
    dialog.Open();
    getWindowOpenFx()->Fx().Update(1.0f);
    for (int i = 0; i < 20; ++i) {
      fixture::MoveMouse(x, y);
      TIME_SetDelta(20);
      INP_Update();
      CUR_Update();
      platform::Input_FrameDone();
      dialog.Process();
    }
    EXPECT_TRUE(hge_->Gfx_BeginScene());
    VID_Clear(0, 0, 0);
    backdrop_->Draw(0, 0, 0.0f, 1.0f, 1.0f);
    dialog.Draw(TRV_OWN_POS, TRV_OWN_POS, 0.0f, 1.0f, 0.0f);
    hge_->Gfx_EndScene();
    const fs::path path = user_ / (name + ".bmp");
    EXPECT_TRUE(VID_Snapshot(path.c_str())) << hge_->System_GetErrorMessage();
    if (const char* keep = std::getenv("TAMBERLIN_DIALOG_SHOTS")) {
      fs::copy_file(path, fs::path(keep) / path.filename(), fs::copy_options::overwrite_existing);
    }
    return fixture::SnapshotBmp(path);
  }

  HGE* hge_ = nullptr;
  std::unique_ptr<TRV_Sprite> backdrop_;
  fs::path old_, user_;
};

bool IsParchment(const fixture::Rgb& c) { return c.r > 235 && c.g > 220 && c.b > 195; }
bool IsInk(const fixture::Rgb& c) { return c.r < 140 && c.g < 110 && c.b < 90; }

TEST_F(DialogsDisplay, EachDialogShowsItsFrameAndWordsOverTheBackdrop) {
  QMessageWindow message;
  message.setMessage("options_restart");
  TIngameWindow ingame;
  const struct {
    const char* name;
    std::function<std::unique_ptr<TRV_Window>()> make;
    TRV_Window* shared;
  } dialogs[] = {
      {"exit", [] { return std::make_unique<QExitWindow>(); }, nullptr},
      {"lose_life", [] { return std::make_unique<QLoseLifeWindow>(); }, nullptr},
      {"endless_closed", [] { return std::make_unique<QEndlessCloedWindow>(); }, nullptr},
      {"mosaic", [] { return std::make_unique<QMosaicWindow>(); }, nullptr},
      {"wallpaper", [] { return std::make_unique<QConfirmWallpaperSetWindow>(); }, nullptr},
      {"abort", [] { return std::make_unique<TAbortWindow>(); }, nullptr},
      {"message", nullptr, &message},
      {"ingame_menu", nullptr, &ingame},
      {"options", nullptr, &ingame.optionsWindow},
  };
  for (const auto& d : dialogs) {
    SCOPED_TRACE(d.name);
    std::unique_ptr<TRV_Window> own = d.make ? d.make() : nullptr;
    TRV_Window& dialog = own ? *own : *d.shared;
    const fixture::SnapshotBmp shot = Shoot(dialog, d.name);
    ASSERT_TRUE(shot.Valid());
    const int x1 = WIN_GetDescX(dialog.GetWindowNumber()),
              y1 = WIN_GetDescY(dialog.GetWindowNumber());
    const int x2 = WIN_GetDescX2(dialog.GetWindowNumber()),
              y2 = WIN_GetDescY2(dialog.GetWindowNumber());
    EXPECT_TRUE(IsParchment(shot.At(x1 + 20, y1 + 20))) << "the frame's inside";
    EXPECT_FALSE(IsParchment(shot.At(x1 - 8, y1 - 8))) << "the backdrop outside it";
    int ink = 0;
    for (int y = y1 + 14; y < y2 - 14; y += 2)
      for (int x = x1 + 14; x < x2 - 14; x += 2) ink += IsInk(shot.At(x, y));
    EXPECT_GT(ink, 40) << "words printed in the window";
  }
}

// The dog over the question changes with the button under the cursor.
TEST_F(DialogsDisplay, TheExitDogChangesItsMoodOverTheButtons) {
  QExitWindow exit;
  const auto [sx, sy] = exit.GetStartXY();
  const fixture::SnapshotBmp rest = Shoot(exit, "exit_rest", sx + 160, sy + 240);
  const fixture::SnapshotBmp stay = Shoot(exit, "exit_over_no", sx + 228, sy + 210);
  int changed = 0;
  for (int y = sy + 16; y < sy + 108; ++y) {
    for (int x = sx + 96; x < sx + 224; ++x) {
      const fixture::Rgb a = rest.At(x, y), b = stay.At(x, y);
      changed += a.r != b.r || a.g != b.g || a.b != b.b;
    }
  }
  EXPECT_GT(changed, 200);
}

}  // namespace
