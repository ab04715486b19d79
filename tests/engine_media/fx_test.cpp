/*
 * Runs whole effects by name and checks how curves, motion, frame counter, lifetime and restarts
 * combine. Two clocks are involved: the seconds passed to Update drive curves, motion and
 * lifetime, while the counter advances by the delta from TIME_SetDelta, so a test can move one
 * without the other. Descriptions live in a Lua store shared by the whole suite, and some tests
 * change it between starts. Values are read through getters that fall back to neutral ones, such
 * as scale 1 and colour 255.
 */
#include "engine/media/fx.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

#include "engine/core/timing.h"
#include "tests/engine_media/fx_store.h"

namespace {

class CfxTest : public FxStore {
 protected:
  void TearDown() override { TIME_SetDelta(0); }
};

// Starts at 0, 0 with the end at 100, 0, which is why distances in the tests below read directly
// as percentages of the path.
CFX Named(const char* name) { return CFX(name, 0, 0, 100, 0); }

TEST_F(CfxTest, DefaultEffectIsFinishedWithNeutralValues) {
  CFX fx;
  EXPECT_TRUE(fx.IsFinished());
  EXPECT_EQ(fx.GetValue(), 0);
  EXPECT_EQ(fx.GetHScale(), 1.0f);
  EXPECT_EQ(fx.GetVScale(), 1.0f);
  EXPECT_EQ(fx.GetAngle(), 0.0f);
  EXPECT_EQ(fx.GetColorA(), 255);
  EXPECT_EQ(fx.GetX(), 0.0f);
}

TEST_F(CfxTest, MissingDescriptionIsLoggedAndNeutral) {
  CFX fx = Named("no_such_fx");
  EXPECT_NE(Log().find("[ ERROR :( ] CFX.Start: fx not found: no_such_fx"), std::string::npos);
  fx.Update(0.1f);
  EXPECT_EQ(fx.GetValue(), 0);
  EXPECT_EQ(fx.GetColorR(), 255);
  EXPECT_EQ(fx.GetX(), 0.0f);
}

TEST_F(CfxTest, EmptyDescriptionNeverFinishes) {
  CFX fx = Named("empty");
  for (int i = 0; i < 100; ++i) fx.Update(0.1f);
  EXPECT_FALSE(fx.IsFinished());
}

TEST_F(CfxTest, PlainCounterNameLoopsWithoutDescription) {
  CFX fx("___SCNT_120_6_", 0, 0, 0, 0);
  EXPECT_EQ(Log().find("___SCNT_"), std::string::npos);
  // The name carries 120 ms and 6 frames. A delta of 121 is just over one duration, so each update
  // moves on by one frame, and the sixth wraps to 0.
  TIME_SetDelta(121);
  std::vector<int> frames;
  for (int i = 0; i < 8; ++i) {
    fx.Update(0.0f);
    frames.push_back(fx.GetValue());
  }
  EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 5, 0, 1, 2}));
  EXPECT_EQ(fx.GetHScale(), 1.0f);
  EXPECT_EQ(fx.GetColorA(), 255);
  EXPECT_FALSE(fx.IsFinished());
}

TEST_F(CfxTest, BrokenPlainCounterNamesDoNotHang) {
  // The names cover missing, non-numeric, negative, zero and too large numbers. With the largest
  // possible delta, a duration left at 0 or below could keep a stepping loop going forever.
  for (const char* name : {"___SCNT_", "___SCNT_x_y_", "___SCNT_-5_-3_", "___SCNT_0_0_",
                           "___SCNT_99999999999999999999_2_"}) {
    CFX fx(name, 0, 0, 0, 0);
    TIME_SetDelta(INT_MAX);
    fx.Update(0.0f);
    fx.Update(0.0f);
    EXPECT_TRUE(fx.GetCounter().IsActive()) << name;
  }
}

TEST_F(CfxTest, NotGivenStartValuesComeFromPos) {
  // The marker is itself a number, -1000, as the last check shows. It is replaced only where the
  // description has a pos.
  CFX fx("pos_fx", FX_NOT_GIVEN, -999.5f, FX_NOT_GIVEN, 7);
  EXPECT_EQ(fx.GetX(), 10.0f);
  EXPECT_EQ(fx.GetY(), -999.5f);            // exact compare: not the marker
  CFX line("fly", FX_NOT_GIVEN, 0, 50, 0);  // no pos: the marker stays a coordinate
  EXPECT_EQ(line.GetX(), -1000.0f);
}

// The runs (the first and each restart) seen over a number of 0.125 s updates.
int Runs(CFX& fx, int updates) {
  int runs = 1;
  // Elapsed time only falls when the effect starts over, so each drop counts as a new run. The
  // step of 0.125 is exact in binary, so four of them make exactly 0.5 with no rounding drift.
  float last = fx.GetElapsed();
  for (int i = 0; i < updates; ++i) {
    fx.Update(0.125f);
    if (fx.GetElapsed() < last) ++runs;
    last = fx.GetElapsed();
  }
  return runs;
}

TEST_F(CfxTest, RestartsCountDownThenStayFinished) {
  CFX fx = Named("restart2");
  // Two restarts after the first run make three runs. Forty updates are 5 s, well beyond the 1.5 s
  // that three runs of 500 ms take.
  EXPECT_EQ(Runs(fx, 40), 3);
  EXPECT_TRUE(fx.IsFinished());
  const float elapsed = fx.GetElapsed();
  fx.Update(0.1f);
  EXPECT_EQ(fx.GetElapsed(), elapsed);  // a finished effect stands still
}

TEST_F(CfxTest, NegativeRestartsRunForever) {
  CFX fx = Named("forever");
  // 80 / 4 = 20 restarts, plus the first run.
  EXPECT_EQ(Runs(fx, 80), 21);  // a restart every 4 updates
  EXPECT_FALSE(fx.IsFinished());
}

TEST_F(CfxTest, CurvesRunOverEffectTime) {
  CFX fx = Named("fade");
  fx.Update(0.5f);
  EXPECT_EQ(fx.GetColorA(), 127);  // 127.5 truncated
  EXPECT_FLOAT_EQ(fx.GetHScale(), 2.0f);
  EXPECT_FLOAT_EQ(fx.GetVScale(), 2.0f);  // no vscale curve: the hscale curve
  EXPECT_FLOAT_EQ(fx.GetAngle(), 45.0f);
  EXPECT_EQ(fx.GetColorR(), 255);
  fx.Update(0.6f);
  EXPECT_TRUE(fx.IsFinished());
}

TEST_F(CfxTest, ColourCurvesOutOfRangeSaturate) {
  CFX fx = Named("overflow");
  fx.Update(0.1f);
  // Converting a float outside the range of int is undefined in C++, so the getter has to limit
  // the value itself, and NaN needs its own result.
  EXPECT_EQ(fx.GetColorR(), INT_MAX);
  EXPECT_EQ(fx.GetColorG(), INT_MIN);
  EXPECT_EQ(fx.GetColorB(), 0);  // NaN
}

TEST_F(CfxTest, MotionPathMovesAndEndsTheEffect) {
  CFX fx = Named("fly");
  fx.Update(0.25f);
  EXPECT_FLOAT_EQ(fx.GetX(), 25.0f);
  EXPECT_NEAR(fx.GetHScale(), 0.5f, 1e-5f);  // progress 0.25 in a period of 0.5
  fx.Update(0.5f);
  EXPECT_NEAR(fx.GetHScale(), 0.5f, 1e-5f);  // progress 0.75: the second period
  EXPECT_FALSE(fx.IsFinished());
  // The updates now add up to 1.25 s, or 125 units, but the path stops at 100 and that ends the
  // effect.
  fx.Update(0.5f);
  EXPECT_FLOAT_EQ(fx.GetX(), 100.0f);
  EXPECT_TRUE(fx.IsFinished());
}

TEST_F(CfxTest, ZeroLengthMotionFinishesWithFiniteValues) {
  CFX fx("fly", 40, 40, 40, 40);
  fx.Update(0.1f);
  EXPECT_TRUE(fx.IsFinished());
  EXPECT_TRUE(std::isfinite(fx.GetHScale()));
  EXPECT_EQ(fx.GetX(), 40.0f);
}

TEST_F(CfxTest, HeadingPathEndsByLifetime) {
  CFX fx = Named("spin");
  fx.Update(0.1f);
  EXPECT_NEAR(fx.GetY(), 10.0f, 1e-4f);
  EXPECT_FALSE(fx.IsFinished());
  // A heading path never reports itself active, so the motion cannot signal the end and the
  // lifetime has to.
  fx.Update(2.0f);
  EXPECT_TRUE(fx.IsFinished());
}

TEST_F(CfxTest, CopyRunsOnIndependently) {
  CFX a = Named("fly");
  a.Update(0.25f);
  CFX b = a;
  b.Update(0.25f);
  EXPECT_FLOAT_EQ(a.GetX(), 25.0f);
  EXPECT_FLOAT_EQ(b.GetX(), 50.0f);
  // Each copy must own its motion. With a shared one, moving b would also have moved a.
  EXPECT_NE(a.GetMotion(), b.GetMotion());
  CFX c;
  c = b;
  c.Update(0.25f);
  EXPECT_FLOAT_EQ(b.GetX(), 50.0f);
  EXPECT_FLOAT_EQ(c.GetX(), 75.0f);
}

TEST_F(CfxTest, SelfAssignmentKeepsTheMotion) {
  CFX a = Named("fly");
  a.Update(0.25f);
  CFX& same = a;
  // An assignment that released its own motion before cloning the source would lose it here, since
  // both are the same object.
  a = same;
  ASSERT_NE(a.GetMotion(), nullptr);
  a.Update(0.25f);
  EXPECT_FLOAT_EQ(a.GetX(), 50.0f);
}

TEST_F(CfxTest, CounterStopFrameFinishesBeforeLifetime) {
  CFX fx = Named("animated");
  // Seven updates add only 0.07 s of effect time but 770 ms of counter time, so it is the counter
  // that ends the effect.
  TIME_SetDelta(110);
  for (int i = 0; i < 7; ++i) {
    EXPECT_FALSE(fx.IsFinished()) << i;
    fx.Update(0.01f);
  }
  EXPECT_EQ(fx.GetValue(), 3);
  EXPECT_TRUE(fx.IsFinished());
}

TEST_F(CfxTest, StopFreezesCurvesButNotTheCounter) {
  CFX fx = Named("looping");
  fx.Stop();
  EXPECT_FALSE(fx.IsFinished());  // an active counter decides
  TIME_SetDelta(110);
  fx.Update(0.5f);
  EXPECT_EQ(fx.GetValue(), 1);
  EXPECT_EQ(fx.GetElapsed(), 0.0f);

  CFX moving = Named("fly");
  moving.Update(0.25f);
  moving.Stop();
  moving.Update(0.25f);
  EXPECT_FLOAT_EQ(moving.GetX(), 25.0f);
  EXPECT_TRUE(moving.IsFinished());  // no counter: stopped means finished
}

TEST_F(CfxTest, PauseCurveHoldsEffectTime) {
  // Two times are kept: the raw time that the pause curve is read at, and the effect time that
  // stands still during the pause. The second update counts in full, so elapsed is 0.15 and not
  // 0.25.
  CFX fx = Named("paused");
  fx.Update(0.1f);
  EXPECT_EQ(fx.GetElapsed(), 0.0f);
  fx.Update(0.15f);  // raw time 0.25: past the pause
  EXPECT_FLOAT_EQ(fx.GetElapsed(), 0.15f);
}

TEST_F(CfxTest, SetDelayHoldsThenRunsAtNormalPace) {
  CFX fx = Named("fade");
  // The delay is in milliseconds, while Update takes seconds. The update that crosses 0.3 counts
  // with its full 0.2, not just the 0.1 beyond the delay.
  fx.SetDelay(300, 0);
  fx.Update(0.1f);
  fx.Update(0.1f);
  EXPECT_EQ(fx.GetElapsed(), 0.0f);
  fx.Update(0.2f);  // raw time 0.4
  EXPECT_FLOAT_EQ(fx.GetElapsed(), 0.2f);

  CFX now = Named("fade");
  now.SetDelay(0, 0);  // three points at 0: the last one applies from the start
  now.Update(0.1f);
  EXPECT_FLOAT_EQ(now.GetElapsed(), 0.1f);
}

TEST_F(CfxTest, RestartReadsTheDescriptionAgain) {
  CFX fx = Named("restart2");
  Run("FX.restart2.lifetime = 2000");
  fx.Update(0.6f);
  EXPECT_FALSE(fx.IsFinished());  // still the old run: 500 ms with 2 restarts
  fx.Restart();
  fx.Update(1.0f);
  EXPECT_FALSE(fx.IsFinished());
  // The store is shared by the suite, so the lifetime is put back for other tests that use
  // restart2. The checks above do not end the test when they fail, so this line is still reached.
  Run("FX.restart2.lifetime = 500");
}

TEST_F(CfxTest, SetParamsRewindsOrRestartsAtNewStartValues) {
  CFX fx = Named("fly");
  fx.Update(0.25f);
  // The last argument chooses the effect of the call: 0 only stores the values, 1 restarts and 2
  // rewinds. After the rewind the path runs from 0, 0 to 0, 100, so half a second brings y to 50.
  // The call with 0 leaves it there, and the one with 1 moves x to the new start, 10.
  fx.SetParams(0, 0, 0, 100, 2);  // rewind: the same path from the new points
  EXPECT_FLOAT_EQ(fx.GetElapsed(), 0.0f);
  fx.Update(0.5f);
  EXPECT_FLOAT_EQ(fx.GetY(), 50.0f);
  fx.SetParams(10, 10, 20, 10, 0);  // values only
  EXPECT_FLOAT_EQ(fx.GetY(), 50.0f);
  fx.SetParams(10, 10, 20, 10, 1);
  EXPECT_FLOAT_EQ(fx.GetX(), 10.0f);
}

}  // namespace
