#include "platform/hge_sprite.h"

#include <cmath>
#include <utility>

hgeSprite::hgeSprite(HTEXTURE tex, float x, float y, float w, float h)
    : hge_(hgeCreate(HGE_VERSION)), tex_(tex), x_(x), y_(y), w_(w), h_(h) {}

hgeSprite::hgeSprite(const hgeSprite& other) : hgeSprite(other.tex_, 0, 0, 0, 0) { *this = other; }

hgeSprite& hgeSprite::operator=(const hgeSprite& other) {
  // hge_ stays: each sprite holds its own reference.
  tex_ = other.tex_;
  x_ = other.x_;
  y_ = other.y_;
  w_ = other.w_;
  h_ = other.h_;
  hot_x_ = other.hot_x_;
  hot_y_ = other.hot_y_;
  flip_x_ = other.flip_x_;
  flip_y_ = other.flip_y_;
  for (int i = 0; i < 4; ++i) color_[i] = other.color_[i];
  blend_ = other.blend_;
  return *this;
}

hgeSprite::~hgeSprite() { hge_->Release(); }

void hgeSprite::SetTextureRect(float x, float y, float w, float h) { RectSet(x, y, w, h); }

void hgeSprite::GetTextureRect(float* x, float* y, float* w, float* h) const {
  *x = x_;
  *y = y_;
  *w = w_;
  *h = h_;
}

void hgeSprite::SetColor(DWORD col, int corner) {
  if (corner < 0) {
    for (DWORD& c : color_) c = col;
  } else {
    color_[corner & 3] = col;
  }
}

void hgeSprite::SetFlip(bool x, bool y, bool hotspot) {
  if (hotspot && x != flip_x_) hot_x_ = w_ - hot_x_;
  if (hotspot && y != flip_y_) hot_y_ = h_ - hot_y_;
  flip_x_ = x;
  flip_y_ = y;
}

void hgeSprite::PrepareQuad(hgeQuad* quad) const {
  const int tw = tex_ ? hge_->Texture_GetWidth(tex_) : 0;
  const int th = tex_ ? hge_->Texture_GetHeight(tex_) : 0;
  // Without a texture the coordinates only need to stay inside the white texel.
  float u1 = 0, v1 = 0, u2 = 1, v2 = 1;
  if (tw > 0 && th > 0) {
    u1 = x_ / tw;
    v1 = y_ / th;
    u2 = (x_ + w_) / tw;
    v2 = (y_ + h_) / th;
  }
  if (flip_x_) std::swap(u1, u2);
  if (flip_y_) std::swap(v1, v2);
  const float u[4] = {u1, u2, u2, u1}, v[4] = {v1, v1, v2, v2};
  for (int i = 0; i < 4; ++i) {
    quad->v[i].z = 0.5f;
    quad->v[i].col = color_[i];
    quad->v[i].tx = u[i];
    quad->v[i].ty = v[i];
  }
  quad->tex = tex_;
  quad->blend = blend_;
}

void hgeSprite::Render(float x, float y) {
  const float x1 = x - hot_x_, y1 = y - hot_y_;
  RenderStretch(x1, y1, x1 + w_, y1 + h_);
}

void hgeSprite::RenderEx(float x, float y, float rot, float hscale, float vscale) {
  if (vscale == 0) vscale = hscale;
  const float x1 = -hot_x_ * hscale, y1 = -hot_y_ * vscale;
  const float x2 = (w_ - hot_x_) * hscale, y2 = (h_ - hot_y_) * vscale;
  const float cs = std::cos(rot), sn = std::sin(rot);
  const float cx[4] = {x1, x2, x2, x1}, cy[4] = {y1, y1, y2, y2};
  hgeQuad quad;
  PrepareQuad(&quad);
  for (int i = 0; i < 4; ++i) {
    quad.v[i].x = cx[i] * cs - cy[i] * sn + x;
    quad.v[i].y = cx[i] * sn + cy[i] * cs + y;
  }
  hge_->Gfx_RenderQuad(&quad);
}

void hgeSprite::RenderStretch(float x1, float y1, float x2, float y2) {
  Render4V(x1, y1, x2, y1, x2, y2, x1, y2);
}

void hgeSprite::Render4V(float x0, float y0, float x1, float y1, float x2, float y2, float x3,
                         float y3) {
  hgeQuad quad;
  PrepareQuad(&quad);
  const float xs[4] = {x0, x1, x2, x3}, ys[4] = {y0, y1, y2, y3};
  for (int i = 0; i < 4; ++i) {
    quad.v[i].x = xs[i];
    quad.v[i].y = ys[i];
  }
  hge_->Gfx_RenderQuad(&quad);
}
