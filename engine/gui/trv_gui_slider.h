// TRV_GUISlider: the widget over a slider record (gui_ld.SLIDERS[name]): its knob's
// events and value. It is updated and sounded also while disabled, then drawn at half alpha.
// Never throws. Single thread.
#pragma once

#include <string>

#include "engine/gui/gui_slider.h"
#include "engine/gui/trv_gui_record.h"

class TRV_GUISlider : public TRV_GUIRecord<GuiSliderRec> {
 public:
  explicit TRV_GUISlider(const std::string& name) : TRV_GUIRecord(name) {}

  void Render(float px, float py, float, float, float) override { DrawRecord(px, py, true); }
  void Process() override { UpdateWithSounds(); }

  virtual void SetShown(bool shown) { record.SetShown(shown); }
  virtual bool IsShown() { return record.IsShown(); }
};
