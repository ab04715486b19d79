// Loading Lua source and reading its numbers, shared by the engine's store and the game's
// Lua wrapper.
// - Chunks are source text only: a precompiled chunk (first byte ESC, "\033Lua") is refused
//   with a log line, because Lua 5.1 runs bytecode unchecked and a broken one can crash it.
// - Loading pushes the compiled function or an error message and answers 0 or a Lua error
//   code, like luaL_loadfile; it raises no Lua error.
#pragma once

#include <cstddef>
#include <lua.hpp>
#include <string>

int LUA_LoadText(lua_State* L, const char* text, size_t size, const char* chunk_name);
// The chunk is named "@path" so messages read "path:line: ...". A missing or unreadable
// file answers LUA_ERRFILE with Lua's usual "cannot open/read" message.
int LUA_LoadTextFile(lua_State* L, const char* path);
// Loads and runs the file in a protected call without arguments or results. "" on
// success, else Lua's message (the stack is left as it was in both cases).
std::string LUA_RunTextFile(lua_State* L, const char* path);
// The error value at the index as text, for messages.
std::string LUA_ErrorText(lua_State* L, int index);
// The panic handler of both states. Unwinding a C++ exception through Lua's C frames is
// undefined, so an unprotected error (only running out of memory remains one) is logged
// and ends the program.
int LUA_Panic(lua_State* L);
// Truncation toward zero, saturated at the int range; NaN gives 0.
int LUA_NumberToInt(lua_Number x);
