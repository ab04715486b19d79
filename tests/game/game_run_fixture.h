// The whole program run on the build's data (GameRun) with hooks the test watches: the
// render hook counts frames, runs a test's work and raises the quit flag at a chosen frame.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/settings.h"
#include "engine/run/engine_run.h"
#include "game/app/entry.h"
#include "game/core/module_manager.h"
#include "platform/hge.h"
#include "platform/null_gfx.h"
#include "tests/temp_env.h"

namespace game_run {

namespace fs = std::filesystem;

inline constexpr const char* kUserFolder = "data/QuarrowGames/Tamberlin";

// The hooks' view of one run.
inline int g_frames = 0;
inline int g_quitAtFrame = 2;
inline std::vector<int> g_quadsAtHotkeys;    // the quads drawn before each frame began
inline std::function<void()> g_duringFrame;  // extra work after the first frame hook
inline std::function<void()> g_eachFrame;    // extra work after every frame's render hook

// The game's own hooks, watched, with a render hook that also ends the run after a few frames.
inline int Hotkeys() {
  if (platform::NullGfxLog* drawn = platform::NullGfx_Log()) {
    g_quadsAtHotkeys.push_back(static_cast<int>(drawn->quads.size()));
  }
  return A0_Hotkeys();
}
inline int Render() {
  const int answer = A0_Render();
  if (++g_frames == 1 && g_duringFrame) g_duringFrame();
  if (g_eachFrame) g_eachFrame();
  if (g_frames >= g_quitAtFrame) Q_QuitFlag = true;
  return answer;
}

// The whole program on the build's data over the null backend and the silent mixer: the
// working folder links every data file but the game data and the defaults, which are copies
// a test may change.
class GameRun : public ::testing::Test {
 protected:
  GameRun() : env_("game_run"), hge_(hgeCreate(HGE_VERSION)) {
    hge_->System_SetState(HGE_NULLGFX, true);
  }
  ~GameRun() override { hge_->Release(); }

  void SetUp() override {
    const fs::path data = TAMBERLIN_BUILD_DATA;
    if (!fs::exists(data / "q_engine_data.lua")) GTEST_SKIP() << "the data folder is not built";
    for (const fs::directory_entry& entry : fs::directory_iterator(data)) {
      const std::string name = entry.path().filename();
      if (name == "userdata" || name == "q_gamedata.lua" || name == "q_engine_data.lua") {
        fs::copy(entry.path(), env_.Path("work/" + name), fs::copy_options::recursive);
      } else {
        fs::create_symlink(entry.path(), env_.Path("work/" + name));
      }
    }
    NewRun();
  }
  // The hooks and settings as the entry function sets them, and a fresh view of the run.
  void NewRun() {
    g_frames = 0;
    g_quitAtFrame = 2;
    g_quadsAtHotkeys.clear();
    g_duringFrame = nullptr;
    g_eachFrame = nullptr;
    while (!getModulManager().isEmpty()) getModulManager().popCommand();
    Q_ResetStates();
    EngineCallbacks hooks = gameCallbacks();
    hooks.hotkeys = Hotkeys;
    hooks.render = Render;
    Q_SetCallbacks(hooks);
    setGameSettings();
  }
  void TearDown() override { Q_ResetStates(); }

  std::string User(const std::string& name) const {
    return env_.Read(std::string(kUserFolder) + "/" + name);
  }
  std::string Log() const { return User("Tamberlin.log"); }
  std::string Shipped(const std::string& name) const { return env_.Read("work/userdata/" + name); }

  TempEnv env_;
  HGE* hge_;
};

// Fed to SDL's queue, which the frame loop drains at the start of the next frame.
inline void PushKey(bool down, SDL_Scancode scancode, SDL_Keycode symbol) {
  SDL_Event e = {};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.scancode = scancode;
  e.key.keysym.sym = symbol;
  SDL_PushEvent(&e);
}
inline void PushLeftButton(bool down) {
  SDL_Event e = {};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  SDL_PushEvent(&e);
}

// The real program on the null backend, with SDL's event queue up so a test can press keys.
class InputRun : public GameRun {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    GameRun::SetUp();
  }
  void TearDown() override {
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    GameRun::TearDown();
  }
  void AppendTo(const std::string& file, const std::string& lua) {
    std::ofstream(env_.Path("work/" + file), std::ios::app) << "\n" << lua << "\n";
  }
};

}  // namespace game_run
