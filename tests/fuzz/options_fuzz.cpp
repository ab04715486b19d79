// Loads arbitrary text as "options.lua", writes the options, reads the written file and
// writes again: the values and the two files must be equal. Nothing may crash, hang or
// upset a sanitizer.
#include <cstddef>
#include <cstdint>
#include <lua.hpp>
#include <string>

#include "game/core/game_lua.h"
#include "game/dialogs/options_file.h"
#include "tests/fuzz/fuzz_folder.h"

namespace {

// Reads the file, then writes it; answers the values read and the written file.
std::pair<std::string, std::string> ReadAndWrite(const std::filesystem::path& root) {
  lua_State* L = getGameLua().GetState();
  lua_pushnil(L);
  lua_setglobal(L, "options");
  readOptions();
  std::pair<std::string, std::string> result;
  result.first = optionsText();
  writeOptions();
  result.second = fuzz::ReadFile(root / "user" / "options.lua");
  return result;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto root = fuzz::Root("options_fuzz", {"options.lua"});
  const fuzz::InRoot in_root(root);
  fuzz::RoundTrip(root, "options.lua", data, size, [&root] { return ReadAndWrite(root); });
  lua_settop(getGameLua().GetState(), 0);
  return 0;
}
