// Runs arbitrary text in the engine's Lua store, then reads paths, walks keys and walks
// tables out of whatever it built. Nothing may crash or upset a sanitizer.
//
// The text runs without the libraries that reach outside (files, processes, bytecode,
// userdata finalizers), under an instruction budget and a memory cap.
#include <fcntl.h>
#include <unistd.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <lua.hpp>
#include <string>

#include "engine/core/ini.h"
#include "engine/core/lua_util.h"
#include "engine/core/settings.h"

namespace {

constexpr long long kMemoryCap = 64ll << 20;
constexpr int kInstructionBudget = 2000000;
constexpr int kHookStep = 1000;

long long g_used = 0;  // signed: the start is an estimate
bool g_capped = false;
int g_instructions = 0;

void* CappedAlloc(void*, void* ptr, size_t old_size, size_t new_size) {
  if (new_size == 0) {
    free(ptr);
    g_used -= static_cast<long long>(old_size);
    return nullptr;
  }
  if (g_capped && new_size > old_size &&
      g_used + static_cast<long long>(new_size - old_size) > kMemoryCap) {
    return nullptr;
  }
  void* grown = realloc(ptr, new_size);
  if (grown) g_used += static_cast<long long>(new_size) - static_cast<long long>(old_size);
  return grown;
}

void Budget(lua_State* L, lua_Debug*) {
  g_instructions += kHookStep;
  if (g_instructions > kInstructionBudget) luaL_error(L, "instruction budget spent");
}

void Sandbox(lua_State* L) {
  static const char* const kRemoved[] = {"os",         "io",       "debug",    "package",
                                         "require",    "dofile",   "loadfile", "load",
                                         "loadstring", "newproxy", "module"};
  for (const char* name : kRemoved) {
    lua_pushnil(L);
    lua_setfield(L, LUA_GLOBALSINDEX, name);
  }
  lua_getfield(L, LUA_GLOBALSINDEX, "string");
  lua_pushnil(L);
  lua_setfield(L, -2, "dump");
  lua_pop(L, 1);
}

const char* const kNames[] = {"a", "b", "c", "t", "screen", "SCREEN", "w", "1", "", "_G", "next"};
const int kIndexes[] = {INI_NO_INDEX, 0, 1, 2, -1, INT_MAX};

void ReadEverything(const uint8_t* tail, size_t tail_size) {
  lua_State* L = INI_GetState();
  char text[32];
  for (size_t n = 0; n + 4 <= tail_size && n < 64; n += 4) {
    const char* g = kNames[tail[n] % std::size(kNames)];
    const char* t = kNames[tail[n + 1] % std::size(kNames)];
    const char* k = kNames[tail[n + 2] % std::size(kNames)];
    const int i = kIndexes[tail[n + 3] % std::size(kIndexes)];
    const int j = kIndexes[(tail[n + 3] / 8) % std::size(kIndexes)];
    INI_GetStr(text, g, t, k, i, j);
    INI_GetInt(g, t, k, i, j);
    INI_GetDouble(g, t, k, i, j);
    INI_GetBool(g, t, k, i, j);
    const int top = lua_gettop(L);
    INI_PushPath(g, t, k, i, j);
    INI_ItemStr(text, L, 1);
    INI_ItemInt(L, 2);
    INI_ItemBool(L, 3);
    INI_FieldStr(text, L, k);
    INI_FieldFloat(L, t);
    INI_StackStr(text, L, -1);
    lua_settop(L, top);
    INI_NextKey(text, g, 0);
    for (int step = 0; step < 50 && !INI_Failed(); ++step) INI_NextKey(text, g, 1);
    INI_NextSubKey(text, g, t, 0);
    for (int step = 0; step < 50 && !INI_Failed(); ++step) INI_NextSubKey(text, g, t, 1);
  }
}

// A fresh store from the fixture's engine data; the user folder holds no screen.lua. The
// working directory is changed only for the load, so the fuzzer's own paths stay valid.
void OpenStore() {
  const int here = open(".", O_RDONLY | O_DIRECTORY);
  Q_SetStateStr(Q_STATE_USERDATA, "/nonexistent-tamberlin-fuzz");
  if (here < 0 || chdir(TAMBERLIN_TEST_DATA "/ini") != 0 || !INI_Init() || fchdir(here) != 0) {
    abort();
  }
  close(here);
}

}  // namespace

// Input: Lua text, then (after a zero byte, when there is one) the bytes that choose the
// paths to read.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  size_t text_size = 0;
  while (text_size < size && data[text_size] != 0) ++text_size;
  const uint8_t* tail = text_size < size ? data + text_size + 1 : data;
  const size_t tail_size = text_size < size ? size - text_size - 1 : size;

  OpenStore();
  lua_State* L = INI_GetState();
  g_used = static_cast<long long>(lua_gc(L, LUA_GCCOUNT, 0)) * 1024;
  lua_setallocf(L, CappedAlloc, nullptr);
  g_instructions = 0;
  lua_sethook(L, Budget, LUA_MASKCOUNT, kHookStep);
  Sandbox(L);

  g_capped = true;
  if (LUA_LoadText(L, reinterpret_cast<const char*>(data), text_size, "=fuzz") == 0) {
    lua_pcall(L, 0, 0, 0);
  }
  lua_settop(L, 0);
  // The readers push a little outside protected calls: no cap from here on.
  g_capped = false;
  g_instructions = 0;
  ReadEverything(tail, tail_size);
  INI_Done();
  return 0;
}
