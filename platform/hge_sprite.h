// hgeSprite: a rectangle of a texture (or an untextured rectangle) drawn as one quad through
// Gfx_RenderQuad. It keeps four corner colours, a blend mode (default BLEND_DEFAULT), a hot
// spot (the point placed at the drawing position; not mirrored by a flip unless asked) and
// flip flags. Texture coordinates follow from the rectangle, the texture's stored size and
// the flips; they are worked out when one of those is set, so a draw only places the corners.
// The texture's size is read when the texture is set (a handle's size never changes).
// Rotation is in radians, clockwise on the screen.
#pragma once

#include <cmath>
#include <utility>

#include "platform/hge.h"

class hgeSprite {
 public:
  hgeSprite(HTEXTURE tex, float x, float y, float w, float h);
  virtual ~hgeSprite() = default;

  void Render(float x, float y);
  // vscale 0 means the same as hscale.
  void RenderEx(float x, float y, float rot, float hscale = 1.0f, float vscale = 0.0f);
  void RenderStretch(float x1, float y1, float x2, float y2);
  // Corners in quad order: top-left, top-right, bottom-right, bottom-left.
  void Render4V(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3);

  virtual void SetTexture(HTEXTURE tex);
  // The sprite's size follows the rectangle.
  virtual void SetTextureRect(float x, float y, float w, float h);
  void SetColor(DWORD col, int corner = -1) {
    if (corner < 0) {
      for (hgeVertex& v : quad_.v) v.col = col;
    } else {
      quad_.v[corner & 3].col = col;
    }
  }
  void SetBlendMode(int blend) { quad_.blend = blend; }
  void SetHotSpot(float x, float y) {
    hot_x_ = x;
    hot_y_ = y;
  }
  // With hotspot, the hot spot is mirrored along with each flipped axis.
  void SetFlip(bool x, bool y, bool hotspot = false);

  HTEXTURE GetTexture() const { return quad_.tex; }
  void GetTextureRect(float* x, float* y, float* w, float* h) const;
  DWORD GetColor(int corner = 0) const { return quad_.v[corner & 3].col; }
  int GetBlendMode() const { return quad_.blend; }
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
  int TextureWidth() const { return tex_w_; }
  void RectSet(float x, float y, float w, float h) {
    x_ = x;
    y_ = y;
    w_ = w;
    h_ = h;
    UpdateTexCoords();
  }

 private:
  // Each sprite holds its own reference to the interface, copies too.
  class HgeRef {
   public:
    HgeRef() : hge_(hgeCreate(HGE_VERSION)) {}
    HgeRef(const HgeRef&) : HgeRef() {}
    HgeRef& operator=(const HgeRef&) { return *this; }
    ~HgeRef() { hge_->Release(); }
    HGE* operator->() const { return hge_; }

   private:
    HGE* hge_;
  };

  void UpdateTexCoords();
  void SetCorners(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3) {
    hgeVertex* v = quad_.v;
    v[0].x = x0;
    v[0].y = y0;
    v[1].x = x1;
    v[1].y = y1;
    v[2].x = x2;
    v[2].y = y2;
    v[3].x = x3;
    v[3].y = y3;
  }

  HgeRef hge_;
  float x_, y_, w_, h_;
  float hot_x_ = 0, hot_y_ = 0;
  bool flip_x_ = false, flip_y_ = false;
  int tex_w_ = 0, tex_h_ = 0;
  float inv_w_ = 0, inv_h_ = 0;  // 1 / the texture's size: a frame change multiplies
  // The last rotation drawn and its cosine and sine: a sprite often turns by the same angle.
  float rot_ = 0, cos_ = 1, sin_ = 0;
  // Handed to the platform as it stands; the setters keep all but the corner positions.
  hgeQuad quad_;
};

// The draw calls and the texture coordinates are inline: every sprite of a frame, and every
// frame change of an animation, passes through them.

inline void hgeSprite::UpdateTexCoords() {
  // Without a texture the coordinates only need to stay inside the white texel.
  float u1 = 0, v1 = 0, u2 = 1, v2 = 1;
  if (tex_w_ > 0 && tex_h_ > 0) {
    u1 = x_ * inv_w_;
    v1 = y_ * inv_h_;
    u2 = (x_ + w_) * inv_w_;
    v2 = (y_ + h_) * inv_h_;
  }
  if (flip_x_) std::swap(u1, u2);
  if (flip_y_) std::swap(v1, v2);
  const float u[4] = {u1, u2, u2, u1}, v[4] = {v1, v1, v2, v2};
  for (int i = 0; i < 4; ++i) {
    quad_.v[i].tx = u[i];
    quad_.v[i].ty = v[i];
  }
}

inline void hgeSprite::Render4V(float x0, float y0, float x1, float y1, float x2, float y2,
                                float x3, float y3) {
  SetCorners(x0, y0, x1, y1, x2, y2, x3, y3);
  hge_->Gfx_RenderQuad(&quad_);
}

inline void hgeSprite::RenderStretch(float x1, float y1, float x2, float y2) {
  Render4V(x1, y1, x2, y1, x2, y2, x1, y2);
}

inline void hgeSprite::Render(float x, float y) {
  const float x1 = x - hot_x_, y1 = y - hot_y_;
  RenderStretch(x1, y1, x1 + w_, y1 + h_);
}

inline void hgeSprite::RenderEx(float x, float y, float rot, float hscale, float vscale) {
  if (vscale == 0) vscale = hscale;
  if (rot != rot_) {
    rot_ = rot;
    cos_ = std::cos(rot);
    sin_ = std::sin(rot);
  }
  // The top-left corner, then the turned top and left edges from it.
  const float ox = -hot_x_ * hscale, oy = -hot_y_ * vscale;
  const float w = w_ * hscale, h = h_ * vscale;
  const float x0 = ox * cos_ - oy * sin_ + x, y0 = ox * sin_ + oy * cos_ + y;
  const float ex = w * cos_, ey = w * sin_, fx = -h * sin_, fy = h * cos_;
  SetCorners(x0, y0, x0 + ex, y0 + ey, x0 + ex + fx, y0 + ey + fy, x0 + fx, y0 + fy);
  hge_->Gfx_RenderQuad(&quad_);
}
