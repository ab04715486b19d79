/*
 * Checks how a time stream passes time to the counters, motions and effects built on it. A
 * stream's Update(-1) takes its parent's delta, GetDelta() gives that delta times the stream's
 * scale, and a wrapper whose own Update gets no explicit time asks its stream. The engine's frame
 * delta is shared state that tests set by hand, so the fixture puts it back to 0. Curves are the
 * exception: they follow the platform's timer, which is why one test has to run a frame loop.
 */
#include "engine/media/time_stream.h"

#include <gtest/gtest.h>

#include "engine/core/timing.h"
#include "engine/media/trv_fx.h"
#include "engine/media/trv_motion.h"
#include "tests/engine_media/fx_store.h"

namespace {

class TimeStreamTest : public FxStore {
 protected:
  void TearDown() override { TIME_SetDelta(0); }
};

TEST_F(TimeStreamTest, StreamTakesItsParentsScaledDelta) {
  TIME_SetDelta(33);
  TRV_TimeStream game(TRV_GetMainTimeStream());
  game.Update(-1);
  EXPECT_EQ(game.GetDelta(), 33);
  game.SetScale(0.5f);
  // 33 * 0.5 = 16.5, cut to whole milliseconds. The new scale acts at once, without another
  // Update.
  EXPECT_EQ(game.GetDelta(), 16);
  TRV_TimeStream child(&game);
  child.Update(-1);
  EXPECT_EQ(child.GetDelta(), 16);
  child.Update(0);  // 0 stays 0
  EXPECT_EQ(child.GetDelta(), 0);
  child.Update(7);
  EXPECT_EQ(child.GetDelta(), 7);
  TRV_TimeStream orphan;  // no parent: the main stream's time
  orphan.Update(-1);
  EXPECT_EQ(orphan.GetDelta(), 33);
  // Scales pass down and not up: the main stream still gives the engine's 33 after game was
  // slowed.
  EXPECT_EQ(TRV_GetMainTimeStream()->GetDelta(), 33);
}

TEST_F(TimeStreamTest, CounterRunsOnTheStreamsMilliseconds) {
  TIME_SetDelta(33);
  TRV_TimeStream half(TRV_GetMainTimeStream());
  half.SetScale(0.5f);
  half.Update(-1);
  // 16 ms handed down: past a 15 ms frame, not past a 16 ms one.
  TRV_Counter short_frames("___SCNT_15_100_", &half);
  TRV_Counter long_frames("___SCNT_16_100_", &half);
  // 0 counts as "no time given" for a counter, which then takes the stream's 16 ms. For a stream's
  // own Update, 0 is a real 0.
  short_frames.Update(0);
  long_frames.Update(0);
  EXPECT_EQ(short_frames.GetValue(), 1);
  EXPECT_EQ(long_frames.GetValue(), 0);
  EXPECT_EQ(TIME_GetDelta(), 33);  // the engine's frame time is restored
  short_frames.Update(20);         // an explicit time wins over the stream
  EXPECT_EQ(short_frames.GetValue(), 2);
}

TEST_F(TimeStreamTest, HaltedStreamStopsCountersAndMotions) {
  TIME_SetDelta(33);
  TRV_TimeStream halted(TRV_GetMainTimeStream());
  halted.SetScale(0.0f);
  halted.Update(-1);
  // With 1 ms frames the engine's 33 ms would step this counter, so a value of 0 shows that the
  // halted stream's 0 is not taken for a missing time.
  TRV_Counter counter("___SCNT_1_100_", &halted);
  TRV_Motion motion(0, 0, 0, 100, 0, &halted);
  // Without Restart the motion would stand still on a running stream too, and the check below
  // would prove nothing.
  motion.Restart();
  for (int i = 0; i < 10; ++i) {
    counter.Update(-1);
    motion.Update(-1);
  }
  EXPECT_EQ(counter.GetValue(), 0);
  float at[2];
  motion.GetPos(at);
  EXPECT_EQ(at[0], 0.0f);
}

// The curves of an effect on a halted stream still run by the platform's frame delta.
HGE* g_hge = nullptr;
// The frame function takes no arguments, so it leaves its measurements here for the test to read
// after the loop.
float g_delta = 0, g_elapsed = 0;
int g_frame = 0;

// Returning true ends the platform's loop, here on the second call. The effect is built anew in
// each call, so its elapsed time comes from one Update and can be compared with one platform
// delta.
bool CurveFrame() {
  static TRV_TimeStream halted(TRV_GetMainTimeStream());
  halted.SetScale(0.0f);
  halted.Update(-1);
  TRV_Fx fx("fade", &halted);
  fx.Update(-1);
  g_delta = g_hge->Timer_GetDelta();
  g_elapsed = fx.Fx().GetElapsed();
  return ++g_frame >= 2;
}

TEST_F(TimeStreamTest, HaltedStreamLeavesCurvesRunning) {
  g_hge = hgeCreate(HGE_VERSION);
  g_frame = 0;
  g_hge->System_SetState(HGE_NULLGFX, true);
  g_hge->System_SetState(HGE_FRAMEFUNC, CurveFrame);
  ASSERT_TRUE(g_hge->System_Initiate()) << g_hge->System_GetErrorMessage();
  ASSERT_TRUE(g_hge->System_Start());
  // With a delta of 0 the comparison below would hold even for a curve that never ran.
  EXPECT_GT(g_delta, 0.0f);
  EXPECT_FLOAT_EQ(g_elapsed, g_delta);
  g_hge->System_Shutdown();
  g_hge->Release();
}

TEST_F(TimeStreamTest, StartAtTruncatesAndTakesPosForTheRest) {
  TRV_Fx fx("pos_line", TRV_GetMainTimeStream());
  // The start is cut towards zero: -3.9 becomes -3, where rounding down would give -4. The end is
  // left out, so the effect's own pos (30, 40) serves.
  fx.StartAt(10.7f, -3.9f, FX_NOT_GIVEN, FX_NOT_GIVEN);
  float at[2];
  fx.GetPos(at);
  EXPECT_EQ(at[0], 10.0f);
  EXPECT_EQ(at[1], -3.0f);
  fx.Fx().Update(10.0f);  // far enough to reach the end point
  fx.GetPos(at);
  EXPECT_FLOAT_EQ(at[0], 30.0f);
  EXPECT_FLOAT_EQ(at[1], 40.0f);
}

TEST_F(TimeStreamTest, WrappersAnswerTheirTransforms) {
  TRV_Counter counter;  // default: main stream, empty effect
  EXPECT_EQ(counter.GetValue(), 0);
  EXPECT_TRUE(counter.IsFinished());
  float at[2];
  counter.GetPos(at);
  EXPECT_EQ(at[0], -10000.0f);
  TRV_Color c(1, 2, 3, 4);
  counter.GetColor(c);
  EXPECT_EQ(c, TRV_COLOR_WHITE);

  TRV_Fx fade("fade", TRV_GetMainTimeStream());
  fade.Fx().Update(0.5f);
  fade.GetColor(c);
  EXPECT_EQ(c, TRV_Color(127, 255, 255, 255));
  EXPECT_FLOAT_EQ(fade.GetScale(), 2.0f);
  EXPECT_FLOAT_EQ(fade.GetVScale(), 2.0f);
  EXPECT_FLOAT_EQ(fade.GetAngle(), 45.0f);
  std::unique_ptr<TRV_Fx> made = MakeFx("fade");
  EXPECT_FALSE(made->IsFinished());
}

TEST_F(TimeStreamTest, CopiedWrapperRunsOnIndependently) {
  TRV_Fx a("fly", TRV_GetMainTimeStream());
  a.StartAt(0, 0, 100, 0);
  a.Fx().Update(0.25f);
  // The copy takes over the 0.25 s already run. It goes on to 50 while a stays at 25; shared
  // progress would move both.
  TRV_Fx b = a;
  b.Fx().Update(0.25f);
  float pa[2], pb[2];
  a.GetPos(pa);
  b.GetPos(pb);
  EXPECT_FLOAT_EQ(pa[0], 25.0f);
  EXPECT_FLOAT_EQ(pb[0], 50.0f);
}

TEST(TrvMotion, MovesOnlyAfterRestartAndStopsAtMaxDistance) {
  TIME_SetDelta(0);
  // Start (10, 10), angle 0, 200 units a second, at most 100 units. Six steps of 100 ms would
  // cover 120, so x stops at 10 + 100 = 110.
  TRV_Motion m(10, 10, 0, 200, 100, TRV_GetMainTimeStream());
  EXPECT_TRUE(m.IsFinished());
  m.Update(100);
  float at[2];
  m.GetPos(at);
  EXPECT_EQ(at[0], 10.0f);
  m.Restart();
  for (int i = 0; i < 6; ++i) m.Update(100);
  m.GetPos(at);
  EXPECT_FLOAT_EQ(at[0], 110.0f);
  EXPECT_FLOAT_EQ(at[1], 10.0f);
  EXPECT_TRUE(m.IsFinished());
}

TEST(TrvMotion, UnlimitedMotionRunsUntilStopped) {
  // The angle is in radians, here a quarter turn, and a maximum distance of 0 means no limit. 100
  // steps of 100 ms at 100 units a second give 1000 along y.
  TRV_Motion m(0, 0, 1.5707964f, 100, 0, TRV_GetMainTimeStream());
  m.Restart();
  for (int i = 0; i < 100; ++i) m.Update(100);
  EXPECT_FALSE(m.IsFinished());
  float at[2];
  m.GetPos(at);
  EXPECT_NEAR(at[0], 0.0f, 1e-3f);
  EXPECT_NEAR(at[1], 1000.0f, 1e-2f);
  m.Stop();
  m.Update(100);
  m.GetPos(at);
  EXPECT_NEAR(at[1], 1000.0f, 1e-2f);
  m.SetAngle(0);
  m.SetStart(5, 5);
  // Restart measures from the new start and angle: 5 + 100 * 0.1 = 15.
  m.Restart();
  m.Update(100);
  m.GetPos(at);
  EXPECT_FLOAT_EQ(at[0], 15.0f);
  EXPECT_FLOAT_EQ(at[1], 5.0f);
  EXPECT_EQ(m.GetAngle(), 0.0f);
}

}  // namespace
