// Sprite batching under the OpenGL backend: the batcher's cost per quad against the floor of
// filling the vertex array by hand and drawing it with one call. Goal: within 1.5x.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/batcher.h"
#include "platform/gl_backend.h"

namespace {

// Compares two ways of drawing the same 4000 quads through one shared GL backend. One side passes
// each quad to the batcher and flushes; the other copies the corners into a vertex array and
// submits it as a single batch. Both build their quads and a white 1 x 1 texture before timing
// starts, and free the texture afterwards.
constexpr int kSprites = 4000;

// One window for the whole run; nullptr without a display.
platform::GfxBackend* Backend() {
  // The initialiser runs once, so a failed start is remembered too and both benchmarks skip.
  static std::unique_ptr<platform::GfxBackend> backend = [] {
    platform::VideoConfig config;
    config.title = "quad batch bench";
    std::string error;
    return platform::CreateGlBackend(config, &error);
  }();
  return backend.get();
}

hgeQuad SpriteQuad(int i, HTEXTURE tex) {
  hgeQuad q{};
  // Rows of 400, two pixels apart: quad 401 lands at (2, 2), and the last at (798, 18), so the
  // unit squares never overlap and stay inside 800 x 600.
  const float x = static_cast<float>(i % 400) * 2, y = static_cast<float>(i / 400) * 2;
  const float xs[4] = {x, x + 1, x + 1, x}, ys[4] = {y, y, y + 1, y + 1};
  const float us[4] = {0, 1, 1, 0}, vs[4] = {0, 0, 1, 1};
  for (int k = 0; k < 4; ++k) q.v[k] = {xs[k], ys[k], 0.5f, 0xFFFFFFFF, us[k], vs[k]};
  q.tex = tex;
  q.blend = BLEND_DEFAULT;
  return q;
}

void BM_QuadBatch(benchmark::State& state) {
  platform::GfxBackend* backend = Backend();
  if (!backend) {
    state.SkipWithError("no OpenGL window (run under xvfb-run)");
    return;
  }
  const uint8_t texel[4] = {255, 255, 255, 255};
  const uintptr_t tex = backend->CreateTexture(1, 1, texel);
  std::vector<hgeQuad> quads;
  for (int i = 0; i < kSprites; ++i) quads.push_back(SpriteQuad(i, 1));
  platform::Batcher batcher(backend, 800, 600);
  for (auto _ : state) {
    backend->BeginScene();
    for (const hgeQuad& q : quads) batcher.AddQuad(q, tex);
    // Submits what the batcher still holds; without it those quads would miss this iteration.
    batcher.Flush();
    // Waits for GL to complete the drawing, so queued work is charged to the iteration that issued
    // it.
    glFinish();
  }
  backend->FreeTexture(tex);
  state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_QuadBatch);

void BM_QuadBatch_Floor(benchmark::State& state) {
  platform::GfxBackend* backend = Backend();
  if (!backend) {
    state.SkipWithError("no OpenGL window (run under xvfb-run)");
    return;
  }
  const uint8_t texel[4] = {255, 255, 255, 255};
  const uintptr_t tex = backend->CreateTexture(1, 1, texel);
  std::vector<hgeQuad> quads;
  for (int i = 0; i < kSprites; ++i) quads.push_back(SpriteQuad(i, 1));
  std::vector<platform::BatchVertex> vertices(kSprites * 4);
  for (auto _ : state) {
    backend->BeginScene();
    platform::BatchVertex* out = vertices.data();
    for (const hgeQuad& q : quads) {
      // Four corners per quad fill the 16000 entries exactly; z is dropped and the colour moves
      // last.
      for (const hgeVertex& v : q.v) *out++ = {v.x, v.y, v.tx, v.ty, v.col};
    }
    platform::Batch batch;
    batch.vertices = vertices.data();
    batch.vertex_count = kSprites * 4;
    batch.texture = 1;
    batch.backend_tex = tex;
    backend->Draw(batch);
    glFinish();
  }
  backend->FreeTexture(tex);
  state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_QuadBatch_Floor);

}  // namespace
