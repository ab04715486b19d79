// hgeSprite: a rectangle of a texture (or an untextured rectangle) drawn as one quad through
// Gfx_RenderQuad. It keeps four corner colours, a blend mode (default BLEND_DEFAULT), a hot
// spot (the point placed at the drawing position; not mirrored by a flip unless asked) and
// flip flags. Texture coordinates are worked out at draw time from the rectangle, the
// texture's size and the flips, so a texture loaded later draws right.
// Rotation is in radians, clockwise on the screen.
#pragma once

#include "platform/hge.h"

class hgeSprite {
 public:
  hgeSprite(HTEXTURE tex, float x, float y, float w, float h);
  hgeSprite(const hgeSprite& other);
  hgeSprite& operator=(const hgeSprite& other);
  virtual ~hgeSprite();

  void Render(float x, float y);
  // vscale 0 means the same as hscale.
  void RenderEx(float x, float y, float rot, float hscale = 1.0f, float vscale = 0.0f);
  void RenderStretch(float x1, float y1, float x2, float y2);
  // Corners in quad order: top-left, top-right, bottom-right, bottom-left.
  void Render4V(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3);

  void SetTexture(HTEXTURE tex) { tex_ = tex; }
  // The sprite's size follows the rectangle.
  virtual void SetTextureRect(float x, float y, float w, float h);
  void SetColor(DWORD col, int corner = -1);
  void SetBlendMode(int blend) { blend_ = blend; }
  void SetHotSpot(float x, float y) {
    hot_x_ = x;
    hot_y_ = y;
  }
  // With hotspot, the hot spot is mirrored along with each flipped axis.
  void SetFlip(bool x, bool y, bool hotspot = false);

  HTEXTURE GetTexture() const { return tex_; }
  void GetTextureRect(float* x, float* y, float* w, float* h) const;
  DWORD GetColor(int corner = 0) const { return color_[corner & 3]; }
  int GetBlendMode() const { return blend_; }
  void GetHotSpot(float* x, float* y) const {
    *x = hot_x_;
    *y = hot_y_;
  }
  void GetFlip(bool* x, bool* y) const {
    *x = flip_x_;
    *y = flip_y_;
  }
  float GetWidth() const { return w_; }
  float GetHeight() const { return h_; }

 protected:
  int TextureWidth() const { return tex_ ? hge_->Texture_GetWidth(tex_) : 0; }
  void RectSet(float x, float y, float w, float h) {
    x_ = x;
    y_ = y;
    w_ = w;
    h_ = h;
  }

 private:
  // Fills the quad's texture coordinates and colours; positions are the caller's.
  void PrepareQuad(hgeQuad* quad) const;

  HGE* hge_;
  HTEXTURE tex_;
  float x_, y_, w_, h_;
  float hot_x_ = 0, hot_y_ = 0;
  bool flip_x_ = false, flip_y_ = false;
  DWORD color_[4] = {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
  int blend_ = BLEND_DEFAULT;
};
