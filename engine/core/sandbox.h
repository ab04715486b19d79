// Runs the player's files (screen mode, profiles, options, scores) as plain data: anyone
// can edit them, so a file may neither run commands, touch the program's own tables, nor
// hang or exhaust the program.
// - The file runs with a table of its own as its globals and nothing to call: no library
//   functions, and strings lose their methods for the run, so no call can spend time
//   outside the instruction count.
// - Limits: an instruction count, a memory budget, a wall-clock limit and a file size; a
//   file that reaches one fails like a file with an error.
// - Errors come back on one line, control characters escaped, so a file's text cannot forge
//   log lines.
// Never raises a Lua error; the stack is left as it was unless said otherwise.
#pragma once

#include <initializer_list>
#include <string>

struct lua_State;

// Runs the file with the table on the stack top as its globals (the table stays). "" on
// success, else the reason.
std::string SBX_RunFile(lua_State* L, const std::string& path);

// A global the file is expected to define, and the Lua type it must have when present
// (LUA_TNONE: any type). A required global that is missing makes the file broken.
struct SandboxGlobal {
  const char* name;
  int type;
  bool required;
};

// Runs the file in a fresh table and copies only the expected globals into the state's
// globals, after all of them passed their check. "" on success, else the reason.
std::string SBX_LoadGlobals(lua_State* L, const std::string& path,
                            std::initializer_list<SandboxGlobal> globals);
