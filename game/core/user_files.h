// The player's Lua files (profiles, options, high scores, level bests) as the game reads
// and writes them.
// - luaQuote makes any bytes safe between the double quotes of a generated Lua string:
//   the literal always denotes exactly those bytes, so a typed name never becomes code.
// - runUserFile runs a user file in the engine's sandbox (no functions to call, instruction,
//   memory and time limits, an environment of its own) and copies only the globals it is
//   expected to define into the game's state: a shared save file can neither run commands,
//   replace game data nor hang the start.
//   A file that fails to run, or defines an expected global of the wrong type, is renamed
//   to name + ".broken" (so the next save cannot destroy it), logged, and the program's own
//   default copy (userdata/ in the working directory) is run in its place.
// - writeUserFile replaces the file atomically; a failure is logged and the old file stays.
// - Without a user folder (none could be written) only the shipped copies are read and
//   nothing is written.
#pragma once

#include <initializer_list>
#include <string>

#include "engine/core/sandbox.h"

struct lua_State;

std::string luaQuote(const std::string& bytes);
// Decimal text of an int, whatever the locale.
std::string luaInt(long long value);

// "<user-data folder>/<name>" ("" without a user folder) and "userdata/<name>" (the shipped
// default).
std::string userFilePath(const char* name);
std::string shippedFilePath(const char* name);

using UserGlobal = SandboxGlobal;

enum class UserFileResult {
  kLoaded,      // the user's file ran
  kMissing,     // no user file; the shipped copy ran when there was one
  kReplaced,    // the user's file was broken, set aside, and the shipped copy ran
  kNothing,     // neither the user's file nor a shipped copy could be run
};

UserFileResult runUserFile(lua_State* L, const char* name, std::initializer_list<UserGlobal> globals);

bool writeUserFile(const char* name, const std::string& text);
