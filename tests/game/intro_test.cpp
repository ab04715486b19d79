#include "game/screens/intro.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/timing.h"
#include "game/app/module_dispatcher.h"
#include "game/core/module_manager.h"
#include "tests/game/game_run_fixture.h"

namespace {

using namespace game_run;
using Command = std::pair<int, int>;

// The commands queued for the next frame hook, left in the queue.
std::vector<Command> Pending() {
  std::vector<Command> out;
  ModulManager& queue = getModulManager();
  while (!queue.isEmpty()) out.push_back(queue.popCommand());
  for (const auto& [command, id] : out) queue.pushCommand(command, id);
  return out;
}

// What the intro showed at the end of each frame.
struct IntroFrame {
  int state;
  int progress;
  std::vector<Command> queued;
};

class IntroRun : public InputRun {
 protected:
  // Short fades and the given waits, so the whole intro runs in a few seconds of frames.
  void Shorten(int logoMs, int clickMs) {
    Shorten("intro = { logo_time_to_live = " + std::to_string(logoMs) +
            ", time_wait_to_click = " + std::to_string(clickMs) + " }");
  }
  void Shorten(const std::string& introTable) {
    AppendTo("q_engine_data.lua",
             "FX.intro_appear.lifetime = 60\n"
             "FX.intro_appear.color_a.data = { 0, 0, 0, 60, 255, 255 }\n"
             "FX.intro_disappear.lifetime = 60\n"
             "FX.intro_disappear.color_a.data = { 0, 255, 255, 60, 0, 0 }\n"
             "FX.SCRCONV_FADING_DARK.lifetime = 60");
    AppendTo("q_gamedata.lua", introTable);
  }

  // Runs until the intro is gone (or a minute of frames); clicks whenever it waits.
  std::vector<IntroFrame> Run(bool click) {
    static std::vector<IntroFrame>* seen;
    static bool clicking, pressed;
    std::vector<IntroFrame> frames;
    seen = &frames;
    clicking = click;
    pressed = false;
    g_quitAtFrame = 3600;
    g_eachFrame = [] {
      // Up in the frame after each press, so the skip action sees the button go up and down.
      const bool wasPressed = pressed;
      if (pressed) PushLeftButton(false);
      pressed = false;
      auto* intro = dynamic_cast<T_Intro*>(getModuleDispatcher().getModule(MODULE_INTRO));
      if (!intro) {
        Q_QuitFlag = true;
        return;
      }
      seen->push_back({intro->getState(), intro->getProgress(), Pending()});
      if (clicking && !wasPressed && (intro->getState() == 3 || intro->getState() == 9)) {
        PushLeftButton(true);
        pressed = true;
      }
    };
    Q_Run();
    return frames;
  }

  static std::vector<int> States(const std::vector<IntroFrame>& frames) {
    std::vector<int> states;
    for (const IntroFrame& f : frames) {
      if (states.empty() || states.back() != f.state) states.push_back(f.state);
    }
    return states;
  }
};

TEST_F(IntroRun, ShowsEachLogoThenLoadsAndHandsOverToTheMainMenu) {
  struct Case {
    const char* name;
    const char* introTable;
    bool click;
    const char* warning;  // "" for none
  } cases[] = {
      {"the waits run out", "intro = { logo_time_to_live = 50, time_wait_to_click = 50 }", false,
       ""},
      {"a click skips each wait",
       "intro = { logo_time_to_live = 600000, time_wait_to_click = 600000 }", true, ""},
      {"waits missing from the game data", "intro = { time_wait_to_click = 'soon' }", true,
       "A0_INTRO.T_Intro: intro.logo_time_to_live is not a number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewRun();
    Shorten(c.introTable);  // appended again: the later values hold
    const std::vector<IntroFrame> frames = Run(c.click);
    ASSERT_FALSE(frames.empty());
    // Both shipped logos in and out, the loading screen, the wait, the fade to dark.
    EXPECT_EQ(States(frames),
              (std::vector<int>{1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1, 6, 7, 8, 9, 10, 11}));
    int barFrames = 0, menuCreated = 0, handedOver = 0;
    for (const IntroFrame& f : frames) {
      barFrames += f.state == 8;
      for (const Command& q : f.queued) {
        if (q == Command{CMD_CREATE_MODULE, MODULE_MAINMENU}) {
          ++menuCreated;
          EXPECT_EQ(f.progress, 67);  // queued at 66, while the bar still runs
        }
      }
      if (f.queued == std::vector<Command>{{CMD_DESTROY_MODULE, MODULE_INTRO},
                                           {CMD_SET_CURRENT, MODULE_MAINMENU}}) {
        ++handedOver;
        EXPECT_EQ(f.state, 11);
      }
    }
    EXPECT_EQ(barFrames, 100);
    EXPECT_EQ(menuCreated, 1);
    EXPECT_EQ(handedOver, 1);
    const std::string log = Log();
    // The effects are asked for again at 33: the summary line shows twice.
    const size_t first = log.find("all sounds successfully loaded");
    EXPECT_NE(log.find("all sounds successfully loaded", first + 1), std::string::npos);
    EXPECT_EQ(log.find("[ ERROR"), std::string::npos) << log;  // the missing logo_3 is no error
    EXPECT_EQ(log.find("[ WARNING :| ] A0_INTRO") != std::string::npos, *c.warning != 0) << log;
    if (*c.warning) {
      EXPECT_NE(log.find(c.warning), std::string::npos) << log;
    }
    EXPECT_EQ(getModuleDispatcher().getModule(MODULE_INTRO), nullptr);
  }
}

TEST_F(IntroRun, WaitWithoutAClickIsNotSkippedByAClickDuringTheFadeIn) {
  // A click made and released while the first logo fades in is not seen: the logo still
  // waits its time.
  Shorten(300, 50);
  AppendTo("q_engine_data.lua", "FX.intro_appear.lifetime = 200");
  static std::vector<IntroFrame>* seen;
  static int* waitedMs;
  std::vector<IntroFrame> frames;
  int waited = 0;
  seen = &frames;
  waitedMs = &waited;
  g_quitAtFrame = 3600;
  g_eachFrame = [] {
    auto* intro = dynamic_cast<T_Intro*>(getModuleDispatcher().getModule(MODULE_INTRO));
    if (!intro || intro->getState() == 5) {
      Q_QuitFlag = true;
      return;
    }
    seen->push_back({intro->getState(), intro->getProgress(), {}});
    if (intro->getState() == 3) *waitedMs += TIME_GetDelta();
    if (seen->size() == 3) PushLeftButton(true);
    if (seen->size() == 4) PushLeftButton(false);
  };
  Q_Run();
  ASSERT_GT(frames.size(), 4u);
  EXPECT_EQ(frames[3].state, 2);  // the click arrived while fading in
  // Counted in game time, not frames: a loaded machine runs fewer, longer frames.
  EXPECT_GE(waited, 300 - 50);  // the whole wait, less at most one frame
}

}  // namespace
