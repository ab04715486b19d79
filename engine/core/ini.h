// The engine's Lua store: one Lua 5.1 state holding the engine's descriptive data, loaded
// at start-up from "q_engine_data.lua" (working directory) and the user's "screen.lua".
// - Readers never throw. A failed read yields "", 0, 0.0 or false and sets one error flag,
//   which every path read and every key-walk step clears first; test INI_Failed after it.
// - A path is G[T][K][j + 1][i + 1] with indexes given from 0; -1000 leaves an index out.
//   Every level is type-tested before it is indexed, with raw access (no metatables), so
//   no Lua error is ever raised outside a protected call.
// - String destinations are bounded: pass a char array (its size is the bound) or a
//   pointer and its capacity; longer texts are cut and logged.
// - Files are run as source text only; precompiled chunks are refused.
// - The save buffer holds 100,000 bytes of text; INI_SaveFile replaces the file atomically
//   (temporary file in the same folder, flushed, renamed over the old one).
// Single thread.
#pragma once

#include <cstddef>
#include <lua.hpp>

// The exception type of the store's readers; nothing in the store raises it, since every
// Lua error is kept inside a protected call.
class LUAE_Error {};

enum { INI_NO_INDEX = -1000, INI_SAVE_BUFFER_SIZE = 100000 };

inline constexpr const char* INI_ENGINE_DATA = "q_engine_data.lua";  // in the working folder

// Sets the save folder, creates the state, runs "q_engine_data.lua" and reads the user's
// "screen.lua" as data (sandboxed; only screen.SCREEN's w, h, bpp and is_windowed reach the
// store, and a broken file is kept aside as name + ".broken"). 1 on success; 0 with the flag set when the state or the engine data fails.
int INI_Init();
void INI_Done();
bool INI_Failed();
// The store's state, for modules that walk a table pushed with INI_PushPath (nullptr
// before INI_Init and after INI_Done).
lua_State* INI_GetState();

// Pushes exactly one value: the value at the path, or nil with the flag set when a level
// on the way is not a table. The caller pops it (lua_pop(INI_GetState(), 1)).
bool INI_PushPath(const char* g, const char* t, const char* k, int i = INI_NO_INDEX,
                  int j = INI_NO_INDEX);

// A string, or a number's text; "" and the flag otherwise.
void INI_GetStr(char* dest, size_t capacity, const char* g, const char* t, const char* k,
                int i = INI_NO_INDEX, int j = INI_NO_INDEX);
template <size_t N>
void INI_GetStr(char (&dest)[N], const char* g, const char* t, const char* k, int i = INI_NO_INDEX,
                int j = INI_NO_INDEX) {
  INI_GetStr(dest, N, g, t, k, i, j);
}
// A number, truncated toward zero (saturated at the int range); 0 and the flag otherwise.
int INI_GetInt(const char* g, const char* t, const char* k, int i = INI_NO_INDEX,
               int j = INI_NO_INDEX);
double INI_GetDouble(const char* g, const char* t, const char* k, int i = INI_NO_INDEX,
                     int j = INI_NO_INDEX);
// A boolean unchanged, else the integer conversion != 0 (nil and non-numbers false). The
// flag is set only when the path cannot be indexed.
bool INI_GetBool(const char* g, const char* t, const char* k, int i = INI_NO_INDEX,
                 int j = INI_NO_INDEX);

// Key walks through the global "next": resume 0 gives the first key, 1 the key after the
// one returned last. The flag is set at the end, when the table is missing, or after a
// numeric key. Each walk keeps its own last key.
void INI_NextKey(char* dest, size_t capacity, const char* g, int resume);
template <size_t N>
void INI_NextKey(char (&dest)[N], const char* g, int resume) {
  INI_NextKey(dest, N, g, resume);
}
void INI_NextSubKey(char* dest, size_t capacity, const char* g, const char* t, int resume);
template <size_t N>
void INI_NextSubKey(char (&dest)[N], const char* g, const char* t, int resume) {
  INI_NextSubKey(dest, N, g, t, resume);
}

// Readers of the table on the stack top of any state: they leave the flag alone and pop
// what they push. Item readers take a Lua index unchanged. Strings: text or a number's
// text, else ""; floats and ints: a number, else 0; bools: a boolean, else int != 0. A
// top that is not a table reads as the neutral value.
void INI_StackStr(char* dest, size_t capacity, lua_State* L, int index);
template <size_t N>
void INI_StackStr(char (&dest)[N], lua_State* L, int index) {
  INI_StackStr(dest, N, L, index);
}
void INI_ItemStr(char* dest, size_t capacity, lua_State* L, int i);
template <size_t N>
void INI_ItemStr(char (&dest)[N], lua_State* L, int i) {
  INI_ItemStr(dest, N, L, i);
}
float INI_ItemFloat(lua_State* L, int i);
int INI_ItemInt(lua_State* L, int i);
bool INI_ItemBool(lua_State* L, int i);
void INI_FieldStr(char* dest, size_t capacity, lua_State* L, const char* key);
template <size_t N>
void INI_FieldStr(char (&dest)[N], lua_State* L, const char* key) {
  INI_FieldStr(dest, N, L, key);
}
float INI_FieldFloat(lua_State* L, const char* key);
int INI_FieldInt(lua_State* L, const char* key);
bool INI_FieldBool(lua_State* L, const char* key);

// Save buffer: appends the text and a line break while the total stays below 100,000
// bytes; else the text is dropped with a log line.
void INI_SetStr(const char* text);
// Save folder = the user-data folder (setting 4) and a separator; none when the setting is
// empty, and then nothing is saved.
void INI_SetSaveFolder();
// Writes the buffer to save folder + name, replacing the file only when the whole text
// reached the disk, then empties the buffer (also after a failure).
void INI_SaveFile(const char* name);
// Saves the user's "screen.lua" in its six lines: screen.SCREEN with is_windowed, bpp, w
// and h, which the next INI_Init reads back.
void INI_SaveScreenFile(int width, int height, int bpp, bool windowed);
