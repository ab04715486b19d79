// TRV_GUIEdit: the widget over an edit-field record (gui_ld.EDITS[name]). It is updated also
// while disabled, then drawn at half alpha, and plays no sounds. SetText cuts a text longer
// than the record holds.
// Never throws. Single thread.
#pragma once

#include <string>

#include "engine/gui/gui_edit.h"
#include "engine/gui/trv_gui_record.h"

class TRV_GUIEdit : public TRV_GUIRecord<GuiEditRec> {
 public:
  explicit TRV_GUIEdit(const std::string& name) : TRV_GUIRecord(name) {}

  void Render(float px, float py, float, float, float) override { DrawRecord(px, py, true); }
  void Process() override { record.Update(); }

  void SetText(const char* text) { record.SetText(text); }
};
