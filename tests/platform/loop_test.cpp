/*
 * Runs FrameLoop on a simulated clock, so that pacing, focus handling and shutdown can be checked
 * to the frame without real waiting. FakeHost supplies the time and the scripted SDL events; its
 * clock moves when the loop sleeps or waits, or when a hook adds time for work. Recorder connects
 * the loop's hooks to that host and notes when frames start, their deltas and how often the other
 * hooks fire. A test fills in the script and hooks first, calls Run, which returns once something
 * ends the loop, and then examines the records.
 */
#include "platform/loop.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <deque>
#include <utility>
#include <vector>

#include "platform/hge.h"

namespace {

using platform::FrameLoop;
using platform::LoopHooks;

// The frame length expected of a loop on which SetRate was never called.
constexpr double kPeriod = 1.0 / 60;

// Fake time: sleeping advances the clock (optionally waking late); events are released
// at their scripted times.
class FakeHost : public platform::LoopHost {
 public:
  double now = 0;
  double oversleep = 0;
  int sleeps = 0;
  // Has to be filled in order of time: only the front entry is looked at, so an early event behind
  // a later one would be held back.
  std::deque<std::pair<double, SDL_Event>> script;

  double Now() override { return now; }
  void Sleep(double seconds) override {
    now += seconds + oversleep;
    ++sleeps;
  }
  bool PollEvent(SDL_Event* event) override {
    if (script.empty() || script.front().first > now) return false;
    *event = script.front().second;
    script.pop_front();
    return true;
  }
  bool WaitEvent(SDL_Event* event, int timeout_ms) override {
    // Jumps straight to the next event or to the timeout. At 1.0 with a timeout of 100 ms, an
    // event scripted for 1.05 sets the clock to 1.05 and is returned; without one the clock goes
    // to 1.1 and the answer is false.
    double until = now + timeout_ms / 1000.0;
    if (script.empty() || script.front().first > until) {
      now = until;
      return false;
    }
    // The event may already be overdue; max keeps the clock from running backwards.
    now = std::max(now, script.front().first);
    return PollEvent(event);
  }

  void At(double time, Uint32 type, Uint8 window_event = 0) {
    SDL_Event event = {};
    event.type = type;
    event.window.event = window_event;
    script.emplace_back(time, event);
  }
};

struct Frame {
  double start;
  float delta;
};

// Runs the loop until fake time reaches `until`; each frame costs `work` seconds.
struct Recorder {
  // Declared before the loop, which holds its address, so that it is built first and destroyed
  // last.
  FakeHost host;
  FrameLoop loop{&host};
  LoopHooks hooks;
  std::vector<Frame> frames;
  std::vector<double> focus_lost, focus_gained;
  int exits = 0;
  int events = 0;
  int frames_done = 0;
  bool exit_answer = true;

  // The hooks capture this, so a Recorder must stay where it was constructed and not be copied or
  // moved.
  Recorder(double until, double work = 0) {
    hooks.frame = [this, until, work] {
      frames.push_back({host.now, loop.Delta()});
      host.now += work;
      // Returning true ends the loop. The small margin absorbs the rounding error of many added
      // sixtieths, which could otherwise cost one extra frame.
      return host.now >= until - 1e-6;
    };
    hooks.exit = [this] {
      ++exits;
      return exit_answer;
    };
    hooks.focus_lost = [this] { focus_lost.push_back(host.now); };
    hooks.focus_gained = [this] { focus_gained.push_back(host.now); };
    hooks.event = [this](const SDL_Event&) { ++events; };
    hooks.frame_done = [this] { ++frames_done; };
  }
  int FramesBetween(double from, double to) const {
    int n = 0;
    // The range is half open, so a frame on the border of two adjoining ranges is counted once.
    for (const Frame& f : frames) n += f.start >= from && f.start < to;
    return n;
  }
};

TEST(FrameLoop, SixtyFramesInEachSecondWhateverTheFrameCostsOrTheSleepOvershoots) {
  struct Case {
    double work, oversleep;
  };
  // Even the heaviest case fits in a period: 0.015 + 0.001 is 0.016 s, against 0.0167 s.
  for (Case c : {Case{0, 0}, Case{0.005, 0.0003}, Case{0.015, 0.001}}) {
    SCOPED_TRACE(testing::Message() << "work " << c.work << " oversleep " << c.oversleep);
    Recorder r(3.0, c.work);
    r.host.oversleep = c.oversleep;
    r.loop.Run(r.hooks);
    // The border lies just before the full second, because rounding can put the frame due at 1.0
    // slightly early and it belongs to the next second.
    EXPECT_EQ(r.FramesBetween(0, 1 - 1e-6), 60);
    EXPECT_EQ(r.FramesBetween(1 - 1e-6, 2 - 1e-6), 60);
    EXPECT_EQ(r.frames_done, static_cast<int>(r.frames.size()));
    EXPECT_EQ(r.loop.Fps(), 60);
    for (size_t i = 1; i < r.frames.size(); ++i) {
      ASSERT_NEAR(r.frames[i].delta, kPeriod, 0.0015) << "frame " << i;
    }
  }
}

TEST(FrameLoop, DisplayPacedRateNeverSleeps) {
  Recorder r(1.0, 0.004);
  r.loop.SetRate(HGEFPS_VSYNC);
  r.loop.Run(r.hooks);
  EXPECT_EQ(r.host.sleeps, 0);
  // With no sleeping, only the 0.004 s of work moves the clock: 1.0 / 0.004 = 250 frames.
  EXPECT_EQ(r.frames.size(), 250u);
}

TEST(FrameLoop, DeltaIsTheMeasuredFrameLengthUntilItExceedsTwoTenths) {
  struct Case {
    double stall;
    double expected;
  };
  for (Case c : {Case{0.03, 0.03}, Case{0.19, 0.19}, Case{0.25, kPeriod}, Case{2.0, kPeriod}}) {
    SCOPED_TRACE(testing::Message() << "stall " << c.stall);
    FakeHost host;
    FrameLoop loop(&host);
    std::vector<float> deltas;
    LoopHooks hooks;
    hooks.frame = [&] {
      deltas.push_back(loop.Delta());
      // The third frame stalls, so its length is what the fourth one sees, in deltas[3]. A stall
      // of 0.19 s is passed on as measured, while 0.25 s is replaced by one normal period.
      if (deltas.size() == 3) host.now += c.stall;
      return deltas.size() == 6;
    };
    loop.Run(hooks);
    ASSERT_EQ(deltas.size(), 6u);
    EXPECT_FLOAT_EQ(deltas[0], kPeriod);  // nothing measured yet
    EXPECT_NEAR(deltas[3], c.expected, 1e-6);
    EXPECT_NEAR(deltas[4], kPeriod, 1e-6);  // no burst of catch-up frames after a stall
  }
}

TEST(FrameLoop, LosingFocusRunsOneStillFrameThenNoneUntilFocusReturns) {
  struct Case {
    const char* name;
    Uint8 leave, back;
  };
  for (Case c : {Case{"focus", SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED},
                 Case{"minimise", SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}}) {
    SCOPED_TRACE(c.name);
    Recorder r(3.0);
    r.host.At(0, SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED);  // the initial activation
    r.host.At(0.5, SDL_WINDOWEVENT, c.leave);
    r.host.At(0.9, SDL_WINDOWEVENT, c.leave);  // no change: no second call
    r.host.At(2.0, SDL_WINDOWEVENT, c.back);
    r.loop.Run(r.hooks);

    ASSERT_EQ(r.focus_lost.size(), 1u);
    EXPECT_NEAR(r.focus_lost[0], 0.5, kPeriod);
    ASSERT_EQ(r.focus_gained.size(), 1u);
    EXPECT_NEAR(r.focus_gained[0], 2.0, 0.1);

    // After the hook: exactly one frame, with delta 0, and then nothing while away.
    std::vector<Frame> away;
    for (const Frame& f : r.frames) {
      // The hook takes no simulated time, so the still frame can start at the very moment focus
      // was lost; hence >= and not >.
      if (f.start >= r.focus_lost[0] && f.start < r.focus_gained[0]) away.push_back(f);
    }
    ASSERT_EQ(away.size(), 1u);
    EXPECT_EQ(away[0].delta, 0.0f);

    // Back: frames at the full rate, the first one not counting the time away.
    int i = 0;
    while (r.frames[i].start < r.focus_gained[0]) ++i;
    EXPECT_NEAR(r.frames[i].delta, kPeriod, 1e-6);
    EXPECT_NEAR(r.FramesBetween(r.focus_gained[0], r.focus_gained[0] + 1 - 1e-6), 60, 1);
    // The event hook sees all four events, including the two that change nothing.
    EXPECT_EQ(r.events, 4);
  }
}

TEST(FrameLoop, CloseAnsweredYesEndsTheLoopBeforeAnotherFrame) {
  Recorder r(10.0);
  r.host.At(0.25, SDL_QUIT);
  r.loop.Run(r.hooks);
  EXPECT_EQ(r.exits, 1);
  ASSERT_FALSE(r.frames.empty());
  // The sixteenth frame is due at 15/60 = 0.25 too, so the close has to be handled before that
  // frame starts.
  EXPECT_LT(r.frames.back().start, 0.25);
  EXPECT_EQ(r.frames_done, static_cast<int>(r.frames.size()));
}

TEST(FrameLoop, CloseAnsweredNoKeepsRunningAndAsksOncePerWindowClose) {
  Recorder r(1.0);
  r.exit_answer = false;
  r.host.At(0.25, SDL_WINDOWEVENT, SDL_WINDOWEVENT_CLOSE);
  r.host.At(0.25, SDL_QUIT);  // SDL's echo of the last window's close
  r.host.At(0.5, SDL_QUIT);
  r.loop.Run(r.hooks);
  // The window close and its echo count as one question, and the separate quit at 0.5 as the
  // second.
  EXPECT_EQ(r.exits, 2);
  EXPECT_GE(r.frames.back().start, 1.0 - 1e-6 - kPeriod);
}

TEST(FrameLoop, TerminationSignalRunsTheExitHookAndEndsTheLoopWhateverItAnswers) {
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(sig);
    Recorder r(10.0);
    r.exit_answer = false;
    r.hooks.frame = [&] {
      r.frames.push_back({r.host.now, 0});
      // raise returns only after the handler has run, so the request is already known when this
      // frame ends and no fourth may follow.
      if (r.frames.size() == 3) raise(sig);
      return false;
    };
    // Must come before Run, as the default action of these signals would end the test process.
    // Each pass installs anew, and three frames are expected each time, so a request left over
    // from the pass before would show.
    FrameLoop::InstallSignalHandlers();
    r.loop.Run(r.hooks);
    FrameLoop::RestoreSignalHandlers();
    EXPECT_EQ(r.exits, 1);
    EXPECT_EQ(r.frames.size(), 3u);
  }
}

TEST(FrameLoop, LostDisplayRunsTheExitHookAndEndsTheLoopWhateverItAnswers) {
  // Lost in the middle of the third frame, and lost while unfocused, when no frame runs.
  for (bool unfocused : {false, true}) {
    SCOPED_TRACE(unfocused);
    Recorder r(10.0);
    r.exit_answer = false;
    bool lost = false;
    // Falls between the second frame at 0.0167 and the third, due at 0.0333.
    if (unfocused) r.host.At(0.02, SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST);
    r.hooks.frame = [&] {
      r.frames.push_back({r.host.now, 0});
      if (!unfocused && r.frames.size() == 3) lost = true;
      return false;
    };
    // While unfocused no frame hook can report the loss, so this hook goes by the clock; the loop
    // has to keep asking it while it waits.
    r.hooks.lost = [&] { return lost || (unfocused && r.host.now > 1.0); };
    r.loop.Run(r.hooks);
    EXPECT_EQ(r.exits, 1);
    // Unfocused: two frames, then the still one owed to the focus loss.
    EXPECT_EQ(r.frames.size(), 3u);
    if (unfocused) {
      EXPECT_GT(r.host.now, 1.0);
    }
  }
}

}  // namespace
