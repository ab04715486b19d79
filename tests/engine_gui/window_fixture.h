// A fixture for the window module and the dialogs: the GUI fixture's store, null backend,
// input frames and GUI tables, plus window looks and templates on 16 x 16 parts of its
// sheet, loaded by WIN_Init.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/gui/window.h"
#include "engine/media/trv_sprite.h"
#include "tests/engine_gui/gui_fixture.h"

namespace window_fixture {

// "frame_res": a corner and a fill part with one rectangle each and a knob with one circle.
// "W_RECT": corner at (0, 0), fill at (16, 0), a hidden knob whose circle spans (40, 40) to
// (56, 56), so its layout rectangle is (0, 0, 56, 56) and its start (400, 300) is its centre.
// "W_DIALOG": a 96 x 64 frame of fill parts and a corner; its button "dlg_ok" sits at (4, 24)
// inside it and "dlg_no" at (50, 24).
inline constexpr const char* kWindowData = R"(
SPRITES.wp_corner = spr(128, 80, 16, 16, 1, 1000)
SPRITES.wp_fill = spr(144, 80, 16, 16, 1, 1000)
SPRITES.wp_knob = spr(160, 80, 16, 16, 1, 1000)
SPRITES.wp_plain = spr(176, 80, 16, 16, 1, 1000)
SPRITES.wp_big = spr(192, 80, 16, 16, 1, 1000)
SPRITES.wp_no_fx = spr(208, 80, 16, 16, 1, "missing_fx")
windows_res = {
  frame_res = {
    tile = { { "wp_fill", 1, 0,  0, 0, 16, 16 } },
    other = { { "wp_corner", 1, 0,  0, 0, 16, 16 }, { "wp_knob", 0, 1,  8, 8, 8 },
              { "wp_no_fx", 0, 0 } },
  },
  plain_res = { tile = { { "wp_plain", 0, 0 } }, huge = { { "wp_big", 1, 0,  0, 0, 900, 700 } } },
  shared_res = { tile = { { "wp_fill", 1, 0,  0, 0, 16, 16 } } },
  broken_res = { tile = { { "no_such_sprite", 0, 0 } } },
}
local function template(res, elements, extra)
  local t = { res_name = res, start_xy = { 400, 300 }, is_movable = true,
              is_movable_check_borders = true }
  for k, v in pairs(elements) do t[k] = v end
  for k, v in pairs(extra or {}) do t[k] = v end
  return t
end
windows_sd = {
  W_RECT = template("frame_res", {
    element0 = { "wp_corner", 0, 0, true, "wp_fill", 16, 0, true },
    element1 = { "wp_knob", 40, 40, false } }),
  W_OFFSET = template("frame_res", { element0 = { "wp_fill", 10, 20, true } }),
  W_EMPTY = template("frame_res", {}),
  W_NO_SHAPES = template("plain_res", { element0 = { "wp_plain", 30, 30, true } }),
  W_HUGE = template("plain_res", { element0 = { "wp_big", 0, 0, true } }),
  W_FREE = template("frame_res", { element0 = { "wp_fill", 0, 0, true } },
                    { is_movable_check_borders = false }),
  W_NO_FX = template("frame_res", { element0 = { "wp_no_fx", 0, 0, true } }),
  W_SHARED = template("shared_res", { element0 = { "wp_fill", 0, 0, true } }),
  W_BROKEN = template("broken_res", { element0 = { "no_such_sprite", 0, 0, true } }),
  W_BAD_PART = template("frame_res", { element0 = { "wp_fill", 0, 0, true, "nope", 1, 1, true } }),
  W_GAPS = template("frame_res", {
    element0 = { "wp_fill", 0, 0, nil, "wp_corner", 5, 5, true },
    element1 = { "wp_fill", 1, nil, true },
    element2 = { "wp_knob", 2, 2, true } }),
  W_NO_FLAG = { res_name = "frame_res", start_xy = { 400, 300 }, is_movable = true,
                element0 = { "wp_fill", 0, 0, true } },
  W_DIALOG = template("frame_res", {
    element0 = { "wp_corner", 0, 0, true,  "wp_fill", 16, 0, true,  "wp_fill", 32, 0, true,
                 "wp_fill", 48, 0, true,  "wp_fill", 64, 0, true,  "wp_fill", 80, 0, true },
    element1 = { "wp_fill", 0, 48, true,  "wp_fill", 80, 48, true } }),
}
gui_ld.BUTTONS.dlg_ok = { "btn", 4, 24, 1, "OK", "tiny", "tiny", "tiny", true }
gui_ld.BUTTONS.dlg_no = { "btn", 50, 24, 1, "No", "tiny", "tiny", "tiny", true }
)";

class WindowFixture : public gui_fixture::GuiFixture {
 protected:
  std::string ExtraData() override { return kWindowData; }

  void SetUp() override {
    // As the game's open hook does: no holder is left from an earlier run.
    GuiFixture::SetUp();
    WIN_Init();
  }

  // Top-left corners of the quads drawn since the last call.
  std::vector<std::pair<int, int>> DrawnCorners() {
    std::vector<std::pair<int, int>> out;
    for (const platform::RecordedQuad& q : Drawn()) {
      out.emplace_back(static_cast<int>(q.v[0].x), static_cast<int>(q.v[0].y));
    }
    return out;
  }
};

}  // namespace window_fixture
