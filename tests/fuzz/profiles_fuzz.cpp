// Loads arbitrary text as "profiles.lua", saves, loads the saved file and saves again: the
// second load must give back the same profiles, ids, counter and active name, and the two
// saved files must be equal. Nothing may crash or upset a sanitizer.
//
// The game's Lua state runs under a memory cap here, since a few bytes of Lua can double a
// string until the machine runs out.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <lua.hpp>
#include <string>

#include "engine/core/lua_util.h"
#include "engine/core/settings.h"
#include "game/core/game_lua.h"
#include "game/core/profile_manager.h"

namespace {

namespace fs = std::filesystem;

constexpr long long kMemoryCap = 256ll << 20;
long long g_used = 0;  // signed: the start is an estimate

void* CappedAlloc(void*, void* ptr, size_t old_size, size_t new_size) {
  if (new_size == 0) {
    free(ptr);
    g_used -= static_cast<long long>(old_size);
    return nullptr;
  }
  if (new_size > old_size && g_used + static_cast<long long>(new_size - old_size) > kMemoryCap)
    return nullptr;
  void* grown = realloc(ptr, new_size);
  if (grown) g_used += static_cast<long long>(new_size) - static_cast<long long>(old_size);
  return grown;
}

fs::path g_root;

// A working directory with the shipped defaults and a user folder, made once and removed
// when the run ends.
fs::path Root() {
  static const fs::path root = [] {
    const fs::path dir =
        fs::temp_directory_path() / ("tamberlin_profiles_fuzz_" + std::to_string(getpid()));
    fs::create_directories(dir / "userdata");
    fs::create_directories(dir / "user");
    for (const char* file : {"profiles.lua", "default_profile.lua"})
      fs::copy_file(fs::path(TAMBERLIN_SHIPPED_DEFAULTS) / file, dir / "userdata" / file,
                    fs::copy_options::overwrite_existing);
    Q_SetStateStr(Q_STATE_USERDATA, (dir / "user").c_str());
    lua_State* L = getGameLua().GetState();
    g_used = static_cast<long long>(lua_gc(L, LUA_GCCOUNT, 0)) * 1024;
    lua_setallocf(L, CappedAlloc, nullptr);
    g_root = dir;
    std::atexit([] { fs::remove_all(g_root); });
    return dir;
  }();
  return root;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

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
  result.second = ReadFile(Root() / "user" / "profiles.lua");
  return result;
}

void Check(bool ok, const char* what, const std::string& a, const std::string& b) {
  if (ok) return;
  fprintf(stderr, "%s differ:\n--- first\n%s\n--- second\n%s\n", what, a.c_str(), b.c_str());
  abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fs::path root = Root();
  const fs::path here = fs::current_path();
  fs::current_path(root);  // the shipped defaults are found from the working directory
  fs::remove(root / "user" / "profiles.lua.broken");
  std::ofstream(root / "user" / "profiles.lua", std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

  const auto first = LoadAndSave();
  const auto second = LoadAndSave();
  Check(first.first == second.first, "loaded profiles", first.first, second.first);
  Check(first.second == second.second, "saved files", first.second, second.second);

  lua_settop(getGameLua().GetState(), 0);
  lua_gc(getGameLua().GetState(), LUA_GCCOLLECT, 0);
  fs::current_path(here);
  return 0;
}
