/*
 * Builds a tip's window from its Lua table, decides whether a tip may be shown, and places the
 * window beside or over a spot. The usual path is show: it marks the tip as seen, makes the
 * window, chooses the spot, then calls pointAt and Open. The close button is an element of the
 * window, but the other widgets sit in a group that is processed and drawn by hand, so the group's
 * position is copied from the window's start corner again and again.
 */
#include "game/dialogs/tips_window.h"

#include <cstdlib>

#include "engine/core/calc.h"
#include "engine/media/render_stack.h"
#include "engine/media/sound.h"
#include "game/core/data_names.h"
#include "game/core/game_lua.h"
#include "game/core/profile_manager.h"

namespace {

namespace names = data_names;
constexpr float kOwnPoint = -10000.0f;

TRV_LuaValue Tips() { return getGameLua().Get(names::kTipsTable); }

// The tip's table; an id outside the table is a caller's fault and reads as no tip.
TRV_LuaValue Tip(int id) {
  if (id < 0 || id >= TIP_COUNT) throw TRVE_LuaIndexError("tip id " + std::to_string(id));
  return Tips().GetField(TipKeys[id]);
}

}  // namespace

WinTips::WinTips(const char* templateName, const TRV_LuaValue& tip)
    : TRV_Window(templateName, -1, -1, 1, nullptr, nullptr),
      arrow(MakeSprite(names::kTipsArrow)),
      closeButton(tip.GetField("button").ToString()) {
  group.Load(tip.GetField("gui"));
  const auto [sx, sy] = GetStartXY();
  group.SetPos(static_cast<float>(sx), static_cast<float>(sy));
  AddElement(&closeButton);
}

// Tip throws for an id out of range, so it has to run before tips[id] is read. The two flags are
// separate tests: a tip marked both ways passes with the profile's tips off, but still fails once
// it has been seen.
bool WinTips::canShow(int id) {
  const TRV_LuaValue tip = Tip(id);
  const bool always = tip.GetField("is_always_show").ToBool();
  const bool oneTime = tip.GetField("is_show_one_time").ToBool();
  T_TamberlinProfile* profile = getActiveProfile();
  if (!profile->showTips && !always) return false;
  if (!oneTime) return true;
  return profile->tips[id] == 0;
}

int WinTips::getDelay(int id) { return Tip(id).GetField("delay").ToInt(); }

std::shared_ptr<WinTips> WinTips::make(const std::string& key) {
  const TRV_LuaValue tip = Tips().GetField(key);
  return std::make_shared<WinTips>(tip.GetField("win_name").ToString().c_str(), tip);
}

std::shared_ptr<WinTips> WinTips::show(int id, float x, float y) {
  const TRV_LuaValue tip = Tip(id);
  // The mark is set for every tip shown, one-time or not, and before the window is made, so a tip
  // whose window fails to build still counts as seen.
  getActiveProfile()->tips[id] = 1;
  std::shared_ptr<WinTips> w = make(TipKeys[id]);
  const bool withArrow = tip.GetField("has_arrow").ToBool();
  // Both coordinates must match kOwnPoint; if only one does, the point is used as given. In the
  // data's coords, index 1 is x and index 2 is y.
  if (CAL_IsEqual(x, kOwnPoint) && CAL_IsEqual(y, kOwnPoint)) {
    const TRV_LuaValue coords = tip.GetField("coords");
    x = coords.GetIndex(1).ToFloat();
    y = coords.GetIndex(2).ToFloat();
  }
  w->pointAt(x, y, withArrow);
  w->Open();
  return w;
}

void WinTips::pointAt(float x, float y, bool withArrow) {
  hasArrow = withArrow;
  pointX = x;
  pointY = y;
  const int n = GetWindowNumber();
  const float width = static_cast<float>(std::abs(WIN_GetDescX2(n) - WIN_GetDescX(n)));
  const float height = static_cast<float>(std::abs(WIN_GetDescY2(n) - WIN_GetDescY(n)));
  float wx, wy;
  // For example, a 200 x 100 window with a gap of 40 and a spot at (600, 450) lies right of 400
  // and below 300, so it goes to (360, 310) with angle 180. Without an arrow it goes to (500,
  // 400). A spot exactly on a middle line counts as left or above.
  if (hasArrow) {
    const float gap = Tips().GetField("arrow_size").ToFloat();
    // The scene is 800 x 600 whatever the window's size.
    const float midX = static_cast<float>(GetBaseScreenW() / 2);
    const float midY = static_cast<float>(GetBaseScreenH() / 2);
    const bool right = x > midX, below = y > midY;
    wx = right ? x - width - gap : x + gap;
    wy = below ? y - height - gap : y + gap;
    angle = right ? (below ? 180.0f : 90.0f) : (below ? 270.0f : 0.0f);
  } else {
    wx = x - width / 2;
    wy = y - height / 2;
  }
  SetStartXY(static_cast<int>(wx), static_cast<int>(wy));
  // The corner is read back from the window instead of reusing wx and wy, so the group starts from
  // the whole-pixel position the window holds.
  const auto [sx, sy] = GetStartXY();
  group.SetPos(static_cast<float>(sx), static_cast<float>(sy));
}

void WinTips::Open() {
  TRV_Window::Open();
  // The sound is only armed here, because a caller may hold the window back for the tip's delay.
  // The first OnProcess plays it and clears the flag.
  openSound = true;
}

void WinTips::OnProcess() {
  WIN_ForbidMovable(GetWindowNumber());
  const auto [sx, sy] = GetStartXY();
  group.SetPos(static_cast<float>(sx), static_cast<float>(sy));
  group.Process();
  if (closeButton.WasClicked()) Close();
  if (openSound) {
    SND_Play(names::kSoundTip);
    openSound = false;
  }
}

void WinTips::DrawAfterElements() {
  if (hasArrow) arrow->Draw(pointX, pointY, angle, 1.0f, 0.0f);
  group.Draw();
}
