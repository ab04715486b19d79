// Loads arbitrary text as "profiles.lua", saves, loads the saved file and saves again: the
// second load must give back the same profiles, ids, counter and active name, and the two
// saved files must be equal; no load keeps more profiles than the game makes. Nothing may
// crash or upset a sanitizer.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <lua.hpp>
#include <string>

#include "engine/core/lua_util.h"
#include "game/core/game_lua.h"
#include "game/core/profile_manager.h"
#include "tests/fuzz/fuzz_folder.h"

namespace {

namespace fs = std::filesystem;

fs::path Root() { return fuzz::Root("profiles_fuzz", {"profiles.lua", "default_profile.lua"}); }

// Everything a load gives: counter (through the next save's header), active name, and
// each profile's name, id and values as the record reads them.
std::string Snapshot() {
  lua_State* L = getGameLua().GetState();
  std::string text = "active=" + getActiveProfileName() + "\n";
  for (const std::string& name : listProfiles()) {
    lua_getglobal(L, "PROFILES");
    lua_pushlstring(L, name.data(), name.size());
    lua_rawget(L, -2);
    T_TamberlinProfile p;
    p.readFromLua(L);
    lua_rawgeti(L, -1, 0);
    text += name + "\n" + p.serialize() +
            " id=" + std::to_string(LUA_NumberToInt(lua_tonumber(L, -1))) + "\n";
    lua_pop(L, 3);
  }
  return text;
}

// Load, then save; answers the snapshot after the load and the saved file.
std::pair<std::string, std::string> LoadAndSave() {
  loadProfiles(getGameLua().GetState(), getActiveProfile());
  std::pair<std::string, std::string> result;
  result.first = Snapshot();
  saveProfiles();
  result.second = fuzz::ReadFile(Root() / "user" / "profiles.lua");
  fuzz::CheckBound(listProfiles().size() <= MAX_PROFILES, "more profiles than the game makes");
  return result;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fs::path root = Root();
  const fuzz::InRoot in_root(root);
  fuzz::RoundTrip(root, "profiles.lua", data, size, LoadAndSave);

  lua_settop(getGameLua().GetState(), 0);
  lua_gc(getGameLua().GetState(), LUA_GCCOLLECT, 0);
  return 0;
}
