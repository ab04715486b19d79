// The button module (log tag "Q_GUI_BUTTON"): button looks from gui.BUTTONS (100) and placed
// buttons from gui_ld.BUTTONS (300), loaded once by GUI_BUTTON_Init, and the record that a
// button widget embeds: a state machine (rest, leaving, hovering, releasing, pressing) over
// a normal and a pressed sprite, optional hover and leave effects that cross-fade the looks,
// three particle systems (attached, hover, press), a caption in three fonts and one-frame
// events.
// - A press counts only when it began over the button; a press elsewhere is forgotten at
//   its release, wherever the cursor is then.
// - Input waits while an animation frame steps.
// - The caption is printed literally. A record whose look's graphics were deleted loads
//   them again before it draws.
// - The record's colour (SetColor, a widget's fade) multiplies the look's and the effect's
//   colours once; the colour stack's tint (a fading dialog) applies on top, as for every
//   other element.
// Never throws; a name that is not found is logged once at set-up.
#pragma once

#include "engine/gui/gui_element_base.h"
#include "engine/media/fx.h"
#include "engine/media/particles.h"

constexpr int GUI_BUTTON_MAX_SD = 100;
constexpr int GUI_BUTTON_MAX_LD = 300;

// 1, or 0 when a placed button was left out (the others still load).
int GUI_BUTTON_Init();
int GUI_BUTTON_FindSd(const char* name);
int GUI_BUTTON_FindLd(const char* name);
// 1 when both sprites are loaded (also already); 0 for a missing look or a failed sprite.
int GUI_BUTTON_LoadGraphics(const char* sdName);
// Lets go of both sprites of a loaded look (a sprite another holder keeps stays): 1, or 0
// for a missing look.
int GUI_BUTTON_DeleteGraphics(const char* sdName);

class GuiButtonRec : public GuiElementRec {
 public:
  GuiButtonRec() = default;
  ~GuiButtonRec() override;

  // Per frame: animation, effects, then the input step when no frame stepped.
  void Update() override;
  void InputStep() override;
  void UpdatePosition() override;
  void Draw() override;
  // Back to rest: no events, not hovered or pressed, the animation and effects at rest and
  // the hover particles stopped, so a reopened dialog raises "entered" again. A press held
  // from before counts only after its release.
  void ResetState() override;
  void SetCaption(const char* text);
  const char* GetCaption() const { return caption_; }
  int GetAnimState() const { return anim_.state; }
  int GetFrame() const { return anim_.frame; }
  int GetCenterX() const { return centerX_; }
  int GetCenterY() const { return centerY_; }

 private:
  void Setup(const char* ldName, int window, int startX, int startY) override;
  bool RefreshSprites();
  void Tint(int& a, int& r, int& g, int& b) const;
  void DrawLook(int sprite, int frame, int x, int y, float hs, float vs, float angle, int a, int r,
                int g, int b) const;
  void RenderParticles(int group);
  void DrawFrameMode(int x, int y);
  void DrawEffectMode(int x, int y);
  void PrintCaption(int look, int a, int r, int g, int b) const;

  char lookName_[GUI_NAME_SIZE] = "";  // its sprites are looked up again before each draw
  int normal_ = -1, pressed_ = -1;
  GuiPressLook look_;
  char caption_[GUI_NAME_SIZE] = "";
  char fonts_[3][GUI_NAME_SIZE] = {};
  GuiAnim anim_;
  bool hovered_ = false, pressedDown_ = false, mouseDown_ = false, downInside_ = false;
  bool hasHoverFx_ = false, hasLeaveFx_ = false;
  bool options_[4] = {};
  CFX hoverFx_, leaveFx_;
  PSGroup groups_[2];  // attached and hover systems; press systems
  int centerX_ = 0, centerY_ = 0;
  int attachedSlot_ = -1, hoverSlot_ = -1;
  char pressPs_[GUI_LONG_NAME_SIZE] = "";
};
