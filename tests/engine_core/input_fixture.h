// A fixture for raw input and the input actions: the platform on the null backend (an
// 800 x 600 scene mapped one to one), the engine log in a temporary folder, input and the
// action table started, and frames run with a chosen frame time after feeding SDL events.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/actions.h"
#include "engine/core/input.h"
#include "engine/core/settings.h"
#include "engine/core/timing.h"
#include "platform/hge.h"
#include "platform/input.h"
#include "tests/temp_env.h"

class InputFixture : public testing::Test {
 protected:
  InputFixture() : env_("input"), hge_(hgeCreate(HGE_VERSION)) {}

  void SetUp() override {
    Q_ResetStates();
    hge_->System_SetState(HGE_LOGFILE, env_.Path("test.log").c_str());
    hge_->System_SetState(HGE_NULLGFX, true);
    ASSERT_TRUE(hge_->System_Initiate()) << hge_->System_GetErrorMessage();
    platform::Input_Reset();
    ASSERT_EQ(INP_Init(), 1);
    ACT_Init();
  }
  void TearDown() override {
    TIME_SetDelta(0);
    hge_->System_Shutdown();
    hge_->System_SetState(HGE_LOGFILE, static_cast<const char*>(nullptr));
    hge_->Release();
    Q_ResetStates();
  }

  // One frame: the events fed since the last one are taken, with ms as the frame time.
  void Frame(int ms = 20) {
    TIME_SetDelta(ms);
    INP_Update();
    platform::Input_FrameDone();
  }

  static SDL_Event KeyEvent(bool down, SDL_Scancode scancode, SDL_Keycode symbol, Uint16 mod = 0) {
    SDL_Event e = {};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = scancode;
    e.key.keysym.sym = symbol;
    e.key.keysym.mod = mod;
    return e;
  }
  static void Key(bool down, SDL_Scancode scancode, SDL_Keycode symbol, Uint16 mod = 0) {
    platform::Input_HandleEvent(KeyEvent(down, scancode, symbol, mod));
  }
  static void Button(bool down, Uint8 button) {
    SDL_Event e = {};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    platform::Input_HandleEvent(e);
  }
  static void Space(bool down) { Key(down, SDL_SCANCODE_SPACE, SDLK_SPACE); }

  bool Logged(const std::string& text) const {
    return env_.Read("test.log").find(text) != std::string::npos;
  }

  TempEnv env_;
  HGE* hge_;
};
