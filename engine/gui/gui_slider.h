// The slider module (log tag "Q_GUI_SLIDER"): slider looks from gui.SLIDERS (10) and placed
// sliders from gui_ld.SLIDERS (10), and the record a slider widget embeds: a horizontal bar
// with a knob the player drags; the bar fills up to the knob and the knob's pixel maps to a
// whole value from the minimum to the maximum - 1.
// - A placed slider needs at least two values and a starting value inside them, and a look
//   a travel above 0, so the mapping never divides by zero; others are logged and left out.
// - Values are counted from the minimum (0 in the game's data).
// - A drag starts when the button is held over the knob (also a press begun elsewhere) and
//   ends at the release, wherever the cursor is.
// Never throws; a name that is not found is logged once at set-up.
#pragma once

#include "engine/gui/gui_element_base.h"

constexpr int GUI_SLIDER_MAX_SD = 10;
constexpr int GUI_SLIDER_MAX_LD = 10;

// 1, or 0 when a placed slider was left out (the others still load).
int GUI_SLIDER_Init();
int GUI_SLIDER_FindSd(const char* name);
int GUI_SLIDER_FindLd(const char* name);
int GUI_SLIDER_LoadGraphics(const char* sdName);

class GuiSliderRec : public GuiElementRec {
 public:
  // Only when minimum <= value < maximum with at least two values; else nothing changes.
  void SetRange(int minimum, int maximum, int value);
  void SetValue(int value);
  int GetValue() const { return value_; }
  int GetKnob() const { return knob_; }
  bool IsDragging() const { return pointer_.pressed; }
  // Per frame: the input and drag step, then the knob animation.
  void Update() override;
  void InputStep() override;
  void UpdatePosition() override;
  void Draw() override;

 private:
  void Setup(const char* ldName, int window, int startX, int startY) override;
  void UpdateValue();

  int bar_ = -1, knobSprite_ = -1;
  GuiAnimTiming timing_;
  GuiRect hit_;
  GuiPoint knobAt_;
  int travel_ = 1;
  int min_ = 0, max_ = 2, range_ = 2, value_ = 0;
  int knob_ = 0;
  int halfKnob_ = 0;
  float pixelsPerStep_ = 0;
  GuiAnim anim_;
  GuiPointerState pointer_;  // pressed: dragging
  int anchorX_ = 0;
};
