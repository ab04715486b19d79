// The credits window and the demonstration cursor on the shipped data: the scripts of the
// help boards run by frame time, a script's end, errors in a script ignored, and credits
// lines that scroll one after another and start over.
#include "game/dialogs/credits_window.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/lua_script.h"
#include "engine/core/timing.h"
#include "game/dialogs/virtual_mouse.h"
#include "tests/game/dialog_fixture.h"

namespace {

class Credits : public DialogFixture {
 protected:
  // Runs a script for ms of frames of kFrameMs, noting the cells where the button went
  // down and came up.
  struct Press {
    int downX, downY, upX, upY;
  };
  std::vector<Press> Run(VirtualMouse& m, int ms) {
    std::vector<Press> presses;
    bool was = m.isButtonDown(0);
    for (int t = 0; t < ms && !m.isFinished(); t += kFrameMs) {
      TIME_SetDelta(kFrameMs);
      m.update();
      const bool down = m.isButtonDown(0);
      const int cx = static_cast<int>(m.getX()) / 50, cy = static_cast<int>(m.getY()) / 50;
      if (down && !was) presses.push_back({cx, cy, -1, -1});
      if (!down && was) {
        presses.back().upX = cx;
        presses.back().upY = cy;
      }
      was = down;
    }
    return presses;
  }
};

TEST_F(Credits, TheHelpScriptsDrawTheirLinesOnTheBoardAndEnd) {
  VirtualMouse first("help1");
  EXPECT_FALSE(first.isFinished());
  EXPECT_FALSE(first.isButtonDown(0));
  const std::vector<Press> lines = Run(first, 60000);
  ASSERT_TRUE(first.isFinished()) << "within a minute";
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].downX, 0);
  EXPECT_EQ(lines[0].downY, 1);
  EXPECT_EQ(lines[0].upX, 2);
  EXPECT_EQ(lines[0].upY, 1);
  // The cursor stays on the 4 x 4 board the script drives.
  EXPECT_GE(first.getX(), 0.0f);
  EXPECT_LT(first.getX(), 200.0f);

  // Reset puts it back at its first step with the button up.
  first.reset();
  EXPECT_FALSE(first.isFinished());
  EXPECT_EQ(Run(first, 60000).size(), 2u);

  VirtualMouse second("help2");
  EXPECT_EQ(Run(second, 60000).size(), 2u);
  EXPECT_TRUE(second.isFinished());
}

TEST_F(Credits, AScriptEndsOneStepAfterItsLast) {
  RunGameLua("vmouse.probe = { start = { 0, 0 }, code = { { 'wait', 10 }, { 'wait', 10 } } }");
  VirtualMouse probe("probe");
  RunGameLua("vmouse.probe.step = 2");
  EXPECT_FALSE(probe.isFinished()) << "on its last step";
  RunGameLua("vmouse.probe.step = 3");
  EXPECT_TRUE(probe.isFinished());
  RunGameLua("vmouse.probe.buttons = { [0] = 1 }");
  EXPECT_TRUE(probe.isButtonDown(0)) << "a number that is not 0 holds the button";
}

TEST_F(Credits, ScriptErrorsAreIgnoredAndANameNeverBecomesCode) {
  RunGameLua("CANARY = nil");
  VirtualMouse hostile("x\" ); CANARY = 1; --");
  hostile.update();
  lua_State* L = getGameLua().GetState();
  lua_getglobal(L, "CANARY");
  EXPECT_TRUE(lua_isnil(L, -1));
  lua_pop(L, 1);
  // The script itself is missing: reading it is the wrapper's error.
  EXPECT_THROW(hostile.getX(), TRVE_LuaError);
  EXPECT_NE(Log().find("VMOUSE"), std::string::npos);
}

TEST_F(Credits, LinesScrollOneAfterAnotherAndStartOver) {
  QCreditsWindow w;
  ASSERT_GT(w.lineCount(), 3u);
  Show(w);
  // Half a second of the lines' own time: the first has left its start, the second waits
  // out its delay.
  for (size_t i = 0; i < w.lineCount(); ++i) w.lineEffect(i).Fx().Update(0.5f);
  Frame(0, 0, false, false, &w);
  const auto [sx, sy] = w.GetStartXY();
  EXPECT_LT(w.line(0).GetScreenY(), sy + 236 - 10);
  EXPECT_EQ(w.line(1).GetScreenY(), sy + 236);
  EXPECT_EQ(w.line(0).GetScreenX(), sx + 224);

  // Long enough for every line: they all end, and start over together.
  for (int step = 0; step < 400; ++step)
    for (size_t i = 0; i < w.lineCount(); ++i) w.lineEffect(i).Fx().Update(0.25f);
  for (size_t i = 0; i < w.lineCount(); ++i) ASSERT_TRUE(w.lineEffect(i).IsFinished());
  Frame(0, 0, false, false, &w);
  for (size_t i = 0; i < w.lineCount(); ++i) EXPECT_FALSE(w.lineEffect(i).IsFinished()) << i;

  Click(w, Inside(w.button()));
  EXPECT_TRUE(Answered(w));
}

TEST_F(Credits, WithNoDelayAllLinesScrollTogetherAndNoLinesLeaveOnlyTheButton) {
  RunGameLua("win_credits_data.stop_time_d = 0");
  QCreditsWindow together;
  Show(together);
  for (size_t i = 0; i < together.lineCount(); ++i) together.lineEffect(i).Fx().Update(0.5f);
  Frame(0, 0, false, false, &together);
  for (size_t i = 1; i < together.lineCount(); ++i)
    EXPECT_EQ(together.line(i).GetScreenY(), together.line(0).GetScreenY());

  RunGameLua("win_credits_data.authors = {}");
  QCreditsWindow empty;
  EXPECT_EQ(empty.lineCount(), 0u);
  Show(empty);
  Click(empty, Inside(empty.button()));
  EXPECT_TRUE(Answered(empty));
}

}  // namespace
