// TRV_GUIImage: a sprite placed by the engine data's gui.IMAGES[name] (keys x, y, rot,
// hscale, vscale, visibility, color {a, r, g, b}, sprite), with its own hover test.
// - The hover test uses the explicit hit rectangle once one is set, else the sprite's
//   bounds from its hot spot and scales (rotation ignored); the rectangle is half-open, so
//   the right and bottom edges are outside. entered, left and covered hold until the next
//   Process; pressed and clicked are never reported.
// - A missing description gives an empty image (no sprite: draws and reports nothing); a
//   missing colour keeps white; a sprite the data lacks comes back as the factory's red
//   placeholder.
// - The visibility fade tints the sprite; the stored colour is what it returns to.
// Never throws. Single thread.
#pragma once

#include <memory>
#include <string>

#include "engine/gui/trv_gui_element.h"
#include "engine/media/trv_sprite.h"

class TRV_GUIImage : public TRV_GUIelement {
 public:
  explicit TRV_GUIImage(const std::string& name);

  void SetPos(float px, float py) override;
  void AlignLeft() override {}
  void AlignCenter() override {}
  void ResetState() override {}
  int GetScreenX() override { return static_cast<int>(placedX); }
  int GetScreenY() override { return static_cast<int>(placedY); }
  void Render(float px, float py, float rot, float hscale, float vscale) override;
  void ApplyColor(int a, int r, int g, int b) override;
  void Process() override;

  void SetHitRect(float x1, float y1, float x2, float y2);
  // Takes the sprite (the source is emptied) and deletes the previous one.
  void SetSprite(std::unique_ptr<TRV_Sprite>&& newSprite);
  TRV_Sprite* GetSprite() const { return sprite.get(); }

 private:
  std::unique_ptr<TRV_Sprite> sprite;
  float placedX = 0, placedY = 0;
  float rotation = 0, hscale = 0, vscale = 0;
  float hitX1 = 0, hitY1 = 0, hitX2 = 0, hitY2 = 0;
  bool hitValid = false;
  TRV_Color drawColor;  // the stored colour, or the fade's while it runs
};
