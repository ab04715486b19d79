// TRV_GUICheck: the widget over a check-box record (gui_ld.CHECKS[name]). It is updated and
// sounded also while disabled (a click still steps its state) and then drawn at half alpha.
// Never throws. Single thread.
#pragma once

#include <string>

#include "engine/gui/gui_check.h"
#include "engine/gui/trv_gui_record.h"

class TRV_GUICheck : public TRV_GUIRecord<GuiCheckRec> {
 public:
  explicit TRV_GUICheck(const std::string& name) : TRV_GUIRecord(name) {}

  void Render(float px, float py, float, float, float) override { DrawRecord(px, py, true); }
  void Process() override { UpdateWithSounds(); }
};
