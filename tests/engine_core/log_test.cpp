/*
 * Checks the engine log by writing to a file in a temporary folder and reading it back: line
 * formats, the log clock, length limits and the frame-rate report. The log clock moves only when a
 * test sets a frame time and calls LOG_UpdateClock, so time stamps can be compared exactly. The
 * frame-rate test swaps in a time source of its own for the same reason.
 */
#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/calc.h"
#include "engine/core/settings.h"
#include "engine/core/timing.h"
#include "platform/hge.h"
#include "tests/temp_env.h"

namespace {

class LogTest : public ::testing::Test {
 protected:
  LogTest() : env_("log"), hge_(hgeCreate(HGE_VERSION)) {
    hge_->System_SetState(HGE_LOGFILE, env_.Path("test.log").c_str());
    LOG_ResetClock();
  }
  // The log is detached from its file here because env_ is destroyed after this body.
  ~LogTest() override {
    hge_->System_SetState(HGE_LOGFILE, static_cast<const char*>(nullptr));
    hge_->Release();
  }

  std::string Lines() const { return env_.Read("test.log"); }
  // Advances the log clock by ms, as frames do.
  void Advance(int ms) {
    TIME_SetDelta(ms);
    LOG_UpdateClock();
  }

  TempEnv env_;
  HGE* hge_;
};

TEST_F(LogTest, LineFormatsByLevel) {
  LOG_Module(LOG_ERROR, "Q_SND", "SND_Play", "no sound %s", "click");
  LOG_Module(LOG_INFO, "Q_VID", "VID_Init", "done");
  LOG_Module(LOG_WARNING, "Q_FNT", "FNT_Print", "font %d", 3);
  LOG_Module(7, "Q_ACT", "ACT_Add", "other");
  LOG_Text("FPS=%i", 60);
  LOG_Raw("raw %s", "line");
  EXPECT_EQ(Lines(),
            "{00:00:00:000} [ ERROR :( ] Q_SND.SND_Play: no sound click\n"
            "{00:00:00:000} [ :) ] Q_VID.VID_Init: done\n"
            "{00:00:00:000} [ WARNING :| ] Q_FNT.FNT_Print: font 3\n"
            "{00:00:00:000} [ :) ] Q_ACT.ACT_Add: other\n"
            "{00:00:00:000} FPS=60\n"
            "raw line\n");
}

TEST_F(LogTest, ClockIsSummedFrameTime) {
  // The advances add up: 10 and 3,723,035 make 3,723,045 ms, or 3,600,000 + 120,000 + 3,000 + 45.
  // The last one brings the total to 360,000,000 ms, where the hours grow to three digits.
  struct Case {
    int advance;
    const char* text;
  } cases[] = {{10, "00:00:00:010"},
               {3723035, "01:02:03:045"},  // one hour, two minutes, three seconds, 45 ms
               {360000000 - 3723045, "100:00:00:000"}};
  for (const Case& c : cases) {
    Advance(c.advance);
    LOG_Text("tick");
    EXPECT_NE(Lines().find(std::string("{") + c.text + "} tick\n"), std::string::npos) << c.text;
  }
  LOG_ResetClock();
  // The reset empties the text, yet the next line still gets a zero stamp.
  EXPECT_STREQ(LOG_ClockText(), "");
  LOG_Text("again");
  EXPECT_NE(Lines().find("{00:00:00:000} again\n"), std::string::npos);
}

TEST_F(LogTest, TextsAreBoundedAndNeverReadAsFormats) {
  const std::string name = "100%s %n %d done";
  LOG_Module(LOG_INFO, "A0_MAIN", "A0_Open", "%s", name.c_str());
  LOG_Text("%s", std::string(1000, 'x').c_str());
  const std::string lines = Lines();
  EXPECT_NE(lines.find("A0_MAIN.A0_Open: 100%s %n %d done\n"), std::string::npos);
  const size_t second = lines.find("{00:00:00:000} xxx");
  ASSERT_NE(second, std::string::npos);
  // The limit includes the 15-character stamp, so 240 of the 1,000 x's are kept; the added 1 is
  // the newline.
  EXPECT_EQ(lines.size() - second, 255u + 1u) << "one line of at most 255 characters";
}

TEST_F(LogTest, CircleWarningNamesItsArguments) {
  // (1, 2) and (3, 4) are less than 3 apart, so false comes from refusing the call, not from the
  // distance.
  EXPECT_FALSE(CAL_IsPointInCircle(1, 2, 3, 4, 2000));
  EXPECT_NE(Lines().find("[ WARNING :| ] Q_CAL.CAL_IsPointInCircle: invalid parameter: x=1, "
                         "y=2, x1=3, y1=4, r=2000\n"),
            std::string::npos)
      << Lines();
}

uint32_t g_now = 0;
uint32_t FakeClock() { return g_now; }

TEST_F(LogTest, FrameRateIsLoggedEachSecondAndAveragedAtTheEnd) {
  // A frame of two batches on the null backend: its draw calls follow each rate line.
  hge_->System_SetState(HGE_NULLGFX, true);
  ASSERT_TRUE(hge_->System_Initiate());
  // Two different textures keep the quads from sharing a batch, which gives the two draw calls
  // expected below.
  const HTEXTURE a = hge_->Texture_Create(4, 4), b = hge_->Texture_Create(4, 4);
  hgeQuad q{};
  ASSERT_TRUE(hge_->Gfx_BeginScene());
  for (HTEXTURE t : {a, b}) {
    q.tex = t;
    hge_->Gfx_RenderQuad(&q);
  }
  hge_->Gfx_EndScene();
  Q_SetStateBool(Q_STATE_LOG_FPS, true);
  // Set before TIME_Init, so that the start time also comes from the fake clock.
  TIME_SetClock(FakeClock);
  TIME_Init();
  for (int frame = 0; frame < 130; ++frame) {  // 130 frames of 20 ms: two seconds passed
    g_now += 20;
    TIME_Update();
  }
  TIME_Done();
  TIME_SetClock(nullptr);
  Q_ResetStates();
  // First second: (0 + 51) / 2 = 25; second: (25 + 50) / 2 = 37; average (25 + 37) / 2.
  const std::string lines = Lines();
  hge_->System_Shutdown();
  hge_->System_SetState(HGE_NULLGFX, false);
  EXPECT_NE(lines.find("} FPS=25\n{00:00:00:000} DRAW CALLS=2\n"), std::string::npos) << lines;
  EXPECT_NE(lines.find("} FPS=37\n"), std::string::npos) << lines;
  EXPECT_NE(lines.find("\nAVERAGE FPS: 31 fps\n"), std::string::npos) << lines;
}

TEST_F(LogTest, AverageWithNoFullSecondIsZero) {
  // No frame runs, so there is no rate to average; the result has to be 0 and not a division by
  // zero.
  TIME_Init();
  TIME_Done();
  EXPECT_NE(Lines().find("\nAVERAGE FPS: 0 fps\n"), std::string::npos);
}

}  // namespace
