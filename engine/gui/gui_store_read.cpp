/*
 * Looks up description tables on the Lua stack and copies colours out of them, popping whatever it
 * pushed except the one table GUI_PushDescription hands to its caller.
 */
#include "engine/gui/gui_store_read.h"

#include "engine/core/ini.h"

namespace {

constexpr const char* kGui = "gui";

TRV_Color ReadColorTop(lua_State* L) {
  return TRV_Color(INI_ItemInt(L, 1), INI_ItemInt(L, 2), INI_ItemInt(L, 3), INI_ItemInt(L, 4));
}

}  // namespace

lua_State* GUI_PushDescription(const char* kind, const char* name) {
  lua_State* L = INI_GetState();
  if (!L) return nullptr;
  INI_PushPath(kGui, kind, name);
  if (lua_istable(L, -1)) return L;
  lua_pop(L, 1);
  return nullptr;
}

bool GUI_ReadColorField(lua_State* L, const char* key, TRV_Color& out) {
  if (!lua_istable(L, -1) || !lua_checkstack(L, 2)) return false;
  lua_pushstring(L, key);
  // The key on the top is replaced by its value, which ReadColorTop then reads there; a missing
  // key gives nil and fails the table test.
  lua_rawget(L, -2);
  const bool found = lua_istable(L, -1);
  if (found) out = ReadColorTop(L);
  lua_pop(L, 1);
  return found;
}

bool GUI_ReadColorDescription(const char* kind, const char* name, TRV_Color& out) {
  lua_State* L = GUI_PushDescription(kind, name);
  if (!L) return false;
  out = ReadColorTop(L);
  lua_pop(L, 1);
  return true;
}
