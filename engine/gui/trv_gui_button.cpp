/*
 * Passes on the record's presses and clicks once each: a flag per kind is raised when a query
 * answers true and lowered by ResetState or by the next enabled Process, before the record
 * updates.
 */
#include "engine/gui/trv_gui_button.h"

bool TRV_GUIButton::WasPressed() {
  const bool answer = enabled && !pressTaken && record.WasPressed();
  pressTaken = pressTaken || answer;
  return answer;
}

bool TRV_GUIButton::WasClicked() {
  const bool answer = enabled && !clickTaken && record.WasClicked();
  clickTaken = clickTaken || answer;
  return answer;
}

void TRV_GUIButton::ResetState() {
  record.ResetState();
  pressTaken = clickTaken = false;
}

void TRV_GUIButton::Render(float px, float py, float, float, float) { DrawRecord(px, py, false); }

void TRV_GUIButton::Process() {
  if (!enabled) return;
  pressTaken = clickTaken = false;
  UpdateWithSounds();
}
