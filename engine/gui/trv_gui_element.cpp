/*
 * Runs the fade around a widget's own Render, plays its event sounds and keeps its stored colour.
 * The fade moves with each Draw, so a widget that is not drawn stays where its fade stood.
 */
#include "engine/gui/trv_gui_element.h"

#include <algorithm>

#include "engine/core/timing.h"
#include "engine/media/cursor.h"
#include "engine/media/sound.h"

void TRV_GUIelement::Draw(float px, float py, float rot, float hscale, float vscale) {
  // A fade time of 510 and a delta of 10 move alpha by 5; without a fade time the division is
  // skipped.
  const float step = fadeMs > 0 ? TIME_GetDelta() * 255.0f / fadeMs : 0.0f;
  if (visible) {
    if (fadeMs > 0 && alpha < 255) {
      alpha = std::min(255.0f, alpha + step);
      RenderFaded(px, py, rot, hscale, vscale);
    } else {
      alpha = 255;
      Render(px, py, rot, hscale, vscale);
    }
  } else if (fadeMs > 0 && alpha > 0) {
    alpha = std::max(0.0f, alpha - step);
    RenderFaded(px, py, rot, hscale, vscale);
  } else {
    alpha = 0;
  }
}

void TRV_GUIelement::RenderFaded(float px, float py, float rot, float hscale, float vscale) {
  // ApplyColor leaves the stored colour alone, where SetColor would overwrite its alpha with the
  // fade's and lose the value restored below.
  ApplyColor(static_cast<int>(alpha), color.r, color.g, color.b);
  Render(px, py, rot, hscale, vscale);
  SetColor(color.a, color.r, color.g, color.b);
}

void TRV_GUIelement::SetVisible(bool on, int fade) {
  visible = on;
  fadeMs = fade;
  // At once means before the next draw too, so a later fade starts from the shown state.
  if (fade <= 0) alpha = on ? 255.0f : 0.0f;
}

void TRV_GUIelement::SetColor(int a, int r, int g, int b) {
  color = TRV_Color(a, r, g, b);
  ApplyColor(a, r, g, b);
}

void TRV_GUIelement::PlayEventSounds(bool wasEntered, bool wasPressed) const {
  if (!soundOnCover.empty() && wasEntered) SND_Play(soundOnCover.c_str(), SND_NOT_GIVEN);
  if (!soundOnClick.empty() && wasPressed) SND_Play(soundOnClick.c_str(), SND_NOT_GIVEN);
}

void TRV_GetCursorPos(float out[2]) {
  out[0] = static_cast<float>(CUR_GetX());
  out[1] = static_cast<float>(CUR_GetY());
}
