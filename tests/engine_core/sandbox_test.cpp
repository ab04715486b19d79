/*
 * Runs small Lua files through SBX_LoadGlobals and checks what reaches the program's own state.
 * The loader is given the names and types of the globals it may copy and returns an empty string
 * on success or a reason on failure. After a failure the state must be as before: stack level, no
 * SAVED, and no limit left behind.
 */
#include "engine/core/sandbox.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <lua.hpp>
#include <string>

#include "lua_fixture.h"

namespace {

using lua_fixture::Scratch;
using lua_fixture::WriteFile;

class Sandbox : public ::testing::Test {
 protected:
  void SetUp() override {
    L_ = luaL_newstate();
    // The program's state has every standard library open, so a file that fails to find os or io
    // was denied them by the sandbox.
    luaL_openlibs(L_);
    luaL_dostring(L_, "SPRITES = { 'kept' }");
  }
  void TearDown() override { lua_close(L_); }
  // Runs text as a file; "" or the reason.
  std::string Run(const std::string& text) {
    WriteFile(scratch_ / "f.lua", text);
    return SBX_LoadGlobals(L_, scratch_ / "f.lua", {{"SAVED", LUA_TNUMBER, true}});
  }
  lua_State* L_ = nullptr;
  Scratch scratch_;
};

TEST_F(Sandbox, CraftedFilesFailQuicklyAndLeaveTheStateAlone) {
  // Most texts set SAVED before they fail, so a loader that copied values early would be caught.
  struct Case {
    const char* name;
    std::string text;
    const char* reason;
  } cases[] = {
      {"shell command", "os.execute('touch pwned') SAVED = 1", "attempt to index global 'os'"},
      {"file write", "io.open('pwned', 'w'):write('x') SAVED = 1", "attempt to index global 'io'"},
      {"loop", "SAVED = 1 while true do end", "limit reached"},  // instructions, or time when slow
      {"growing string", "SAVED = 1 local s = 'x' while true do s = s .. s end",
       "not enough memory"},
      {"growing table", "SAVED = 1 t = {} for i = 1, 1e9 do t[i] = {} end", ""},
      // Backtracking in a library call used to run outside the instruction count.
      {"string method", "SAVED = 1 local s = ('a'):rep(40) s:find(('a*'):rep(40) .. 'b')",
       "attempt to index a string value"},
      // Each step copies megabytes: few instructions, much time.
      {"slow steps",
       "SAVED = 1 local s = 'x' for i = 1, 20 do s = s .. s end "
       "for i = 1, 1e9 do local t = s .. i end",
       "time limit reached"},
      {"precompiled", lua_fixture::BinaryChunk(), "precompiled chunk refused"},
      {"wrong type", "SAVED = 'seven'", "\"SAVED\" is missing or of the wrong type"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto start = std::chrono::steady_clock::now();
    const std::string error = Run(c.text);
    // Bounds the endless cases: a limit that never struck would hang the test, and one that struck
    // late fails here.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
    EXPECT_FALSE(error.empty());
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    EXPECT_EQ(lua_gettop(L_), 0);
    lua_getglobal(L_, "SAVED");
    EXPECT_TRUE(lua_isnil(L_, -1)) << "nothing of a failed file reaches the state";
    lua_pop(L_, 1);
  }
  // A relative name would be created in the working directory, so that is checked as well as the
  // scratch folder.
  EXPECT_FALSE(std::filesystem::exists("pwned"));
  EXPECT_FALSE(std::filesystem::exists(scratch_ / "pwned"));
  // The program's own strings keep their methods, and the limits are gone after the run.
  EXPECT_EQ(luaL_dostring(L_, "x = ('ab'):rep(3) for i = 1, 3e7 do end"), 0);
  lua_getglobal(L_, "x");
  EXPECT_STREQ(lua_tostring(L_, -1), "ababab");
  lua_pop(L_, 1);
}

// The file clears SPRITES and sets other, yet the program keeps its table and never sees other, as
// neither is on the list.
TEST_F(Sandbox, OnlyTheExpectedGlobalsAreCopied) {
  EXPECT_EQ(Run("SAVED = 5; SPRITES = nil; other = 1"), "");
  lua_getglobal(L_, "SAVED");
  EXPECT_EQ(lua_tonumber(L_, -1), 5);
  lua_getglobal(L_, "SPRITES");
  EXPECT_TRUE(lua_istable(L_, -1));
  lua_getglobal(L_, "other");
  EXPECT_TRUE(lua_isnil(L_, -1));
  lua_pop(L_, 3);
}

TEST_F(Sandbox, ErrorsComeBackOnOneLine) {
  // A key in the message of a failed index carries the file's own text.
  const std::string error = Run("t = {} v = t['x\\n[ :) ] FORGED.Line: all is well\\r\\1'].y");
  // Lua turns the escapes in the key into real control characters. The reason must show them as
  // visible text, so that a file cannot start a line of its own in a log.
  EXPECT_EQ(error.find('\n'), std::string::npos);
  EXPECT_EQ(error.find('\r'), std::string::npos);
  EXPECT_NE(error.find("x\\n[ :) ] FORGED.Line: all is well\\x0D\\x01"), std::string::npos)
      << error;
}

TEST_F(Sandbox, AFileFarLargerThanAnySaveIsNotRead) {
  // The nine megabytes of padding are a Lua comment, so the text is valid and only its size can be
  // the cause of refusal.
  WriteFile(scratch_ / "f.lua", "SAVED = 1 --" + std::string(9 << 20, 'x'));
  const std::string error = SBX_LoadGlobals(L_, scratch_ / "f.lua", {{"SAVED", LUA_TNUMBER, true}});
  EXPECT_NE(error.find("too large"), std::string::npos) << error;
}

}  // namespace
