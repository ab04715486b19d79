// Loads arbitrary text as "highscores.lua", saves, loads the saved file and saves again:
// the lists, the number of places and the two files must be equal, and no list may hold
// more than the game keeps (lists, places, name length). Nothing may crash, hang or upset
// a sanitizer.
#include <cstddef>
#include <cstdint>
#include <lua.hpp>
#include <string>

#include "engine/core/lua_util.h"
#include "game/core/game_lua.h"
#include "game/dialogs/high_scores.h"
#include "tests/fuzz/fuzz_folder.h"

namespace {

std::string Snapshot() {
  std::string text = "places=" + std::to_string(HighScores::maxPosition()) + "\n";
  for (int list = 1; list <= HighScores::MAX_LISTS; ++list) {
    const std::vector<HighScoreEntry> entries = HighScores::read(list);
    fuzz::CheckBound(entries.size() <= static_cast<size_t>(HighScores::maxPosition()),
                     "more entries than places");
    for (const HighScoreEntry& e : entries) {
      fuzz::CheckBound(e.name.size() <= HighScores::MAX_NAME_LENGTH, "a name too long");
      text += std::to_string(list) + ":" + e.name + "=" + std::to_string(e.score) + "\n";
    }
  }
  return text;
}

std::pair<std::string, std::string> LoadAndSave(const std::filesystem::path& root) {
  lua_State* L = getGameLua().GetState();
  for (const char* global : {"HIGHSCORES", "HIGHSCORES_MAX_POSITION"}) {
    lua_pushnil(L);
    lua_setglobal(L, global);
  }
  HighScores::load();
  std::pair<std::string, std::string> result;
  result.first = Snapshot();
  HighScores::save();
  result.second = fuzz::ReadFile(root / "user" / "highscores.lua");
  // Every list at every place with the longest names, each byte escaped, and a margin.
  fuzz::CheckBound(result.second.size() <= HighScores::MAX_LISTS * HighScores::MAX_PLACES *
                                                   (4 * HighScores::MAX_NAME_LENGTH + 64) +
                                               256,
                   "the saved file");
  return result;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto root = fuzz::Root("highscores_fuzz", {"highscores.lua"});
  const fuzz::InRoot in_root(root);
  fuzz::RoundTrip(root, "highscores.lua", data, size, [&root] { return LoadAndSave(root); });
  lua_settop(getGameLua().GetState(), 0);
  lua_gc(getGameLua().GetState(), LUA_GCCOLLECT, 0);
  return 0;
}
