// The list module (log tag "Q_GUI_LIST"): list looks from gui.LISTS (10) and placed lists from
// gui_ld.LISTS (20), and the record a list widget embeds: one item text out of up to ten,
// with a "previous" arrow (0) and a "next" arrow (1) that step through the items
// cyclically when a click is released over them.
// - Each arrow has its own animation and events; the record's events hold for either.
// - Items past the tenth are dropped with a warning; items are printed literally.
// Never throws; a name that is not found is logged once at set-up.
#pragma once

#include "engine/gui/gui_element_base.h"

constexpr int GUI_LIST_MAX_SD = 10;
constexpr int GUI_LIST_MAX_LD = 20;
constexpr int GUI_LIST_MAX_ITEMS = 10;

// 1, or 0 when a placed list was left out (the others still load).
int GUI_LIST_Init();
int GUI_LIST_FindSd(const char* name);
int GUI_LIST_FindLd(const char* name);
int GUI_LIST_LoadGraphics(const char* sdName);

class GuiListRec : public GuiElementRec {
 public:
  // Per frame: the input step of arrow 0 and arrow 1, then both animations.
  void Update() override;
  void InputStep() override;
  void UpdatePosition() override;
  void Draw() override;
  int GetSelected() const { return selected_; }
  void SetSelected(int n);  // ignored outside 0 .. count - 1
  int GetCount() const { return count_; }
  const char* GetItem(int n) const { return n >= 0 && n < count_ ? items_[n] : ""; }
  int GetArrowState(int arrow) const { return arrows_[arrow].anim.state; }

  bool WasEntered() const override;
  bool WasLeft() const override;
  bool WasPressed() const override;
  bool WasClicked() const override;
  bool IsCovered() const override;
  void ResetState() override;

 private:
  void Setup(const char* ldName, int window, int startX, int startY) override;
  struct Arrow {
    GuiPoint at;
    GuiAnimTiming timing;
    GuiRect hit;
    int sprite = -1, pressed = -1;
    GuiAnim anim;
    GuiPointerState pointer;
    GuiEvents events;
  };

  Arrow arrows_[2];
  int back_ = -1;
  GuiPoint textAt_, backAt_;
  GuiPoint centring_;  // subtracted from the placed position when centred
  char items_[GUI_LIST_MAX_ITEMS][GUI_NAME_SIZE] = {};
  int count_ = 0;
  int selected_ = 0;
  char font_[GUI_NAME_SIZE] = "";
};
