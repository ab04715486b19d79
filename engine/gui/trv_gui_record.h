// TRV_GUIRecord: what the widgets over an engine element record (buttons, check boxes,
// edit fields, lists, sliders) share. The record is embedded by value and set up from
// gui_ld.<KIND>[name] with no window; the stored position becomes its placed position, and
// the sounds it names become the widget's. Record() hands the record to callers that need
// its own operations (values, selections, editing).
// - Drawing at the own position (-10000, -10000) uses the record's place; any other pair
//   draws there once and leaves the record where it was.
// - The disabled look is the record drawn under a pushed colour of alpha 127.
// Never throws. Single thread.
#pragma once

#include <string>

#include "engine/core/calc.h"
#include "engine/gui/trv_gui_element.h"
#include "engine/media/render_stack.h"

inline constexpr TRV_Color TRV_GUI_DISABLED_COLOR(127, 255, 255, 255);

template <class Rec>
class TRV_GUIRecord : public TRV_GUIelement {
 public:
  Rec& Record() { return record; }
  const Rec& Record() const { return record; }

  void SetPos(float px, float py) override {
    record.SetPos(static_cast<int>(px), static_cast<int>(py));
  }
  void AlignLeft() override { record.AlignLeft(); }
  void AlignCenter() override { record.AlignCenter(); }
  bool WasEntered() override { return record.WasEntered(); }
  bool WasLeft() override { return record.WasLeft(); }
  bool WasPressed() override { return record.WasPressed(); }
  bool WasClicked() override { return record.WasClicked(); }
  bool IsCovered() override { return record.IsCovered(); }
  void ResetState() override {}
  int GetScreenX() override { return record.GetPlacedX(); }
  int GetScreenY() override { return record.GetPlacedY(); }
  void ApplyColor(int a, int r, int g, int b) override { record.SetColor(a, r, g, b); }

 protected:
  explicit TRV_GUIRecord(const std::string& name) {
    record.SetupFromLd(name.c_str());
    SetPosValue(static_cast<float>(record.GetPlacedX()), static_cast<float>(record.GetPlacedY()));
    if constexpr (requires { record.GetSounds(); }) {
      SetSoundOnCover(record.GetSounds().onCover);
      SetSoundOnClick(record.GetSounds().onClick);
    }
  }

  void DrawRecord(float px, float py, bool disabledLook) {
    const bool dim = disabledLook && !enabled;
    if (dim) PushColor(TRV_GUI_DISABLED_COLOR);
    if (CAL_IsEqual(px, TRV_OWN_POS) && CAL_IsEqual(py, TRV_OWN_POS)) {
      record.Draw();
    } else {
      const int ownX = record.GetPlacedX(), ownY = record.GetPlacedY();
      record.SetPos(static_cast<int>(px), static_cast<int>(py));
      record.Draw();
      record.SetPos(ownX, ownY);
    }
    if (dim) PopColor();
  }

  // The record's update, then the sounds of its events.
  void UpdateWithSounds() {
    record.Update();
    PlayEventSounds(record.WasEntered(), record.WasPressed());
  }

  Rec record;
};
