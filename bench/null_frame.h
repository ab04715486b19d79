// What the null-backend benchmarks share: recording one frame's quads, and the floor that
// hands those very quads straight to the platform's batcher, so both sides of a pair pay the
// same recording cost and differ only in how the quads are made.
#pragma once

#include <benchmark/benchmark.h>

#include <vector>

#include "platform/hge.h"
#include "platform/null_gfx.h"

namespace bench {

// Forgets the recorded frame but keeps its memory, so both sides pay the same recording.
inline void ClearLog(platform::NullGfxLog* log) {
  log->quads.clear();
  log->draw_calls = 0;
}

// The quads that draw() puts into one scene, as quads to hand to the batcher again.
template <typename Draw>
std::vector<hgeQuad> RecordFrame(HGE* hge, platform::NullGfxLog* log, Draw draw) {
  log->Reset();
  hge->Gfx_BeginScene();
  draw();
  hge->Gfx_EndScene();
  std::vector<hgeQuad> quads;
  quads.reserve(log->quads.size());
  for (const platform::RecordedQuad& r : log->quads) {
    hgeQuad q;
    for (int k = 0; k < 4; ++k) q.v[k] = r.v[k];
    q.tex = r.tex;
    q.blend = r.blend;
    quads.push_back(q);
  }
  return quads;
}

// One scene an iteration; answers the draw calls of the last one.
template <typename Draw>
int TimeFrames(benchmark::State& state, HGE* hge, platform::NullGfxLog* log, Draw draw) {
  int draw_calls = 0;
  for (auto _ : state) {
    ClearLog(log);
    hge->Gfx_BeginScene();
    draw();
    hge->Gfx_EndScene();
    draw_calls = log->draw_calls;
  }
  return draw_calls;
}

// The floor: the recorded quads straight into the batcher, one scene an iteration.
inline int ReplayQuads(benchmark::State& state, HGE* hge, platform::NullGfxLog* log,
                       const std::vector<hgeQuad>& quads) {
  return TimeFrames(state, hge, log, [&] {
    for (const hgeQuad& q : quads) hge->Gfx_RenderQuad(&q);
  });
}

// Items are the argument's count a frame; draw calls of the last frame as a counter.
inline void Report(benchmark::State& state, int draw_calls) {
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.counters["draw_calls"] = draw_calls;
}

}  // namespace bench
