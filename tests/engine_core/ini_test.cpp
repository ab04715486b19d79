/*
 * Tests the Lua-backed settings store: reads by path, stack readers, key walks, the save buffer
 * and start-up with good or unusable files. A test points the user-data state at a scratch folder,
 * enters a data folder and calls INI_Init, which runs q_engine_data.lua from there and then takes
 * the screen mode from the user's screen.lua. Reads report failure through one shared flag that
 * describes the latest read, so it has to be checked before the next one. Saving goes the other
 * way: lines collect in a buffer, INI_SaveFile writes them to the user folder, and a later
 * INI_Init reads them back.
 */
#include "engine/core/ini.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "engine/core/settings.h"
#include "lua_fixture.h"

namespace {

using lua_fixture::ReadFile;
using lua_fixture::Scratch;
using lua_fixture::WriteFile;

const std::string kFixtures = std::string(TAMBERLIN_TEST_DATA) + "/ini";

// Runs INI_Init in a working directory, with the user-data folder given.
class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override { old_cwd_ = std::filesystem::current_path(); }
  // INI_Done runs here even when the test never called INI_Init or already called INI_Done, so it
  // has to accept having no store. The working directory belongs to the whole process and would
  // otherwise carry over into the next test.
  void TearDown() override {
    INI_Done();
    std::filesystem::current_path(old_cwd_);
    Q_ResetStates();
  }
  // The user folder is set and the directory changed before INI_Init, because INI_Init takes no
  // arguments and finds both through this shared state. It returns 1 once the engine data has run,
  // even if the user's screen.lua was refused, and 0 if the engine data failed.
  int Init(const std::string& data_dir, const std::string& user_dir) {
    Q_SetStateStr(Q_STATE_USERDATA, user_dir.c_str());
    std::filesystem::current_path(data_dir);
    return INI_Init();
  }
  int Top() { return lua_gettop(INI_GetState()); }

  Scratch scratch_;
  std::filesystem::path old_cwd_;
};

enum Reader { kInt, kDouble, kBool, kStr };

// Turns the result of any reader into text so that one table of cases can cover all four.
// std::to_string prints doubles with six decimals, which is why 2.9 is expected as "2.900000".
std::string Read(Reader reader, const char* g, const char* t, const char* k, int i, int j) {
  char text[64];
  switch (reader) {
    case kInt:
      return std::to_string(INI_GetInt(g, t, k, i, j));
    case kDouble:
      return std::to_string(INI_GetDouble(g, t, k, i, j));
    case kBool:
      return INI_GetBool(g, t, k, i, j) ? "true" : "false";
    case kStr:
      INI_GetStr(text, g, t, k, i, j);
      return text;
  }
  return "";
}

TEST_F(StoreTest, PathReadsGiveTheValueOrTheNeutralValueWithTheFlag) {
  ASSERT_EQ(Init(kFixtures, scratch_.path()), 1);
  ASSERT_FALSE(INI_Failed());
  // INI_NO_INDEX skips an index level. With both given, j picks the row and i the element in it,
  // counted from 0 while Lua counts from 1: i = 0, j = 2 reads grid[3][1], which is 31, and i = 1,
  // j = 0 reads grid[1][2], which is 12. With one given, either selects straight from the list.
  // INT_MAX is tried because adding 1 to it does not fit an int.
  const int N = INI_NO_INDEX;
  struct Case {
    Reader reader;
    const char *g, *t, *k;
    int i, j;
    const char* expected;
    bool failed;
  } cases[] = {
      {kInt, "screen", "SCREEN", "w", N, N, "1024", false},
      {kInt, "screen", "SCREEN", "grid", 0, 2, "31", false},  // element 1 of element 3
      {kInt, "screen", "SCREEN", "grid", 2, 2, "33", false},
      {kInt, "screen", "SCREEN", "grid", 1, 0, "12", false},
      {kInt, "screen", "SCREEN", "grid", 3, 2, "0", true},   // past the end of the row
      {kInt, "screen", "SCREEN", "grid", 0, 3, "0", true},   // past the last row
      {kInt, "screen", "SCREEN", "grid", 0, N, "0", true},   // a row is a table
      {kInt, "screen", "SCREEN", "list", 0, N, "5", false},  // i alone
      {kInt, "screen", "SCREEN", "list", N, 2, "7", false},  // j alone
      {kInt, "screen", "SCREEN", "list", -1, N, "0", true},  // Lua index 0
      {kInt, "screen", "SCREEN", "list", INT_MAX, N, "0", true},
      {kInt, "nope", "SCREEN", "w", N, N, "0", true},       // missing global
      {kInt, "screen", "NOPE", "w", N, N, "0", true},       // missing table
      {kInt, "screen", "SCREEN", "nope", N, N, "0", true},  // missing key
      {kInt, "notatable", "SCREEN", "w", N, N, "0", true},  // number as global level
      {kInt, "screen", "version", "len", N, N, "0", true},  // string level, no metatable
      {kInt, "screen", "SCREEN", "name", 0, N, "0", true},  // string indexed by position
      {kInt, "screen", "SCREEN", "list", 0, 0, "0", true},  // number indexed by position
      {kInt, "trap", "SCREEN", "w", N, N, "0", true},       // raw access: no __index call
      {kInt, "screen", "SCREEN", "name", N, N, "0", true},  // wrong final type
      {kInt, "screen", "SCREEN", "frac", N, N, "2", false},
      {kInt, "screen", "SCREEN", "neg", N, N, "-2", false},
      {kInt, "screen", "SCREEN", "big", N, N, "2147483647", false},  // saturated
      {kInt, "screen", "SCREEN", "numstr", N, N, "42", false},
      {kDouble, "screen", "SCREEN", "frac", N, N, "2.900000", false},
      {kDouble, "screen", "SCREEN", "name", N, N, "0.000000", true},
      {kStr, "screen", "SCREEN", "name", N, N, "main", false},
      {kStr, "screen", "SCREEN", "num", N, N, "12", false},
      {kStr, "screen", "SCREEN", "grid", N, N, "", true},
      {kStr, "screen", "SCREEN", "flag", N, N, "", true},
      {kStr, "nope", "x", "y", N, N, "", true},
      {kBool, "screen", "SCREEN", "flag", N, N, "true", false},
      {kBool, "screen", "SCREEN", "two", N, N, "true", false},
      {kBool, "screen", "SCREEN", "zero", N, N, "false", false},
      {kBool, "screen", "SCREEN", "name", N, N, "false", false},
      {kBool, "screen", "SCREEN", "nope", N, N, "false", false},  // missing key: no flag
      {kBool, "screen", "NOPE", "nope", N, N, "false", true},     // broken path: flag
  };
  // The bool cases follow a rule of their own: a string or a missing key is plain false without
  // the flag, and only a path that breaks before the key sets it.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.g) + "." + c.t + "." + c.k + " i=" + std::to_string(c.i) +
                 " j=" + std::to_string(c.j));
    const int top = Top();
    EXPECT_EQ(Read(c.reader, c.g, c.t, c.k, c.i, c.j), c.expected);
    EXPECT_EQ(INI_Failed(), c.failed);
    EXPECT_EQ(Top(), top);
    // The next good read clears the flag.
    EXPECT_EQ(INI_GetInt("screen", "SCREEN", "w"), 1024);
    EXPECT_FALSE(INI_Failed());
  }
}

TEST_F(StoreTest, ReadsWithoutAStateFailWithTheFlag) {
  INI_Done();
  EXPECT_EQ(INI_GetInt("screen", "SCREEN", "w"), 0);
  EXPECT_TRUE(INI_Failed());
  // Filled beforehand, so that the last check shows the failed step writes an empty text and does
  // not just leave the buffer alone.
  char key[16] = "x";
  INI_NextKey(key, "pair", 0);
  EXPECT_TRUE(INI_Failed());
  EXPECT_STREQ(key, "");
}

TEST_F(StoreTest, LongStringsAreCutToTheDestination) {
  ASSERT_EQ(Init(kFixtures, scratch_.path()), 1);
  // No length is passed, so the limit has to come from the array's type; a plain pointer would
  // lose it. Three bytes hold two characters and the terminator, so "main" becomes "ma". Cutting
  // is logged but does not count as a failure.
  char small[3];
  INI_GetStr(small, "screen", "SCREEN", "name");
  EXPECT_STREQ(small, "ma");
  EXPECT_FALSE(INI_Failed());
  EXPECT_NE(scratch_.Log().find("text cut to 2 characters"), std::string::npos);
}

TEST_F(StoreTest, PushPathLeavesOneValueForTheStackReaders) {
  ASSERT_EQ(Init(kFixtures, scratch_.path()), 1);
  lua_State* L = INI_GetState();
  const int top = Top();
  // Item positions count from 1 here, as in Lua, unlike the i and j of the path readers: item 2 is
  // the 50 that INI_GetInt reaches with i = 1.
  EXPECT_TRUE(INI_PushPath("sounds", "SOUNDS", "click"));
  ASSERT_EQ(Top(), top + 1);
  char text[32];
  INI_ItemStr(text, L, 1);
  EXPECT_STREQ(text, "click.wav");
  EXPECT_EQ(INI_ItemInt(L, 2), 50);
  EXPECT_TRUE(INI_ItemBool(L, 3));
  EXPECT_FLOAT_EQ(INI_ItemFloat(L, 4), 0.5f);
  EXPECT_EQ(INI_ItemInt(L, 9), 0);
  INI_ItemStr(text, L, 2);
  EXPECT_STREQ(text, "50");
  EXPECT_EQ(Top(), top + 1);
  lua_pop(L, 1);

  // A failed path still pushes one value, a nil, so the caller pops exactly once whatever the
  // result.
  EXPECT_FALSE(INI_PushPath("screen", "NOPE", "w"));
  EXPECT_TRUE(INI_Failed());
  EXPECT_TRUE(lua_isnil(L, -1));
  lua_pop(L, 1);

  // Field readers over screen.SCREEN, pushed as the path's table.
  lua_pushvalue(L, LUA_GLOBALSINDEX);
  lua_getfield(L, -1, "screen");
  lua_getfield(L, -1, "SCREEN");
  INI_FieldStr(text, L, "name");
  EXPECT_STREQ(text, "main");
  INI_FieldStr(text, L, "grid");
  EXPECT_STREQ(text, "");
  EXPECT_EQ(INI_FieldInt(L, "frac"), 2);
  EXPECT_FLOAT_EQ(INI_FieldFloat(L, "frac"), 2.9f);
  EXPECT_EQ(INI_FieldFloat(L, "name"), 0.0f);
  EXPECT_TRUE(INI_FieldBool(L, "two"));
  EXPECT_FALSE(INI_FieldBool(L, "zero"));
  EXPECT_FALSE(INI_FieldBool(L, "nope"));
  // The stack readers on a value that is not a table read the neutral value.
  lua_getfield(L, -1, "num");
  EXPECT_EQ(INI_FieldInt(L, "x"), 0);
  INI_ItemStr(text, L, 1);
  EXPECT_STREQ(text, "");
  INI_StackStr(text, L, -1);
  EXPECT_STREQ(text, "12");
  EXPECT_EQ(lua_type(L, -1), LUA_TNUMBER);  // read from a copy: the slot keeps its type
  INI_StackStr(text, L, -2);
  EXPECT_STREQ(text, "");
  // Drops the four values still on the stack: the globals, screen, SCREEN and num.
  lua_settop(L, top);
}

// Walks with NextKey (or NextSubKey when t is given) until the flag; the keys in order.
std::multiset<std::string> Walk(const char* g, const char* t = nullptr) {
  // Lua visits keys in no fixed order, so the keys are compared sorted. A multiset, unlike a set,
  // also shows a key that was returned twice.
  std::multiset<std::string> keys;
  char key[32];
  // resume is 0 for the first step, which starts the walk, and 1 for the later ones, which
  // continue it. The flag is what ends the loop.
  for (int resume = 0; resume < 10; resume = 1) {
    if (t) {
      INI_NextSubKey(key, g, t, resume);
    } else {
      INI_NextKey(key, g, resume);
    }
    // The step that sets the flag yields no key, so the check comes before the insert; otherwise
    // the walk would end with an extra entry.
    if (INI_Failed()) break;
    keys.insert(key);
  }
  return keys;
}

TEST_F(StoreTest, KeyWalksYieldEveryKeyThenSetTheFlag) {
  ASSERT_EQ(Init(kFixtures, scratch_.path()), 1);
  const int top = Top();
  EXPECT_EQ(Walk("pair"), (std::multiset<std::string>{"a", "b"}));
  EXPECT_EQ(Walk("empty"), std::multiset<std::string>{});
  EXPECT_EQ(Walk("nope"), std::multiset<std::string>{});
  EXPECT_EQ(Walk("notatable"), std::multiset<std::string>{});
  EXPECT_EQ(Walk("sounds", "SOUNDS"), std::multiset<std::string>{"click"});
  EXPECT_EQ(Walk("screen", "version"), std::multiset<std::string>{});
  // A numeric key comes back as its text and ends the walk at the next step.
  EXPECT_EQ(Walk("numbered"), std::multiset<std::string>{"1"});
  EXPECT_EQ(Top(), top);
}

TEST_F(StoreTest, TheTwoWalksKeepTheirOwnPlace) {
  ASSERT_EQ(Init(kFixtures, scratch_.path()), 1);
  char key[8], sub[8];
  std::multiset<std::string> keys;
  // The pair walk is resumed after a step of the screen.SCREEN walk and has to go on from its own
  // key. pair has two keys, so its third step sets the flag.
  INI_NextKey(key, "pair", 0);
  keys.insert(key);
  INI_NextSubKey(sub, "screen", "SCREEN", 0);
  ASSERT_FALSE(INI_Failed());
  INI_NextKey(key, "pair", 1);
  ASSERT_FALSE(INI_Failed());
  keys.insert(key);
  EXPECT_EQ(keys, (std::multiset<std::string>{"a", "b"}));
  INI_NextSubKey(sub, "screen", "SCREEN", 1);
  EXPECT_FALSE(INI_Failed());
  INI_NextKey(key, "pair", 1);
  EXPECT_TRUE(INI_Failed());
}

TEST_F(StoreTest, SavedBufferReadsBackAsTheUsersScreen) {
  Q_SetStateStr(Q_STATE_USERDATA, scratch_.path().c_str());
  // INI_SetSaveFolder takes no argument, so the state has to hold the folder first. Filling and
  // saving the buffer need no store: INI_Init runs only afterwards.
  INI_SetSaveFolder();
  INI_SetStr("screen = {");
  INI_SetStr("  SCREEN = { w = 640, h = 480, is_windowed = true, name = \"saved\" },");
  INI_SetStr("}");
  INI_SaveFile("screen.lua");
  ASSERT_EQ(Init(kFixtures, scratch_.path()), 1);
  EXPECT_EQ(INI_GetInt("screen", "SCREEN", "w"), 640);
  EXPECT_EQ(INI_GetInt("screen", "SCREEN", "h"), 480);
  EXPECT_TRUE(INI_GetBool("screen", "SCREEN", "is_windowed"));
  // Only the mode's four values reach the store.
  char name[16];
  INI_GetStr(name, "screen", "SCREEN", "name");
  EXPECT_STREQ(name, "");
  EXPECT_TRUE(INI_Failed());
  // The folder holds the file and nothing left over from the write.
  std::set<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(scratch_.path())) {
    files.insert(entry.path().filename());
  }
  EXPECT_EQ(files, (std::set<std::string>{"log.txt", "screen.lua"}));
}

TEST_F(StoreTest, SaveBufferKeepsBelowItsSizeAndEmptiesAfterEachSave) {
  Q_SetStateStr(Q_STATE_USERDATA, scratch_.path().c_str());
  INI_SetSaveFolder();
  // INI_SetStr adds a newline to each string, so 99,998 characters take 99,999 bytes, the most the
  // 100,000-byte buffer accepts.
  INI_SetStr(std::string(INI_SAVE_BUFFER_SIZE - 2, 'a').c_str());  // used length 99,999
  INI_SaveFile("full.lua");
  EXPECT_EQ(ReadFile(scratch_ / "full.lua").size(), size_t{INI_SAVE_BUFFER_SIZE - 1});

  // One character more makes 100,000 with the newline. The string is refused whole, not cut: the
  // next file holds nothing but the x = 1 added after it.
  INI_SetStr(std::string(INI_SAVE_BUFFER_SIZE - 1, 'b').c_str());
  EXPECT_NE(scratch_.Log().find("INI_SetStr: save buffer full. string bbb"), std::string::npos);
  INI_SetStr("x = 1");
  INI_SaveFile("small.lua");
  EXPECT_EQ(ReadFile(scratch_ / "small.lua"), "x = 1\n");
}

TEST_F(StoreTest, FailedSaveKeepsTheOldFileAndEmptiesTheBuffer) {
  Q_SetStateStr(Q_STATE_USERDATA, scratch_.path().c_str());
  INI_SetSaveFolder();
  WriteFile(scratch_ / "screen.lua", "old = 1\n");

  // A write cut short by the file-size limit, as on a full disk; the log stays below it.
  signal(SIGXFSZ, SIG_IGN);
  // With the signal ignored, a write past the limit returns an error; by default SIGXFSZ would end
  // the process.
  rlimit old_limit;
  getrlimit(RLIMIT_FSIZE, &old_limit);
  rlimit small = old_limit;
  // Only the soft limit is lowered. The hard limit stays, so the process is allowed to raise the
  // soft one again below.
  small.rlim_cur = 4096;
  setrlimit(RLIMIT_FSIZE, &small);
  // 5,011 bytes with the newline, so the write passes the 4,096-byte limit partway through.
  INI_SetStr(("new = 2 --" + std::string(5000, '-')).c_str());
  INI_SaveFile("screen.lua");
  setrlimit(RLIMIT_FSIZE, &old_limit);
  signal(SIGXFSZ, SIG_DFL);

  EXPECT_EQ(ReadFile(scratch_ / "screen.lua"), "old = 1\n");
  const std::string expected =
      "[ WARNING :| ] LUA_INI.INI_SaveFile: saving file '" + (scratch_ / "screen.lua") + "' failed";
  EXPECT_NE(scratch_.Log().find(expected), std::string::npos);
  size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(scratch_.path())) {
    (void)entry;
    ++files;
  }
  EXPECT_EQ(files, 2u);  // log.txt and screen.lua: the temporary file is gone

  // A folder that does not exist: fails, and the buffer is empty afterwards all the same.
  Q_SetStateStr(Q_STATE_USERDATA, (scratch_ / "missing").c_str());
  INI_SetSaveFolder();
  INI_SetStr("lost = 3");
  INI_SaveFile("screen.lua");
  EXPECT_NE(scratch_.Log().find("saving file '" + (scratch_ / "missing/screen.lua")),
            std::string::npos);
  Q_SetStateStr(Q_STATE_USERDATA, scratch_.path().c_str());
  INI_SetSaveFolder();
  // Nothing was added since the failed save, so a buffer that had kept its text would put lost = 3
  // in this file.
  INI_SaveFile("after.lua");
  EXPECT_EQ(ReadFile(scratch_ / "after.lua"), "");
}

TEST_F(StoreTest, BrokenEngineDataFailsStartUpWithItsMessage) {
  // Half of the working data breaks off at a point that depends on the fixture, so that case looks
  // only for the file name and not for a line number.
  const std::string good = ReadFile(kFixtures + "/q_engine_data.lua");
  struct Case {
    const char* name;
    std::string text;
    const char* message;
  } cases[] = {
      {"syntax", "screen = {", "q_engine_data.lua:1: unexpected symbol near '<eof>'"},
      {"truncated", good.substr(0, good.size() / 2), "q_engine_data.lua:"},
      {"runtime", "local t = nil\nx = t.field", "attempt to index local 't'"},
      {"not lua", "\x89PNG\r\n\x1a\n", "q_engine_data.lua:1:"},
      {"binary", lua_fixture::BinaryChunk(), "precompiled chunk refused"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scratch dir;
    WriteFile(dir / "q_engine_data.lua", c.text);
    WriteFile(dir / "screen.lua", "screen.SCREEN = { w = 640 }");
    EXPECT_EQ(Init(dir.path(), dir.path()), 0);
    // The player's file is not blamed for the engine data.
    EXPECT_EQ(ReadFile(dir / "screen.lua"), "screen.SCREEN = { w = 640 }");
    EXPECT_TRUE(INI_Failed());
    const std::string log = dir.Log();
    EXPECT_NE(log.find("LUA_INI.INI_Init: can't dofile q_engine_data.lua"), std::string::npos);
    EXPECT_NE(log.find(c.message), std::string::npos) << log;
    EXPECT_EQ(INI_GetInt("x", "y", "z"), 0);  // the state stays usable
    // dir goes out of scope at the end of the pass, so the process leaves it first.
    std::filesystem::current_path(old_cwd_);
  }
  Scratch empty;
  EXPECT_EQ(Init(empty.path(), empty.path()), 0);
  EXPECT_NE(empty.Log().find("can't dofile q_engine_data.lua"), std::string::npos);
}

TEST_F(StoreTest, BrokenUserScreenIsSetAsideAndStartUpGoesOn) {
  for (const std::string& text :
       {std::string("screen = {{"), lua_fixture::BinaryChunk(), std::string("error('boom')")}) {
    WriteFile(scratch_ / "screen.lua", text);
    EXPECT_EQ(Init(kFixtures, scratch_.path()), 1);
    EXPECT_FALSE(INI_Failed());
    EXPECT_EQ(INI_GetInt("screen", "SCREEN", "w"), 1024);  // the engine data's value
    EXPECT_FALSE(std::filesystem::exists(scratch_ / "screen.lua"));
    // From the second pass on, a screen.lua.broken already exists, so this also shows that the
    // newest refused file replaces it.
    EXPECT_EQ(ReadFile(scratch_ / "screen.lua.broken"), text);
    EXPECT_NE(scratch_.Log().find("screen.lua ignored"), std::string::npos);
  }
}

TEST_F(StoreTest, CraftedUserScreenCannotReachTheEngineOrHangTheStart) {
  // The loop case assigns 640 before it hangs, and 1024 must still be read: values are taken over
  // only once the chunk has finished. The backtracking case spends its time inside one call of
  // Lua's matcher, where no Lua instructions run, so counting instructions would not stop it. In
  // the wrong-type case one string among the numbers is enough to refuse the whole file.
  struct Case {
    const char* name;
    std::string text;
  } cases[] = {
      {"shell command", "os.execute('touch pwned') screen.SCREEN = { w = 640 }"},
      {"file write", "io.open('pwned', 'w') screen.SCREEN = { w = 640 }"},
      {"loop", "screen.SCREEN = { w = 640 } while true do end"},
      {"growing string", "local s = 'x' while true do s = s .. s end"},
      {"backtracking", "local s = ('a'):rep(40) s:find(('a*'):rep(40) .. 'b')"},
      {"not a table", "screen = 5"},
      {"wrong type", "screen.SCREEN = { w = '640', h = 480, bpp = 32 }"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(scratch_ / "screen.lua", c.text);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Init(kFixtures, scratch_.path()), 1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
    EXPECT_EQ(INI_GetInt("screen", "SCREEN", "w"), 1024);  // the engine data's value
    EXPECT_EQ(ReadFile(scratch_ / "screen.lua.broken"), c.text);
    EXPECT_FALSE(std::filesystem::exists(scratch_ / "screen.lua"));
    std::filesystem::current_path(old_cwd_);
  }
  EXPECT_FALSE(std::filesystem::exists(kFixtures + "/pwned"));
  EXPECT_FALSE(std::filesystem::exists(scratch_ / "pwned"));
}

TEST_F(StoreTest, UserScreenFillsOnlyTheModeAndTouchesNoEngineTable) {
  WriteFile(scratch_ / "screen.lua",
            "pair = nil; sounds = nil; screen.SCREEN = { w = 640, h = 480, bpp = 32, "
            "is_windowed = 1, name = 'extra' }; screen.version = 'v2'");
  ASSERT_EQ(Init(kFixtures, scratch_.path()), 1);
  EXPECT_EQ(INI_GetInt("screen", "SCREEN", "w"), 640);
  EXPECT_EQ(INI_GetInt("screen", "SCREEN", "bpp"), 32);
  EXPECT_TRUE(INI_GetBool("screen", "SCREEN", "is_windowed"));
  char text[16];
  // The engine data has a name, "main", yet the read fails: the user's mode replaces the SCREEN
  // table and is not merged into it.
  INI_GetStr(text, "screen", "SCREEN", "name");
  EXPECT_TRUE(INI_Failed());
  // The engine data's tables stay as they were.
  EXPECT_EQ(INI_GetInt("sounds", "SOUNDS", "click", 1), 50);
  lua_State* L = INI_GetState();
  lua_getglobal(L, "pair");
  EXPECT_TRUE(lua_istable(L, -1));
  lua_getglobal(L, "screen");
  lua_getfield(L, -1, "version");
  EXPECT_STREQ(lua_tostring(L, -1), "v1");
  lua_pop(L, 3);
  // An accepted file keeps its name; only a refused one is renamed.
  EXPECT_TRUE(std::filesystem::exists(scratch_ / "screen.lua"));
}

TEST_F(StoreTest, WithoutAUserFolderNothingIsReadOrSavedInTheWorkingFolder) {
  // The working folder gets a screen.lua of its own as a decoy. The three widths tell the sources
  // apart: 1024 from the engine data, 640 from this file, 320 from the save that must not happen.
  Scratch work;
  WriteFile(work / "q_engine_data.lua", ReadFile(kFixtures + "/q_engine_data.lua"));
  WriteFile(work / "screen.lua", "screen.SCREEN = { w = 640 }");
  ASSERT_EQ(Init(work.path(), ""), 1);
  EXPECT_EQ(INI_GetInt("screen", "SCREEN", "w"), 1024);
  INI_SetStr("screen.SCREEN = { w = 320 }");
  INI_SaveFile("screen.lua");
  EXPECT_EQ(ReadFile(work / "screen.lua"), "screen.SCREEN = { w = 640 }");
  EXPECT_NE(work.Log().find("no user folder; screen.lua is not saved"), std::string::npos);
}

}  // namespace
