// The edit-field module (log tag "Q_GUI_EDIT"): edit-field looks from gui.EDITS (100) and
// placed fields from gui_ld.EDITS (100), the keyboard actions all fields share
// (EditKeyActions), and the record an edit widget embeds: a one-line text that takes keys
// from a click released on it (or SetEditing) until Escape or Enter is released.
// - Typing: digits and "-" always; letters (capitals while Shift is held) and space unless
//   digits only; one character a step, the last held in the order 0-9, minus, a-z, space;
//   only while the text is narrower than the width limit in the rest font, and never past
//   99 characters. Backspace removes a character, or a whole "$...$" group at the end.
// - The text is printed and measured literally; SetText cuts a longer text at 99 bytes.
// - Only one field may edit at a time: the key actions are asked once a step of that field.
// Never throws; a name that is not found is logged once at set-up.
#pragma once

#include <string>

#include "engine/gui/gui_element_base.h"
#include "engine/media/fx.h"

constexpr int GUI_EDIT_MAX_SD = 100;
constexpr int GUI_EDIT_MAX_LD = 100;
constexpr size_t GUI_EDIT_MAX_TEXT = GUI_NAME_SIZE - 1;

// Loads both tables and creates the key actions (also when a placed field was left out):
// 1, or 0 when one was.
int GUI_EDIT_Init();
int GUI_EDIT_FindSd(const char* name);
int GUI_EDIT_FindLd(const char* name);
int GUI_EDIT_LoadGraphics(const char* sdName);

class GuiEditRec : public GuiElementRec {
 public:
  // Per frame: the input step (typing while editing), the caret effect, the animation.
  void Update() override;
  void InputStep() override;
  void UpdatePosition() override;
  void Draw() override;
  bool IsEditing() const { return editing_; }
  void SetEditing(bool editing);
  const std::string& GetText() const { return text_; }
  void SetText(const char* text);
  int GetAnimState() const { return anim_.state; }
  int GetFrame() const { return anim_.frame; }

 private:
  void Setup(const char* ldName, int window, int startX, int startY) override;
  void TypeStep();

  int frameSprite_ = -1, caret_ = -1;
  int align_ = 0;
  GuiPoint textAt_[3];  // rest, hovered, editing
  int caretY_ = 0, caretGap_ = 0;
  GuiAnimTiming timing_;
  GuiRect hit_;
  std::string text_;
  int widthLimit_ = 0;
  bool digitsOnly_ = false;
  char fonts_[3][GUI_NAME_SIZE] = {};
  GuiAnim anim_;
  GuiPointerState pointer_;
  CFX caretFx_;
  bool editing_ = false;
};
