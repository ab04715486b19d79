// TRV_GUIelement: the class library's widget base. Dialogs, screens and widget groups hold,
// place, process and draw every widget through it.
// - The stored position (x, y) is an offset inside the owning window or group; owners add
//   their start and call SetPos each frame.
// - Draw runs the visibility fade (alpha moves by frame time x 255 / fadeMs toward 0 or 255)
//   and then Render, with the colour's alpha replaced by the fade while it runs; the stored
//   colour is restored after each faded draw. A fade time of 0 shows or hides at once.
// - The five event flags are for widgets that compute their own events (images); widgets
//   over an engine record answer from the record.
// Never throws. Single thread.
#pragma once

#include <string>

#include "engine/media/interfaces.h"

// The own position of a widget in Draw and Render.
constexpr float TRV_OWN_POS = -10000.0f;
// A rotation or scale Render leaves as it is.
constexpr float TRV_NOT_GIVEN = -1000.0f;

class TRV_GUIelement : public TRV_I_Drawable, public TRV_I_Processable {
 public:
  TRV_GUIelement() = default;
  TRV_GUIelement(const TRV_GUIelement&) = delete;
  TRV_GUIelement& operator=(const TRV_GUIelement&) = delete;
  virtual ~TRV_GUIelement() = default;

  void Draw(float x, float y, float rot, float hscale, float vscale) override;

  virtual void SetPos(float x, float y) = 0;
  virtual void AlignLeft() = 0;
  virtual void AlignCenter() = 0;
  virtual bool WasEntered() { return entered; }
  virtual bool WasLeft() { return left; }
  virtual bool WasPressed() { return pressed; }
  virtual bool WasClicked() { return clicked; }
  virtual bool IsCovered() { return covered; }
  virtual void ResetState() = 0;
  virtual int GetScreenX() = 0;
  virtual int GetScreenY() = 0;
  virtual void SetEnabled(bool on) { enabled = on; }
  virtual void Render(float x, float y, float rot, float hscale, float vscale) = 0;
  virtual void ApplyColor(int a, int r, int g, int b) = 0;

  void GetPos(float out[2]) const {
    out[0] = x;
    out[1] = y;
  }
  float GetX() const { return x; }
  float GetY() const { return y; }
  // The stored position only; the widget's own placement is left alone.
  void SetPosValue(float px, float py) {
    x = px;
    y = py;
  }
  void SetVisible(bool on, int fade);
  void SetColor(int a, int r, int g, int b);
  void SetSoundOnClick(const std::string& name) { soundOnClick = name; }
  void SetSoundOnCover(const std::string& name) { soundOnCover = name; }

  bool IsEnabled() const { return enabled; }
  bool IsVisible() const { return visible; }
  float GetAlpha() const { return alpha; }

 protected:
  // The sounds of a frame's events: the cover sound on entering, then the click sound on a
  // press.
  void PlayEventSounds(bool wasEntered, bool wasPressed) const;

  std::string soundOnClick;
  std::string soundOnCover;
  float x = 0, y = 0;
  bool enabled = true;
  bool visible = true;
  int fadeMs = 0;
  float alpha = 255;
  TRV_Color color;
  bool entered = false, left = false, pressed = false, clicked = false, covered = false;

 private:
  void RenderFaded(float px, float py, float rot, float hscale, float vscale);
};

// The cursor position as the GUI sees it.
void TRV_GetCursorPos(float out[2]);
