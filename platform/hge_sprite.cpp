/*
 * Keeps the quad ready for the inline draw calls: a new texture, rectangle or flip ends in
 * UpdateTexCoords, while corner positions are left to each draw.
 */
#include "platform/hge_sprite.h"

hgeSprite::hgeSprite(HTEXTURE tex, float x, float y, float w, float h)
    : x_(x), y_(y), w_(w), h_(h) {
  for (hgeVertex& v : quad_.v) {
    v.z = 0.5f;
    v.col = 0xFFFFFFFF;
  }
  quad_.blend = BLEND_DEFAULT;
  hgeSprite::SetTexture(tex);
}

void hgeSprite::SetTexture(HTEXTURE tex) {
  quad_.tex = tex;
  tex_w_ = tex ? hge_->Texture_GetWidth(tex) : 0;
  tex_h_ = tex ? hge_->Texture_GetHeight(tex) : 0;
  inv_w_ = tex_w_ > 0 ? 1.0f / tex_w_ : 0;
  inv_h_ = tex_h_ > 0 ? 1.0f / tex_h_ : 0;
  UpdateTexCoords();
}

void hgeSprite::SetTextureRect(float x, float y, float w, float h) { RectSet(x, y, w, h); }

void hgeSprite::GetTextureRect(float* x, float* y, float* w, float* h) const {
  *x = x_;
  *y = y_;
  *w = w_;
  *h = h_;
}

void hgeSprite::SetFlip(bool x, bool y, bool hotspot) {
  // Only an axis whose flag changes is mirrored, so repeating a call does nothing: width 32 turns
  // hot x 10 into 22 once.
  if (hotspot && x != flip_x_) hot_x_ = w_ - hot_x_;
  if (hotspot && y != flip_y_) hot_y_ = h_ - hot_y_;
  flip_x_ = x;
  flip_y_ = y;
  UpdateTexCoords();
}
