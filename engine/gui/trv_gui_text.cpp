/*
 * Builds a text widget from its entry in the engine data and prints it. The constructor copies the
 * description into members and throws when there is none. Render prints with the colour that
 * ApplyColor stored, at the place the caller passes or at the one SetPos stored, and resets the
 * font colour and any transform it set.
 */
#include "engine/gui/trv_gui_text.h"

#include "engine/core/calc.h"
#include "engine/core/ini.h"
#include "engine/gui/gui_store_read.h"
#include "engine/media/render_stack.h"
#include "engine/media/video.h"

namespace {

constexpr const char* kTexts = "TEXTS";
constexpr const char* kColorSuffix = "_color";
constexpr int kFontNameSize = 200;
constexpr int kFontOwnColor = -1000;

bool Given(float v) { return !CAL_IsEqual(v, TRV_NOT_GIVEN); }

}  // namespace

TRV_GUIText::TRV_GUIText(const std::string& name) {
  // The description stays on the Lua stack until the one lua_pop below, so each read of its fields
  // has to come before that pop.
  lua_State* L = GUI_PushDescription(kTexts, name.c_str());
  if (!L) throw QIniError(name);
  placedX = INI_ItemFloat(L, 1);
  placedY = INI_ItemFloat(L, 2);
  char buffer[FNT_FORMAT_SIZE];
  INI_ItemStr(buffer, L, 3);
  text = buffer;
  char fontName[kFontNameSize];
  INI_ItemStr(fontName, L, 4);
  font = fontName;
  const int described = INI_ItemInt(L, 5);
  const bool shown = INI_ItemInt(L, 6) != 0;
  backed = INI_FieldBool(L, "mat_present");
  TRV_Color mat(0, 0, 0, 0);
  if (backed) GUI_ReadColorField(L, "mat_color", mat);
  lua_pop(L, 1);
  backing = FntBackdrop{mat.r / 255.0f, mat.g / 255.0f, mat.b / 255.0f, mat.a / 255.0f};

  SetPosValue(placedX, placedY);
  SetVisible(shown, 0);
  align = described;
  // The colour entry becomes the stored colour too, so a fade returns to it.
  TRV_Color own = TRV_COLOR_WHITE;
  GUI_ReadColorDescription(kTexts, (name + kColorSuffix).c_str(), own);
  SetColor(own.a, own.r, own.g, own.b);
}

void TRV_GUIText::SetPos(float px, float py) {
  placedX = px;
  placedY = py;
}

void TRV_GUIText::Render(float px, float py, float rot, float hscale, float vscale) {
  FNT_SetColor(font.c_str(), textColor.a, textColor.r, textColor.g, textColor.b);
  // Both coordinates must be TRV_OWN_POS to select the stored place; one alone is taken as a real
  // coordinate.
  if (CAL_IsEqual(px, TRV_OWN_POS) && CAL_IsEqual(py, TRV_OWN_POS)) {
    px = placedX;
    py = placedY;
  }
  const bool transformed = Given(rot) || Given(hscale) || Given(vscale);
  if (transformed) {
    // The drawing convention: a scale not given is 1, a vertical scale of 0 follows the
    // horizontal one.
    const float hs = Given(hscale) ? hscale : 1.0f;
    // A horizontal scale of 2 with a vertical one of 0 prints at 2 by 2.
    const float vs = Given(vscale) && !CAL_IsEqual(vscale, 0.0f) ? vscale : hs;
    VID_SetTransform(px, py, 0, 0, Given(rot) ? rot : 0.0f, hs, vs);
  }
  if (backed) {
    FNT_PrintBacked(px, py, backing.r, backing.g, backing.b, backing.a, font.c_str(), align,
                    text.c_str());
  } else {
    FNT_Print(px, py, font.c_str(), align, text.c_str());
  }
  if (transformed) ReapplyTransform();
  // The colour is set on the font by name, so without this reset the next text in that font would
  // inherit it.
  FNT_SetColor(font.c_str(), kFontOwnColor, kFontOwnColor, kFontOwnColor, kFontOwnColor);
}
