/*
 * Reads nested tables and item types with raw access, testing for a table first.
 */
#include "engine/media/fx_lua.h"

#include <lua.hpp>

void FXLUA_PushField(lua_State* L, int idx, const char* key) {
  if (!lua_istable(L, idx)) {
    lua_pushnil(L);
    return;
  }
  // Pushing the key shifts relative indices, so they are made absolute first; pseudo-indices such
  // as LUA_GLOBALSINDEX pass unchanged.
  const int abs = idx < 0 && idx > LUA_REGISTRYINDEX ? lua_gettop(L) + idx + 1 : idx;
  lua_pushstring(L, key);
  lua_rawget(L, abs);
}

bool FXLUA_ItemIsNumber(lua_State* L, int i) {
  if (!lua_istable(L, -1)) return false;
  lua_rawgeti(L, -1, i);
  const bool number = lua_type(L, -1) == LUA_TNUMBER;
  lua_pop(L, 1);
  return number;
}

int FXLUA_Length(lua_State* L) {
  return lua_istable(L, -1) ? static_cast<int>(lua_objlen(L, -1)) : 0;
}
