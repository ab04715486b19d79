#include "game/screens/hotkeys.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "tests/game/game_run_fixture.h"

namespace {

using namespace game_run;

// Keys pressed in the given frames (down in one, up in the next) and a record of the
// engine's windowed flag after each frame.
class HotkeyRun : public InputRun {
 protected:
  struct Press {
    int frame;
    SDL_Scancode scancode;
    SDL_Keycode symbol;
    int heldFrames = 1;
  };
  std::vector<bool> Run(std::vector<Press> presses, int frames) {
    static std::vector<Press>* script;
    static std::vector<bool>* windowed;
    std::vector<bool> flags;
    script = &presses;
    windowed = &flags;
    g_quitAtFrame = frames;
    g_eachFrame = [] {
      windowed->push_back(Q_GetWindowed());
      for (const Press& p : *script) {
        if (g_frames == p.frame) PushKey(true, p.scancode, p.symbol);
        if (g_frames == p.frame + p.heldFrames) PushKey(false, p.scancode, p.symbol);
      }
    };
    Q_Run();
    return flags;
  }
  std::string Shot(int n) const {
    char name[32];
    std::snprintf(name, sizeof name, "/Tamberlin_%03d.bmp", n);
    return env_.Path(std::string(kUserFolder) + name);
  }
};

TEST_F(HotkeyRun, ScreenshotKeysWriteNewNumberedBitmapsOfTheScreen) {
  env_.Write(std::string(kUserFolder) + "/Tamberlin_001.bmp", "the player's own");
  // F12 tapped, then F2 held for 20 frames (a third of a second): one shot at the press and
  // about one each 100 ms after.
  Run({{1, SDL_SCANCODE_F12, SDLK_F12}, {4, SDL_SCANCODE_F2, SDLK_F2, 20}}, 30);
  EXPECT_EQ(env_.Read(std::string(kUserFolder) + "/Tamberlin_001.bmp"), "the player's own");
  int shots = 0;
  for (int n = 2; n < 10 && fs::exists(Shot(n)); ++n) {
    SCOPED_TRACE(n);
    SDL_Surface* bmp = SDL_LoadBMP(Shot(n).c_str());
    ASSERT_NE(bmp, nullptr) << SDL_GetError();
    EXPECT_EQ(bmp->w, 800);
    EXPECT_EQ(bmp->h, 600);
    SDL_FreeSurface(bmp);
    ++shots;
  }
  EXPECT_GE(shots, 1 + 3);
  EXPECT_LE(shots, 1 + 5);
}

TEST_F(HotkeyRun, WindowedKeysFlipTheEnginesModeAndShutdownWritesIt) {
  const std::vector<bool> flags = Run({{1, SDL_SCANCODE_F11, SDLK_F11},
                                       {3, SDL_SCANCODE_F9, SDLK_F9},
                                       {5, SDL_SCANCODE_F11, SDLK_F11}},
                                      8);
  ASSERT_EQ(flags.size(), 8u);
  EXPECT_EQ(flags, (std::vector<bool>{false, true, true, false, false, true, true, true}));
  EXPECT_NE(User("screen.lua").find("is_windowed = 1;"), std::string::npos) << User("screen.lua");
  // Started in a window, the first press goes to full screen: the engine's own flag flips.
  NewRun();
  const std::vector<bool> again = Run({{1, SDL_SCANCODE_F11, SDLK_F11}}, 3);
  EXPECT_EQ(again, (std::vector<bool>{true, false, false}));
  EXPECT_NE(User("screen.lua").find("is_windowed = 0;"), std::string::npos) << User("screen.lua");
}

}  // namespace
