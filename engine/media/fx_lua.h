// Stack helpers that the effect modules need beside the store's own readers (INI_Field*,
// INI_Item*): pushing a nested table and testing an item's type. Every access is raw (no
// metamethods) and type-tested first, so a malformed description never raises a Lua error.
#pragma once

struct lua_State;

// Pushes exactly one value: t[key] of the table at idx, or nil when idx is not a table.
void FXLUA_PushField(lua_State* L, int idx, const char* key);
// Item i of the table on top is a number (not a numeric string).
bool FXLUA_ItemIsNumber(lua_State* L, int i);
// The array length of the table on top (0 for anything else).
int FXLUA_Length(lua_State* L);
