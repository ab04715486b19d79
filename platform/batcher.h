// Collects quads and lines into one vertex array and hands it to the backend as one draw
// call. A batch is flushed only when the texture, blend mode, primitive, clipping or
// transform changes, when it is full, before a clear and at the end of the scene, so a frame
// costs a handful of draw calls whichever backend runs. The same rules hold for both
// backends: the null backend counts exactly the draw calls the GL backend makes.
#pragma once

#include <vector>

#include "platform/gfx_backend.h"

namespace platform {

class Batcher {
 public:
  // The most whose vertices 16-bit indices can still address.
  static constexpr int kMaxQuads = 16383;
  static constexpr size_t kMaxVertices = kMaxQuads * 4;

  Batcher(GfxBackend* backend, int target_w, int target_h);

  void AddQuad(const hgeQuad& quad, uintptr_t backend_tex);
  void AddLine(float x1, float y1, float x2, float y2, DWORD color);
  void Clear(DWORD color);
  void SetClipping(int x, int y, int w, int h);
  void SetTransform(const TransformParams& params);
  void Flush();
  bool Uses(uintptr_t backend_tex) const {
    return !vertices_.empty() && backend_tex_ == backend_tex;
  }
  // Forgets what is pending (a scene dropped at shutdown).
  void Drop() { vertices_.clear(); }
  // Draws into another backend from now on; what is pending is dropped.
  void SetBackend(GfxBackend* backend) {
    Drop();
    backend_ = backend;
  }

 private:
  void Switch(Primitive primitive, HTEXTURE texture, uintptr_t backend_tex, int blend, int room);

  GfxBackend* backend_;
  int target_w_, target_h_;
  std::vector<BatchVertex> vertices_;
  Primitive primitive_ = Primitive::kQuads;
  HTEXTURE texture_ = 0;
  uintptr_t backend_tex_ = 0;
  int blend_ = BLEND_DEFAULT;
  ClipRect clip_;
  TransformParams transform_;
  Affine matrix_;
};

}  // namespace platform
