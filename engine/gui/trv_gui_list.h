// TRV_GUIList: the widget over a list record (gui_ld.LISTS[name]); its events are those of
// either arrow. It is updated and sounded also while disabled, then drawn at half alpha.
// Never throws. Single thread.
#pragma once

#include <string>

#include "engine/gui/gui_list.h"
#include "engine/gui/trv_gui_record.h"

class TRV_GUIList : public TRV_GUIRecord<GuiListRec> {
 public:
  explicit TRV_GUIList(const std::string& name) : TRV_GUIRecord(name) {}

  void Render(float px, float py, float, float, float) override { DrawRecord(px, py, true); }
  void Process() override { UpdateWithSounds(); }

  virtual void SetShown(bool shown) { record.SetShown(shown); }
  virtual bool IsShown() { return record.IsShown(); }
};
