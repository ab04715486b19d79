/*
 * Loads both data files from inside the folder and gathers what the rules say. The engine file
 * goes first, because its check is handed the names that the game check then receives, and a file
 * that does not run becomes a problem line instead of ending the check.
 */
#include "tools/datacheck/datacheck.h"

#include <unistd.h>

#include <filesystem>

#include "engine/core/ini.h"
#include "engine/core/lua_script.h"
#include "engine/core/lua_util.h"
#include "tools/datacheck/rules.h"

namespace {

constexpr const char* kEngineData = "q_engine_data.lua";
constexpr const char* kGameData = "q_gamedata.lua";

// Lua's own message for a file the store would not run (the store only logs it).
std::string RunMessage(const char* file) {
  lua_State* L = luaL_newstate();
  if (!L) return "no Lua state";
  lua_atpanic(L, LUA_Panic);
  luaL_openlibs(L);
  // A fresh state repeats the run just to obtain the error text.
  std::string message = LUA_RunTextFile(L, file);
  lua_close(L);
  return message;
}

}  // namespace

std::vector<std::string> CheckDataFolder(const std::string& folder) {
  std::vector<std::string> problems;
  EngineNames names;
  std::error_code ec;
  // Saved before the chdir, which moves the whole process; relative file names in the data then
  // resolve inside the folder.
  const std::filesystem::path before = std::filesystem::current_path(ec);
  const std::string absolute = std::filesystem::absolute(folder, ec).string();
  if (chdir(absolute.c_str()) != 0) return {folder + ": not a folder"};

  if (!INI_Init()) {
    problems.push_back(std::string(kEngineData) + ": does not run: " + RunMessage(kEngineData));
  } else {
    CheckEngineData(INI_GetState(), ".", problems, &names);
  }
  INI_Done();

  try {
    TRV_LuaScript game;
    game.DoFile(kGameData);
    CheckGameData(game.GetState(), problems, names);
  } catch (const TRVE_LuaDoFileError& e) {
    problems.push_back(std::string(kGameData) + ": does not run: " + e.GetLuaMessage());
  } catch (const TRVE_LuaError& e) {
    problems.push_back(std::string(kGameData) + ": " + e.GetMessage());
  }
  if (chdir(before.c_str()) != 0) problems.push_back("cannot return to " + before.string());
  return problems;
}
