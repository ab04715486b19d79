/*
 * Takes the engine through start-up, frame loop and shutdown with Q_Run, using null graphics and
 * with recorders in place of the modules and game hooks. The recorders append their names to
 * g_calls, and other globals tell them when to fail or raise the quit flag, so a test scripts a
 * run and then compares the order of calls. These globals carry over from one Q_Run to the next
 * until SetUp restores them. Further checks read back what the run leaves in the user folder,
 * screen.lua and the log.
 */
#include "engine/core/engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine_modules.h"
#include "engine/core/settings.h"
#include "platform/hge.h"
#include "platform/os.h"
#include "tests/temp_env.h"

namespace {

constexpr const char* kApp = "TamberlinEngineTest";
constexpr const char* kUserFolder = "data/QuarrowGames/TamberlinEngineTest";
constexpr const char* kEngineData =
    "version = { DATA = { version = \"9.8.7 test build\" } }\nscreen = {}\n";

// What the hooks and modules were asked to do, in order.
std::vector<std::string> g_calls;
// The hooks' script for one run.
int g_frames = 0;         // frame hooks seen
int g_quitAtFrame = 1;    // the render hook of this frame raises the quit flag
std::string g_failHook;   // this hook answers 0
std::string g_quitHook;   // this hook raises the quit flag
int g_closeRunning = -1;  // what the close hook received
int g_openFps = 0;        // the platform's frame rate seen by the open hook

// Shared by the hooks. The name is recorded first, so a hook told to fail or quit still shows up
// in g_calls. A hook can raise the quit flag and still answer 1, which lets the tests tell the two
// ways of ending the loop apart.
int Answer(const std::string& hook) {
  g_calls.push_back(hook);
  if (hook == g_quitHook) Q_QuitFlag = true;
  return hook == g_failHook ? 0 : 1;
}

int Open() {
  // hgeCreate hands out the one shared platform object and counts the reference, so this reads the
  // running engine's settings, and Release gives back only the reference taken here.
  HGE* hge = hgeCreate(HGE_VERSION);
  g_openFps = hge->System_GetState(HGE_FPS);
  hge->Release();
  return Answer("open");
}
int Close(int running) {
  g_closeRunning = running;
  return Answer("close");
}
int Hotkeys() { return Answer("hotkeys"); }
int Frame() {
  ++g_frames;
  return Answer("frame");
}
int Render() {
  // With >= a second Q_Run without a reset still ends: g_frames carries on from the last run, so
  // the first render quits.
  if (g_frames >= g_quitAtFrame) Q_QuitFlag = true;
  return Answer("render");
}

void RecordModules() {
  EngineModules& m = ENG_Modules();
  // The comma records the call and then yields the answer; VID_Init and INP_Init are the two
  // recorders here that can report failure.
  m.VID_Init = [] { return g_calls.push_back("VID_Init"), g_failHook == "VID_Init" ? 0 : 1; };
  m.INP_Init = [] { return g_calls.push_back("INP_Init"), g_failHook == "INP_Init" ? 0 : 1; };
  m.ACT_Init = [] { g_calls.push_back("ACT_Init"); };
  m.SND_Init = [] { g_calls.push_back("SND_Init"); };
  m.FNT_Reset = [] { g_calls.push_back("FNT_Reset"); };
  m.GUI_Init = [] { g_calls.push_back("GUI_Init"); };
  m.SCRCONV_Init = [] { g_calls.push_back("SCRCONV_Init"); };
  m.WIN_Init = [] { g_calls.push_back("WIN_Init"); };
  m.SCRCONV_Draw = [] { g_calls.push_back("SCRCONV_Draw"); };
  m.VID_Destroy = [] { g_calls.push_back("VID_Destroy"); };
  m.SND_Done = [] { g_calls.push_back("SND_Done"); };
  m.FNT_ClearFx = [] { g_calls.push_back("FNT_ClearFx"); };
  m.GUI_Destroy = [] { g_calls.push_back("GUI_Destroy"); };
  m.SND_Pause = [] { g_calls.push_back("SND_Pause"); };
  m.SND_Resume = [] { g_calls.push_back("SND_Resume"); };
  m.ACT_ResetAll = [] { g_calls.push_back("ACT_ResetAll"); };
}

class EngineRun : public ::testing::Test {
 protected:
  // Null graphics lets the engine run without a display. The reference is held for the whole test,
  // so the platform object and this setting outlast the engine's own runs.
  EngineRun() : env_("engine"), hge_(hgeCreate(HGE_VERSION)) {
    hge_->System_SetState(HGE_NULLGFX, true);
  }
  ~EngineRun() override { hge_->Release(); }

  // Tests that loop over cases also call this by hand, to start each case with an empty record and
  // fresh states.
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
    // Without timestamps the log has fixed text that can be searched for across line breaks.
    Q_SetStateBool(Q_STATE_LOG_TIMESTAMP, false);
    Q_SetStateBool(Q_STATE_WINDOWED, true);  // so a missing is_windowed shows as full screen
    // The reset has to come first, as it would otherwise undo the recorders.
    ENG_ResetModules();
    RecordModules();
    EngineCallbacks hooks = {};
    hooks.open = Open;
    hooks.close = Close;
    hooks.hotkeys = Hotkeys;
    hooks.frame = Frame;
    hooks.render = Render;
    hooks.focusLost = [] { g_calls.push_back("focusLost"); };
    hooks.focusGained = [] { g_calls.push_back("focusGained"); };
    hooks.exitQuery = [] { return g_calls.push_back("exitQuery"), g_failHook != "exitQuery"; };
    Q_SetCallbacks(hooks);
    env_.Write("work/q_engine_data.lua", kEngineData);
  }

  std::string ScreenFile() const { return env_.Read(std::string(kUserFolder) + "/screen.lua"); }
  std::string Log() const { return env_.Read(std::string(kUserFolder) + "/" + kApp + ".log"); }
  bool Called(const std::string& name) const {
    return std::find(g_calls.begin(), g_calls.end(), name) != g_calls.end();
  }

  TempEnv env_;
  HGE* hge_;
};

std::string SixLines(int windowed, int bpp, int w, int h) {
  // The text is exact, tabs and padding included, because the tests compare the whole file.
  return "screen.SCREEN\t= {\n\tis_windowed = " + std::to_string(windowed) +
         ";\n\tbpp         = " + std::to_string(bpp) + ";\n\tw           = " + std::to_string(w) +
         ";\n\th           = " + std::to_string(h) + ";\n}\n";
}

TEST_F(EngineRun, ScreenModeFromScreenFileOrWholeDefault) {
  // A bad size or depth, a syntax error or no file drops the whole mode: the zero width case asks
  // for full screen at 32 bits and still gets 800 x 600, 16 bits, windowed. A missing is_windowed
  // alone keeps the other values and means false.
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
    // Each run writes screen.lua at shutdown, so the file of the last case has to go first.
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
  // The transition is drawn only after a frame that did not quit, so two frames are needed for one
  // call.
  g_quitAtFrame = 2;
  ENG_Modules().SCRCONV_Draw = [] {
    Q_SetWindowed(false);  // as the windowed toggle would
    Q_SetScreenBpp(32);    // as the options would
  };
  Q_Run();
  EXPECT_EQ(ScreenFile(), SixLines(0, 32, 800, 600));
  // The next start reads it back.
  Q_Run();
  // g_frames stands at 3 in the second run's first render, so that run quits before SCRCONV_Draw
  // could set the mode itself.
  EXPECT_FALSE(Q_GetWindowed());
  EXPECT_EQ(Q_GetScreenBpp(), 32);
}

TEST_F(EngineRun, StartsModulesInOrderAndShutsDownInOrder) {
  Q_Run();
  // SCRCONV_Draw is absent because the render hook quits in the first frame.
  const std::vector<std::string> expected = {
      "VID_Init",     "INP_Init",    "ACT_Init", "SND_Init",    "FNT_Reset",  "GUI_Init",
      "SCRCONV_Init", "WIN_Init",    "open",     "hotkeys",     "frame",      "render",
      "close",        "VID_Destroy", "SND_Done", "FNT_ClearFx", "GUI_Destroy"};
  EXPECT_EQ(g_calls, expected);
  EXPECT_EQ(g_closeRunning, 1);
}

TEST_F(EngineRun, EachFrameRunsHooksInOrderThenTheTransition) {
  g_quitAtFrame = 3;
  Q_Run();
  // Cuts off the 8 module starts and open at the front, and close and the 4 module shutdowns at
  // the end.
  std::vector<std::string> frames(g_calls.begin() + 9, g_calls.end() - 5);
  const std::vector<std::string> expected = {"hotkeys", "frame", "render", "SCRCONV_Draw",
                                             "hotkeys", "frame", "render", "SCRCONV_Draw",
                                             "hotkeys", "frame", "render"};
  EXPECT_EQ(frames, expected);
}

TEST_F(EngineRun, AFailingHookEndsTheLoopInThatFrame) {
  for (const char* hook : {"hotkeys", "frame", "render"}) {
    SCOPED_TRACE(hook);
    SetUp();
    // Far enough off that the failing hook, not the quit flag, ends the loop.
    g_quitAtFrame = 100;
    g_failHook = hook;
    Q_Run();
    EXPECT_EQ(g_frames, std::string(hook) == "hotkeys" ? 0 : 1);
    EXPECT_FALSE(Called("SCRCONV_Draw"));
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
  for (const char* step : {"VID_Init", "INP_Init", "open"}) {
    SCOPED_TRACE(step);
    SetUp();
    g_failHook = step;
    Q_Run();
    EXPECT_FALSE(Called("hotkeys"));
    // A failure in VID_Init or INP_Init leaves open uncalled, yet close and the module shutdown
    // still run, so they must cope with a start that never finished.
    EXPECT_EQ(Called("open"), std::string(step) == "open");
    EXPECT_TRUE(Called("close"));
    EXPECT_TRUE(Called("GUI_Destroy"));
    EXPECT_EQ(ScreenFile(), SixLines(1, 16, 800, 600));
  }
}

TEST_F(EngineRun, BrokenEngineDataStopsStartUpAndKeepsTheScreenFile) {
  // The null entry means no data file at all. The casts give both entries one type, since a
  // literal and nullptr would not deduce a common list type.
  for (const char* data :
       {static_cast<const char*>("version = {"), static_cast<const char*>(nullptr)}) {
    SCOPED_TRACE(data ? "broken" : "missing");
    SetUp();
    if (data) {
      env_.Write("work/q_engine_data.lua", data);
    } else {
      std::filesystem::remove(env_.Path("work/q_engine_data.lua"));
    }
    const std::string kept = "screen.SCREEN = { w = 1024, h = 768, bpp = 32 }";
    env_.Write(std::string(kUserFolder) + "/screen.lua", kept);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Q_Run(), 1);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(Called("VID_Init"));
    EXPECT_FALSE(Called("open"));
    EXPECT_TRUE(Called("close"));
    EXPECT_NE(Log().find("can't dofile"), std::string::npos) << Log();
    // The player is told, on stderr and in the log: a missing file is not a broken one.
    const std::string told = data ? "q_engine_data.lua could not be run; the log \""
                                  : "can't find its data: no q_engine_data.lua in \"";
    EXPECT_NE(said.find("Error: "), std::string::npos) << said;
    EXPECT_NE(said.find(told), std::string::npos) << said;
    // Looks in the log for the first 40 characters of what stderr said after its "Error: " prefix.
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

TEST_F(EngineRun, ZeroFrameRatePacesByTheDisplay) {
  Q_SetStateInt(Q_STATE_FPS, 0);
  Q_Run();
  // The open hook took this value while the run was on.
  EXPECT_EQ(g_openFps, HGEFPS_VSYNC);
}

TEST_F(EngineRun, SecondInstanceLeavesAtOnceSayingSoOnlyOnStderr) {
  // Holding the lock under the same application name makes the test itself play the first
  // instance.
  const int held = PLAT_LockInstance(kApp);
  ASSERT_GE(held, 0);
  testing::internal::CaptureStderr();
  EXPECT_EQ(Q_Run(), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            std::string(Q_GetStateStr(Q_STATE_TITLE)) + " is already running\n");
  PLAT_UnlockInstance(held);
  EXPECT_TRUE(g_calls.empty());
  // The lock is tried before anything is written, so not even the user folder appears.
  EXPECT_FALSE(env_.Exists(kUserFolder));
}

TEST_F(EngineRun, FocusChangesReachTheGameSoundAndActions) {
  // The game's hook is told before sound is paused or resumed. Actions are reset last, so a key
  // held across the change does not count as a new press.
  EXPECT_FALSE(Q_FocusLost());
  EXPECT_FALSE(Q_FocusGained());
  const std::vector<std::string> expected = {"focusLost", "SND_Pause", "focusGained", "SND_Resume",
                                             "ACT_ResetAll"};
  EXPECT_EQ(g_calls, expected);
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
  Q_SetCallbacks(quitting);
  EXPECT_EQ(Q_Run(), 0);
  EXPECT_TRUE(Q_Exit());
  // This hook was never set, so calling it without a check shows that empty ones are filled in.
  Q_GetCallbacks().transitionFinished(3);
  EXPECT_EQ(ScreenFile(), SixLines(1, 16, 800, 600));
}

}  // namespace
