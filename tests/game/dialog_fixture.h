// A fixture for the game's dialogs on the shipped data: the shipped game's engine modules
// plus cursors, sound without a device, the profiles, the high scores and the shared dialog
// effects, and frames of synthetic mouse and keyboard input that process and draw one
// dialog. Skips when the data folder is not built.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/actions.h"
#include "engine/core/engine.h"
#include "engine/core/ini.h"
#include "engine/core/input.h"
#include "engine/core/settings.h"
#include "engine/core/timing.h"
#include "engine/gui/gui.h"
#include "engine/gui/trv_gui_element.h"
#include "engine/gui/trv_window.h"
#include "engine/gui/window.h"
#include "engine/media/cursor.h"
#include "engine/media/font.h"
#include "engine/media/interfaces.h"
#include "engine/media/particles.h"
#include "engine/media/screen_transition.h"
#include "engine/media/sound.h"
#include "engine/media/trv_fx.h"
#include "engine/media/trv_sprite.h"
#include "engine/media/video.h"
#include "game/core/game_lua.h"
#include "game/core/profile.h"
#include "game/core/profile_manager.h"
#include "game/dialogs/dialog_fx.h"
#include "game/dialogs/high_scores.h"
#include "platform/audio_device.h"
#include "platform/bass.h"
#include "platform/hge.h"
#include "platform/input.h"
#include "platform/null_gfx.h"
#include "tests/game/shipped_game_fixture.h"
#include "tests/support/null_drawing.h"
#include "tests/support/synthetic_input.h"

class DialogFixture : public ShippedGame {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ShippedGame::SetUp();
    if (!started_) return;
    platform::Input_Reset();
    ASSERT_EQ(INP_Init(), 1);
    CUR_Init();
    SND_Init();
    SND_Pause();  // the mixer's clock stands still while a test looks at it
    SND_LoadAll(SND_KIND_EFFECT);
    loadProfiles(getGameLua().GetState(), getActiveProfile());
    HighScores::load();
    createWindowFx();
    Frame(0, 0, false);
  }

  void TearDown() override {
    if (started_) {
      SND_Done();
      FNT_ClearFx();
      Q_QuitFlag = false;
    }
    ShippedGame::TearDown();
    Q_ResetStates();
    unsetenv("SDL_AUDIODRIVER");
  }

  // One frame: the mouse at (x, y) with the left button and Escape as given, the input
  // layer's update, then the dialog (when given) processed and drawn as its owner would.
  void Frame(int x, int y, bool left, bool escape = false, TRV_Window* dialog = nullptr) {
    fixture::MoveMouse(x, y);
    if (left != left_) {
      fixture::LeftButton(left, x, y);
      left_ = left;
    }
    if (escape != escape_) {
      fixture::Key(escape, SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
      escape_ = escape;
    }
    TIME_SetDelta(kFrameMs);
    INP_Update();
    CUR_Update();
    platform::Input_FrameDone();
    if (dialog) {
      dialog->Process();
      dialog->Draw(TRV_OWN_POS, TRV_OWN_POS, 0.0f, 1.0f, 0.0f);
    }
  }
  void Frames(int n, int x, int y, bool left, TRV_Window* dialog, bool escape = false) {
    for (int i = 0; i < n; ++i) Frame(x, y, left, escape, dialog);
  }

  // Opens the dialog and runs it for a few frames with the mouse away from it.
  void Show(TRV_Window& dialog) {
    dialog.Open();
    Frames(3, 0, 0, false, &dialog);
  }
  // A point well inside a widget, from its placed corner; the dialog has run a frame, so
  // its widgets stand at the window's start.
  static std::pair<int, int> Inside(TRV_GUIelement& widget, int dx = 20, int dy = 20) {
    return {widget.GetScreenX() + dx, widget.GetScreenY() + dy};
  }
  // Hovers (x, y) until the hover animation has run, then presses and holds the left button.
  void Press(TRV_Window& dialog, std::pair<int, int> at) {
    Frames(kSettleFrames, at.first, at.second, false, &dialog);
    Frames(kSettleFrames, at.first, at.second, true, &dialog);
  }
  void Release(TRV_Window& dialog, std::pair<int, int> at) {
    Frames(kSettleFrames, at.first, at.second, false, &dialog);
  }
  void Click(TRV_Window& dialog, std::pair<int, int> at) {
    Press(dialog, at);
    Release(dialog, at);
  }
  // Escape pressed and released.
  void Escape(TRV_Window& dialog) {
    Frames(2, 0, 0, false, &dialog, true);
    Frames(2, 0, 0, false, &dialog, false);
  }
  // Closing or closed: the close effect runs on the platform's frame delta, which stands
  // still outside the frame loop unless an earlier test ran it.
  static bool Answered(const TRV_Window& w) { return w.IsClosing() || w.IsFinished(); }
  // Time passed to the shared effects by hand, then one frame lets the window see it.
  void PassEffectTime(TRV_Window& dialog, float seconds = 1.0f) {
    getWindowOpenFx()->Fx().Update(seconds);
    getWindowCloseFx()->Fx().Update(seconds);
    Frame(0, 0, false, false, &dialog);
  }

  // The quads drawn since the last call.
  std::vector<platform::RecordedQuad> Drawn() { return fixture::TakeDrawnQuads(hge_); }

  // The volume of every playing sample channel and music, in the mixer's order.
  static std::vector<float> PlayingVolumes() {
    platform::AudioLock lock;
    std::vector<float> out;
    for (uint32_t h : platform::BassMixer().Voices()) {
      platform::Mixer::VoiceState v;
      if (platform::BassMixer().GetVoiceState(h, &v) && v.playing) out.push_back(v.volume);
    }
    return out;
  }

  std::string UserFile(const char* name) const {
    std::ifstream in(user_ / name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // Frames of the real loop, so that effects run on its measured frame time: each runs
  // `frame` inside a scene until it answers true.
  void RunLoop(const std::function<bool()>& frame) {
    static std::function<bool()> current;
    current = [&] {
      hge_->Gfx_BeginScene();
      const bool done = frame();
      hge_->Gfx_EndScene();
      platform::NullGfx_Log()->Reset();
      return done;
    };
    hge_->Gfx_EndScene();
    hge_->System_SetState(HGE_FRAMEFUNC, +[] { return current(); });
    EXPECT_TRUE(hge_->System_Start());
    hge_->System_SetState(HGE_FRAMEFUNC, static_cast<hgeCallback>(nullptr));
    hge_->Gfx_BeginScene();
    current = nullptr;
  }

  // Frames of the real loop that process a screen module between the screen transition's
  // update and drawing, with the mouse at (x, y) and the left button as given, until done
  // answers true; false when the limit came first.
  bool RunModuleUntil(TRV_I_Module& module, const std::function<bool()>& done, int x, int y,
                      bool left, int limit = 600) {
    int frames = 0;
    bool reached = false;
    RunLoop([&] {
      Frame(x, y, left);
      SCRCONV_Update();
      module.Process();
      SCRCONV_Draw();
      reached = done();
      return reached || ++frames >= limit;
    });
    return reached;
  }

  static constexpr int kFrameMs = 20;
  // Enough 20 ms frames for a button's hover (4 x 40 ms) or press (2 x 40 ms) animation.
  static constexpr int kSettleFrames = 12;

  bool left_ = false, escape_ = false;
};
