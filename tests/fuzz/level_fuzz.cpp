// Runs arbitrary text as a level file (in the user files' sandbox, which bounds its time
// and memory) and hands its `level` table to the game field's loader, a refill and the
// endless path generator, and to the level checker as a story level and as an endless
// template. Nothing may crash, hang or upset a sanitizer, and what the loader keeps must
// lie inside the field: the size within 25 x 25, every path square on the field, every
// jar on the path.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <lua.hpp>
#include <string>

#include "engine/core/ini.h"
#include "engine/core/sandbox.h"
#include "engine/core/settings.h"
#include "engine/media/video.h"
#include "game/core/game_field.h"
#include "game/core/game_lua.h"
#include "platform/hge.h"
#include "tools/levelcheck/levelcheck.h"

namespace {

namespace fs = std::filesystem;

// Untextured stand-ins for every sprite the field names, and its effects.
constexpr const char* kEngineData = R"(
FX = { no_fx = {}, no_anim = {},
  element_fall = { stopflags = 2, pos = { 0, 0, 0, 0 }, motion = { type = 1 },
    velocity = { type = 1, param = 1, data = { 0, 300, 300, 100, 900, 900 } } },
  element_fall_start = { stopflags = 2, pos = { 0, 0, 0, 0 }, motion = { type = 1 } },
  bonus_appear = { stopflags = 1, lifetime = 300 } }
SPRITES = {}
for _, n in ipairs({ "element_base_1", "element_base_2", "element_base_3", "element_base_4",
    "element_base_5", "element_door", "spr_path_vertical", "spr_path_horizontal",
    "spr_path_up_right", "spr_path_down_right", "spr_path_up_left", "spr_path_down_left" }) do
  SPRITES[n] = { "", 50, 50, 255, 255, 255, 255 }
end
)";

fs::path g_root;

void Fail(const char* what) {
  fprintf(stderr, "level_fuzz: %s\n", what);
  abort();
}

void Start() {
  static bool started = false;
  if (started) return;
  started = true;
  g_root = fs::temp_directory_path() / ("tamberlin_level_fuzz_" + std::to_string(getpid()));
  fs::create_directories(g_root);
  std::ofstream(g_root / "q_engine_data.lua") << kEngineData;
  fs::current_path(g_root);
  Q_SetStateStr(Q_STATE_USERDATA, g_root.c_str());
  HGE* hge = hgeCreate(HGE_VERSION);
  hge->System_SetState(HGE_NULLGFX, true);
  if (!hge->System_Initiate() || INI_Init() != 1 || VID_Init() != 1) Fail("no null platform");
  for (int n = 1; n <= 5; ++n) setBaseElementSpriteName(n, "element_base_" + std::to_string(n));
  std::atexit([] { fs::remove_all(g_root); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Start();
  const fs::path file = g_root / "level.lua";
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  lua_State* L = getGameLua().GetState();
  lua_pushnil(L);
  lua_setglobal(L, "level");
  if (SBX_LoadGlobals(L, file.string(), {{"level", LUA_TTABLE, true}}).empty()) {
    TRV_TimeStream stream;
    const TRV_LuaValue level = getGameLua().Get("level");
    {
      GameField field(&stream);
      field.reset();
      field.load(level, "fuzz");
      const auto [w, h] = field.getSize();
      if (w < 1 || h < 1 || w > GameField::kMaxUsed || h > GameField::kMaxUsed) Fail("size");
      for (const IntPoint& p : field.getPath())
        if (!field.inField(p)) Fail("a path square outside the field");
      for (const JarRecord& j : field.getJars())
        if (j.pathIndex < 0 || j.pathIndex >= static_cast<int>(field.getPath().size())) Fail("jar");
      field.refill();
      for (int i = 0; i < w; ++i)
        for (int j = 0; j < h; ++j)
          if (field.getSquare(i, j).isEmpty()) Fail("a hole after the refill");

      std::vector<LevelProblem> problems;
      const LevelSettings s = readLevelSettings(level, LevelMode::kEndless, problems);
      if (s.randomPathParams.size() >= 3) {
        const IntPoint start =
            field.getPath().empty() ? IntPoint{w / 2, h / 2} : field.getPath().back();
        field.generatePath(start.x, start.y, s.randomPathParams[0], s.randomPathParams[2], 0);
        for (const IntPoint& p : field.getPath())
          if (!field.inField(p)) Fail("a generated square outside the field");
      }
    }
    LevelCheckData checkData;
    checkData.sprites = {"element_base_1"};
    std::vector<Finding> findings;
    CheckLevelTable(level, "story_level[1]", LevelMode::kStory, checkData, 2, findings);
    CheckLevelTable(level, "endless_level[1]", LevelMode::kEndless, checkData, 2, findings);
  }
  lua_settop(L, 0);
  lua_gc(L, LUA_GCCOLLECT, 0);
  return 0;
}
