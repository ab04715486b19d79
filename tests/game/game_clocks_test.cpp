/*
 * Steps a game timer and a countdown with fixed frame times and compares their values after each
 * step. In T_Timer the time left is held by a freeze or a pause, while the displayed time follows
 * it at a speed of its own. Countdown takes its step from the global set by TIME_SetDelta, which
 * the fixture puts back to 0.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/timing.h"
#include "game/core/game_timer.h"

namespace {

// One frame: the milliseconds passed to Update, then the values expected once it has run.
struct TimerStep {
  int dt;
  int timeLeft, displayed;
  bool frozen;
};

// Runs a timer through frames and checks it after each one.
void RunFrames(T_Timer& timer, const std::vector<TimerStep>& steps) {
  for (size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE("frame " + std::to_string(i));
    timer.Update(steps[i].dt);
    EXPECT_EQ(timer.getTimeLeft(), steps[i].timeLeft);
    EXPECT_EQ(timer.getDisplayedTime(), steps[i].displayed);
    EXPECT_EQ(timer.isFrozen(), steps[i].frozen);
  }
}

TEST(GameTimer, AFreezeHoldsTheTimeAndItsLastFrameTakesNoneOff) {
  T_Timer timer(5000, 60000, 220);
  // The shown time starts level with the time left, which keeps its catching up out of this test.
  timer.setDisplayedTime(5000);
  timer.freeze(100);
  // The freeze runs 100, 60, 20, -20. The third frame ends it, and its surplus of 20 ms is not
  // charged: the time first drops in the fourth frame, to 5000 - 40 = 4960.
  RunFrames(timer, {{40, 5000, 5000, true},
                    {40, 5000, 5000, true},
                    {40, 5000, 5000, false},
                    {40, 4960, 4960, false}});
}

TEST(GameTimer, AFreezeOfNoTimeFreezesNothing) {
  for (int ms : {0, -600000}) {
    T_Timer timer(1000, 1000, 220);
    timer.freeze(ms);
    EXPECT_FALSE(timer.isFrozen());
    timer.Update(10);
    EXPECT_EQ(timer.getTimeLeft(), 990);
  }
}

TEST(GameTimer, TheShownTimeRunsTowardTheTimeLeftAtItsSpeed) {
  T_Timer timer(0, 60000, 220);
  // Only the time left jumps to 5000; the shown time stays at 0 and climbs from there.
  timer.setTime(5000);
  // 10 ms at 220: at most 2200 ms a frame; the last gap closes at once.
  RunFrames(timer, {{10, 4990, 2200, false}, {10, 4980, 4400, false}, {10, 4970, 4970, false}});
  timer.setTime(3970);  // a gap of 1000 closes in one frame
  RunFrames(timer, {{10, 3960, 3960, false}});
}

TEST(GameTimer, APausedTimerKeepsItsTimeButShowsItAnyway) {
  T_Timer timer(0, 60000, 220);
  timer.setTime(3000);
  timer.freeze(500);
  timer.pause();
  RunFrames(timer, {{10, 3000, 2200, true}, {10, 3000, 3000, true}});
  // The freeze outlasts the pause, so the time still stands at 3000 after resuming.
  timer.resume();
  RunFrames(timer, {{10, 3000, 3000, true}});
}

TEST(GameTimer, AddedAndSetTimeStopAtTheMaximum) {
  T_Timer timer(0, 0, 220);
  timer.setMaxTime(10000);
  timer.setTime(8000);
  // 8000 + 5000 would be 13000, which is cut to the maximum of 10000.
  timer.addTime(5000);
  EXPECT_EQ(timer.getTimeLeft(), 10000);
  timer.setTime(20000);
  EXPECT_EQ(timer.getTimeLeft(), 10000);
  timer.freeze(3000);
  timer.setMaxTime(4000);  // ends the freeze, leaves the time
  EXPECT_FALSE(timer.isFrozen());
  EXPECT_EQ(timer.getTimeLeft(), 10000);
  EXPECT_EQ(timer.getMaxTime(), 4000);
  // One millisecond more than is left: 10000 - 10001 = -1. The time is not held at 0.
  timer.Update(10001);
  EXPECT_TRUE(timer.isExpired());
  EXPECT_EQ(timer.getTimeLeft(), -1);
}

class CountdownTicks : public ::testing::Test {
 protected:
  void TearDown() override { TIME_SetDelta(0); }
};

TEST_F(CountdownTicks, ExpiryIsReportedOnTheTickAfterTheTimeRanOut) {
  TIME_SetDelta(16);
  Countdown c(30);
  EXPECT_FALSE(c.tick());  // 30 -> 14
  EXPECT_FALSE(c.tick());  // 14 -> -2
  // The remaining time is tested before the step is taken off. At -2 the tick reports true and
  // subtracts nothing, so later ticks leave it at -2.
  EXPECT_TRUE(c.tick());
  EXPECT_TRUE(c.tick());
  EXPECT_EQ(c.getRemaining(), -2);
  for (int ms : {0, -1}) {
    c.set(ms);
    EXPECT_TRUE(c.tick());
  }
}

}  // namespace
