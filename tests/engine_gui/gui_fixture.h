// A fixture for the GUI element modules: the video fixture's engine store and null backend
// with one 256 x 128 test sheet, the input layer fed with SDL events frame by frame (mouse
// position, left button, held keys), the actions and the GUI tables loaded from the looks
// and placed elements below plus a test's own Lua.
#pragma once

#include <SDL.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/actions.h"
#include "engine/core/input.h"
#include "engine/core/timing.h"
#include "engine/gui/gui.h"
#include "engine/media/cursor.h"
#include "engine/media/font.h"
#include "platform/input.h"
#include "tests/engine_media/video_fixture.h"
#include "tests/support/synthetic_input.h"

namespace gui_fixture {

// Sprites on the sheet "gui.png" (256 x 128), frames side by side; the font "tiny" draws
// every character as one 5-pixel glyph from row 120.
inline constexpr const char* kBaseData = R"(
TEXTURES = { gui = "gui.png" }
local function spr(x, y, w, h, frames, counter)
  return { "gui", x, y, w, h, frames, counter or "no_anim", 0, 0, 0, "", 0, 0 }
end
SPRITES = {
  btn_n = spr(0, 0, 40, 20, 3), btn_p = spr(120, 0, 40, 20, 2),
  c0n = spr(0, 20, 16, 16, 3), c0p = spr(48, 20, 16, 16, 2),
  c1n = spr(80, 20, 16, 16, 3), c1p = spr(128, 20, 16, 16, 2),
  c2n = spr(160, 20, 16, 16, 3), c2p = spr(208, 20, 16, 16, 2),
  edit_frame = spr(0, 40, 100, 20, 2), caret = spr(200, 40, 2, 10, 2, 100),
  a0 = spr(0, 60, 16, 16, 2), a0p = spr(32, 60, 16, 16, 2),
  a1 = spr(64, 60, 16, 16, 2), a1p = spr(96, 60, 16, 16, 2), back = spr(128, 60, 60, 16, 1),
  bar = spr(0, 80, 110, 10, 2), bar1 = spr(0, 100, 110, 10, 1), knob = spr(0, 90, 10, 10, 2),
  glyphs = spr(240, 120, 8, 8, 2),
}
FX = { no_fx = {}, no_anim = {} }
FONTS = { tiny = { num_symbols = 2, fh = 8, dh = 10, filename = "glyphs", w = { 5, 5 },
                   k = { 0, 0 }, char_map = {} } }
for c = 32, 126 do FONTS.tiny.char_map[c] = 1 end  -- glyph 0 is the blank
gui = {
  BUTTONS = {
    btn = { 20, 10, 20, 9, 21, 11,  10, 10, 10, 10,  3, 2,  0, 0, 40, 20,  "btn_n", "btn_p" },
  },
  CHECKS = {
    chk3 = { 20, 2, 20, 3, 21, 4,  10, 10, 10, 10,  3, 2,  0, 0, 16, 16,  3,
             "c0n", "c0p", "c1n", "c1p", "c2n", "c2p" },
    chk1 = { 20, 2, 20, 3, 21, 4,  10, 10, 10, 10,  3, 2,  0, 0, 16, 16,  1, "c0n", "c0p" },
  },
  EDITS = {
    edit_left = { 1,  4, 5,  4, 6,  4, 7,  3, 2,  10, 10, 2,  0, 0, 100, 20,
                  "edit_frame", "caret" },
    edit_mid = { 0,  50, 5,  50, 6,  50, 7,  3, 2,  10, 10, 2,  0, 0, 100, 20,
                 "edit_frame", "caret" },
  },
  LISTS = {
    list = { 50, 8,  0, 2,  84, 4,  18, 0,  10, 10, 10, 10,  10, 10, 10, 10,  2, 2,  2, 2,
             0, 2, 16, 16,  84, 4, 16, 12,  "a0", "a0p", "a1", "a1p", "back" },
  },
  SLIDERS = {
    sld = { 10, 10, 2,  0, 0, 10, 10,  0, 0,  100, "bar", "knob" },
    sld1 = { 10, 10, 2,  0, 0, 10, 10,  0, 0,  100, "bar1", "knob" },
  },
}
gui_ld = {
  BUTTONS = {
    b_top = { "btn", 100, 100, 1, "Go", "tiny", "tiny", "tiny", true,
              sound_on_cover = "menu_move_normal", sound_on_click = "menu_in" },
    b_centre = { "btn", 400, 300, 0, "", "tiny", "tiny", "tiny", true },
    b_hidden = { "btn", 0, 0, 1, "", "tiny", "tiny", "tiny", false },
  },
  CHECKS = {
    c_three = { "chk3", 50, 50, 1, "Show", "tiny", "tiny", "tiny", false, true },
    c_one_on = { "chk1", 50, 50, 1, "", "tiny", "tiny", "tiny", true, true },
  },
  EDITS = {
    e_name = { "edit_left", 10, 200, 1, "", "tiny", "tiny", "tiny", 50, 0, true },
    e_digits = { "edit_left", 10, 200, 1, "", "tiny", "tiny", "tiny", 200, 1, true },
    e_mid = { "edit_mid", 10, 200, 1, "abcd", "tiny", "tiny", "tiny", 200, 0, true },
  },
  LISTS = {
    l_three = { "list", 300, 400, 1, "tiny", 3, 0, true, "One", "Two", "50%%" },
  },
  SLIDERS = {
    s_vol = { "sld", 200, 500, 1, 0, 11, 5, true },
  },
}
)";

class GuiFixture : public VideoFixture {
 protected:
  // Lua run after the base data: more looks and placed elements, or changes.
  virtual std::string ExtraData() { return ""; }
  std::string EngineData() override { return std::string(kBaseData) + ExtraData(); }

  void SetUp() override {
    VideoFixture::SetUp();
    WritePng("gui.png", 256, 128);
    platform::Input_Reset();
    INP_Init();
    CUR_Init();
    ACT_Init();
    FNT_Reset();
    TIME_SetDelta(0);
    GUI_Init();
    Frame(0, 0, false);
  }
  void TearDown() override {
    FNT_ClearFx();
    VideoFixture::TearDown();
  }

  // One frame of input: the mouse at (x, y), the left button and the keys held (SDL
  // keycodes, which are the scancodes' usual symbols), then the input layer's update.
  void Frame(int x, int y, bool left, std::set<SDL_Keycode> keys = {}) {
    fixture::MoveMouse(x, y);
    if (left != left_) {
      fixture::LeftButton(left, x, y);
      left_ = left;
    }
    for (SDL_Keycode k : keys_) {
      if (!keys.count(k)) Key(SDL_KEYUP, k);
    }
    for (SDL_Keycode k : keys) {
      if (!keys_.count(k)) Key(SDL_KEYDOWN, k);
    }
    keys_ = keys;
    INP_Update();
    CUR_Update();
    platform::Input_FrameDone();
  }

  static SDL_Scancode ScancodeOf(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<SDL_Scancode>(SDL_SCANCODE_A + (k - SDLK_a));
    if (k >= SDLK_1 && k <= SDLK_9) return static_cast<SDL_Scancode>(SDL_SCANCODE_1 + (k - SDLK_1));
    switch (k) {
      case SDLK_0:
        return SDL_SCANCODE_0;
      case SDLK_MINUS:
        return SDL_SCANCODE_MINUS;
      case SDLK_SPACE:
        return SDL_SCANCODE_SPACE;
      case SDLK_BACKSPACE:
        return SDL_SCANCODE_BACKSPACE;
      case SDLK_ESCAPE:
        return SDL_SCANCODE_ESCAPE;
      case SDLK_RETURN:
        return SDL_SCANCODE_RETURN;
      case SDLK_KP_ENTER:
        return SDL_SCANCODE_KP_ENTER;
      case SDLK_LSHIFT:
        return SDL_SCANCODE_LSHIFT;
      case SDLK_RSHIFT:
        return SDL_SCANCODE_RSHIFT;
      default:
        return SDL_SCANCODE_UNKNOWN;
    }
  }
  static void Key(Uint32 type, SDL_Keycode k) {
    fixture::Key(type == SDL_KEYDOWN, k, ScancodeOf(k));
  }

  // Texel column of a quad's top-left corner on the 256-wide sheet.
  static int TexelX(const platform::RecordedQuad& q) {
    return static_cast<int>(q.v[0].tx * 256.0f + 0.5f);
  }
  static int TexelY(const platform::RecordedQuad& q) {
    return static_cast<int>(q.v[0].ty * 128.0f + 0.5f);
  }
  // The quads drawn from the sheet that are not glyphs of the font.
  std::vector<platform::RecordedQuad> SpriteQuads() {
    std::vector<platform::RecordedQuad> out;
    for (const platform::RecordedQuad& q : Drawn()) {
      if (TexelY(q) != 120) out.push_back(q);
    }
    return out;
  }
  // Glyphs drawn since the last call (each character one quad).
  int GlyphCount(const std::vector<platform::RecordedQuad>& quads) {
    int n = 0;
    for (const platform::RecordedQuad& q : quads) n += TexelY(q) == 120;
    return n;
  }

  bool left_ = false;
  std::set<SDL_Keycode> keys_;
};

}  // namespace gui_fixture
