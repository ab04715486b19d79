#include "platform/hge_animation.h"

#include <algorithm>

hgeAnimation::hgeAnimation(HTEXTURE tex, int frames, float, float x, float y, float w, float h)
    : hgeSprite(tex, x, y, w, h), base_x_(x), base_y_(y), frames_(std::max(frames, 1)) {}

void hgeAnimation::SetFrame(int n) {
  n %= frames_;
  if (n < 0) n += frames_;
  frame_ = n;
  const float w = GetWidth(), h = GetHeight();
  const int tw = TextureWidth();
  float fx = base_x_ + n * w, fy = base_y_;
  if (tw > 0 && w >= 1) {
    const int first_row = std::max(0, static_cast<int>((tw - base_x_) / w));
    if (n >= first_row) {
      const int m = n - first_row;
      const int cols = std::max(1, static_cast<int>(tw / w));
      fx = (m % cols) * w;
      fy = base_y_ + h * (1 + m / cols);
    }
  }
  RectSet(fx, fy, w, h);
}

void hgeAnimation::SetTextureRect(float x, float y, float w, float h) {
  base_x_ = x;
  base_y_ = y;
  RectSet(x, y, w, h);
  SetFrame(frame_);
}
