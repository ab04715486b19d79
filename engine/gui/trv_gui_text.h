// TRV_GUIText: a line of text in a font, described by the engine data's gui.TEXTS[name]:
// { x, y, text, font, alignment (1 left, 2 centre, as the font module has them), visible
// (0 or 1) } with optional mat_present and mat_color {a, r, g, b} (a backing box), and an
// optional colour entry gui.TEXTS[name .. "_color"] = {a, r, g, b} (white without it).
// - A name without a description throws QIniError (callers end numbered series on it).
// - Texts print literally: "%%" gives one percent sign, nothing else is a conversion.
// - A draw that gives a rotation (degrees) or a scale prints under a transform about the
//   text's position, and then restores the transform in force before it.
// Throws only from the constructor. Single thread.
#pragma once

#include <string>

#include "engine/gui/trv_gui_element.h"
#include "engine/media/font.h"
#include "engine/media/q_error.h"

// A text element the engine data does not describe.
class QIniError : public QError {
 public:
  using QError::QError;
};

class TRV_GUIText : public TRV_GUIelement {
 public:
  explicit TRV_GUIText(const std::string& name);

  void SetPos(float px, float py) override;
  void AlignLeft() override { align = FNT_ALIGN_LEFT; }
  void AlignCenter() override { align = FNT_ALIGN_CENTER; }
  bool WasEntered() override { return false; }
  bool WasLeft() override { return false; }
  bool WasPressed() override { return false; }
  bool WasClicked() override { return false; }
  bool IsCovered() override { return false; }
  void ResetState() override {}
  int GetScreenX() override { return static_cast<int>(placedX); }
  int GetScreenY() override { return static_cast<int>(placedY); }
  void Render(float px, float py, float rot, float hscale, float vscale) override;
  void ApplyColor(int a, int r, int g, int b) override { textColor = TRV_Color(a, r, g, b); }
  void Process() override {}

  void SetText(const std::string& newText) { text = newText; }
  void SetNumber(int number) { text = std::to_string(number); }
  const std::string& GetText() const { return text; }

 private:
  std::string text;
  std::string font;
  TRV_Color textColor;
  bool backed = false;
  FntBackdrop backing{0, 0, 0, 0};
  int align = FNT_ALIGN_LEFT;
  float placedX = 0, placedY = 0;
};
