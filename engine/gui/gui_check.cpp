#include "engine/gui/gui_check.h"

#include <algorithm>

#include "engine/core/timing.h"
#include "engine/media/font.h"
#include "engine/media/video.h"

namespace {

constexpr GuiKind kKind{"CHECKS", "Q_GUI_CHECK", "GUI_CHECK_Init", "checks"};

// Sprites 2k and 2k + 1 are state k's normal and pressed sprite.
struct GuiCheckSd : GuiLookEntry<2 * GUI_CHECK_MAX_STATES> {
  GuiPressLook look;
  int states = 0;

  bool Read(GuiListReader& r) {
    look.Read(r);
    states = std::min(r.Positive(17), GUI_CHECK_MAX_STATES);
    spriteCount = 2 * states;
    for (int i = 0; i < spriteCount; ++i) r.Str(spriteNames[i], 18 + i);
    return true;
  }
};

struct GuiCheckLd : GuiEntry {
  char sd[GUI_NAME_SIZE] = "";
  int x = 0, y = 0, origin = 0;
  char text[GUI_NAME_SIZE] = "";
  char fonts[3][GUI_NAME_SIZE] = {};
  bool initial = false;
  bool shown = false;
  GuiSounds sounds;

  bool Read(GuiListReader& r) {
    r.Str(sd, 1);
    x = r.Int(2);
    y = r.Int(3);
    origin = r.Int(4);
    r.Str(text, 5);
    for (int i = 0; i < 3; ++i) r.Str(fonts[i], 6 + i);
    initial = r.Bool(9);
    shown = r.Bool(10);
    sounds.Read(r);
    return true;
  }
};

GuiTable<GuiCheckSd, GUI_CHECK_MAX_SD> g_sd;
GuiTable<GuiCheckLd, GUI_CHECK_MAX_LD> g_ld;

}  // namespace

int GUI_CHECK_Init() { return GUI_LoadKind(kKind, g_sd, g_ld); }
int GUI_CHECK_FindSd(const char* name) { return g_sd.Find(name); }
int GUI_CHECK_FindLd(const char* name) { return g_ld.Find(name); }
int GUI_CHECK_LoadGraphics(const char* sdName) { return GUI_LoadLookGraphics(g_sd, sdName); }

void GuiCheckRec::SetupFromLd(const char* ldName, int window, int startX, int startY) {
  const GuiCheckLd* ld = g_ld.Get(ldName);
  if (!ld) return SetupFailed(kKind.tag, "SetupFromLd", "placed check box", ldName);
  if (!GUI_CHECK_LoadGraphics(ld->sd)) {
    return SetupFailed(kKind.tag, "SetupFromLd", "check-box look", ld->sd);
  }
  const GuiCheckSd& sd = *g_sd.Get(ld->sd);
  count_ = sd.states;
  for (int k = 0; k < count_; ++k) {
    normal_[k] = sd.sprites[2 * k];
    pressed_[k] = sd.sprites[2 * k + 1];
  }
  look_ = sd.look;
  BeginSetup(ld->x, ld->y, ld->origin == 0, ld->shown, window, startX, startY);
  std::snprintf(text_, sizeof text_, "%s", ld->text);
  for (int i = 0; i < 3; ++i) std::snprintf(fonts_[i], sizeof fonts_[i], "%s", ld->fonts[i]);
  sounds_ = ld->sounds;
  anim_ = GuiAnim();
  pointer_ = GuiPointerState();
  SetState(ld->initial ? 1 : 0);  // a one-state look stays in state 0
  UpdatePosition();
}

void GuiCheckRec::SetState(int n) { state_ = n < 0 || n >= count_ ? 0 : n; }

void GuiCheckRec::UpdatePosition() {
  if (setUp_) Place(VID_GetW(normal_[0]) / 2, VID_GetH(normal_[0]) / 2);
}

void GuiCheckRec::Update() {
  InputStep();
  if (setUp_) anim_.Advance(TIME_GetDelta(), look_.timing);
}

void GuiCheckRec::InputStep() {
  events_.Clear();
  if (!setUp_) return;
  const bool inside = CursorIn(look_.hit.x, look_.hit.y, look_.hit.w, look_.hit.h);
  const GuiPointer p = GUI_PointerStep(inside, Held(), false, pointer_, events_);
  anim_.Follow(p);
  if (p == GuiPointer::kReleased) state_ = (state_ + 1) % count_;
}

void GuiCheckRec::Draw() {
  if (!setUp_) return;
  UpdatePosition();
  if (!shown_) return;
  const int sprite = anim_.ShowsPressed() ? pressed_[state_] : normal_[state_];
  DrawSprite(sprite, drawX_, drawY_, anim_.ShownFrame());
  const int look = anim_.TextLook();
  PrintText(drawX_ + look_.text[look].x, drawY_ + look_.text[look].y, fonts_[look], FNT_ALIGN_LEFT,
            text_);
}
