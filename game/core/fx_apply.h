// Small helpers that hand an effect's current placement or colour to a drawable. The
// effect is only read.
#pragma once

class CFX;
class TRV_GUIelement;
class TRV_I_Drawable;
class TRV_Sprite;

// Draws at the effect's x, y, angle (degrees), horizontal and vertical scale.
void drawWithFx(TRV_I_Drawable& drawable, const CFX& fx);
// The effect's alpha, red, green and blue on all four corners of the sprite.
void applyFxColorToSprite(TRV_Sprite& sprite, const CFX& fx);
// The effect's alpha, red, green and blue as the widget's colour.
void applyFxColorToGui(TRV_GUIelement& widget, const CFX& fx);
