// A fixture for the widgets: the video fixture's working folder, null backend and store,
// on engine data of a glyph font, a look and a placed element of every record kind, images
// and texts; input, actions, cursors, sound (no device) and the GUI modules started; and
// frames run with a chosen frame time after synthetic mouse events.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/actions.h"
#include "engine/core/input.h"
#include "engine/core/timing.h"
#include "engine/gui/gui.h"
#include "engine/media/cursor.h"
#include "engine/media/font.h"
#include "engine/media/sound.h"
#include "engine/media/trv_sprite.h"
#include "platform/input.h"
#include "tests/engine_media/video_fixture.h"
#include "tests/support/synthetic_input.h"

namespace widget_fixture {

// One 64 x 32 white sheet. Glyphs are 8 x 8 frames of it: 1 "A" (10 wide), 2 "%" (5 wide),
// 3 "-", 4 "2", 5 "5" (6 wide each). "box" is a 20 x 10 sprite; "hot" the same with its hot
// spot at (5, 2). Every record look draws "box"-sized sprites, placed at top-left origins.
constexpr const char* kEngineData = R"(
TEXTURES = { sheet = "sheet.png" }
SPRITES = {
  glyphs = { "sheet", 0, 0, 8, 8, 32, "no_anim", 0, 0, 0, "", 0, 0 },
  box = { "sheet", 0, 0, 20, 10, 1, "no_anim", 0, 0, 0, "", 0, 0 },
  hot = { "sheet", 0, 0, 20, 10, 1, "no_anim", 0, 0, 0, "", 5, 2 },
  knob = { "sheet", 0, 0, 4, 10, 1, "no_anim", 0, 0, 0, "", 0, 0 },
}
FX = { no_fx = {}, no_anim = {} }
FONTS = {
  tiny = {
    num_symbols = 6, fh = 8, dh = 12, filename = "glyphs",
    w = { 4, 10, 5, 6, 6, 6 }, k = { 0, 0, 0, 0, 0, 0 },
    char_map = { [32] = 0, [65] = 1, [37] = 2, [45] = 3, [50] = 4, [53] = 5 },
  },
}
sounds = { SOUNDS = {} }
gui = {
  BUTTONS = {
    look = { 10, 5, 10, 5, 10, 5, 10, 10, 10, 10, 1, 1, 0, 0, 20, 10, "box", "box",
             "", "", false, false, false, false },
  },
  CHECKS = {
    look = { 25, 0, 25, 0, 25, 0, 10, 10, 10, 10, 1, 1, 0, 0, 20, 10, 2,
             "box", "box", "box", "box" },
  },
  EDITS = {
    look = { 1, 2, 1, 2, 1, 2, 1, 0, 1, 10, 10, 1, 0, 0, 20, 10, "box", "knob" },
  },
  LISTS = {
    look = { 40, 0, 0, 0, 60, 0, 20, 0, 10, 10, 10, 10, 10, 10, 10, 10, 1, 1, 1, 1,
             0, 0, 20, 10, 60, 0, 20, 10, "box", "box", "box", "box", "box" },
  },
  SLIDERS = {
    look = { 10, 10, 1, 0, 0, 4, 10, 0, 0, 100, "box", "knob" },
  },
  IMAGES = {
    plain = { x = 100, y = 50, rot = 0, hscale = 1, vscale = 1, visibility = true,
              color = { 255, 255, 255, 255 }, sprite = "box" },
    hot = { x = 100, y = 50, rot = 0, hscale = 2, vscale = 2, visibility = true,
            color = { 255, 255, 255, 255 }, sprite = "hot" },
    hidden = { x = 100, y = 50, rot = 0, hscale = 1, vscale = 1, visibility = false,
               color = { 255, 255, 255, 255 }, sprite = "box" },
    no_sprite = { x = 100, y = 50, hscale = 1, vscale = 1, visibility = true,
                  color = { 255, 255, 255, 255 }, sprite = "" },
    unknown_sprite = { x = 10, y = 20, hscale = 1, vscale = 1, visibility = true,
                       color = { 255, 255, 255, 255 }, sprite = "nowhere" },
    no_color = { x = 0, y = 0, hscale = 1, vscale = 1, visibility = true, sprite = "box" },
  },
  TEXTS = {
    label = { 100, 50, "A%%A", "tiny", 1, 1 },
    tinted = { 100, 50, "A", "tiny", 1, 1 },
    tinted_color = { 200, 10, 20, 30 },
    backed = { 100, 50, "A", "tiny", 1, 1, mat_present = true, mat_color = { 102, 255, 0, 51 } },
    hidden = { 100, 50, "A", "tiny", 1, 0 },
  },
}
gui_ld = {
  BUTTONS = {
    button = { "look", 10, 20, 1, "", "tiny", "tiny", "tiny", true,
               sound_on_cover = "snd_cover", sound_on_click = "snd_click" },
  },
  CHECKS = {
    check = { "look", 200, 100, 1, "", "tiny", "tiny", "tiny", false, true,
              sound_on_cover = "snd_cover", sound_on_click = "snd_click" },
  },
  EDITS = {
    edit = { "look", 200, 200, 1, "", "tiny", "tiny", "tiny", 500, 0, true },
  },
  LISTS = {
    list = { "look", 300, 300, 1, "tiny", 2, 0, true, "A", "AA",
             sound_on_cover = "snd_cover", sound_on_click = "snd_click" },
  },
  SLIDERS = {
    slider = { "look", 400, 400, 1, 0, 101, 50, true,
               sound_on_cover = "snd_cover", sound_on_click = "snd_click" },
  },
}
)";

}  // namespace widget_fixture

class WidgetFixture : public VideoFixture {
 protected:
  std::string EngineData() override { return widget_fixture::kEngineData; }

  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    VideoFixture::SetUp();
    if (HasFatalFailure()) return;
    platform::Input_Reset();
    ASSERT_EQ(INP_Init(), 1);
    ACT_Init();
    CUR_Init();
    FNT_Reset();
    SND_Init();
    SND_Pause();
    GUI_Init();
  }

  void TearDown() override {
    GUI_Destroy();
    SND_Done();
    FNT_ClearFx();
    VideoFixture::TearDown();
    unsetenv("SDL_AUDIODRIVER");
  }

  // One frame: the mouse events fed since the last one are taken, with ms as the frame time.
  void Frame(int ms = 20) {
    TIME_SetDelta(ms);
    INP_Update();
    CUR_Update();
    platform::Input_FrameDone();
  }
  static void MoveMouse(int x, int y) { fixture::MoveMouse(x, y); }
  static void LeftButton(bool down, int x, int y) { fixture::LeftButton(down, x, y); }

  // The alpha of the first corner of each quad drawn since the last call.
  std::vector<int> DrawnAlphas() {
    std::vector<int> out;
    for (const platform::RecordedQuad& q : Drawn())
      out.push_back(static_cast<int>(q.v[0].col >> 24));
    return out;
  }

  size_t Count(const std::string& text) {
    const std::string log = LogText();
    size_t n = 0;
    for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++n;
    return n;
  }
};
