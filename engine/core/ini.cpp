#include "engine/core/ini.h"

#include <sys/stat.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/core/log.h"
#include "engine/core/lua_util.h"
#include "engine/core/sandbox.h"
#include "engine/core/settings.h"
#include "engine/core/user_file.h"
#include "platform/os.h"

namespace {

constexpr const char* kScreenFile = "screen.lua";
constexpr const char* kScreenKeys[] = {"w", "h", "bpp", "is_windowed"};

lua_State* g_lua = nullptr;
bool g_failed = false;
int g_saved_top = 0;
std::string g_key;      // last key of INI_NextKey
std::string g_sub_key;  // last key of INI_NextSubKey
std::string g_save_buffer;
std::string g_save_folder;

// Copies at most capacity - 1 bytes; a cut text is logged with the reader's name.
void CopyOut(char* dest, size_t capacity, const char* text, size_t len, const char* func) {
  if (!dest || capacity == 0) return;
  if (len >= capacity) {
    LOG_Module(LOG_WARNING, "LUA_INI", func, "text cut to %zu characters: %.60s", capacity - 1,
               text);
    len = capacity - 1;
  }
  memcpy(dest, text, len);
  dest[len] = '\0';
}

// Copies the string or number at the index (a slot the caller owns: a number is turned
// into its text in place); "" for any other value.
void CopyValue(lua_State* L, int index, char* dest, size_t capacity, const char* func) {
  if (lua_type(L, index) == LUA_TSTRING || lua_type(L, index) == LUA_TNUMBER) {
    size_t len = 0;
    const char* text = lua_tolstring(L, index, &len);
    CopyOut(dest, capacity, text, strnlen(text, len), func);
  } else {
    CopyOut(dest, capacity, "", 0, func);
  }
}

lua_Number ToNumber(lua_State* L, int index) {
  return lua_isnumber(L, index) ? lua_tonumber(L, index) : 0;
}

bool ToBool(lua_State* L, int index) {
  if (lua_isboolean(L, index)) return lua_toboolean(L, index) != 0;
  return LUA_NumberToInt(ToNumber(L, index)) != 0;
}

// Replaces the table on the top by table[key]; false when the top is not a table.
bool IndexByName(lua_State* L, const char* key) {
  if (!key || !lua_istable(L, -1)) return false;
  lua_pushstring(L, key);
  lua_rawget(L, -2);
  lua_remove(L, -2);
  return true;
}

// Replaces the table on the top by table[index + 1]; -1000 leaves it as it is.
bool IndexByPosition(lua_State* L, int index) {
  if (index == INI_NO_INDEX) return true;
  if (index == INT_MAX || !lua_istable(L, -1)) return false;
  lua_rawgeti(L, -1, index + 1);
  lua_remove(L, -2);
  return true;
}

// Pushes G (a global) and then G[T] when t is given; false when a level is not a table.
bool PushTable(const char* g, const char* t) {
  if (!g_lua || !g || !lua_checkstack(g_lua, 3)) return false;
  lua_pushvalue(g_lua, LUA_GLOBALSINDEX);
  if (!IndexByName(g_lua, g)) return false;
  if (t && !IndexByName(g_lua, t)) return false;
  return lua_istable(g_lua, -1);
}

// Starts a path read: clears the flag, saves the top and pushes the path's value.
bool BeginPath(const char* g, const char* t, const char* k, int i, int j) {
  g_failed = true;
  if (!g_lua) return false;
  g_saved_top = lua_gettop(g_lua);
  if (!g || !t || !k || !lua_checkstack(g_lua, 3)) return false;
  g_failed = false;
  lua_pushvalue(g_lua, LUA_GLOBALSINDEX);
  const bool ok = IndexByName(g_lua, g) && IndexByName(g_lua, t) && IndexByName(g_lua, k) &&
                  IndexByPosition(g_lua, j) && IndexByPosition(g_lua, i);
  if (!ok) {
    lua_settop(g_lua, g_saved_top);
    g_failed = true;
  }
  return ok;
}

void EndPath() {
  if (g_lua) lua_settop(g_lua, g_saved_top);
}

// One step of a key walk over the table that push_table leaves on the top.
template <typename PushTableFn>
void NextKeyStep(std::string& last_key, char* dest, size_t capacity, int resume,
                 PushTableFn push_table, const char* func) {
  g_failed = true;
  CopyOut(dest, capacity, "", 0, func);
  if (!g_lua) return;
  const int top = lua_gettop(g_lua);
  if (push_table() && lua_checkstack(g_lua, 4)) {
    lua_pushstring(g_lua, "next");
    lua_rawget(g_lua, LUA_GLOBALSINDEX);
    lua_pushvalue(g_lua, -2);
    if (resume) {
      lua_pushlstring(g_lua, last_key.data(), last_key.size());
    } else {
      lua_pushnil(g_lua);
    }
    // A resume key that is no longer in the table makes "next" raise an error.
    if (lua_pcall(g_lua, 2, 2, 0) == 0 &&
        (lua_type(g_lua, -2) == LUA_TSTRING || lua_type(g_lua, -2) == LUA_TNUMBER)) {
      size_t len = 0;
      const char* key = lua_tolstring(g_lua, -2, &len);
      last_key.assign(key, len);
      CopyOut(dest, capacity, key, strnlen(key, len), func);
      g_failed = false;
    }
  }
  lua_settop(g_lua, top);
}

// The four values of screen.SCREEN in the file's own table, checked; "" when they may be
// copied, else the reason.
std::string CheckScreen(lua_State* L) {
  lua_getfield(L, -1, "screen");
  if (lua_istable(L, -1))
    lua_getfield(L, -1, "SCREEN");
  else
    lua_pushnil(L);
  std::string error;
  if (!lua_istable(L, -1)) {
    error = "screen.SCREEN is not a table";
  } else {
    for (const char* key : kScreenKeys) {
      lua_getfield(L, -1, key);
      const int type = lua_type(L, -1);
      lua_pop(L, 1);
      const bool flag = std::string(key) == "is_windowed";
      if (type != LUA_TNIL && type != LUA_TNUMBER && !(flag && type == LUA_TBOOLEAN))
        error = std::string("screen.SCREEN.") + key + " is of the wrong type";
    }
  }
  lua_pop(L, 2);
  return error;
}

// The player's screen mode is optional. It is data: run sandboxed, with only the four
// values of screen.SCREEN copied into the store; a broken file is kept aside, and the
// defaults apply until shutdown writes a fresh one.
void ReadScreenFile() {
  if (g_save_folder.empty() || !lua_checkstack(g_lua, 8)) return;
  const std::string path = g_save_folder + kScreenFile;
  struct stat info;
  if (stat(path.c_str(), &info) != 0) return;
  lua_newtable(g_lua);  // the file's globals, with the table it fills
  lua_newtable(g_lua);
  lua_setfield(g_lua, -2, "screen");
  std::string error = SBX_RunFile(g_lua, path);
  if (error.empty()) error = CheckScreen(g_lua);
  if (!error.empty()) {
    lua_pop(g_lua, 1);
    LOG_Module(LOG_WARNING, "LUA_INI", "INI_Init", "%s ignored: %s", path.c_str(), error.c_str());
    UFILE_SetAside(path);
    return;
  }
  lua_getfield(g_lua, -1, "screen");
  lua_getfield(g_lua, -1, "SCREEN");
  lua_newtable(g_lua);  // the store's copy
  for (const char* key : kScreenKeys) {
    lua_getfield(g_lua, -2, key);
    lua_setfield(g_lua, -2, key);
  }
  lua_getglobal(g_lua, "screen");
  if (!lua_istable(g_lua, -1)) {
    lua_pop(g_lua, 1);
    lua_newtable(g_lua);
    lua_pushvalue(g_lua, -1);
    lua_setglobal(g_lua, "screen");
  }
  lua_insert(g_lua, -2);
  lua_setfield(g_lua, -2, "SCREEN");
  lua_pop(g_lua, 4);
}

}  // namespace

int INI_Init() {
  INI_SetSaveFolder();
  INI_Done();
  g_failed = false;
  g_lua = luaL_newstate();
  if (!g_lua) {
    LOG_Module(LOG_ERROR, "LUA_INI", "INI_Init", "can't create lua state");
    g_failed = true;
    return 0;
  }
  lua_atpanic(g_lua, LUA_Panic);
  luaL_openlibs(g_lua);
  const std::string error = LUA_RunTextFile(g_lua, INI_ENGINE_DATA);
  if (!error.empty()) {
    LOG_Module(LOG_ERROR, "LUA_INI", "INI_Init", "can't dofile %s", INI_ENGINE_DATA);
    LOG_Module(LOG_ERROR, "LUA_INI", "INI_Init", "%s", error.c_str());
    // The player's file fills in the engine data's tables: without them it would fail
    // through no fault of its own and be set aside.
    g_failed = true;
    return 0;
  }
  ReadScreenFile();
  return 1;
}

void INI_Done() {
  if (g_lua) lua_close(g_lua);
  g_lua = nullptr;
  g_key.clear();
  g_sub_key.clear();
}

bool INI_Failed() { return g_failed; }

lua_State* INI_GetState() { return g_lua; }

bool INI_PushPath(const char* g, const char* t, const char* k, int i, int j) {
  const bool ok = BeginPath(g, t, k, i, j);
  if (!ok && g_lua && lua_checkstack(g_lua, 1)) lua_pushnil(g_lua);
  return ok;
}

void INI_GetStr(char* dest, size_t capacity, const char* g, const char* t, const char* k, int i,
                int j) {
  if (BeginPath(g, t, k, i, j) && lua_isstring(g_lua, -1)) {
    CopyValue(g_lua, -1, dest, capacity, "INI_GetStr");
  } else {
    g_failed = true;
    CopyOut(dest, capacity, "", 0, "INI_GetStr");
  }
  EndPath();
}

int INI_GetInt(const char* g, const char* t, const char* k, int i, int j) {
  int value = 0;
  if (BeginPath(g, t, k, i, j) && lua_isnumber(g_lua, -1)) {
    value = LUA_NumberToInt(lua_tonumber(g_lua, -1));
  } else {
    g_failed = true;
  }
  EndPath();
  return value;
}

double INI_GetDouble(const char* g, const char* t, const char* k, int i, int j) {
  double value = 0.0;
  if (BeginPath(g, t, k, i, j) && lua_isnumber(g_lua, -1)) {
    value = lua_tonumber(g_lua, -1);
  } else {
    g_failed = true;
  }
  EndPath();
  return value;
}

bool INI_GetBool(const char* g, const char* t, const char* k, int i, int j) {
  bool value = false;
  if (BeginPath(g, t, k, i, j)) value = ToBool(g_lua, -1);
  EndPath();
  return value;
}

void INI_NextKey(char* dest, size_t capacity, const char* g, int resume) {
  NextKeyStep(
      g_key, dest, capacity, resume, [g] { return PushTable(g, nullptr); }, "INI_NextKey");
}

void INI_NextSubKey(char* dest, size_t capacity, const char* g, const char* t, int resume) {
  NextKeyStep(
      g_sub_key, dest, capacity, resume, [g, t] { return t && PushTable(g, t); }, "INI_NextSubKey");
}

void INI_StackStr(char* dest, size_t capacity, lua_State* L, int index) {
  if (L && lua_isstring(L, index) && lua_checkstack(L, 1)) {
    // A copy, so a number in the caller's slot (a key during a walk) stays a number.
    lua_pushvalue(L, index);
    CopyValue(L, -1, dest, capacity, "INI_StackStr");
    lua_pop(L, 1);
  } else {
    CopyOut(dest, capacity, "", 0, "INI_StackStr");
  }
}

namespace {

// Pushes t[i] (or t[key]) of the table on the top, nil when the top is not a table; the
// reader pops it.
void PushItem(lua_State* L, int i) {
  if (lua_istable(L, -1)) {
    lua_rawgeti(L, -1, i);
  } else {
    lua_pushnil(L);
  }
}

void PushField(lua_State* L, const char* key) {
  if (key && lua_istable(L, -1)) {
    lua_pushstring(L, key);
    lua_rawget(L, -2);
  } else {
    lua_pushnil(L);
  }
}

template <typename Push>
void ReadStr(lua_State* L, char* dest, size_t capacity, Push push, const char* func) {
  if (!L || !lua_checkstack(L, 2)) {
    CopyOut(dest, capacity, "", 0, func);
    return;
  }
  push();
  CopyValue(L, -1, dest, capacity, func);
  lua_pop(L, 1);
}

template <typename T, typename Push, typename Convert>
T ReadValue(lua_State* L, Push push, Convert convert) {
  if (!L || !lua_checkstack(L, 2)) return T();
  push();
  const T value = convert(L, -1);
  lua_pop(L, 1);
  return value;
}

float AsFloat(lua_State* L, int index) { return static_cast<float>(ToNumber(L, index)); }
int AsInt(lua_State* L, int index) { return LUA_NumberToInt(ToNumber(L, index)); }

}  // namespace

void INI_ItemStr(char* dest, size_t capacity, lua_State* L, int i) {
  ReadStr(
      L, dest, capacity, [L, i] { PushItem(L, i); }, "INI_ItemStr");
}
float INI_ItemFloat(lua_State* L, int i) {
  return ReadValue<float>(
      L, [L, i] { PushItem(L, i); }, AsFloat);
}
int INI_ItemInt(lua_State* L, int i) {
  return ReadValue<int>(
      L, [L, i] { PushItem(L, i); }, AsInt);
}
bool INI_ItemBool(lua_State* L, int i) {
  return ReadValue<bool>(
      L, [L, i] { PushItem(L, i); }, ToBool);
}

void INI_FieldStr(char* dest, size_t capacity, lua_State* L, const char* key) {
  ReadStr(
      L, dest, capacity, [L, key] { PushField(L, key); }, "INI_FieldStr");
}
float INI_FieldFloat(lua_State* L, const char* key) {
  return ReadValue<float>(
      L, [L, key] { PushField(L, key); }, AsFloat);
}
int INI_FieldInt(lua_State* L, const char* key) {
  return ReadValue<int>(
      L, [L, key] { PushField(L, key); }, AsInt);
}
bool INI_FieldBool(lua_State* L, const char* key) {
  return ReadValue<bool>(
      L, [L, key] { PushField(L, key); }, ToBool);
}

void INI_SetStr(const char* text) {
  if (!text) return;
  const size_t len = strlen(text);
  if (g_save_buffer.size() + len + 1 >= INI_SAVE_BUFFER_SIZE) {
    LOG_Module(LOG_ERROR, "LUA_INI", "INI_SetStr", "save buffer full. string %s discarded", text);
    return;
  }
  g_save_buffer.append(text, len);
  g_save_buffer.push_back('\n');
}

void INI_SetSaveFolder() {
  g_save_folder = PLAT_NormalizePath(Q_GetStateStr(Q_STATE_USERDATA));
  // No folder means nothing is saved; never the working directory, which holds the
  // shipped data.
  if (!g_save_folder.empty() && g_save_folder.back() != '/') g_save_folder += '/';
}

void INI_SaveFile(const char* name) {
  const std::string path = g_save_folder + (name ? name : "");
  if (g_save_folder.empty()) {
    LOG_Module(LOG_WARNING, "LUA_INI", "INI_SaveFile", "no user folder; %s is not saved",
               name ? name : "");
  } else if (!name || !UFILE_Replace(path, g_save_buffer.data(), g_save_buffer.size())) {
    LOG_Module(LOG_WARNING, "LUA_INI", "INI_SaveFile", "saving file '%s' failed", path.c_str());
  }
  g_save_buffer.clear();
}

void INI_SaveScreenFile(int width, int height, int bpp, bool windowed) {
  char line[64];
  INI_SetStr("screen.SCREEN\t= {");
  snprintf(line, sizeof line, "\tis_windowed = %i;", windowed ? 1 : 0);
  INI_SetStr(line);
  snprintf(line, sizeof line, "\tbpp         = %i;", bpp);
  INI_SetStr(line);
  snprintf(line, sizeof line, "\tw           = %i;", width);
  INI_SetStr(line);
  snprintf(line, sizeof line, "\th           = %i;", height);
  INI_SetStr(line);
  INI_SetStr("}");
  INI_SaveFile(kScreenFile);
}
