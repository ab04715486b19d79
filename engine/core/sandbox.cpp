#include "engine/core/sandbox.h"

#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <lua.hpp>

#include "engine/core/log.h"
#include "engine/core/lua_util.h"

namespace {

// Far more than any save file needs; a file that loops for ever is stopped.
constexpr long long kInstructionLimit = 20'000'000;
// The hook runs every so many instructions; small, since one concatenation may copy
// megabytes.
constexpr int kHookPeriod = 100;
constexpr double kTimeLimitSeconds = 2.0;
// And far more memory than any save file needs; a file that grows without end is stopped.
constexpr long long kMemoryLimit = 64ll << 20;
constexpr long long kFileSizeLimit = 8ll << 20;

using Clock = std::chrono::steady_clock;

// One run's limits; a file runs at a time (single thread), so the hook finds them here.
struct Run {
  long long instructions = 0;
  Clock::time_point deadline;
};
Run g_run;

void CheckLimits(lua_State* L, lua_Debug*) {
  g_run.instructions += kHookPeriod;
  if (g_run.instructions > kInstructionLimit) luaL_error(L, "instruction limit reached");
  if (Clock::now() > g_run.deadline) luaL_error(L, "time limit reached");
}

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

// Installs the limits and takes the string methods away for one run; the destructor puts
// everything back, so no path leaves the state limited.
class Limits {
 public:
  explicit Limits(lua_State* L) : L_(L) {
    budget_.inner = lua_getallocf(L, &budget_.inner_ud);
    lua_setallocf(L, BudgetedAlloc, &budget_);
    lua_pushliteral(L, "");
    has_string_meta_ = lua_getmetatable(L, -1) != 0;
    if (has_string_meta_) {
      string_meta_ = luaL_ref(L, LUA_REGISTRYINDEX);
      lua_pushnil(L);
      lua_setmetatable(L, -2);  // nil removes the metatable of every string
    }
    lua_pop(L, 1);
    g_run.instructions = 0;
    g_run.deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                        std::chrono::duration<double>(kTimeLimitSeconds));
    lua_sethook(L, CheckLimits, LUA_MASKCOUNT, kHookPeriod);
  }
  ~Limits() {
    lua_sethook(L_, nullptr, 0, 0);
    lua_setallocf(L_, budget_.inner, budget_.inner_ud);
    if (has_string_meta_) {
      lua_pushliteral(L_, "");
      lua_rawgeti(L_, LUA_REGISTRYINDEX, string_meta_);
      lua_setmetatable(L_, -2);
      lua_pop(L_, 1);
      luaL_unref(L_, LUA_REGISTRYINDEX, string_meta_);
    }
  }
  Limits(const Limits&) = delete;
  Limits& operator=(const Limits&) = delete;

 private:
  lua_State* L_;
  MemoryBudget budget_{nullptr, nullptr, 0};
  bool has_string_meta_ = false;
  int string_meta_ = LUA_NOREF;
};

// The whole file, or false with the reason; a file far larger than any save is refused
// before it is read.
bool ReadWhole(const std::string& path, std::string* text, std::string* error) {
  struct stat info;
  if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
    *error = "cannot open " + path;
    return false;
  }
  if (info.st_size > kFileSizeLimit) {
    *error = path + " is too large";
    return false;
  }
  FILE* file = fopen(path.c_str(), "rb");
  if (!file) {
    *error = "cannot open " + path;
    return false;
  }
  char block[16384];
  size_t got;
  while ((got = fread(block, 1, sizeof block, file)) > 0 &&
         text->size() <= static_cast<size_t>(kFileSizeLimit))
    text->append(block, got);
  const bool failed = ferror(file) != 0;
  fclose(file);
  if (failed) *error = "cannot read " + path;
  if (text->size() > static_cast<size_t>(kFileSizeLimit)) *error = path + " is too large";
  return error->empty();
}

}  // namespace

std::string SBX_RunFile(lua_State* L, const std::string& path) {
  const int top = lua_gettop(L);
  if (!lua_checkstack(L, 4)) return "Lua stack overflow";
  std::string text, error;
  if (!ReadWhole(path, &text, &error)) return LOG_OneLine(error);
  int status = 0;
  {
    const Limits limits(L);
    const std::string name = "@" + path;
    status = LUA_LoadText(L, text.data(), text.size(), name.c_str());
    if (status == 0) {
      lua_pushvalue(L, top);
      lua_setfenv(L, -2);
      status = lua_pcall(L, 0, 0, 0);
    }
  }
  if (status != 0) error = LOG_OneLine(LUA_ErrorText(L, -1));
  lua_settop(L, top);
  // What a failed file piled up must not stay until the game's own collection.
  if (status != 0) lua_gc(L, LUA_GCCOLLECT, 0);
  return error;
}

std::string SBX_LoadGlobals(lua_State* L, const std::string& path,
                            std::initializer_list<SandboxGlobal> globals) {
  const int top = lua_gettop(L);
  if (!lua_checkstack(L, 4)) return "Lua stack overflow";
  lua_newtable(L);  // the file's own globals
  std::string error = SBX_RunFile(L, path);
  // Every expected global is checked before any reaches the state.
  for (const SandboxGlobal& g : globals) {
    if (!error.empty()) break;
    lua_getfield(L, -1, g.name);
    const int type = lua_type(L, -1);
    lua_pop(L, 1);
    if (type == LUA_TNIL ? g.required : (g.type != LUA_TNONE && type != g.type))
      error = std::string("\"") + g.name + "\" is missing or of the wrong type";
  }
  for (const SandboxGlobal& g : globals) {
    if (!error.empty()) break;
    lua_getfield(L, -1, g.name);
    if (lua_isnil(L, -1))
      lua_pop(L, 1);
    else
      lua_setfield(L, LUA_GLOBALSINDEX, g.name);
  }
  lua_settop(L, top);
  return error;
}
