// TRV_GUIButton: the widget over a button record (gui_ld.BUTTONS[name]).
// - WasPressed and WasClicked hand each press and click out once: a second query in the
//   same frame answers false.
// - While disabled the button is neither updated nor sounded and reports no events; it
//   keeps its last animation frame and has no disabled look.
// Never throws. Single thread.
#pragma once

#include <string>

#include "engine/gui/gui_button.h"
#include "engine/gui/trv_gui_record.h"

class TRV_GUIButton : public TRV_GUIRecord<GuiButtonRec> {
 public:
  explicit TRV_GUIButton(const std::string& name) : TRV_GUIRecord(name) {}

  bool WasEntered() override { return enabled && record.WasEntered(); }
  bool WasLeft() override { return enabled && record.WasLeft(); }
  bool WasPressed() override;
  bool WasClicked() override;
  bool IsCovered() override { return enabled && record.IsCovered(); }
  void ResetState() override;
  void Render(float px, float py, float rot, float hscale, float vscale) override;
  void Process() override;

  void SetCaption(const std::string& text) { record.SetCaption(text.c_str()); }

 private:
  bool pressTaken = false, clickTaken = false;
};
