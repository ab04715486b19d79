// Reading of the widget descriptions that live as plain tables in the engine store
// (gui.IMAGES and gui.TEXTS): the description pushed by name, and {a, r, g, b} colours.
// Every access is raw and type-tested, so no Lua error can be raised; what is not found
// reads as absent. Never throws. Single thread.
#pragma once

#include <lua.hpp>

#include "engine/media/interfaces.h"

// Pushes gui.<kind>[name] and answers the store's state when it is a table; otherwise
// pushes nothing and answers nullptr. The caller pops the table.
lua_State* GUI_PushDescription(const char* kind, const char* name);
// The {a, r, g, b} list under key in the table on the top of L; false, out untouched, when
// it is not a table.
bool GUI_ReadColorField(lua_State* L, const char* key, TRV_Color& out);
// The {a, r, g, b} list that is the description gui.<kind>[name]; false when there is none.
bool GUI_ReadColorDescription(const char* kind, const char* name, TRV_Color& out);
