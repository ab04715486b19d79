// Effects: 10,000 effects with colour, scale and angle curves, a frame counter and a motion
// path, each updated for one frame and read as a drawing would read it.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/core/ini.h"
#include "engine/core/timing.h"
#include "engine/media/fx.h"

namespace {

constexpr int kEffects = 10000;

constexpr char kData[] = R"(FX = { bench = {
  stopflags = 2, restarts = -1,
  motion = { type = 3, data = { start_path = { 40, -60, 120, 30 } } },
  velocity = { type = 1, param = 0, data = { 0, 300, 300, 500, 600, 600 } },
  angle = { type = 1, param = 0, data = { 0, 0, 0, 1000, 360, 360 } },
  hscale = { type = 1, param = 1, data = { 0, 0.5, 0.5, 50, 1.5, 1.5, 100, 1, 1 } },
  color_a = { type = 1, param = 1, data = { 0, 0, 0, 20, 255, 255, 80, 255, 255, 100, 0, 0 } },
  color_r = { type = 2, param = 0, start_value = 100, data = { 0, 50, 50, 1000, 0, 0 } },
  counter = { 0, 0, 0, 7, 0, -10000, 0, 1, false, 60 },
} })";

// The engine store holding the description above, for the life of the benchmark.
void OpenStore() {
  char dir[] = "/tmp/tamberlin-bench-XXXXXX";
  const std::filesystem::path here = std::filesystem::current_path();
  std::filesystem::current_path(mkdtemp(dir));
  std::ofstream("q_engine_data.lua") << kData;
  INI_Init();
  std::filesystem::current_path(here);
  std::filesystem::remove_all(dir);
}

void BM_EffectUpdate(benchmark::State& state) {
  OpenStore();
  const CFX loaded("bench", 100, 100, 500, 300);
  std::vector<CFX> effects(kEffects, loaded);
  // Spread them over their paths, as effects started at different times are.
  for (int i = 0; i < kEffects; ++i) effects[i].Update((i % 100) * 0.01f);
  TIME_SetDelta(16);
  float sink = 0;
  for (auto _ : state) {
    for (CFX& fx : effects) {
      fx.Update(1.0f / 60);
      sink += fx.GetX() + fx.GetY() + fx.GetAngle() + fx.GetHScale() + fx.GetVScale() +
              static_cast<float>(fx.GetColorA() + fx.GetColorR() + fx.GetColorG() + fx.GetColorB() +
                                 fx.GetValue());
    }
    benchmark::DoNotOptimize(sink);
  }
  state.SetItemsProcessed(state.iterations() * kEffects);
  INI_Done();
}
BENCHMARK(BM_EffectUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace
