/*
 * Keeps a knob offset in pixels, from 0 to the look's travel, in step with a whole value. Setting
 * a value converts it to pixels, while dragging moves the pixels and converts them back, so both
 * directions rely on the same range and travel. Each frame the input step starts, follows or ends
 * a drag before the animation advances, and drawing uses the offset for the knob and for the
 * filled part of the bar.
 */
#include "engine/gui/gui_slider.h"

#include <algorithm>

#include "engine/core/calc.h"
#include "engine/core/timing.h"
#include "engine/media/cursor.h"
#include "engine/media/video.h"

namespace {

constexpr GuiKind kKind{"SLIDERS", "Q_GUI_SLIDER", "GUI_SLIDER_Init", "sliders", "slider"};
constexpr int N = GUI_NOT_GIVEN;

enum { kBar = 0, kKnob = 1 };  // the look's sprites

struct GuiSliderSd : GuiLookEntry<2> {
  GuiAnimTiming timing;
  GuiRect hit;
  GuiPoint knobAt;
  int travel = 1;

  bool Read(GuiListReader& r) {
    timing.leaveMs = r.Positive(1);
    timing.hoverMs = r.Positive(2);
    timing.hoverFrames = r.Positive(3);
    hit = GUI_ReadRect(r, 4);
    knobAt = GUI_ReadPoint(r, 8);
    travel = r.Positive(10);
    r.Str(spriteNames[kBar], 11);
    r.Str(spriteNames[kKnob], 12);
    return true;
  }
};

struct GuiSliderLd : GuiPlacedEntry {
  int minimum = 0, maximum = 0, value = 0;

  bool Read(GuiListReader& r) {
    ReadPlacement(r, 8);
    minimum = r.Int(5);
    maximum = r.Int(6);
    value = r.Int(7);
    if (maximum - minimum < 2) r.Refuse(6, "leaves fewer than two values above the minimum");
    if (value < minimum || value >= maximum) r.Refuse(7, "is outside minimum .. maximum - 1");
    return true;
  }
};

GuiModule<GuiSliderSd, GUI_SLIDER_MAX_SD, GuiSliderLd, GUI_SLIDER_MAX_LD> g_module(kKind);

}  // namespace

void GuiSliderRec::Setup(const char* ldName, int window, int startX, int startY) {
  const auto [ld, look] = g_module.Placed(ldName);
  if (!ld) return;
  const GuiSliderSd& sd = *look;
  bar_ = sd.sprites[kBar];
  knobSprite_ = sd.sprites[kKnob];
  timing_ = sd.timing;
  hit_ = sd.hit;
  knobAt_ = sd.knobAt;
  travel_ = sd.travel;
  BeginSetup(*ld, window, startX, startY);
  anim_ = GuiAnim();
  pointer_ = GuiPointerState();
  halfKnob_ = VID_GetW(knobSprite_) / 2;
  // Needs travel_ from above, as the starting value's pixel is derived from it.
  SetRange(ld->minimum, ld->maximum, ld->value);
  UpdatePosition();
}

void GuiSliderRec::SetRange(int minimum, int maximum, int value) {
  if (value < minimum || value >= maximum || maximum - minimum < 2) return;
  min_ = minimum;
  max_ = maximum;
  range_ = maximum - minimum;
  value_ = value;
  // The highest value is maximum - 1, so range_ - 1 steps share the travel: 0 to 4 over 100 pixels
  // gives 33.33 per step, and value 2 lands on pixel 66.
  pixelsPerStep_ = static_cast<float>(travel_) / static_cast<float>(range_ - 1);
  knob_ = std::clamp(static_cast<int>(static_cast<float>(value - minimum) * pixelsPerStep_), 0,
                     travel_);
}

// Through SetRange an out-of-range value is ignored, not clamped, and the knob moves along with a
// valid one.
void GuiSliderRec::SetValue(int value) { SetRange(min_, max_, value); }

void GuiSliderRec::UpdateValue() {
  knob_ = std::clamp(knob_, 0, travel_);
  // Rounding makes up for the cut to whole pixels in SetRange: with range 4 and travel 100, pixel
  // 66 gives 3 * 66 / 100 = 1.98, so value 2 again.
  value_ = min_ + CAL_Round(static_cast<double>(range_ - 1) * knob_ / travel_);
}

void GuiSliderRec::UpdatePosition() {
  if (setUp_) Place(VID_GetW(bar_) / 2, VID_GetH(bar_) / 2);
}

void GuiSliderRec::Update() {
  InputStep();
  if (setUp_) anim_.Advance(TIME_GetDelta(), timing_);
}

void GuiSliderRec::InputStep() {
  events_.Clear();
  if (!setUp_) return;
  const bool inside = CursorIn(knob_ + hit_.x, hit_.y, hit_.w, hit_.h);
  const int cursorX = CUR_GetX();
  const GuiPointer p = GUI_PointerStep(inside, Held(), true, pointer_, events_);
  if (p == GuiPointer::kPressed) {
    anchorX_ = cursorX;
  } else if (p == GuiPointer::kReleased) {
    UpdateValue();
  } else {
    anim_.Follow(p);  // the knob hovers and leaves; a drag never drops
  }
  if (!pointer_.pressed) return;
  // The limits are the knob's centre at both ends of its travel; a cursor beyond them puts the
  // knob at that end.
  const int left = drawX_ + knobAt_.x + halfKnob_, right = left + travel_;
  if (cursorX < left) {
    knob_ = 0;
  } else if (cursorX > right) {
    knob_ = travel_;
  } else {
    // The knob moves by the cursor's way since the last anchor: knob 40, anchor 150 and cursor 157
    // give 47.
    knob_ = std::clamp(knob_ + cursorX - anchorX_, 0, travel_);
    anchorX_ = cursorX;
  }
  UpdateValue();
}

void GuiSliderRec::Draw() {
  if (!setUp_) return;
  UpdatePosition();
  if (!shown_) return;
  DrawSprite(bar_, drawX_, drawY_, 0);
  const int barW = VID_GetW(bar_);
  // At full travel the fill is one pixel short of the bar: width 120 and travel 100 give 119 at
  // knob 100, and 69 at knob 50.
  const int fill = knob_ + barW - travel_ - 1;
  if (knob_ > 0 && fill > 0) {
    // A bar of two frames keeps its filled look in the second frame's place.
    VID_SetSpriteRect(bar_, VID_GetFrames(bar_) > 1 ? barW : 0, 0, fill, VID_GetH(bar_));
    DrawSprite(bar_, drawX_, drawY_, 0);
    // The sprite comes from the look, and the next full-bar draw needs it without this cut.
    VID_SetSpriteRect(bar_, N, N, N, N);
  }
  DrawSprite(knobSprite_, drawX_ + knobAt_.x + knob_, drawY_ + knobAt_.y, anim_.ShownFrame());
}

int GUI_SLIDER_Init() { return g_module.Init(); }
int GUI_SLIDER_FindSd(const char* name) { return g_module.FindSd(name); }
int GUI_SLIDER_FindLd(const char* name) { return g_module.FindLd(name); }
int GUI_SLIDER_LoadGraphics(const char* sdName) { return g_module.LoadGraphics(sdName); }
