#include "platform/hge_animation.h"

#include <algorithm>

hgeAnimation::hgeAnimation(HTEXTURE tex, int frames, float, float x, float y, float w, float h)
    : hgeSprite(tex, x, y, w, h), frames_(std::max(frames, 1)), base_x_(x), base_y_(y) {
  LayOut();
}

void hgeAnimation::LayOut() {
  const float w = GetWidth(), h = GetHeight();
  const int tw = TextureWidth();
  // Without a texture (or with frames under a pixel wide) nothing wraps. The first frame is
  // the rectangle itself, even one reaching past the right edge.
  int first_row = frames_, row = 1;
  if (tw > 0 && w >= 1) {
    first_row = std::max(1, static_cast<int>((tw - base_x_) / w));
    row = std::max(1, static_cast<int>(tw / w));
  }
  cells_.resize(frames_);
  for (int n = 0; n < frames_; ++n) {
    const int m = n - first_row;
    cells_[n] = n < first_row ? Cell{base_x_ + n * w, base_y_}
                              : Cell{(m % row) * w, base_y_ + h * (1 + m / row)};
  }
  RectSet(cells_[frame_].x, cells_[frame_].y, w, h);
}

void hgeAnimation::SetTexture(HTEXTURE tex) {
  hgeSprite::SetTexture(tex);
  LayOut();
}

void hgeAnimation::SetTextureRect(float x, float y, float w, float h) {
  base_x_ = x;
  base_y_ = y;
  RectSet(x, y, w, h);
  LayOut();
}
