// Tips: small framed windows that explain a piece of the game the first time it matters,
// each described by its key in the game data's WinTips table and numbered by its place in
// TipKeys. A caller asks canShow, then show, waits the tip's delay before processing and
// drawing the window, and drops it once it has finished.
// - canShow: with the profile's tips off only tips marked is_always_show pass; a tip marked
//   is_show_one_time passes only while the profile has not seen it. show marks it seen.
// - With an arrow the window stands in the quarter towards the screen's middle, arrow_size
//   away from the pointed spot, and the arrow points at the spot; without one the window is
//   centred on it.
// - No opening or closing effect: the close button or Escape finishes it in the same frame;
//   it cannot be dragged. The sound "tip" plays on its first frame.
// - A tip key without a table, or a field of the wrong form, makes the Lua wrapper throw;
//   an unknown template makes the constructor throw QWindowCreationError.
// Single thread.
#pragma once

#include <memory>
#include <string>

#include "engine/core/lua_script.h"
#include "engine/gui/gui_group.h"
#include "engine/gui/trv_gui_button.h"
#include "engine/gui/trv_window.h"
#include "engine/media/trv_sprite.h"
#include "game/core/data_names.h"

enum { TIP_COUNT = data_names::kTipCount };
// Tip keys by tip id.
inline constexpr const auto& TipKeys = data_names::kTipKeys;

class WinTips : public TRV_Window {
 public:
  WinTips(const char* templateName, const TRV_LuaValue& tip);

  static bool canShow(int id);
  static int getDelay(int id);
  // (-10000, -10000) points at the tip's own coords.
  static std::shared_ptr<WinTips> show(int id, float x, float y);
  static std::shared_ptr<WinTips> make(const std::string& key);

  void pointAt(float x, float y, bool arrow);
  void Open() override;
  void DrawAfterElements() override;

  bool hasArrowShown() const { return hasArrow; }
  float arrowAngle() const { return angle; }
  TRV_GUIButton& button() { return closeButton; }
  const GuiGroup& widgets() const { return group; }

 protected:
  void OnProcess() override;

 private:
  GuiGroup group;
  bool hasArrow = false;
  float angle = 0;
  float pointX = 0, pointY = 0;
  std::unique_ptr<TRV_Sprite> arrow;
  TRV_GUIButton closeButton;
  bool openSound = false;
};
