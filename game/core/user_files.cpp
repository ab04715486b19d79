#include "game/core/user_files.h"

#include <lua.hpp>
#include <sys/stat.h>

#include <charconv>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/core/lua_util.h"
#include "engine/core/settings.h"
#include "engine/core/user_file.h"

namespace {

constexpr const char* kTag = "A0_USERFILES";
// Far more than any save file needs; a file that loops for ever is stopped.
constexpr int kInstructionLimit = 20'000'000;

// And far more memory than any save file needs; a file that grows without end is stopped.
constexpr long long kMemoryLimit = 64ll << 20;

void StopRunaway(lua_State* L, lua_Debug*) { luaL_error(L, "instruction limit reached"); }

// The state's own allocator, refusing growth past the budget while a user file runs.
struct MemoryBudget {
  lua_Alloc inner;
  void* inner_ud;
  long long grown;
};

void* BudgetedAlloc(void* ud, void* ptr, size_t osize, size_t nsize) {
  MemoryBudget* budget = static_cast<MemoryBudget*>(ud);
  const long long change = static_cast<long long>(nsize) - static_cast<long long>(osize);
  if (nsize > 0 && change > 0 && budget->grown + change > kMemoryLimit) return nullptr;
  void* result = budget->inner(budget->inner_ud, ptr, osize, nsize);
  if (result || nsize == 0) budget->grown += change;
  return result;
}

bool Exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

std::string luaQuote(const std::string& bytes) {
  std::string out;
  out.reserve(bytes.size() + 8);
  for (unsigned char c : bytes) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20 || c == 0x7F) {
          // Always three digits, so a following digit never joins the escape.
          char esc[5];
          snprintf(esc, sizeof esc, "\\%03u", c);
          out += esc;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out;
}

std::string luaInt(long long value) {
  char text[24];
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

std::string userFilePath(const char* name) {
  return std::string(Q_GetStateStr(Q_STATE_USERDATA)) + "/" + name;
}

std::string shippedFilePath(const char* name) { return std::string("userdata/") + name; }

std::string runSandboxedFile(lua_State* L, const std::string& path,
                             std::initializer_list<UserGlobal> globals) {
  const int top = lua_gettop(L);
  if (!lua_checkstack(L, 4)) return "Lua stack overflow";
  if (LUA_LoadTextFile(L, path.c_str()) != 0) {
    std::string error = LUA_ErrorText(L, -1);
    lua_settop(L, top);
    return error;
  }
  lua_newtable(L);  // the file's own globals
  lua_pushvalue(L, -1);
  lua_setfenv(L, -3);
  lua_insert(L, -2);  // env, chunk
  MemoryBudget budget{nullptr, nullptr, 0};
  budget.inner = lua_getallocf(L, &budget.inner_ud);
  lua_setallocf(L, BudgetedAlloc, &budget);
  lua_sethook(L, StopRunaway, LUA_MASKCOUNT, kInstructionLimit);
  const int status = lua_pcall(L, 0, 0, 0);
  lua_sethook(L, nullptr, 0, 0);
  lua_setallocf(L, budget.inner, budget.inner_ud);
  if (status != 0) {
    std::string error = LUA_ErrorText(L, -1);
    lua_settop(L, top);
    return error;
  }
  // Check every expected global before any reaches the game's state.
  for (const UserGlobal& g : globals) {
    lua_getfield(L, -1, g.name);
    const int type = lua_type(L, -1);
    lua_pop(L, 1);
    if (type == LUA_TNIL ? g.required : (g.type != LUA_TNONE && type != g.type)) {
      lua_settop(L, top);
      return std::string("\"") + g.name + "\" is missing or of the wrong type";
    }
  }
  for (const UserGlobal& g : globals) {
    lua_getfield(L, -1, g.name);
    if (lua_isnil(L, -1))
      lua_pop(L, 1);
    else
      lua_setfield(L, LUA_GLOBALSINDEX, g.name);
  }
  lua_settop(L, top);
  return "";
}

UserFileResult runUserFile(lua_State* L, const char* name, std::initializer_list<UserGlobal> globals) {
  const std::string path = userFilePath(name);
  UserFileResult result = UserFileResult::kMissing;
  if (Exists(path)) {
    const std::string error = runSandboxedFile(L, path, globals);
    if (error.empty()) return UserFileResult::kLoaded;
    if (UFILE_SetAside(path))
      LOG_Module(LOG_WARNING, kTag, "runUserFile", "%s is broken (%s); kept as %s.broken", name,
                 error.c_str(), name);
    else
      LOG_Module(LOG_WARNING, kTag, "runUserFile", "%s is broken (%s)", name, error.c_str());
    result = UserFileResult::kReplaced;
  }
  const std::string shipped = shippedFilePath(name);
  if (shipped != path && Exists(shipped)) {
    const std::string error = runSandboxedFile(L, shipped, globals);
    if (error.empty()) return result;
    LOG_Module(LOG_WARNING, kTag, "runUserFile", "default %s failed: %s", name, error.c_str());
  }
  return UserFileResult::kNothing;
}

bool writeUserFile(const char* name, const std::string& text) {
  const std::string path = userFilePath(name);
  if (UFILE_Replace(path, text.data(), text.size())) return true;
  LOG_Module(LOG_WARNING, kTag, "writeUserFile", "saving file '%s' failed", path.c_str());
  return false;
}
