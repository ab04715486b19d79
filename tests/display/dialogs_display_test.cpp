// The game's dialogs drawn on the real OpenGL path from the shipped data, each over the
// main menu's backdrop once its fade-in has run: the snapshot shows the parchment of its
// frame where the window stands, printed words inside it and the backdrop around it.
// With TAMBERLIN_DIALOG_SHOTS naming a folder, the snapshots are kept there to be looked at.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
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
#include "game/core/profile.h"
#include "game/core/profile_manager.h"
#include "game/dialogs/credits_window.h"
#include "game/dialogs/dialog_fx.h"
#include "game/dialogs/exit_window.h"
#include "game/dialogs/help_window.h"
#include "game/dialogs/ingame_window.h"
#include "game/dialogs/level_summary_window.h"
#include "game/dialogs/message_window.h"
#include "game/dialogs/profile_dialogs.h"
#include "game/dialogs/simple_dialogs.h"
#include "game/dialogs/tips_window.h"
#include "platform/hge.h"
#include "platform/input.h"
#include "tests/display/shipped_display_fixture.h"
#include "tests/support/snapshot_bmp.h"
#include "tests/support/synthetic_input.h"

namespace {

class DialogsDisplay : public ShippedDisplay {
 protected:
  DialogsDisplay()
      : ShippedDisplay("dialog_shots", "engine/dialogs.lua", "TAMBERLIN_DIALOG_SHOTS") {}

  void SetUp() override {
    ShippedDisplay::SetUp();
    if (hge_) backdrop_ = MakeSprite("mainmenu_back");
  }
  void TearDown() override {
    backdrop_.reset();
    ShippedDisplay::TearDown();
  }

  // Opens the dialog, lets its fade-in end with the mouse at (x, y), draws it over the
  // backdrop and reads the frame back.
  fixture::SnapshotBmp Shoot(TRV_Window& dialog, const std::string& name, int x = 0, int y = 0,
                             int frames = 20, const std::function<void()>& prepare = nullptr) {
    dialog.Open();
    getWindowOpenFx()->Fx().Update(1.0f);
    for (int i = 0; i < frames; ++i) {
      fixture::MoveMouse(x, y);
      TIME_SetDelta(20);
      INP_Update();
      CUR_Update();
      platform::Input_FrameDone();
      dialog.Process();
      // Widgets fade and particles move as they are drawn.
      EXPECT_TRUE(hge_->Gfx_BeginScene());
      dialog.Draw(TRV_OWN_POS, TRV_OWN_POS, 0.0f, 1.0f, 0.0f);
      hge_->Gfx_EndScene();
    }
    if (prepare) prepare();
    EXPECT_TRUE(hge_->Gfx_BeginScene());
    VID_Clear(0, 0, 0);
    backdrop_->Draw(0, 0, 0.0f, 1.0f, 1.0f);
    dialog.Draw(TRV_OWN_POS, TRV_OWN_POS, 0.0f, 1.0f, 0.0f);
    hge_->Gfx_EndScene();
    return Snapshot(name);
  }

  std::unique_ptr<TRV_Sprite> backdrop_;
};

bool IsParchment(const fixture::Rgb& c) { return c.r > 235 && c.g > 220 && c.b > 195; }
bool IsInk(const fixture::Rgb& c) { return c.r < 140 && c.g < 110 && c.b < 90; }

// Printed pixels inside window n's frame, every other pixel, down to bottom pixels above
// its lower edge.
int InkInside(const fixture::SnapshotBmp& shot, int n, int bottom = 14) {
  int ink = 0;
  for (int y = WIN_GetDescY(n) + 14; y < WIN_GetDescY2(n) - bottom; y += 2)
    for (int x = WIN_GetDescX(n) + 14; x < WIN_GetDescX2(n) - 14; x += 2)
      ink += IsInk(shot.At(x, y));
  return ink;
}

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

// The player dialogs with players to show: the list with its highlight, the name input and
// the delete question, each with its words inside its frame.
TEST_F(DialogsDisplay, ThePlayerDialogsShowTheirNames) {
  loadProfiles(getGameLua().GetState(), getActiveProfile());
  for (const char* name : {"Amy", "Bob 2", "Zo\xC3\xAB \"%n\""}) createProfile(name);
  selectProfile("Bob 2");
  QProfilesWindow profiles;
  QInputStringWindow input;
  input.setText("Bob 2");
  QDeletePlayerWindow question;
  question.setName("Bob 2");
  for (auto [dialog, name] : {std::pair<TRV_Window*, const char*>{&profiles, "profiles"},
                              {&input, "name_input"},
                              {&question, "delete_player"}}) {
    SCOPED_TRACE(name);
    const fixture::SnapshotBmp shot = Shoot(*dialog, name);
    ASSERT_TRUE(shot.Valid());
    const int n = dialog->GetWindowNumber();
    EXPECT_GT(InkInside(shot, n), 40);
  }
  // The highlight stands behind the selected row (the second) and no other.
  const fixture::SnapshotBmp shot = Shoot(profiles, "profiles");
  const auto row = [&](int i) {
    return shot.At(profiles.rowPos(i).first - 140, profiles.rowPos(i).second);
  };
  EXPECT_FALSE(IsParchment(row(1)));
  EXPECT_TRUE(IsParchment(row(0)));
}

// A tip shows its picture and words, and its arrow reaches from the window to the spot.
TEST_F(DialogsDisplay, TipsShowTheirWordsAndPointAtTheirSpot) {
  std::shared_ptr<WinTips> timer = WinTips::make("TIMER");
  timer->pointAt(500, 552, true);
  const fixture::SnapshotBmp shot = Shoot(*timer, "tip_timer");
  ASSERT_TRUE(shot.Valid());
  const int n = timer->GetWindowNumber();
  EXPECT_GT(InkInside(shot, n), 40);
  // The arrow's honey between the window's corner and the spot.
  const fixture::Rgb mid = shot.At(500 - 28, 552 - 29);
  EXPECT_TRUE(mid.r > 200 && mid.g > 120 && mid.b < 140)
      << int(mid.r) << " " << int(mid.g) << " " << int(mid.b);
  std::shared_ptr<WinTips> hello = WinTips::make("HELPER_1");
  hello->pointAt(72, 448, true);
  Shoot(*hello, "tip_helper");
}

// The credits a few seconds in: several lines on their way up inside the window.
TEST_F(DialogsDisplay, TheCreditsScrollInsideTheirWindow) {
  QCreditsWindow credits;
  const fixture::SnapshotBmp shot = Shoot(credits, "credits", 0, 0, 20, [&] {
    for (int frame = 0; frame < 200; ++frame)
      for (size_t i = 0; i < credits.lineCount(); ++i) credits.lineEffect(i).Fx().Update(0.02f);
    TIME_SetDelta(20);
    credits.Process();
  });
  ASSERT_TRUE(shot.Valid());
  const int n = credits.GetWindowNumber();
  EXPECT_GT(InkInside(shot, n, 70), 40);
}

// The help with both demonstrations under way: the boards' pieces, a line being drawn and
// the dog on the opened path, inside the window's frame.
TEST_F(DialogsDisplay, TheHelpShowsBothBoardsAtPlay) {
  loadProfiles(getGameLua().GetState(), getActiveProfile());
  QHelpWindow help;
  const fixture::SnapshotBmp shot = Shoot(help, "help", 0, 0, 20, [&] {
    for (int frame = 0; frame < 215; ++frame) {
      TIME_SetDelta(20);
      help.Process();
    }
  });
  ASSERT_TRUE(shot.Valid());
  EXPECT_FALSE(help.selection(0).empty()) << "a line is being drawn";
  // Every board cell shows a piece (none is the bare parchment of the tray).
  for (int i = 0; i < 2; ++i) {
    const auto [bx, by] = help.boardPos(i);
    EXPECT_FALSE(IsParchment(shot.At(bx + 25, by + 175))) << "board " << i;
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

// The level summary once its reveal has ended: every row's words on its plate, a new
// record's holder, the bonus and OK.
TEST_F(DialogsDisplay, TheLevelSummaryShowsItsRowsRecordsAndBonus) {
  {
    std::ofstream out(user_ / "level_bests.lua", std::ios::binary);
    out << "story_bests = { {}, {}, { score = 5400, score_name = \"Ann\", time = 95, "
           "time_name = \"Ann\", longest_cluster = 11, longest_cluster_name = \"Tom\", "
           "combo = 6, combo_name = \"Tom\", }, };\nendless_bests = {};\n";
  }
  loadProfiles(getGameLua().GetState(), getActiveProfile());
  ASSERT_TRUE(createProfile("Bob"));
  ASSERT_TRUE(selectProfile("Bob"));
  QLevelSummaryWindow summary;
  summary.setLevel(GAMETYPE_STORY, 2);
  summary.setResults(6120, 83'000, 9, 7);
  const fixture::SnapshotBmp shot = Shoot(summary, "level_summary", 0, 0, 300);
  ASSERT_TRUE(shot.Valid());
  EXPECT_EQ(summary.getPhase(), QLevelSummaryWindow::kPhaseWaitForOk);
  const auto [sx, sy] = summary.GetStartXY();
  int ink = 0;
  for (int y = sy + 60; y < sy + 290; y += 2)
    for (int x = sx + 50; x < sx + 180; x += 2) ink += IsInk(shot.At(x, y));
  EXPECT_GT(ink, 100) << "the four labels";
  EXPECT_TRUE(IsParchment(shot.At(sx + 200, sy + 60))) << "a row's plate";
  // The bonus picture in its medallion, and the honey OK button once the reveal is over.
  EXPECT_FALSE(IsParchment(shot.At(sx + 92, sy + 348))) << "the bonus picture";
  const fixture::Rgb ok = shot.At(sx + 210, sy + 426);
  EXPECT_TRUE(ok.r > 200 && ok.g > 120 && ok.b < 120) << "the OK button";
}

}  // namespace
