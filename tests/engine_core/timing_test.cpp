/*
 * Checks the frame time against a clock that the tests move by hand. Frame advances the clock,
 * runs TIME_Update and returns the resulting delta.
 */
#include "engine/core/timing.h"

#include <gtest/gtest.h>

namespace {

uint32_t g_now = 0;
uint32_t FakeClock() { return g_now; }

class TimingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_now = 100000;
    TIME_SetClock(FakeClock);
    TIME_Init();
  }
  void TearDown() override { TIME_SetClock(nullptr); }

  int Frame(int ms) {
    g_now += ms;
    TIME_Update();
    return TIME_GetDelta();
  }
};

TEST_F(TimingTest, FrameTimeIsClampedAndStallsCountAsNothing) {
  struct Case {
    int raw;
    int expected;
  } cases[] = {{30, 30}, {50, 50}, {51, 50}, {120, 50}, {500, 50}, {501, 0}, {700, 0}, {0, 0}};
  // Up to 50 ms passes unchanged, 51 to 500 becomes 50, and anything longer counts as 0.
  for (const Case& c : cases) EXPECT_EQ(Frame(c.raw), c.expected) << "raw " << c.raw;
}

TEST_F(TimingTest, ClockGoingBackwardsGivesZero) {
  Frame(20);
  // The readings are unsigned, so a plain difference would wrap to over four billion.
  g_now -= 5000;
  TIME_Update();
  EXPECT_EQ(TIME_GetDelta(), 0);
  EXPECT_EQ(Frame(16), 16);  // counts from the new reading
}

TEST_F(TimingTest, ResetDropsTimeSpentOutsideFrames) {
  Frame(16);
  g_now += 40;  // a long load
  TIME_Reset();
  // Without the reset this frame would measure 40 + 10 = 50.
  EXPECT_EQ(Frame(10), 10);
}

TEST_F(TimingTest, SetDeltaReplacesFrameTimeUntilNextUpdate) {
  Frame(30);
  TIME_SetDelta(7);
  EXPECT_EQ(TIME_GetDelta(), 7);
  EXPECT_EQ(Frame(12), 12);
}

}  // namespace
