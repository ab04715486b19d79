/*
 * Runs the whole engine through Q_Run with null graphics in a temporary environment, then judges
 * it by the order of the hook calls, the log, stderr and the screen.lua it leaves behind. The
 * hooks take no captured state, so they share file-level variables: a test sets which hook fails
 * or quits and at which frame, and the hooks record what they saw. SetUp resets most of that
 * script and installs the hooks; tests that loop over cases call it again before each run. Unless
 * a test changes the script, a run lasts one full frame.
 */
#include "engine/run/engine_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/actions.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/core/timing.h"
#include "engine/media/screen_transition.h"
#include "platform/bass.h"
#include "platform/hge.h"
#include "platform/null_gfx.h"
#include "platform/os.h"
#include "tests/temp_env.h"

namespace {

constexpr const char* kApp = "TamberlinEngineTest";
constexpr const char* kUserFolder = "data/QuarrowGames/TamberlinEngineTest";
// Enough for every module to start on its own defaults, and the fades of the transitions.
constexpr const char* kEngineData = R"(
version = { DATA = { version = "9.8.7 test build" } }
screen = {}
FX = {
  no_fx = {}, no_anim = {},
  SCRCONV_FADING_DARK = { stopflags = 1, lifetime = 30,
    color_a = { type = 1, param = 0, data = { 0, 0, 0, 30, 255, 255 } } },
  SCRCONV_FADING_LIGHT = { stopflags = 1, lifetime = 30,
    color_a = { type = 1, param = 0, data = { 0, 255, 255, 30, 0, 0 } } },
}
)";
// A particle sprite that does not exist: video start-up fails.
constexpr const char* kBrokenParticles = "ps = { COMMON = { num_sprites = 1 } }\n";

// What the hooks were asked to do, in order; each call is also a log line "hook <name>".
std::vector<std::string> g_calls;
// The hooks' script for one run.
int g_frames = 0;                   // frame hooks seen
int g_quitAtFrame = 1;              // the render hook of this frame raises the quit flag
std::string g_failHook;             // this hook answers 0
std::string g_quitHook;             // this hook raises the quit flag
int g_closeRunning = -1;            // what the close hook received
int g_openFps = 0;                  // the platform's frame rate seen by the open hook
int g_finished = -1;                // the guid the transition-finished hook received
std::vector<int> g_quadsAtHotkeys;  // quads recorded, and scenes ended, when each frame began
std::vector<int> g_endedAtHotkeys;
std::function<void()> g_onFrame;  // extra work of the frame hook
int g_stopSignal = 0;             // the signal the open hook raises

// Records the call before deciding the answer, so a hook that fails or quits still shows in the
// list and the log. Quitting alone still answers 1, which keeps the two ways of ending the loop
// apart.
int Answer(const std::string& hook) {
  g_calls.push_back(hook);
  LOG_Text("hook %s", hook.c_str());
  if (hook == g_quitHook) Q_QuitFlag = true;
  return hook == g_failHook ? 0 : 1;
}

int Open() {
  HGE* hge = hgeCreate(HGE_VERSION);
  g_openFps = hge->System_GetState(HGE_FPS);
  hge->Release();
  return Answer("open");
}
int Close(int running) {
  g_closeRunning = running;
  return Answer("close");
}
// Samples the null graphics log before the frame has drawn anything, so entry i shows what the
// frames before i left behind.
int Hotkeys() {
  if (platform::NullGfxLog* drawn = platform::NullGfx_Log()) {
    g_quadsAtHotkeys.push_back(static_cast<int>(drawn->quads.size()));
    g_endedAtHotkeys.push_back(drawn->scenes_ended);
  }
  return Answer("hotkeys");
}
// Counts first, so the extra work sees 1 in the first frame.
int Frame() {
  ++g_frames;
  if (g_onFrame) g_onFrame();
  return Answer("frame");
}
int Render() {
  // Raised in the last hook of a frame, so the frame named by g_quitAtFrame still runs all three
  // hooks.
  if (g_frames >= g_quitAtFrame) Q_QuitFlag = true;
  return Answer("render");
}

class EngineRun : public ::testing::Test {
 protected:
  EngineRun() : env_("engine"), hge_(hgeCreate(HGE_VERSION)) {
    // Set before any Q_Run, so that no test opens a real window.
    hge_->System_SetState(HGE_NULLGFX, true);
  }
  ~EngineRun() override { hge_->Release(); }

  void SetUp() override {
    g_calls.clear();
    g_frames = 0;
    g_quitAtFrame = 1;
    g_failHook.clear();
    g_quitHook.clear();
    g_closeRunning = -1;
    Q_ResetStates();
    Q_SetStateStr(Q_STATE_APP_NAME, kApp);
    Q_SetStateStr(Q_STATE_TITLE, "Tamberlin");
    Q_SetStateBool(Q_STATE_USER_FOLDERS, true);
    // Without time stamps, whole lines of the log can be compared as fixed text.
    Q_SetStateBool(Q_STATE_LOG_TIMESTAMP, false);
    Q_SetStateBool(Q_STATE_WINDOWED, true);  // so a missing is_windowed shows as full screen
    g_finished = -1;
    g_quadsAtHotkeys.clear();
    g_endedAtHotkeys.clear();
    g_onFrame = nullptr;
    EngineCallbacks hooks = {};
    hooks.open = Open;
    hooks.close = Close;
    hooks.hotkeys = Hotkeys;
    hooks.frame = Frame;
    hooks.render = Render;
    hooks.focusLost = [] { g_calls.push_back("focusLost"); };
    hooks.focusGained = [] { g_calls.push_back("focusGained"); };
    // The comma operator records the call and then yields the answer, which is no only when the
    // test names this hook as failing.
    hooks.exitQuery = [] { return g_calls.push_back("exitQuery"), g_failHook != "exitQuery"; };
    hooks.transitionFinished = [](int guid) { g_finished = guid; };
    Q_SetCallbacks(hooks);
    env_.Write("work/q_engine_data.lua", kEngineData);
  }

  std::string ScreenFile() const { return env_.Read(std::string(kUserFolder) + "/screen.lua"); }
  std::string Log() const { return env_.Read(std::string(kUserFolder) + "/" + kApp + ".log"); }
  bool Called(const std::string& name) const {
    return std::find(g_calls.begin(), g_calls.end(), name) != g_calls.end();
  }
  // Where each text first shows in the log, in the order given; npos when missing.
  std::vector<size_t> Positions(const std::vector<std::string>& texts) const {
    const std::string log = Log();
    std::vector<size_t> at;
    for (const std::string& text : texts) at.push_back(log.find(text));
    return at;
  }

  TempEnv env_;
  HGE* hge_;
};

// Builds the exact screen.lua text expected after a run, tabs and padding included. The flag is
// written as a number, so SixLines(1, 16, 800, 600) has "is_windowed = 1;".
std::string SixLines(int windowed, int bpp, int w, int h) {
  return "screen.SCREEN\t= {\n\tis_windowed = " + std::to_string(windowed) +
         ";\n\tbpp         = " + std::to_string(bpp) + ";\n\tw           = " + std::to_string(w) +
         ";\n\th           = " + std::to_string(h) + ";\n}\n";
}

TEST_F(EngineRun, ScreenModeFromScreenFileOrWholeDefault) {
  struct Case {
    const char* name;
    const char* file;  // nullptr: no screen.lua
    int w, h, bpp;
    bool windowed;
  } cases[] = {
      {"valid", "screen.SCREEN = { w = 1024, h = 768, bpp = 32, is_windowed = true }", 1024, 768,
       32, true},
      {"zero width", "screen.SCREEN = { w = 0, h = 768, bpp = 32, is_windowed = false }", 800, 600,
       16, true},
      {"no is_windowed", "screen.SCREEN = { w = 640, h = 480, bpp = 32 }", 640, 480, 32, false},
      {"no bpp", "screen.SCREEN = { w = 640, h = 480, is_windowed = false }", 800, 600, 16, true},
      {"depth below 1", "screen.SCREEN = { w = 640, h = 480, bpp = 0 }", 800, 600, 16, true},
      {"syntax error", "screen.SCREEN = { w = 640,, }", 800, 600, 16, true},
      {"missing", nullptr, 800, 600, 16, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each run writes screen.lua, so without this the "missing" case would find the file of the
    // case before it.
    std::filesystem::remove_all(env_.Path(kUserFolder));
    if (c.file) env_.Write(std::string(kUserFolder) + "/screen.lua", c.file);
    EXPECT_EQ(Q_Run(), 0);
    EXPECT_EQ(Q_GetScreenWidth(), c.w);
    EXPECT_EQ(Q_GetScreenHeight(), c.h);
    EXPECT_EQ(Q_GetScreenBpp(), c.bpp);
    EXPECT_EQ(Q_GetWindowed(), c.windowed);
    EXPECT_EQ(ScreenFile(), SixLines(c.windowed, c.bpp, c.w, c.h));
  }
}

TEST_F(EngineRun, ShutdownWritesTheModeAsLastChanged) {
  g_quitAtFrame = 2;
  g_onFrame = [] {
    Q_SetWindowed(false);  // as the windowed toggle would
    Q_SetScreenBpp(32);    // as the options would
  };
  Q_Run();
  EXPECT_EQ(ScreenFile(), SixLines(0, 32, 800, 600));
  // The next start reads it back.
  g_onFrame = nullptr;
  // The frame count is not reset between the runs, so this one starts from 2, reaches 3 in its
  // first frame and quits there.
  Q_Run();
  EXPECT_FALSE(Q_GetWindowed());
  EXPECT_EQ(Q_GetScreenBpp(), 32);
}

TEST_F(EngineRun, StartsModulesInOrderAndShutsDownInOrder) {
  Q_Run();
  const std::vector<size_t> at = Positions({
      "Q_VID_PS.VID_InitPS: 0 ps sprites",  // video, with the particle systems
      "Q_CUR.CUR_Init:",                    // the cursors after raw input
      "Q_SND.SND_Init: sound system was successfully initialized",
      "Q_GUI_BUTTON.GUI_BUTTON_Init:",  // the GUI element modules
      "Q_GUI_STATIC.GUI_STATIC_Init:",
      "Q_WINDOW.WIN_Init:",  // the windows after the transitions
      "hook open",
      "hook hotkeys",
      "hook frame",
      "hook render",
      "hook close",
      "Q_VID.VID_Destroy:",  // video first, the timer's report last
      "AVERAGE FPS:",
  });
  // Each text must be found and must first appear later than the one before it, so a module moved
  // out of its place fails here with its index.
  for (size_t i = 0; i < at.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_NE(at[i], std::string::npos) << Log();
    if (i > 0) {
      EXPECT_LT(at[i - 1], at[i]) << Log();
    }
  }
  EXPECT_EQ(g_closeRunning, 1);
}

TEST_F(EngineRun, EachFrameRunsHooksInOrderThenTheTransition) {
  // Six frames leave time for the 30 ms fade begun in frame 1 to end and report.
  g_quitAtFrame = 6;
  g_onFrame = [] {
    if (g_frames == 1) SCRCONV_StartFadingDark(0, 7);
  };
  Q_Run();
  std::vector<std::string> expected = {"open"};
  for (int frame = 0; frame < 6; ++frame) {
    for (const char* hook : {"hotkeys", "frame", "render"}) expected.push_back(hook);
  }
  expected.push_back("close");
  // One open, six rounds of three hooks and one close: 20 calls.
  EXPECT_EQ(g_calls, expected);
  // Each frame's scene ends after the hooks, with the fade drawn over what they drew.
  EXPECT_EQ(g_endedAtHotkeys, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  ASSERT_EQ(g_quadsAtHotkeys.size(), 6u);
  EXPECT_EQ(g_quadsAtHotkeys[0], 0);
  // The hooks draw nothing themselves, so quads present at the start of the second frame come from
  // the fade.
  EXPECT_GT(g_quadsAtHotkeys[1], 0);
  EXPECT_EQ(g_finished, 7);  // the 30 ms fade ended and reported its number
}

TEST_F(EngineRun, AFailingHookEndsTheLoopInThatFrame) {
  for (const char* hook : {"hotkeys", "frame", "render"}) {
    SCOPED_TRACE(hook);
    SetUp();
    // Far beyond what the run should reach, so the failing hook and not the frame count ends the
    // loop.
    g_quitAtFrame = 100;
    g_failHook = hook;
    Q_Run();
    // A failure in hotkeys stops the frame before its frame hook, so the count stays 0; the other
    // two fail after it was counted.
    EXPECT_EQ(g_frames, std::string(hook) == "hotkeys" ? 0 : 1);
    EXPECT_EQ(g_endedAtHotkeys, std::vector<int>{0});  // one frame begun and never ended
    EXPECT_TRUE(Called("close"));
    EXPECT_EQ(ScreenFile(), SixLines(1, 16, 800, 600));
  }
}

TEST_F(EngineRun, QuitRaisedInHotkeysSkipsFrameAndRender) {
  g_quitHook = "hotkeys";
  g_quitAtFrame = 100;
  Q_Run();
  EXPECT_TRUE(Called("hotkeys"));
  EXPECT_FALSE(Called("frame"));
  EXPECT_FALSE(Called("render"));
  EXPECT_EQ(ScreenFile(), SixLines(1, 16, 800, 600));
}

TEST_F(EngineRun, StartUpStopsAtAFailingStepAndStillShutsDown) {
  for (const char* step : {"video", "open"}) {
    SCOPED_TRACE(step);
    SetUp();
    if (std::string(step) == "video") {
      // Appended to valid data, so the script itself still runs and the failure comes later, in
      // the video step.
      env_.Write("work/q_engine_data.lua", std::string(kEngineData) + kBrokenParticles);
    } else {
      g_failHook = step;
    }
    Q_Run();
    EXPECT_FALSE(Called("hotkeys"));
    EXPECT_EQ(Called("open"), std::string(step) == "open");
    EXPECT_TRUE(Called("close"));
    // Start-up stopped where it failed; shutdown ran to its end.
    EXPECT_EQ(Log().find("Q_CUR.CUR_Init:") == std::string::npos, std::string(step) == "video");
    EXPECT_NE(Log().find("AVERAGE FPS:"), std::string::npos);
    EXPECT_EQ(ScreenFile(), SixLines(1, 16, 800, 600));
  }
}

TEST_F(EngineRun, BrokenEngineDataStopsStartUpAndKeepsTheScreenFile) {
  // The casts give both entries one type, which the braced list needs to be looped over. The null
  // entry stands for no data file at all.
  for (const char* data :
       {static_cast<const char*>("version = {"), static_cast<const char*>(nullptr)}) {
    SCOPED_TRACE(data ? "broken" : "missing");
    SetUp();
    if (data) {
      env_.Write("work/q_engine_data.lua", data);
    } else {
      std::filesystem::remove(env_.Path("work/q_engine_data.lua"));
    }
    // Not in the form that shutdown writes, so any rewrite would show as a difference.
    const std::string kept = "screen.SCREEN = { w = 1024, h = 768, bpp = 32 }";
    env_.Write(std::string(kUserFolder) + "/screen.lua", kept);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Q_Run(), 1);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Log().find("VID_InitPS"), std::string::npos);
    EXPECT_FALSE(Called("open"));
    EXPECT_TRUE(Called("close"));
    EXPECT_NE(Log().find("can't dofile"), std::string::npos) << Log();
    // The player is told, on stderr and in the log: a missing file is not a broken one.
    const std::string told = data ? "q_engine_data.lua could not be run; the log \""
                                  : "can't find its data: no q_engine_data.lua in \"";
    EXPECT_NE(said.find("Error: "), std::string::npos) << said;
    EXPECT_NE(said.find(told), std::string::npos) << said;
    // Skips the "Error: " prefix and looks for the next 40 characters in the log, which ties the
    // two messages together without repeating the wording here.
    EXPECT_NE(Log().find("Q_MAIN.Q_Open: " + said.substr(said.find(": ") + 2, 40)),
              std::string::npos)
        << Log();
    // Shutdown writes no mode it never chose (the store may have set the file aside).
    if (env_.Exists(std::string(kUserFolder) + "/screen.lua")) {
      EXPECT_EQ(ScreenFile(), kept);
    }
  }
}

TEST_F(EngineRun, LogsTheBannerAndTheUserFolder) {
  Q_Run();
  const std::string log = Log();
  // The title comes from the state set in SetUp and the version from the engine data, so this line
  // joins both sources.
  EXPECT_NE(log.find("\n--------------------------------------------------\nTamberlin v.9.8.7 "
                     "test build\npowered by q_engine v.2.29 build 45.2007.08.16\n"),
            std::string::npos)
      << log;
  EXPECT_NE(
      log.find("[ :) ] Q_MAIN.Q_Open: userdata directory is \"" + env_.Path(kUserFolder) + "\""),
      std::string::npos)
      << log;
  EXPECT_NE(log.find("AVERAGE FPS: "), std::string::npos);
}

TEST_F(EngineRun, AStopRequestDuringStartUpRunsTheExitPathOnceStartUpIsDone) {
  for (int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal);
    SetUp();
    // Kept at file level because the hook below captures nothing.
    g_stopSignal = signal;
    EngineCallbacks hooks = Q_GetCallbacks();
    hooks.open = [] {
      // The handler has run by the time raise returns, yet the expected calls place exitQuery
      // after open: the request is held until start-up is over, and then no frame runs.
      raise(g_stopSignal);  // without our handler this ends the test program
      return Answer("open");
    };
    Q_SetCallbacks(hooks);
    Q_Run();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"open", "exitQuery", "close"}));
    EXPECT_EQ(g_frames, 0);
    EXPECT_NE(ScreenFile(), "");
  }
}

TEST_F(EngineRun, APassedOverDataHomeIsLoggedWithItsReason) {
  // A plain file in the path makes creating the folder fail even for a user whom permissions would
  // not stop.
  env_.Write("blocked", "a file where a folder should be");
  setenv("XDG_DATA_HOME", env_.Path("blocked/data").c_str(), 1);
  Q_Run();
  const std::string folder = "config/QuarrowGames/" + std::string(kApp);
  EXPECT_EQ(Q_GetStateStr(Q_STATE_USERDATA), env_.Path(folder));
  const std::string log = env_.Read(folder + "/" + kApp + ".log");
  EXPECT_NE(log.find("[ WARNING :| ] Q_MAIN.Q_Open: user folder passed over: can't create \"" +
                     env_.Path("blocked/data") + "\""),
            std::string::npos)
      << log;
}

TEST_F(EngineRun, ALongUserFolderIsKeptWhole) {
  // Grows by 26 characters a round, from 4 to 342 after 13 rounds. The length is spread over many
  // folders because file systems commonly limit a single name to 255 bytes.
  std::string deep = "data";
  while (deep.size() < 320) deep += "/a-rather-long-folder-name";
  setenv("XDG_DATA_HOME", env_.Path(deep).c_str(), 1);
  Q_Run();
  const std::string folder = deep + "/QuarrowGames/" + kApp;
  EXPECT_EQ(Q_GetStateStr(Q_STATE_USERDATA), env_.Path(folder));
  EXPECT_TRUE(env_.Exists(folder + "/screen.lua"));
  EXPECT_TRUE(env_.Exists(folder + "/" + kApp + ".log"));
}

TEST_F(EngineRun, StartUpRemovesOnlyOurOwnStaleTemporaryFiles) {
  const std::string folder = std::string(kUserFolder) + "/";
  // A stale file has one of the engine's own names followed by exactly six characters. The second
  // list misses by a foreign name, by five or eight characters, or by having no suffix.
  const char* ours[] = {"profiles.lua.tmp-Ab12Cd", "screen.lua.tmp-zzzzzz", ".write-probe-Q1w2E3"};
  const char* theirs[] = {"notes.txt.tmp-Ab12Cd", "screen.lua.tmp-short", "profiles.lua",
                          ".write-probe-toolong1"};
  for (const char* name : ours) env_.Write(folder + name, "half a save");
  for (const char* name : theirs) env_.Write(folder + name, "keep");
  Q_Run();
  for (const char* name : ours) EXPECT_FALSE(env_.Exists(folder + name)) << name;
  for (const char* name : theirs) EXPECT_EQ(env_.Read(folder + name), "keep") << name;
  EXPECT_NE(Log().find("3 files of interrupted saves removed"), std::string::npos);
}

TEST_F(EngineRun, WithNoWritableFolderTheGameSaysSoAndRunsWithoutSaving) {
  // Blocks both the data and the config folder, so there is no fallback left to use.
  env_.Write("blocked", "a file where a folder should be");
  setenv("XDG_DATA_HOME", env_.Path("blocked/data").c_str(), 1);
  setenv("XDG_CONFIG_HOME", env_.Path("blocked/config").c_str(), 1);
  env_.Write("work/userdata/screen.lua", "screen.SCREEN = { w = 640, h = 480, bpp = 32 }");
  testing::internal::CaptureStderr();
  Q_Run();
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("No folder for saved games could be written"), std::string::npos) << said;
  EXPECT_NE(said.find("nothing will be saved"), std::string::npos) << said;
  EXPECT_TRUE(Called("frame")) << "the game still runs";
  EXPECT_EQ(Q_GetScreenWidth(), 800) << "the shipped folder is not the player's";
  EXPECT_EQ(env_.Read("work/userdata/screen.lua"), "screen.SCREEN = { w = 640, h = 480, bpp = 32 }");
  int files = 0;
  // The walk counts folders as well as files, hence 3 with userdata itself. A log or a save
  // dropped into the working folder would raise the number.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(env_.Path("work"))) {
    (void)entry;
    ++files;
  }
  EXPECT_EQ(files, 3) << "q_engine_data.lua, userdata/ and its screen.lua, nothing more";
}

TEST_F(EngineRun, ZeroFrameRatePacesByTheDisplay) {
  // Set after SetUp, whose state reset would otherwise undo it. The open hook then reads the rate
  // the platform was given.
  Q_SetStateInt(Q_STATE_FPS, 0);
  Q_Run();
  EXPECT_EQ(g_openFps, HGEFPS_VSYNC);
}

TEST_F(EngineRun, SecondInstanceLeavesAtOnceSayingSoOnlyOnStderr) {
  // The test holds the lock itself in place of another running game, so the lock has to refuse a
  // second holder within the same process too.
  const int held = PLAT_LockInstance(kApp);
  ASSERT_GE(held, 0);
  testing::internal::CaptureStderr();
  EXPECT_EQ(Q_Run(), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            std::string(Q_GetStateStr(Q_STATE_TITLE)) + " is already running\n");
  PLAT_UnlockInstance(held);
  // Not even the close hook runs, and no user folder is made: the check comes before all of that.
  EXPECT_TRUE(g_calls.empty());
  EXPECT_FALSE(env_.Exists(kUserFolder));
}

TEST_F(EngineRun, FocusChangesReachTheGameSoundAndActions) {
  // Static, so that the hook can reach them without a capture.
  static bool pausedAfterLoss, runningAfterGain, forcedKept;
  // forcedKept starts as true and is expected false, so the test cannot pass unless the hook
  // really ran.
  pausedAfterLoss = runningAfterGain = forcedKept = true;
  g_onFrame = [] {
    const ActId act = ACT_Create(0);
    ACT_SetDown(act);
    EXPECT_FALSE(Q_FocusLost());
    pausedAfterLoss = !platform::BassMixer().Running();
    EXPECT_FALSE(Q_FocusGained());
    runningAfterGain = platform::BassMixer().Running();
    forcedKept = ACT_IsDown(act);  // every action is reset when the focus returns
    ACT_Delete(act);
  };
  Q_Run();
  EXPECT_TRUE(pausedAfterLoss);
  EXPECT_TRUE(runningAfterGain);
  EXPECT_FALSE(forcedKept);
  // The focus calls come before "frame" because the extra work runs before the frame hook records
  // itself.
  const std::vector<std::string> expected = {"open",  "hotkeys", "focusLost", "focusGained",
                                             "frame", "render",  "close"};
  EXPECT_EQ(g_calls, expected);
}

TEST_F(EngineRun, FrameAfterFocusLossAndTheTimeAwayTakeNoFrameTime) {
  // Each read of the engine's clock is 16 ms later; frame 2 loses focus (as the platform
  // calls it between frames), frame 3 is the still frame, and focus returns 300 ms later.
  static uint32_t clock = 0;
  static std::vector<int> deltas;
  clock = 0;
  deltas.clear();
  TIME_SetClock([] { return clock += 16; });
  EngineCallbacks hooks = Q_GetCallbacks();
  // Replaces the counting frame hook, so g_frames stays 0 and the render hook never raises the
  // quit flag; the fourth delta ends the run instead.
  hooks.frame = [] {
    deltas.push_back(TIME_GetDelta());
    if (deltas.size() == 2) Q_FocusLost();
    if (deltas.size() == 3) {
      clock += 300;
      Q_FocusGained();
    }
    Q_QuitFlag = deltas.size() == 4;
    return 1;
  };
  Q_SetCallbacks(hooks);
  Q_Run();
  // Puts the engine's own clock back, as the replacement would otherwise stay in use for later
  // tests.
  TIME_SetClock(nullptr);
  // Frame 3 takes 0 because focus is gone. Frame 4 takes the usual 16; had the time away counted,
  // it would be over 300.
  EXPECT_EQ(deltas, (std::vector<int>{16, 16, 0, 16}));
}

TEST_F(EngineRun, ExitAnswersWhatTheGameAnswers) {
  EXPECT_TRUE(Q_Exit());
  g_failHook = "exitQuery";
  EXPECT_FALSE(Q_Exit());
}

TEST_F(EngineRun, HooksLeftEmptyAreHarmless) {
  EngineCallbacks quitting = {};  // only a frame hook, to end the loop
  quitting.frame = [] {
    Q_QuitFlag = true;
    return 1;
  };
  // The hooks left out must count as success, or the loop would end before the frame hook raises
  // the flag.
  Q_SetCallbacks(quitting);
  EXPECT_EQ(Q_Run(), 0);
  EXPECT_TRUE(Q_Exit());
  // Called straight from the stored set, which works only if empty entries were replaced by
  // something callable.
  Q_GetCallbacks().transitionFinished(3);
  EXPECT_EQ(ScreenFile(), SixLines(1, 16, 800, 600));
}

}  // namespace
