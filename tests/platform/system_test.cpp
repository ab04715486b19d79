/*
 * Checks the engine's system calls: creation, logging, initiation, the frame loop, focus changes
 * and random numbers. The fixture picks the null graphics backend before a test initiates
 * anything, and shuts the engine down afterwards. The loop tests hand plain functions to the
 * engine, so what those functions see is passed back through globals that each test sets before
 * System_Start. The focus test goes further and feeds SDL events from inside the running loop, one
 * step a frame.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include "platform/hge.h"

namespace {

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class SystemTest : public testing::Test {
 protected:
  void SetUp() override {
    hge_ = hgeCreate(HGE_VERSION);
    hge_->System_SetState(HGE_NULLGFX, true);
  }
  // Release comes last because the calls before it still go through hge_. Clearing the log file
  // keeps a test's path from staying in use.
  void TearDown() override {
    hge_->System_Shutdown();
    hge_->System_SetState(HGE_LOGFILE, nullptr);
    hge_->Release();
  }
  HGE* hge_ = nullptr;
};

// Both calls answer the same object, yet each one is paired with its own Release.
TEST(System, OnlyTheKnownVersionIsHandedOut) {
  EXPECT_EQ(hgeCreate(0x150), nullptr);
  HGE* a = hgeCreate(HGE_VERSION);
  HGE* b = hgeCreate(HGE_VERSION);
  EXPECT_EQ(a, b);
  b->Release();
  a->Release();
}

TEST_F(SystemTest, LogFileIsTruncatedAtOnceAndTakesPlainLines) {
  // The process id keeps runs side by side from sharing a file. The old text is written through a
  // temporary stream, which is closed before the engine opens the path.
  std::string path = testing::TempDir() + "system_test_" + std::to_string(getpid()) + ".log";
  { std::ofstream(path) << "last run's log\n"; }
  hge_->System_SetState(HGE_LOGFILE, path.c_str());
  EXPECT_EQ(Slurp(path), "") << "truncated before initiation";
  hge_->System_Log("100% of %s and %d");
  hge_->System_Log("");
  EXPECT_EQ(Slurp(path), "100% of %s and %d\n\n") << "flushed at once, never formatted";
  EXPECT_STREQ(hge_->System_GetState(HGE_LOGFILE), path.c_str());
  hge_->System_SetState(HGE_LOGFILE, nullptr);
  hge_->System_Log("after the log was closed");
  EXPECT_EQ(Slurp(path), "100% of %s and %d\n\n");
  std::remove(path.c_str());
}

TEST_F(SystemTest, InitiationFailureLeavesTheReason) {
  hge_->System_SetState(HGE_SCREENWIDTH, 0);
  EXPECT_FALSE(hge_->System_Initiate());
  EXPECT_STRNE(hge_->System_GetErrorMessage(), "");
  // A failed initiation must leave the object usable: the same one starts up once the width is
  // valid.
  hge_->System_SetState(HGE_SCREENWIDTH, 800);
  EXPECT_TRUE(hge_->System_Initiate()) << hge_->System_GetErrorMessage();
}

TEST_F(SystemTest, StartNeedsInitiationAndAFrameFunction) {
  EXPECT_FALSE(hge_->System_Start());
  ASSERT_TRUE(hge_->System_Initiate());
  // Cleared after a successful initiation, so the missing frame function is what makes this second
  // start fail.
  hge_->System_SetState(HGE_FRAMEFUNC, nullptr);
  EXPECT_FALSE(hge_->System_Start());
}

int g_frames = 0;
float g_delta = 0;
HGE* g_hge = nullptr;
// Answering true ends the loop, here on the sixth frame; g_delta keeps the delta of the latest
// frame.
bool CountSixFrames() {
  g_delta = g_hge->Timer_GetDelta();
  return ++g_frames == 6;
}

TEST_F(SystemTest, LoopRunsTheFrameFunctionAtTheFixedRateOnTheRealClock) {
  hge_->System_SetState(HGE_FRAMEFUNC, CountSixFrames);
  hge_->System_SetState(HGE_FPS, 60);
  ASSERT_TRUE(hge_->System_Initiate());
  g_frames = 0;
  g_hge = hge_;
  auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(hge_->System_Start());
  double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(g_frames, 6);
  // Six frames have five gaps, so at 60 a second at least 5 / 60 = 0.083 s passes, less 2 ms of
  // tolerance. The upper limit on the delta is loose because a busy machine may run late.
  EXPECT_GE(elapsed, 5.0 / 60 - 0.002) << "five periods between six frames";
  EXPECT_GT(g_delta, 0.01f);
  EXPECT_LT(g_delta, 0.2f);
  EXPECT_GE(hge_->Timer_GetTime(), elapsed - 0.01);
}

// The null backend opens no window, but the loop still pumps SDL's queue once SDL's events
// are up, so a test can feed it the events a window would send.
struct FocusScript {
  HGE* hge = nullptr;
  int frame = 0, lost = 0, gained = 0;
  // One list a frame, counted from 0: seen[1] holds what frame 2 read.
  std::vector<std::vector<hgeInputEvent>> seen;
  std::vector<float> deltas;
  bool key_held_in_frame_2 = false;
};
FocusScript* g_script = nullptr;

// Only the fields that suit the type are filled in, and the rest stay zero. SDL copies the event
// into its queue, so a local one will do.
void Push(Uint32 type, Uint8 window_event = 0, SDL_Scancode key = SDL_SCANCODE_UNKNOWN) {
  SDL_Event e = {};
  e.type = type;
  if (type == SDL_WINDOWEVENT) e.window.event = window_event;
  if (type == SDL_KEYDOWN) {
    e.key.keysym.scancode = key;
    e.key.keysym.sym = SDLK_a;
  }
  SDL_PushEvent(&e);
}

// Each frame records first and pushes afterwards, so an event shows up one frame later. Frame 1
// sends the key press, frame 2 sees it held and sends the focus loss, frame 3 sees the release
// with a delta of 0 and sends the focus gain, and frame 4 ends the loop.
bool FocusFrame() {
  FocusScript& s = *g_script;
  ++s.frame;
  s.deltas.push_back(s.hge->Timer_GetDelta());
  s.seen.emplace_back();
  hgeInputEvent e;
  while (s.hge->Input_GetEvent(&e)) s.seen.back().push_back(e);
  if (s.frame == 1) Push(SDL_KEYDOWN, 0, SDL_SCANCODE_A);
  if (s.frame == 2) {
    s.key_held_in_frame_2 = s.hge->Input_GetKeyState('A');
    Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST);
  }
  if (s.frame == 3) Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED);
  return s.frame == 4;
}
bool FocusLost() {
  ++g_script->lost;
  return false;
}
bool FocusGained() {
  ++g_script->gained;
  return false;
}

TEST_F(SystemTest, FocusLossReleasesHeldKeysBeforeTheStillFrame) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
  FocusScript script;
  script.hge = hge_;
  g_script = &script;
  hge_->System_SetState(HGE_FRAMEFUNC, FocusFrame);
  hge_->System_SetState(HGE_FOCUSLOSTFUNC, FocusLost);
  hge_->System_SetState(HGE_FOCUSGAINFUNC, FocusGained);
  ASSERT_TRUE(hge_->System_Initiate());
  hge_->System_Start();
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
  // The focus callbacks write through g_script, which points at the local script, so they are
  // unhooked before it goes out of scope.
  hge_->System_SetState(HGE_FOCUSLOSTFUNC, nullptr);
  hge_->System_SetState(HGE_FOCUSGAINFUNC, nullptr);

  // Asserted, since the checks below index up to seen[3].
  ASSERT_EQ(script.frame, 4);
  EXPECT_EQ(script.lost, 1);
  EXPECT_EQ(script.gained, 1);
  EXPECT_TRUE(script.key_held_in_frame_2);
  ASSERT_EQ(script.seen[1].size(), 1u);
  EXPECT_EQ(script.seen[1][0].type, INPUT_KEYDOWN);
  ASSERT_EQ(script.seen[2].size(), 1u) << "the still frame sees the release";
  EXPECT_EQ(script.seen[2][0].type, INPUT_KEYUP);
  EXPECT_EQ(script.seen[2][0].key, 'A');
  EXPECT_EQ(script.deltas[2], 0.0f);
  EXPECT_TRUE(script.seen[3].empty());
  EXPECT_FALSE(hge_->Input_GetKeyState('A'));
}

TEST_F(SystemTest, RandomIntsCoverBothEndsAndSeedsRepeat) {
  struct Case {
    int min, max;
  };
  for (Case c : {Case{1, 3}, Case{-2, 2}, Case{0, 1}, Case{5, 5}}) {
    hge_->Random_Seed(42);
    std::set<int> seen;
    std::vector<int> drawn;
    // The widest range holds five values, so 300 draws reach them all with near certainty, and the
    // fixed seed makes the outcome repeat.
    for (int i = 0; i < 300; ++i) drawn.push_back(hge_->Random_Int(c.min, c.max));
    seen.insert(drawn.begin(), drawn.end());
    EXPECT_EQ(*seen.begin(), c.min);
    EXPECT_EQ(*seen.rbegin(), c.max);
    EXPECT_EQ(seen.size(), static_cast<size_t>(c.max - c.min + 1));
    hge_->Random_Seed(42);
    for (int v : drawn) ASSERT_EQ(hge_->Random_Int(c.min, c.max), v);
  }
}

TEST_F(SystemTest, RandomFloatsStayWithinTheBounds) {
  hge_->Random_Seed(7);
  // Both start outside the range on the far side, so the first draw replaces them. Over 1000 draws
  // the extremes should come within 0.01 of the bounds; the upper bound itself is never drawn.
  float low = 2, high = 0;
  for (int i = 0; i < 1000; ++i) {
    float f = hge_->Random_Float(0.5f, 1.5f);
    low = std::min(low, f);
    high = std::max(high, f);
  }
  EXPECT_GE(low, 0.5f);
  EXPECT_LT(low, 0.51f);
  EXPECT_LT(high, 1.5f);
  EXPECT_GT(high, 1.49f);
}

}  // namespace
