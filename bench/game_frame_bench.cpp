// One frame of a busy story level through the null backend, logic and drawing together,
// against the floor of handing that frame's recorded quads straight to the batcher.
// Goal: within 2x of the floor, and the frame within 10 draw calls.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/null_frame.h"
#include "engine/core/actions.h"
#include "engine/core/engine.h"
#include "engine/core/ini.h"
#include "engine/core/input.h"
#include "engine/core/settings.h"
#include "engine/core/timing.h"
#include "engine/gui/gui.h"
#include "engine/gui/window.h"
#include "engine/media/font.h"
#include "engine/media/video.h"
#include "game/core/game_lua.h"
#include "game/core/profile.h"
#include "game/core/profile_manager.h"
#include "game/core/square_element.h"
#include "game/play/story_game.h"

namespace {

constexpr int kCycle = 40;  // frames between two stirs

// The story's first level, its pet on the path, a line of four being drawn; each frame some
// pieces fall into place, collected copies fly and a particle system runs.
class BusyGame : public T_StoryGame {
 public:
  BusyGame() {
    field.load(getGameLua().Get("story_level").GetIndex(1), "story_level[1]");
    placePetOnPathStart();
    getTimer().pause();
    requestInputMode(INPUT_NONE);  // the line stays as drawn: no mouse reaches it
    fieldEffects.Add("bomb_highlight", 500, 270, true);
    for (int col = 0; col < 4; ++col) selection.push_back({col, 9});
    lineColor = field.getSquare(0, 9).getItemColor();
  }
  // Keeps the frame busy: new flights and falling pieces once the last have landed.
  void Stir() {
    if (++frames % kCycle != 1) return;
    for (int col = 0; col < 10; ++col) {
      flyCellCopy({col, 3}, "line_base_element_coollected_0");
      auto fall = std::make_unique<TRV_Fx>("element_fall", TRV_GetMainTimeStream());
      fall->StartAt(0, -150, 0, 0);
      field.getSquare(col, 5).setOverlay(std::move(fall), "", false);
    }
  }

 private:
  int frames = 0;
};

struct Scene {
  HGE* hge = nullptr;
  platform::NullGfxLog* log = nullptr;
  std::unique_ptr<BusyGame> game;
  std::vector<std::vector<hgeQuad>> cycle;  // one whole cycle of recorded frames
};

void Frame(BusyGame& game) {
  TIME_SetDelta(16);
  game.Stir();
  game.Process();
}

Scene* GetScene() {
  static Scene* scene = [] {
    namespace fs = std::filesystem;
    auto* sc = new Scene;
    const fs::path user = fs::temp_directory_path() / ("tamberlin_bench_game_" +
                                                       std::to_string(getpid()));
    fs::create_directories(user);
    fs::current_path(TAMBERLIN_BUILD_DATA);
    Q_ResetStates();
    Q_SetStateStr(Q_STATE_USERDATA, user.c_str());
    sc->hge = hgeCreate(HGE_VERSION);
    sc->hge->System_SetState(HGE_NULLGFX, true);
    if (!sc->hge->System_Initiate() || INI_Init() != 1 || VID_Init() != 1) return sc;
    INP_Init();
    ACT_Init();
    FNT_Reset();
    GUI_Init();
    WIN_Init();
    getGameLua().DoFile("q_gamedata.lua");
    getActiveProfile()->setGameMode(GAMETYPE_STORY);
    sc->log = platform::NullGfx_Log();
    for (int n = 1; n <= 5; ++n) setBaseElementSpriteName(n, "element_base_" + std::to_string(n));
    GameField::setKindCount(5);
    sc->game = std::make_unique<BusyGame>();
    for (int i = 0; i < kCycle; ++i) {
      sc->cycle.push_back(bench::RecordFrame(sc->hge, sc->log, [&] { Frame(*sc->game); }));
    }
    return sc;
  }();
  return scene;
}

void BM_GameFrame(benchmark::State& state) {
  Scene* sc = GetScene();
  if (!sc->game) return state.SkipWithError("no game: the data or the null backend is missing");
  // Whole cycles, so both sides do the same frames.
  int max_calls = 0;
  for (auto _ : state) {
    bench::ClearLog(sc->log);
    sc->hge->Gfx_BeginScene();
    Frame(*sc->game);
    sc->hge->Gfx_EndScene();
    max_calls = std::max(max_calls, sc->log->draw_calls);
  }
  state.counters["max_draw_calls"] = max_calls;
}

void BM_GameFrame_Floor(benchmark::State& state) {
  Scene* sc = GetScene();
  if (!sc->game) return state.SkipWithError("no game: the data or the null backend is missing");
  size_t i = 0;
  for (auto _ : state) {
    bench::ClearLog(sc->log);
    sc->hge->Gfx_BeginScene();
    for (const hgeQuad& q : sc->cycle[i++ % sc->cycle.size()]) sc->hge->Gfx_RenderQuad(&q);
    sc->hge->Gfx_EndScene();
  }
}

}  // namespace

// Iteration counts in whole cycles.
BENCHMARK(BM_GameFrame)->Iterations(kCycle * 200);
BENCHMARK(BM_GameFrame_Floor)->Iterations(kCycle * 200);
