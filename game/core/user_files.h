// The player's Lua files (profiles, options, high scores, level bests) as the game reads
// and writes them.
// - luaQuote makes any bytes safe between the double quotes of a generated Lua string:
//   the literal always denotes exactly those bytes, so a typed name never becomes code.
// - runUserFile runs a user file with no standard library, an instruction and a memory limit, in an
//   environment of its own, and copies only the globals it is expected to define into the
//   game's state: a shared save file can neither run commands nor replace game data.
//   A file that fails to run, or defines an expected global of the wrong type, is renamed
//   to name + ".broken" (so the next save cannot destroy it), logged, and the program's own
//   default copy (userdata/ in the working directory) is run in its place.
// - writeUserFile replaces the file atomically; a failure is logged and the old file stays.
#pragma once

#include <initializer_list>
#include <string>

struct lua_State;

std::string luaQuote(const std::string& bytes);
// Decimal text of an int, whatever the locale.
std::string luaInt(long long value);

// "<user-data folder>/<name>" and "userdata/<name>" (the shipped default).
std::string userFilePath(const char* name);
std::string shippedFilePath(const char* name);

// A global the file is expected to define, and the Lua type it must have when present
// (LUA_TNONE: any type). A required global that is missing makes the file broken.
struct UserGlobal {
  const char* name;
  int type;
  bool required;
};

enum class UserFileResult {
  kLoaded,      // the user's file ran
  kMissing,     // no user file; the shipped copy ran when there was one
  kReplaced,    // the user's file was broken, set aside, and the shipped copy ran
  kNothing,     // neither the user's file nor a shipped copy could be run
};

UserFileResult runUserFile(lua_State* L, const char* name, std::initializer_list<UserGlobal> globals);
// Runs one file in the sandbox; "" on success, else the reason.
std::string runSandboxedFile(lua_State* L, const std::string& path,
                             std::initializer_list<UserGlobal> globals);

bool writeUserFile(const char* name, const std::string& text);
