/*
 * Gathers vertices until a change of drawing state forces them out as one draw call. Adding a
 * shape goes through Switch, which flushes if the pending batch cannot take it and then records
 * the new state. Clipping and transform changes flush before the new value is stored, because
 * pending vertices belong to the old one.
 */
#include "platform/batcher.h"

namespace platform {

Batcher::Batcher(GfxBackend* backend, int target_w, int target_h)
    : backend_(backend), target_w_(target_w), target_h_(target_h) {
  vertices_.reserve(kMaxVertices);
}

void Batcher::Switch(Primitive primitive, HTEXTURE texture, uintptr_t backend_tex, int blend,
                     int room) {
  // The limit is 16383 * 4 = 65532 vertices. With 65528 pending a quad still fits; with 65532 it
  // would need 65536, so the batch goes out first.
  if (!vertices_.empty() && (primitive != primitive_ || backend_tex != backend_tex_ ||
                             blend != blend_ || vertices_.size() + room > kMaxVertices)) {
    Flush();
  }
  primitive_ = primitive;
  texture_ = texture;
  backend_tex_ = backend_tex;
  blend_ = blend;
}

void Batcher::AddQuad(const hgeQuad& quad, uintptr_t backend_tex) {
  // Without a backend texture the handle is recorded as 0 too, so the batch counts as untextured.
  Switch(Primitive::kQuads, backend_tex ? quad.tex : 0, backend_tex, quad.blend, 4);
  for (const hgeVertex& v : quad.v) vertices_.push_back({v.x, v.y, v.tx, v.ty, v.col});
}

void Batcher::AddLine(float x1, float y1, float x2, float y2, DWORD color) {
  Switch(Primitive::kLines, 0, 0, BLEND_DEFAULT, 2);
  // Half a pixel puts the line on pixel centres, so it covers whole pixels.
  vertices_.push_back({x1 + 0.5f, y1 + 0.5f, 0, 0, color});
  vertices_.push_back({x2 + 0.5f, y2 + 0.5f, 0, 0, color});
}

void Batcher::Clear(DWORD color) {
  Flush();
  backend_->Clear(color);
}

void Batcher::SetClipping(int x, int y, int w, int h) {
  const ClipRect clip = MakeClip(x, y, w, h, target_w_, target_h_);
  if (clip == clip_) return;
  Flush();
  clip_ = clip;
  backend_->SetClipping(clip_);
}

void Batcher::SetTransform(const TransformParams& params) {
  if (params == transform_) return;
  // Flush sends matrix_, so it must run before the new matrix replaces it.
  Flush();
  transform_ = params;
  matrix_ = MakeTransform(params);
  backend_->SetTransform(params);
}

void Batcher::Flush() {
  if (vertices_.empty()) return;
  Batch batch;
  batch.primitive = primitive_;
  batch.vertices = vertices_.data();
  batch.vertex_count = static_cast<int>(vertices_.size());
  batch.texture = texture_;
  batch.backend_tex = backend_tex_;
  batch.blend = blend_;
  batch.transform = matrix_;
  backend_->Draw(batch);
  // The batch only pointed into this array, so the backend must be done with the vertices when
  // Draw returns. Clearing keeps the reserved memory.
  vertices_.clear();
}

}  // namespace platform
