/*
 * Takes a Lua file from disk to a finished run: the bytes are read whole, checked for the
 * precompiled signature, compiled and called in protected mode. Each failure on the way leaves one
 * error value on the stack, which LUA_RunTextFile turns into a string before it restores the stack
 * height. LUA_NumberToInt stands apart and only converts numbers.
 */
#include "engine/core/lua_util.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/core/log.h"

int LUA_LoadText(lua_State* L, const char* text, size_t size, const char* chunk_name) {
  // The size is tested first because an empty text has no first byte; it compiles to a chunk that
  // does nothing.
  if (size > 0 && text[0] == LUA_SIGNATURE[0]) {
    LOG_Module(LOG_ERROR, "LUA", "LUA_LoadText", "precompiled chunk refused: %s", chunk_name);
    lua_pushfstring(L, "%s: precompiled chunk refused", chunk_name);
    return LUA_ERRSYNTAX;
  }
  return luaL_loadbuffer(L, text, size, chunk_name);
}

int LUA_LoadTextFile(lua_State* L, const char* path) {
  FILE* file = fopen(path, "rb");
  if (!file) {
    lua_pushfstring(L, "cannot open %s: %s", path, strerror(errno));
    return LUA_ERRFILE;
  }
  std::string text;
  char block[16384];
  size_t got;
  while ((got = fread(block, 1, sizeof block, file)) > 0) text.append(block, got);
  // Read before fclose, after which the stream can't be queried.
  const bool failed = ferror(file) != 0;
  fclose(file);
  if (failed) {
    lua_pushfstring(L, "cannot read %s", path);
    return LUA_ERRFILE;
  }
  // The "@" tells Lua that the rest is a file name.
  const std::string name = std::string("@") + path;
  return LUA_LoadText(L, text.data(), text.size(), name.c_str());
}

std::string LUA_RunTextFile(lua_State* L, const char* path) {
  const int top = lua_gettop(L);
  if (!lua_checkstack(L, 2)) return "Lua stack overflow";
  std::string error;
  if (LUA_LoadTextFile(L, path) != 0 || lua_pcall(L, 0, 0, 0) != 0) {
    error = LUA_ErrorText(L, -1);
    // A script can raise an empty string, which would otherwise look like success to the caller.
    if (error.empty()) error = "unknown error";
  }
  lua_settop(L, top);
  return error;
}

std::string LUA_ErrorText(lua_State* L, int index) {
  // Only a string is shown as it is: converting a number would change the slot in place.
  if (lua_type(L, index) == LUA_TSTRING) {
    size_t len = 0;
    const char* text = lua_tolstring(L, index, &len);
    return std::string(text, len);
  }
  return std::string("(error object is a ") + luaL_typename(L, index) + " value)";
}

int LUA_Panic(lua_State* L) {
  const std::string text = LUA_ErrorText(L, -1);
  LOG_Module(LOG_ERROR, "LUA", "LUA_Panic", "unprotected lua error: %s", text.c_str());
  fprintf(stderr, "unprotected lua error: %s\n", text.c_str());
  abort();
}

int LUA_NumberToInt(lua_Number x) {
  // NaN fails both comparisons below and would reach the cast, which is undefined for it as for
  // values out of range. 3e9 gives INT_MAX and -2.7 gives -2.
  if (std::isnan(x)) return 0;
  if (x >= static_cast<lua_Number>(INT_MAX)) return INT_MAX;
  if (x <= static_cast<lua_Number>(INT_MIN)) return INT_MIN;
  return static_cast<int>(x);
}
