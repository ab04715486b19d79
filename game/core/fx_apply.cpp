/*
 * Passes an effect's present placement or colour on to what is drawn. Both colour functions read
 * the channels through FxColor, in the order alpha, red, green, blue; the widget takes them as
 * separate values.
 */
#include "game/core/fx_apply.h"

#include "engine/gui/trv_gui_element.h"
#include "engine/media/fx.h"
#include "engine/media/interfaces.h"
#include "engine/media/trv_sprite.h"

namespace {

TRV_Color FxColor(const CFX& fx) {
  return TRV_Color(fx.GetColorA(), fx.GetColorR(), fx.GetColorG(), fx.GetColorB());
}

}  // namespace

void drawWithFx(TRV_I_Drawable& drawable, const CFX& fx) {
  drawable.Draw(fx.GetX(), fx.GetY(), fx.GetAngle(), fx.GetHScale(), fx.GetVScale());
}

void applyFxColorToSprite(TRV_Sprite& sprite, const CFX& fx) { sprite.SetColor(FxColor(fx)); }

void applyFxColorToGui(TRV_GUIelement& widget, const CFX& fx) {
  const TRV_Color c = FxColor(fx);
  widget.SetColor(c.a, c.r, c.g, c.b);
}
