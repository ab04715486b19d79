// The check-box module (log tag "Q_GUI_CHECK"): check-box looks from gui.CHECKS (100) and
// placed boxes from gui_ld.CHECKS (100), and the record a check-box widget embeds: up to ten
// states, each with a normal and a pressed sprite, stepping to the next state (cyclically)
// at each click released over the box.
// - A press counts even when it began elsewhere; leaving while pressed drops it silently.
// - The state index always names a state the look has (out of range gives 0).
// - The text is printed literally, left-aligned. Looks' sprites live until shutdown.
// Never throws; a name that is not found is logged once at set-up.
#pragma once

#include "engine/gui/gui_element_base.h"

constexpr int GUI_CHECK_MAX_SD = 100;
constexpr int GUI_CHECK_MAX_LD = 100;
constexpr int GUI_CHECK_MAX_STATES = 10;

// 1, or 0 when a placed box was left out (the others still load).
int GUI_CHECK_Init();
int GUI_CHECK_FindSd(const char* name);
int GUI_CHECK_FindLd(const char* name);
int GUI_CHECK_LoadGraphics(const char* sdName);

class GuiCheckRec : public GuiElementRec {
 public:
  // Per frame: the input step, then the animation.
  void Update() override;
  void InputStep() override;
  void UpdatePosition() override;
  void Draw() override;
  int GetState() const { return state_; }
  void SetState(int n);
  int GetStateCount() const { return count_; }
  int GetAnimState() const { return anim_.state; }
  int GetFrame() const { return anim_.frame; }

 private:
  void Setup(const char* ldName, int window, int startX, int startY) override;
  int normal_[GUI_CHECK_MAX_STATES] = {};
  int pressed_[GUI_CHECK_MAX_STATES] = {};
  int count_ = 1;
  GuiPressLook look_;
  char text_[GUI_NAME_SIZE] = "";
  char fonts_[3][GUI_NAME_SIZE] = {};
  GuiAnim anim_;
  GuiPointerState pointer_;
  int state_ = 0;
};
