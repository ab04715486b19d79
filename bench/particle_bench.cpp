// Particle systems at a steady state of live particles (argument: how many), each frame one
// 16 ms update and one render through the null backend, against the floor of handing the
// very same quads straight to the batcher. Goal: 2,000 particles in under 1 ms a frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/hge.h"
#include "platform/hge_particle.h"
#include "platform/hge_sprite.h"
#include "platform/null_gfx.h"
#include "bench/null_frame.h"

namespace {

constexpr float kFrameMs = 16;

struct Scene {
  HGE* hge = nullptr;
  platform::NullGfxLog* log = nullptr;
  std::unique_ptr<hgeSprite> sprite;
};

Scene* GetScene() {
  static Scene* scene = [] {
    auto* sc = new Scene;
    sc->hge = hgeCreate(HGE_VERSION);
    sc->hge->System_SetState(HGE_NULLGFX, true);
    // Another benchmark of the binary may have started the null backend already.
    if (!platform::NullGfx_Log() && !sc->hge->System_Initiate()) return sc;
    sc->log = platform::NullGfx_Log();
    sc->sprite = std::make_unique<hgeSprite>(sc->hge->Texture_Create(32, 32), 0, 0, 32, 32);
    sc->sprite->SetHotSpot(16, 16);
    sc->sprite->SetBlendMode(BLEND_COLORMUL | BLEND_ALPHAADD);
    return sc;
  }();
  return scene;
}

// Full emitters of moving, spinning, fading particles that are replaced as they die.
std::vector<std::unique_ptr<hgeParticleSystem>> Emitters(Scene& sc, int particles) {
  hgeParticleSystemInfo info;
  info.emission = 2000;
  info.particleLifeMin = 2;
  info.particleLifeMax = 4;
  info.spread = 6.28f;
  info.speedMin = 20;
  info.speedMax = 60;
  info.gravityMin = 10;
  info.gravityMax = 30;
  info.radialAccelMin = -5;
  info.tangentialAccelMax = 10;
  info.sizeStart = 1;
  info.sizeEnd = 0.2f;
  info.spinStart = 2;
  info.colorEnd = {1, 0.5f, 0.2f, 0};
  std::vector<std::unique_ptr<hgeParticleSystem>> emitters;
  for (int n = 0; n < particles / HGE_MAX_PARTICLES; ++n) {
    auto ps = std::make_unique<hgeParticleSystem>(&info, sc.sprite.get());
    ps->FireAt(100.0f + 30 * n, 300);
    while (ps->GetParticlesAlive() < HGE_MAX_PARTICLES) ps->Update(kFrameMs);
    emitters.push_back(std::move(ps));
  }
  return emitters;
}

bool Ready(benchmark::State& state, const Scene& sc) {
  if (sc.log && sc.sprite) return true;
  state.SkipWithError("the null backend did not start");
  return false;
}



void BM_Particles(benchmark::State& state) {
  Scene& sc = *GetScene();
  if (!Ready(state, sc)) return;
  auto emitters = Emitters(sc, static_cast<int>(state.range(0)));
  const int draw_calls = bench::TimeFrames(state, sc.hge, sc.log, [&] {
    for (auto& ps : emitters) ps->Update(kFrameMs);
    for (auto& ps : emitters) ps->Render();
  });
  int alive = 0;
  for (auto& ps : emitters) alive += ps->GetParticlesAlive();
  state.counters["alive"] = alive;
  bench::Report(state, draw_calls);
}
BENCHMARK(BM_Particles)->Arg(2000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The quads of one rendered frame, straight into the batcher: no simulation, no sprite.
void BM_Particles_Floor(benchmark::State& state) {
  Scene& sc = *GetScene();
  if (!Ready(state, sc)) return;
  auto emitters = Emitters(sc, static_cast<int>(state.range(0)));
  const std::vector<hgeQuad> quads = bench::RecordFrame(sc.hge, sc.log, [&] {
    for (auto& ps : emitters) ps->Render();
  });
  bench::Report(state, bench::ReplayQuads(state, sc.hge, sc.log, quads));
}
BENCHMARK(BM_Particles_Floor)->Arg(2000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
