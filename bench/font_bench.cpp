// A 60-character line printed through the font module against the floor of handing its
// very same 60 glyph quads to the platform's batcher. Goal: within 2x of the floor.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/ini.h"
#include "engine/media/font.h"
#include "engine/media/video.h"
#include "platform/hge.h"
#include "platform/null_gfx.h"
#include "bench/null_frame.h"

namespace {

constexpr const char* kLine = "The quick brown fox jumps over the lazy dog, 0123456789 (ok)";
static_assert(std::char_traits<char>::length(kLine) == 60);

// The null backend and an engine store with a font of the 95 printable ASCII characters on
// a sheet of 16 x 20 cells; made once.
struct Scene {
  HGE* hge = nullptr;
  platform::NullGfxLog* log = nullptr;
  bool ready = false;
};

Scene* GetScene() {
  static Scene* scene = [] {
    namespace fs = std::filesystem;
    const fs::path dir =
        fs::temp_directory_path() / ("tamberlin_font_bench_" + std::to_string(getpid()));
    fs::create_directories(dir);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 512, 80, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    IMG_SavePNG(s, (dir / "glyphs.png").c_str());
    SDL_FreeSurface(s);
    std::string w, k, map;
    // Glyph 0 is the blank the module never draws; the space has a glyph of its own here,
    // so every character of the line is a quad.
    for (int g = 0; g < 96; ++g) {
      w += std::to_string(8 + g % 5);
      w += ',';
      k += std::to_string(g % 2);
      k += ',';
      if (g < 95) {
        map += '[';
        map += std::to_string(32 + g);
        map += "]=";
        map += std::to_string(g + 1);
        map += ',';
      }
    }
    std::ofstream(dir / "q_engine_data.lua")
        << "TEXTURES = { glyphs = \"glyphs.png\" }\n"
           "SPRITES = { glyphs = { \"glyphs\", 0, 0, 16, 20, 96, \"no_anim\", 0, 0, 0, \"\", 0, "
           "0 } }\n"
           "FX = { no_fx = {}, no_anim = {} }\n"
           "FONTS = { bench = { num_symbols = 96, fh = 20, dh = 24, filename = \"glyphs\",\n"
        << "  w = {" << w << "}, k = {" << k << "}, char_map = {" << map << "} } }\n";
    fs::current_path(dir);
    auto* sc = new Scene;
    sc->hge = hgeCreate(HGE_VERSION);
    sc->hge->System_SetState(HGE_NULLGFX, true);
    if (!sc->hge->System_Initiate() || INI_Init() != 1 || VID_Init() != 1) return sc;
    FNT_Reset();
    sc->log = platform::NullGfx_Log();
    sc->ready = FNT_Load("bench") == 1;
    fs::remove_all(dir);
    return sc;
  }();
  return scene;
}

bool Ready(benchmark::State& state, const Scene& sc) {
  if (sc.log && sc.ready) return true;
  state.SkipWithError("the null backend or the font did not start");
  return false;
}


void BM_FontPrint(benchmark::State& state) {
  Scene& sc = *GetScene();
  if (!Ready(state, sc)) return;
  bench::TimeFrames(state, sc.hge, sc.log,
                    [] { FNT_Print(400, 300, "bench", FNT_ALIGN_CENTER, kLine); });
  state.SetItemsProcessed(state.iterations() * 60);
}
BENCHMARK(BM_FontPrint);

// The quads of one print, taken from the recording, straight into the batcher.
void BM_FontPrint_Floor(benchmark::State& state) {
  Scene& sc = *GetScene();
  if (!Ready(state, sc)) return;
  const std::vector<hgeQuad> quads = bench::RecordFrame(
      sc.hge, sc.log, [] { FNT_Print(400, 300, "bench", FNT_ALIGN_CENTER, kLine); });
  if (quads.size() != 60) {
    state.SkipWithError("the print did not draw 60 glyphs");
    return;
  }
  bench::ReplayQuads(state, sc.hge, sc.log, quads);
  state.SetItemsProcessed(state.iterations() * 60);
}
BENCHMARK(BM_FontPrint_Floor);

}  // namespace
