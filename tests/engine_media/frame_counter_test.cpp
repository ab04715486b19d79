/*
 * Loads frame counters from Lua arrays or plain setup calls, steps them on simulated time and
 * checks which frame shows and for how long. Step takes its time from the shared delta that
 * TIME_SetDelta sets, so the delta has to be in place before stepping. One helper turns a run into
 * a list of frame changes and another into the time between changes. Both advance the counter they
 * are given, so a second measurement on the same object carries on where the first ended.
 */
#include "engine/media/frame_counter.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/core/timing.h"
#include "tests/engine_media/fx_lua_table.h"

namespace {

class FrameCounterTest : public testing::Test {
 protected:
  // The delta outlives a test, so it goes back to 0 here and the next test does not inherit a
  // value such as INT_MAX.
  void TearDown() override { TIME_SetDelta(0); }

  // The Lua state closes when this returns, so the counter handed back has to work without it.
  static FrameCounter Loaded(const std::string& array) {
    LuaTable t(array);
    FrameCounter c;
    c.Load(t.L());
    EXPECT_TRUE(t.Balanced());
    return c;
  }

  // The frames shown, one entry per change, over `ms` of 10 ms frames.
  static std::vector<int> Frames(FrameCounter& c, int ms) {
    TIME_SetDelta(10);
    // The opening frame is entered before any step, so the list has one entry more than there were
    // changes. At 100 ms a frame, 1000 ms gives changes at 110, 210 and so on up to 910 ms: nine
    // changes, ten entries.
    std::vector<int> seen = {c.GetFrame()};
    for (int t = 0; t < ms; t += 10) {
      c.Step();
      if (c.GetFrame() != seen.back()) seen.push_back(c.GetFrame());
    }
    return seen;
  }

  // How long each frame was shown, in ms, over `ms` of 10 ms frames (the first run left out,
  // since the first step comes one frame late).
  static std::vector<int> Durations(FrameCounter& c, int ms) {
    TIME_SetDelta(10);
    std::vector<int> runs;
    int shown = c.GetFrame(), run = 0;
    for (int t = 0; t < ms; t += 10) {
      c.Step();
      run += 10;
      if (c.GetFrame() != shown) {
        runs.push_back(run);
        shown = c.GetFrame();
        run = 0;
      }
    }
    // At least one frame change must fall within ms, since erasing from an empty vector is
    // undefined. The run still open when the time is up is not recorded.
    runs.erase(runs.begin());
    return runs;
  }
};

struct SequenceCase {
  const char* name;
  const char* array;
  int ms;
  std::vector<int> frames;
};

class CounterSequences : public FrameCounterTest,
                         public testing::WithParamInterface<SequenceCase> {};

TEST_P(CounterSequences, ShowFramesInOrder) {
  FrameCounter c = Loaded(GetParam().array);
  EXPECT_EQ(Frames(c, GetParam().ms), GetParam().frames);
}

// The first array entry picks what happens at the last frame: 0 wraps, 1 turns back, 2 runs on. A
// 1 in the second entry counts downwards. The next three are the first, last and starting frame,
// so {0, 0, 1, 3, 2, ...} opens on 2 and wraps from 3 to 1. In the last case the 3 and 2 that
// follow stop it the second time frame 3 shows.
INSTANTIATE_TEST_SUITE_P(
    FrameCounter, CounterSequences,
    testing::Values(
        SequenceCase{"Loop",
                     "{0, 0, 0, 3, 0, -10000, 0, 1, false, 100}",
                     1000,
                     {0, 1, 2, 3, 0, 1, 2, 3, 0, 1}},
        SequenceCase{
            "LoopFromStart", "{0, 0, 1, 3, 2, -10000, 0, 1, false, 100}", 500, {2, 3, 1, 2, 3}},
        SequenceCase{"PingPong",
                     "{1, 0, 0, 3, 0, -10000, 0, 1, false, 100}",
                     1000,
                     {0, 1, 2, 3, 2, 1, 0, 1, 2, 3}},
        SequenceCase{
            "Backward", "{0, 1, 0, 3, 3, -10000, 0, 1, false, 100}", 600, {3, 2, 1, 0, 3, 2}},
        SequenceCase{"RunsOnPastTheEnd",
                     "{2, 0, 0, 2, 0, -10000, 0, 1, false, 100}",
                     600,
                     {0, 1, 2, 3, 4, 5}},
        SequenceCase{
            "TwoStepsAtATime", "{0, 0, 0, 5, 0, -10000, 0, 2, false, 100}", 500, {0, 2, 4, 0, 2}},
        SequenceCase{"StopFrameSecondHit",
                     "{0, 0, 0, 3, 0, 3, 2, 1, false, 100}",
                     2000,
                     {0, 1, 2, 3, 0, 1, 2, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrameCounterTest, StopFrameFinishesTheCounter) {
  FrameCounter c = Loaded("{0, 0, 0, 3, 0, 3, 2, 1, false, 100}");
  // Frame 3 shows at 310 ms and again at 710 ms, where the counter stops. The rest of the 2000 ms
  // must leave it there.
  Frames(c, 2000);
  EXPECT_TRUE(c.IsFinished());
  EXPECT_EQ(c.GetFrame(), 3);
}

TEST_F(FrameCounterTest, OverridesAndSpeedFollowTheEndMark) {
  FrameCounter c = Loaded("{0, 0, 0, 9, 0, -10000, 0, 1, false, 100, 4, 250, 1000, 150}");
  EXPECT_EQ(c.speed, 150);
  EXPECT_EQ(c.dur[4], 250);
  EXPECT_EQ(c.dur[3], 100);
  // Frame 0 is the run left out, so the list covers frames 1 to 7 and the 250 belongs to frame 4.
  // The speed of 150 does not touch these forward durations.
  EXPECT_EQ(Durations(c, 1000), (std::vector<int>{100, 100, 100, 250, 100, 100, 100}));
}

TEST_F(FrameCounterTest, OverrideListEndingWithoutMarkHasNormalSpeed) {
  FrameCounter c = Loaded("{0, 0, 0, 3, 0, -10000, 0, 1, false, 100, 2, 300, 'x', 40}");
  EXPECT_EQ(c.speed, 100);
  EXPECT_EQ(c.dur[2], 300);
}

TEST_F(FrameCounterTest, MinMaxPairsBoundTheDurations) {
  // With true in the ninth entry, durations come as low and high bounds: 100 to 200 in general,
  // then groups of frame, low and high. Equal bounds fix the value, so frame 2 gets exactly 50.
  FrameCounter c =
      Loaded("{0, 0, 0, 3, 0, -10000, 0, 1, true, 100, 200, 2, 50, 50, 150, 1, 1, 1000}");
  EXPECT_EQ(c.speed, 100);  // nothing after the end mark
  EXPECT_EQ(c.dur[2], 50);
  for (int i : {0, 1, 3, 99}) {
    EXPECT_GE(c.dur[i], 100);
    EXPECT_LE(c.dur[i], 200);
  }
}

TEST_F(FrameCounterTest, PingPongSpeedScalesTheBackwardHalf) {
  // Speed acts as a percentage of the duration, so 50 turns 100 ms into 50 ms.
  FrameCounter c = Loaded("{1, 0, 0, 3, 0, -10000, 0, 1, false, 100, 1000, 50}");
  // 1, 2, 3 forward at 100 ms; 2, 1, 0 backward at 50 ms; then forward again.
  EXPECT_EQ(Durations(c, 800), (std::vector<int>{100, 100, 100, 50, 50, 50, 100, 100}));
}

TEST_F(FrameCounterTest, PlainCounterLoopsAllItsFrames) {
  FrameCounter c;
  c.Init(6, 120);
  EXPECT_EQ(Frames(c, 1400), (std::vector<int>{0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5}));
  // A fresh counter is measured here because c is already partway through its loop, and Durations
  // drops the first run on the assumption that it is the late one.
  FrameCounter d;
  d.Init(6, 120);
  EXPECT_EQ(Durations(d, 1000), (std::vector<int>(7, 120)));
}

TEST_F(FrameCounterTest, SetupStartsAtItsFrameWithStopFrame) {
  FrameCounter c;
  c.Setup(0, 0, 0, 99, 2, 3, 1, 5, 1);
  EXPECT_EQ(c.GetFrame(), 2);
  EXPECT_EQ(c.last, 4);
  Frames(c, 300);
  EXPECT_TRUE(c.IsFinished());
  EXPECT_EQ(c.GetFrame(), 3);
}

TEST_F(FrameCounterTest, InactiveCounterShowsFrameZero) {
  FrameCounter c;
  c.Init(4, 10);
  Frames(c, 50);
  c.Deactivate();
  EXPECT_EQ(c.GetFrame(), 0);
  // The stored position is compared, not GetFrame, which reports 0 for an inactive counter and so
  // could not show that stepping had moved it.
  const int before = c.current;
  Frames(c, 100);
  EXPECT_EQ(c.current, before);
}

// Durations below 1 ms, from the data or from a speed of 0, must not hang a step.
TEST_F(FrameCounterTest, DegenerateDurationsNeverHang) {
  const char* arrays[] = {
      "{0, 0, 0, 3, 0, -10000, 0, 1, false, 0}",
      "{0, 0, 0, 3, 0, -10000, 0, 1, false, -50}",
      "{0, 1, 0, 3, 3, -10000, 0, 1, false, 100, 1000, 0}",
      "{0, 0, 0, 3, 0, -10000, 0, 1000000000, false, 1}",
      "{0, 0, 0, 3, 0, -10000, 0, 1, true, 1e300, -1e300}",
  };
  for (const char* a : arrays) {
    FrameCounter c = Loaded(a);
    for (int i = 0; i < 100; ++i) EXPECT_GE(c.dur[i], 1) << a;
    // An ordinary step comes first, so the two INT_MAX steps meet a counter that has already run.
    TIME_SetDelta(50);
    c.Step();
    TIME_SetDelta(INT_MAX);
    c.Step();
    c.Step();
  }
  FrameCounter empty;
  empty.Init(0, 0);  // a plain counter whose numbers did not parse
  TIME_SetDelta(INT_MAX);
  empty.Step();
  EXPECT_GE(empty.dur[0], 1);
}

TEST_F(FrameCounterTest, OverridesOutsideTheTableChangeNothing) {
  // Frames 150, -1 and 999 lie outside the 100 durations. 999 is one below the end mark, so it is
  // still read as a frame number.
  FrameCounter c = Loaded("{0, 0, 0, 3, 0, -10000, 0, 1, false, 100, 150, 7, -1, 7, 999, 7, 1000}");
  for (int i = 0; i < 100; ++i) EXPECT_EQ(c.dur[i], 100);
}

}  // namespace
