/*
 * Draws a sprite from a description table and works out its own hover events. The constructor
 * fills position, scales, colour and visibility before it makes the sprite; Process then compares
 * the cursor with a rectangle, and Render combines the caller's rotation and scales with the
 * image's own. Without a sprite both return at once.
 */
#include "engine/gui/trv_gui_image.h"

#include "engine/core/calc.h"
#include "engine/core/ini.h"
#include "engine/core/log.h"
#include "engine/gui/gui_store_read.h"
#include "engine/media/cursor.h"
#include "platform/hge_rect.h"

namespace {

constexpr const char* kImages = "IMAGES";
constexpr int kSpriteNameSize = 200;

}  // namespace

TRV_GUIImage::TRV_GUIImage(const std::string& name) {
  lua_State* L = GUI_PushDescription(kImages, name.c_str());
  if (!L) {
    LOG_Module(LOG_WARNING, "Q_GUI", "TRV_GUIImage", "image \"%s\" was not found", name.c_str());
    return;
  }
  placedX = INI_FieldFloat(L, "x");
  placedY = INI_FieldFloat(L, "y");
  rotation = INI_FieldFloat(L, "rot");
  hscale = INI_FieldFloat(L, "hscale");
  vscale = INI_FieldFloat(L, "vscale");
  const bool shown = INI_FieldBool(L, "visibility");
  GUI_ReadColorField(L, "color", color);
  char spriteName[kSpriteNameSize];
  INI_FieldStr(spriteName, L, "sprite");
  lua_pop(L, 1);

  SetPosValue(placedX, placedY);
  SetVisible(shown, 0);
  drawColor = color;
  if (spriteName[0]) sprite = MakeSprite(spriteName);
}

// The base's stored position is not touched, so GetX and GetY keep answering the earlier one.
void TRV_GUIImage::SetPos(float px, float py) {
  placedX = px;
  placedY = py;
}

void TRV_GUIImage::SetHitRect(float x1, float y1, float x2, float y2) {
  hitX1 = x1;
  hitY1 = y1;
  hitX2 = x2;
  hitY2 = y2;
  // From here on the rectangle is compared with the cursor as given, so it does not follow SetPos
  // or the scales.
  hitValid = true;
}

void TRV_GUIImage::SetSprite(std::unique_ptr<TRV_Sprite>&& newSprite) {
  sprite = std::move(newSprite);
}

void TRV_GUIImage::ApplyColor(int a, int r, int g, int b) { drawColor = TRV_Color(a, r, g, b); }

void TRV_GUIImage::Process() {
  if (!sprite) return;
  hgeRect rect(hitX1, hitY1, hitX2, hitY2);
  if (!hitValid) {
    float hot[2];
    sprite->GetHotSpotXY(hot);
    // The hot spot sits at the placed position: at x 100, a sprite 64 wide with hot spot 32 and
    // scale 2 covers 36 to 164.
    rect.Set(placedX - hot[0] * hscale, placedY - hot[1] * vscale,
             placedX + (sprite->GetWidth() - hot[0]) * hscale,
             placedY + (sprite->GetHeight() - hot[1]) * vscale);
  }
  float cursor[2];
  TRV_GetCursorPos(cursor);
  const bool inside = rect.TestPoint(cursor[0], cursor[1]);
  // Both events compare with the last frame's covered, which is why covered is written last.
  entered = inside && !covered;
  left = covered && !inside;
  covered = inside;
}

void TRV_GUIImage::Render(float px, float py, float rot, float hs, float vs) {
  if (!sprite) return;
  if (CAL_IsEqual(px, TRV_OWN_POS) && CAL_IsEqual(py, TRV_OWN_POS)) {
    px = placedX;
    py = placedY;
  }
  sprite->SetColor(drawColor);
  sprite->Draw(px, py, rot + rotation, hs * hscale, vs * vscale);
  sprite->SetColor(TRV_COLOR_WHITE);
}
