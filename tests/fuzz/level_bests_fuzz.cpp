// Loads arbitrary text as "level_bests.lua", saves, loads the saved file and saves again:
// the tables and the two files must be equal, and no table may hold more rows or longer
// names than the game keeps. Nothing may crash, hang or upset a sanitizer.
#include <cstddef>
#include <cstdint>
#include <lua.hpp>
#include <string>

#include "game/core/game_lua.h"
#include "game/dialogs/level_bests.h"
#include "tests/fuzz/fuzz_folder.h"

namespace {

void CheckTable(const std::vector<BestRecord>& table) {
  fuzz::CheckBound(table.size() <= LEVEL_BESTS_MAX_ROWS, "more rows than the bound");
  for (const BestRecord& r : table)
    for (const std::string* name :
         {&r.score_name, &r.time_name, &r.longest_cluster_name, &r.combo_name})
      fuzz::CheckBound(name->size() <= LEVEL_BESTS_MAX_NAME_LENGTH, "a name too long");
}

std::pair<std::string, std::string> LoadAndSave(const std::filesystem::path& root) {
  storyBests.clear();
  endlessBests.clear();
  loadLevelBests();
  CheckTable(storyBests);
  CheckTable(endlessBests);
  std::pair<std::string, std::string> result;
  result.first = levelBestsText();
  saveLevelBests();
  result.second = fuzz::ReadFile(root / "user" / "level_bests.lua");
  return result;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto root = fuzz::Root("level_bests_fuzz", {"level_bests.lua"});
  const fuzz::InRoot in_root(root);
  fuzz::RoundTrip(root, "level_bests.lua", data, size, [&root] { return LoadAndSave(root); });
  lua_settop(getGameLua().GetState(), 0);
  lua_gc(getGameLua().GetState(), LUA_GCCOLLECT, 0);
  return 0;
}
