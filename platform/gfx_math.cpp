/*
 * Turns scene-level arguments into numbers a drawing backend can use directly, each function
 * working from its arguments alone. MakeTransform folds pivot, offset, rotation and scale into one
 * matrix, and MakeClip bounds a rectangle to its target. MapWindowToScene undoes the placement
 * Letterbox computes, so both must keep using the same box.
 */
#include "platform/gfx_math.h"

#include <algorithm>
#include <cmath>

#include "platform/hge.h"

namespace platform {

Affine MakeTransform(const TransformParams& t) {
  if (t.vscale == 0) return Affine{};
  const float cs = std::cos(t.rot), sn = std::sin(t.rot);
  Affine m;
  m.a = cs * t.hscale;
  m.b = -sn * t.vscale;
  m.c = sn * t.hscale;
  m.d = cs * t.vscale;
  // Chosen so that the pivot (x, y) lands on (x + dx, y + dy): with x 100, dx 0, no rotation and
  // scale 2, tx is 100 - 200 = -100.
  m.tx = t.x + t.dx - (m.a * t.x + m.b * t.y);
  m.ty = t.y + t.dy - (m.c * t.x + m.d * t.y);
  return m;
}

ClipRect MakeClip(int x, int y, int w, int h, int target_w, int target_h) {
  if (x == 0 && y == 0 && w == 0 && h == 0) return ClipRect{};
  // The edges are clamped rather than the width, so x -10 with w 50 keeps only 0 to 40.
  const int x1 = std::clamp(x, 0, target_w), y1 = std::clamp(y, 0, target_h);
  // 64-bit so a huge width cannot wrap around.
  const long long x2 =
      std::clamp<long long>(static_cast<long long>(x) + std::max(w, 0), 0, target_w);
  const long long y2 =
      std::clamp<long long>(static_cast<long long>(y) + std::max(h, 0), 0, target_h);
  ClipRect clip;
  clip.on = true;
  clip.x = x1;
  clip.y = y1;
  clip.w = std::max(0, static_cast<int>(x2) - x1);
  clip.h = std::max(0, static_cast<int>(y2) - y1);
  return clip;
}

Rect Letterbox(int scene_w, int scene_h, int drawable_w, int drawable_h) {
  if (scene_w <= 0 || scene_h <= 0 || drawable_w <= 0 || drawable_h <= 0) return Rect{};
  // 800x600 in 1920x1080 gives min(2.4, 1.8) = 1.8, a 1440x1080 box at x 240.
  const double scale = std::min(static_cast<double>(drawable_w) / scene_w,
                                static_cast<double>(drawable_h) / scene_h);
  Rect r;
  r.w = std::max(1, static_cast<int>(std::lround(scene_w * scale)));
  r.h = std::max(1, static_cast<int>(std::lround(scene_h * scale)));
  r.x = (drawable_w - r.w) / 2;
  r.y = (drawable_h - r.h) / 2;
  return r;
}

bool MapWindowToScene(int scene_w, int scene_h, int window_w, int window_h, int drawable_w,
                      int drawable_h, float wx, float wy, float* sx, float* sy) {
  const Rect box = Letterbox(scene_w, scene_h, drawable_w, drawable_h);
  if (box.w == 0 || window_w <= 0 || window_h <= 0) {
    *sx = wx;
    *sy = wy;
    return false;
  }
  const float px = wx * drawable_w / window_w, py = wy * drawable_h / window_h;
  *sx = (px - box.x) * scene_w / box.w;
  *sy = (py - box.y) * scene_h / box.h;
  return *sx >= 0 && *sx < scene_w && *sy >= 0 && *sy < scene_h;
}

BlendState BlendStateFor(int blend) {
  return BlendState{(blend & BLEND_COLORADD) != 0, (blend & BLEND_ALPHABLEND) != 0};
}

}  // namespace platform
