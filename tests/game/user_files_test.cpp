/*
 * Covers the Lua side of user files from both ends: turning arbitrary text into Lua source, and
 * running or writing a player's file with a shipped copy to fall back on. The fixture clears SAVED
 * in the game's shared Lua state before a test, which then puts files in a temporary folder and
 * runs them by name with a list of expected globals. The result code, SAVED and the files left on
 * disk together tell which copy ran.
 */
#include "game/core/user_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <lua.hpp>
#include <string>

#include "game/core/game_lua.h"
#include "tests/support/temp_user_folder.h"

namespace {

// The names players type, hand-edit or download; every byte must come back unchanged.
const std::string kHostileNames[] = {
    "Ann",
    "x\"] = nil; os.exit() --",
    "back\\slash\\",
    "two\nlines\r\tand tab",
    std::string("\x01") + "1" + "\x7f" + std::string(1, '\0') + "9",
    "%s%n%%",
    "]]--[[",
    "Zo\xc3\xab \xe2\x98\x85",
};

TEST(LuaQuote, EveryNameRoundTripsThroughLua) {
  lua_State* L = luaL_newstate();
  for (const std::string& name : kHostileNames) {
    const std::string chunk = "name = \"" + luaQuote(name) + "\"";
    // The chunk is passed with its length and in text-only mode, so a name is judged by how it
    // parses as source, not by where a C string would end.
    ASSERT_EQ(luaL_loadbuffer(L, chunk.data(), chunk.size(), "t"), 0) << chunk;
    ASSERT_EQ(lua_pcall(L, 0, 0, 0), 0);
    lua_getglobal(L, "name");
    size_t len = 0;
    // The length is needed because one name holds a zero byte; building the string from the
    // pointer alone would cut it there.
    const char* back = lua_tolstring(L, -1, &len);
    EXPECT_EQ(std::string(back, len), name);
    lua_pop(L, 1);
  }
  lua_close(L);
  // The escape must be padded to three digits. Lua reads up to three after a backslash, so byte 1
  // followed by the character 1 written as \11 would come back as the single byte 11. The literal
  // is split for the same reason: a C++ hex escape would swallow the second 1.
  EXPECT_EQ(luaQuote("\x01"
                     "1"),
            "\\0011");
}

class UserFilesTest : public testing::Test {
 protected:
  void SetUp() override {
    L_ = getGameLua().GetState();
    lua_pushnil(L_);
    lua_setglobal(L_, "SAVED");
  }
  int Saved() {
    lua_getglobal(L_, "SAVED");
    // -1 stands for a SAVED that is unset or not a number.
    const int value = lua_isnumber(L_, -1) ? static_cast<int>(lua_tonumber(L_, -1)) : -1;
    lua_pop(L_, 1);
    return value;
  }
  fixture::TempUserFolder folder_;
  lua_State* L_ = nullptr;
};

TEST_F(UserFilesTest, BrokenFileIsKeptAsideAndTheDefaultRuns) {
  // The default sets 1 and two of the broken texts try to set 7, so the value read back tells them
  // apart.
  folder_.Write(folder_.Shipped("f.lua"), "SAVED = 1");
  // Cut short, not Lua, the wrong type, a command, a runaway loop, runaway memory.
  for (const char* text : {"SAVED = {1, 2", "\x1bLua garbage", "SAVED = 'seven'",
                           "os.execute('touch pwned') SAVED = 7", "while true do end",
                           "s = 'x' while true do s = s .. s end",
                           "s = ('a'):rep(40) s:find(('a*'):rep(40) .. 'b') SAVED = 7"}) {
    SCOPED_TRACE(text);
    folder_.Write(folder_.User("f.lua"), text);
    // SAVED = 'seven' is valid Lua and fails only because the list asks for a number.
    EXPECT_EQ(runUserFile(L_, "f.lua", {{"SAVED", LUA_TNUMBER, true}}), UserFileResult::kReplaced);
    EXPECT_EQ(Saved(), 1);
    EXPECT_EQ(folder_.Read(folder_.User("f.lua.broken")), text);
    // The bad text is moved, not copied: the user's name is free again afterwards.
    EXPECT_FALSE(std::filesystem::exists(folder_.User("f.lua")));
  }
  EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST_F(UserFilesTest, OnlyTheExpectedGlobalsReachTheGame) {
  folder_.Write(folder_.User("f.lua"), "SAVED = 5; game_constans = 'replaced'");
  // An unlisted global does not make the file fail. It still counts as loaded, and the extra name
  // is dropped.
  EXPECT_EQ(runUserFile(L_, "f.lua", {{"SAVED", LUA_TNUMBER, true}}), UserFileResult::kLoaded);
  EXPECT_EQ(Saved(), 5);
  lua_getglobal(L_, "game_constans");
  EXPECT_FALSE(lua_isstring(L_, -1));
  lua_pop(L_, 1);
}

TEST_F(UserFilesTest, MissingFileRunsTheDefaultOrNothing) {
  // With neither copy present the result is kNothing; once a shipped one exists, the same call
  // gives kMissing and runs it.
  EXPECT_EQ(runUserFile(L_, "f.lua", {{"SAVED", LUA_TNUMBER, true}}), UserFileResult::kNothing);
  folder_.Write(folder_.Shipped("f.lua"), "SAVED = 3");
  EXPECT_EQ(runUserFile(L_, "f.lua", {{"SAVED", LUA_TNUMBER, true}}), UserFileResult::kMissing);
  EXPECT_EQ(Saved(), 3);
}

TEST_F(UserFilesTest, WriteReplacesAndReportsFailure) {
  folder_.Write(folder_.User("f.lua"), "old");
  EXPECT_TRUE(writeUserFile("f.lua", "new"));
  EXPECT_EQ(folder_.Read(folder_.User("f.lua")), "new");
  // Points the user folder at a directory that was not created, so the write has nowhere to go.
  Q_SetStateStr(Q_STATE_USERDATA, (folder_.User("") / "gone").c_str());
  EXPECT_FALSE(writeUserFile("f.lua", "newer"));
}

TEST_F(UserFilesTest, WithoutAUserFolderTheShippedCopyIsReadAndNothingWritten) {
  folder_.Write(folder_.Shipped("f.lua"), "SAVED = 3");
  folder_.Write("f.lua", "SAVED = 9");  // the working folder is not the player's
  Q_SetStateStr(Q_STATE_USERDATA, "");
  EXPECT_EQ(runUserFile(L_, "f.lua", {{"SAVED", LUA_TNUMBER, true}}), UserFileResult::kMissing);
  EXPECT_EQ(Saved(), 3);
  EXPECT_FALSE(writeUserFile("f.lua", "SAVED = 4"));
  EXPECT_EQ(folder_.Read("f.lua"), "SAVED = 9");
  EXPECT_EQ(folder_.Read(folder_.Shipped("f.lua")), "SAVED = 3");
}

}  // namespace
