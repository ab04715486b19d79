// Sprites drawn through the video module against the floor of handing the very same quads to
// the platform's batcher. Goal: within 1.5x of the floor, one draw call per run of one texture.
// Arguments: sprites a frame, textures (drawn in runs of kRun sprites each).
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/ini.h"
#include "engine/media/video.h"
#include "platform/hge.h"
#include "platform/null_gfx.h"
#include "bench/null_frame.h"

namespace {

constexpr int kRun = 500;

// The null backend and an engine store with three textures and a sprite on each; made once.
struct Scene {
  HGE* hge = nullptr;
  platform::NullGfxLog* log = nullptr;
  int sprites[3] = {-1, -1, -1};
};

Scene* GetScene() {
  static Scene* scene = [] {
    namespace fs = std::filesystem;
    const fs::path dir =
        fs::temp_directory_path() / ("tamberlin_bench_" + std::to_string(getpid()));
    fs::create_directories(dir);
    std::string lua = "TEXTURES = {}\nSPRITES = {}\n";
    for (int t = 0; t < 3; ++t) {
      SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 128, 64, 32, SDL_PIXELFORMAT_RGBA32);
      SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 100, 50, 255));
      const std::string file = "sheet" + std::to_string(t) + ".png";
      IMG_SavePNG(s, (dir / file).c_str());
      SDL_FreeSurface(s);
      lua += "TEXTURES.sheet" + std::to_string(t) + " = \"" + file + "\"\n";
      lua += "SPRITES.s" + std::to_string(t) + " = { \"sheet" + std::to_string(t) +
             "\", 0, 0, 32, 32, 8, 100, 0, 0, 0, \"\", -1001, -1001 }\n";
    }
    std::ofstream(dir / "q_engine_data.lua") << lua;
    fs::current_path(dir);
    auto* sc = new Scene;
    sc->hge = hgeCreate(HGE_VERSION);
    sc->hge->System_SetState(HGE_NULLGFX, true);
    if (!sc->hge->System_Initiate() || INI_Init() != 1 || VID_Init() != 1) return sc;
    sc->log = platform::NullGfx_Log();
    for (int t = 0; t < 3; ++t) {
      const std::string name = std::string("s") + std::to_string(t);
      sc->sprites[t] = VID_LoadSprite(name.c_str());
    }
    fs::remove_all(dir);
    return sc;
  }();
  return scene;
}

// One sprite draw of a frame: its position, frame (a new one each draw) and turn.
struct DrawArgs {
  int sprite;
  float x, y;
  int frame;
  float angle;
};

// The draws of one frame the arguments ask for, worked out before timing as the floor's quads
// are, so that both sides time only the drawing.
std::vector<DrawArgs> FrameDraws(const Scene& sc, int count, int textures) {
  std::vector<DrawArgs> draws;
  draws.reserve(count);
  for (int i = 0; i < count; ++i) {
    draws.push_back({sc.sprites[(i / kRun) % textures], static_cast<float>(i % 800),
                     static_cast<float>((i / 800) % 600), i, static_cast<float>(i % 360)});
  }
  return draws;
}

void DrawFrame(const std::vector<DrawArgs>& draws) {
  for (const DrawArgs& d : draws) {
    VID_DrawEx(d.sprite, d.x, d.y, d.frame, 1.0f, 0.0f, d.angle, -1000, -1000, -1000, -1000);
  }
}

bool Ready(benchmark::State& state, const Scene& sc) {
  if (sc.log && sc.sprites[2] >= 0) return true;
  state.SkipWithError("the null backend or the sprites did not start");
  return false;
}



void BM_SpriteDraw(benchmark::State& state) {
  Scene& sc = *GetScene();
  if (!Ready(state, sc)) return;
  const std::vector<DrawArgs> draws =
      FrameDraws(sc, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  bench::Report(state, bench::TimeFrames(state, sc.hge, sc.log, [&] { DrawFrame(draws); }));
}
BENCHMARK(BM_SpriteDraw)->Args({1000, 1})->Args({20000, 1})->Args({1000, 3})->Args({20000, 3});

// The same quads, taken from one frame drawn by the video module, straight into the batcher.
void BM_SpriteDraw_Floor(benchmark::State& state) {
  Scene& sc = *GetScene();
  if (!Ready(state, sc)) return;
  const std::vector<DrawArgs> draws =
      FrameDraws(sc, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  const std::vector<hgeQuad> quads =
      bench::RecordFrame(sc.hge, sc.log, [&] { DrawFrame(draws); });
  bench::Report(state, bench::ReplayQuads(state, sc.hge, sc.log, quads));
}
BENCHMARK(BM_SpriteDraw_Floor)
    ->Args({1000, 1})
    ->Args({20000, 1})
    ->Args({1000, 3})
    ->Args({20000, 3});

}  // namespace
