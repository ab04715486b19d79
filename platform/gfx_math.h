// The arithmetic of the drawing layer, apart from any backend so tests can check it:
// scene transforms, clipping rectangles, the letterbox of the scene in the window, the
// mapping of window positions back to the scene, and what a blend mode asks of the GPU.
// Pure functions; no state, no GL.
#pragma once

namespace platform {

// p' = (a b; c d) p + (tx, ty)
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  void Apply(float x, float y, float* ox, float* oy) const {
    *ox = a * x + b * y + tx;
    *oy = c * x + d * y + ty;
  }
  bool operator==(const Affine&) const = default;
};

// The arguments of Gfx_SetTransform: vscale 0 means no transform.
struct TransformParams {
  float x = 0, y = 0, dx = 0, dy = 0, rot = 0, hscale = 0, vscale = 0;
  bool operator==(const TransformParams&) const = default;
};

// p -> R(rot) S(hscale, vscale) (p - (x, y)) + (x + dx, y + dy); rot in radians, positive
// turning clockwise on the screen (y points down), as sprite rotation does.
Affine MakeTransform(const TransformParams& t);

// A scissor rectangle in scene pixels; off means the whole target.
struct ClipRect {
  bool on = false;
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const ClipRect&) const = default;
};

// Gfx_SetClipping's arguments: all four 0 switch clipping off; otherwise the rectangle is
// clamped to the target (an empty result clips everything away).
ClipRect MakeClip(int x, int y, int w, int h, int target_w, int target_h);

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const Rect&) const = default;
};

// Where the scene lands in a drawable of the given size: as large as fits, aspect kept,
// centred, origin at the top-left of the drawable.
Rect Letterbox(int scene_w, int scene_h, int drawable_w, int drawable_h);

// Maps a window position (window coordinates, which differ from drawable pixels on HiDPI
// screens) to scene pixels. True when the point lies inside the scene.
bool MapWindowToScene(int scene_w, int scene_h, int window_w, int window_h, int drawable_w,
                      int drawable_h, float wx, float wy, float* sx, float* sy);

// What a blend mode asks of the pipeline: bit 1 colour add (texel + vertex, clamped) or
// multiply; bit 2 alpha blend (src alpha, 1 - src alpha) or alpha add (src alpha, one).
struct BlendState {
  bool color_add;
  bool alpha_blend;
  bool operator==(const BlendState&) const = default;
};
BlendState BlendStateFor(int blend);

}  // namespace platform
