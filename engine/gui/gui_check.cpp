/*
 * Keeps a box's current state and draws the sprite that belongs to it. Setup copies look and
 * placement into the record; then each Update runs the input step before the animation.
 * GUI_PointerStep turns cursor and mouse button into events and one outcome, which steers the
 * animation and, on a release, moves the state on, so events and new state appear in the same
 * frame.
 */
#include "engine/gui/gui_check.h"

#include <algorithm>

#include "engine/core/timing.h"
#include "engine/media/font.h"
#include "engine/media/video.h"

namespace {

constexpr GuiKind kKind{"CHECKS", "Q_GUI_CHECK", "GUI_CHECK_Init", "checks", "check box"};

// Sprites 2k and 2k + 1 are state k's normal and pressed sprite.
struct GuiCheckSd : GuiLookEntry<2 * GUI_CHECK_MAX_STATES> {
  GuiPressLook look;
  int states = 0;

  bool Read(GuiListReader& r) {
    look.Read(r);
    // More states than the arrays hold are cut off here. With 3 states spriteCount is 6, read from
    // positions 18 to 23.
    states = std::min(r.Positive(17), GUI_CHECK_MAX_STATES);
    spriteCount = 2 * states;
    for (int i = 0; i < spriteCount; ++i) r.Str(spriteNames[i], 18 + i);
    return true;
  }
};

struct GuiCheckLd : GuiPlacedEntry {
  char text[GUI_NAME_SIZE] = "";
  char fonts[3][GUI_NAME_SIZE] = {};
  bool initial = false;

  bool Read(GuiListReader& r) {
    ReadPlacement(r, 10);
    r.Str(text, 5);
    for (int i = 0; i < 3; ++i) r.Str(fonts[i], 6 + i);
    initial = r.Bool(9);
    return true;
  }
};

GuiModule<GuiCheckSd, GUI_CHECK_MAX_SD, GuiCheckLd, GUI_CHECK_MAX_LD> g_module(kKind);

}  // namespace

void GuiCheckRec::Setup(const char* ldName, int window, int startX, int startY) {
  const auto [ld, look] = g_module.Placed(ldName);
  if (!ld) return;
  const GuiCheckSd& sd = *look;
  count_ = sd.states;
  for (int k = 0; k < count_; ++k) {
    normal_[k] = sd.sprites[2 * k];
    pressed_[k] = sd.sprites[2 * k + 1];
  }
  look_ = sd.look;
  BeginSetup(*ld, window, startX, startY);
  std::snprintf(text_, sizeof text_, "%s", ld->text);
  for (int i = 0; i < 3; ++i) std::snprintf(fonts_[i], sizeof fonts_[i], "%s", ld->fonts[i]);
  anim_ = GuiAnim();
  pointer_ = GuiPointerState();
  // SetState checks against count_, which therefore has to be set before.
  SetState(ld->initial ? 1 : 0);  // a one-state look stays in state 0
  UpdatePosition();
}

void GuiCheckRec::SetState(int n) { state_ = n < 0 || n >= count_ ? 0 : n; }

void GuiCheckRec::UpdatePosition() {
  // State 0's normal sprite measures the box in every state, so a click cannot shift it.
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
  // With 3 states, state 2 goes back to 0. count_ must be at least 1 for the division.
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

int GUI_CHECK_Init() { return g_module.Init(); }
int GUI_CHECK_FindSd(const char* name) { return g_module.FindSd(name); }
int GUI_CHECK_FindLd(const char* name) { return g_module.FindLd(name); }
int GUI_CHECK_LoadGraphics(const char* sdName) { return g_module.LoadGraphics(sdName); }
