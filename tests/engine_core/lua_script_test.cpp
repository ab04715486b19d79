/*
 * Exercises the script wrapper and the values it hands out, each of which holds a slot on the Lua
 * stack. The fixture runs one data file of globals, and the tests read them back by name through
 * Get. Top() then shows which slots are still held, so a value that leaks or dies too early
 * appears as a wrong stack height. Failures are checked by exception class and by text.
 */
#include "engine/core/lua_script.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "lua_fixture.h"

namespace {

using lua_fixture::Scratch;
using lua_fixture::WriteFile;

class LuaScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteFile(scratch_ / "data.lua",
              "num = 12 frac = 2.9 neg = -2.9 numstr = '7' zero = 0 three = 3 yes = true\n"
              "name = 'abc' list = { 10, 20, 30 } rec = { key = 'v' } onestr = '1'\n"
              "huge = 1e300 nan = 0/0");
    script_.DoFile(scratch_ / "data.lua");
  }
  int Top() { return lua_gettop(script_.GetState()); }

  // The message of the error that f throws.
  template <typename F>
  std::string ErrorOf(F f) {
    // Catching the base class by reference serves conversion, index and file errors alike. An
    // exception of another type, such as std::out_of_range, passes through and fails the test.
    try {
      f();
    } catch (const TRVE_LuaError& e) {
      return e.GetMessage();
    }
    return "(no error)";
  }

  // Members die in reverse order, so the script goes first, while the log and the folder still
  // exist.
  Scratch scratch_;
  TRV_LuaScript script_;
};

TEST_F(LuaScriptTest, ConversionsFollowLuaNumbersAndTruncate) {
  EXPECT_EQ(script_.Get("frac").ToInt(), 2);
  EXPECT_EQ(script_.Get("neg").ToInt(), -2);
  EXPECT_EQ(script_.Get("numstr").ToInt(), 7);
  // 1e300 does not fit an int and is held at the largest one, while NaN has no nearest value and
  // gives 0.
  EXPECT_EQ(script_.Get("huge").ToInt(), 2147483647);
  EXPECT_EQ(script_.Get("nan").ToInt(), 0);
  EXPECT_FLOAT_EQ(script_.Get("frac").ToFloat(), 2.9f);
  EXPECT_FALSE(script_.Get("zero").ToBool());
  EXPECT_TRUE(script_.Get("three").ToBool());
  EXPECT_TRUE(script_.Get("yes").ToBool());
  const TRV_LuaValue num = script_.Get("num");
  EXPECT_EQ(num.ToString(), "12");
  EXPECT_EQ(num.Type(), LUA_TNUMBER);  // converted on a copy
  // A number's length is that of its text: "12" has two characters.
  EXPECT_EQ(num.Length(), 2);
  EXPECT_EQ(script_.Get("name").ToString(), "abc");
  EXPECT_EQ(script_.Get("name").Length(), 3);
  const TRV_LuaValue list = script_.Get("list");
  EXPECT_EQ(list.Length(), 3);
  EXPECT_EQ(list.GetIndex(1).ToInt(), 10);
  EXPECT_EQ(list.GetIndex(3).ToInt(), 30);
  // Reading past the end gives a nil value; only indexing something that is not a table throws.
  EXPECT_EQ(list.GetIndex(4).Type(), LUA_TNIL);
  EXPECT_EQ(script_.Get("rec").GetField("key").ToString(), "v");
  EXPECT_EQ(script_.Get("missing").Type(), LUA_TNIL);
}

TEST_F(LuaScriptTest, WrongTypesThrowTheirTexts) {
  struct Case {
    std::string (*read)(TRV_LuaScript&);
    const char* message;
  } cases[] = {
      {[](TRV_LuaScript& s) { return std::to_string(s.Get("missing").ToInt()); },
       "convertion error wanted type: int , find type: nil"},
      {[](TRV_LuaScript& s) { return std::to_string(s.Get("name").ToFloat()); },
       "convertion error wanted type: float , find type: string"},
      {[](TRV_LuaScript& s) { return std::to_string(s.Get("onestr").ToBool()); },
       "convertion error wanted type: bool , find type: string"},
      {[](TRV_LuaScript& s) { return s.Get("list").ToString(); },
       "convertion error wanted type: string , find type: table"},
      {[](TRV_LuaScript& s) { return s.Get("num").GetIndex(1).ToString(); },
       "index error wanted type: table , find type: number"},
      {[](TRV_LuaScript& s) { return s.Get("missing").GetField("x").ToString(); },
       "index error wanted type: table , find type: nil"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ErrorOf([&] { c.read(script_); }), c.message);
    // The temporaries of a chained read, such as the number under GetIndex, must give up their
    // slots while the exception unwinds.
    EXPECT_EQ(Top(), 0);
  }
  // ErrorOf accepts any class derived from TRVE_LuaError, so the exact classes are checked here.
  EXPECT_THROW(script_.Get("missing").ToInt(), TRVE_LuaConvertError);
  EXPECT_THROW(script_.Get("num").GetIndex(1), TRVE_LuaIndexError);
  EXPECT_EQ(TRVE_LuaCreationError().GetMessage(), "cannot create new lua_State");
}

// Lua can only shorten its stack from the top. A value that dies below a living one leaves its
// slot behind, to be popped once everything above it is dead too.
TEST_F(LuaScriptTest, DeadSlotsArePoppedFromTheTop) {
  std::optional<TRV_LuaValue> a = script_.Get("num");
  std::optional<TRV_LuaValue> b = script_.Get("name");
  std::optional<TRV_LuaValue> c = script_.Get("list");
  ASSERT_EQ(Top(), 3);
  b.reset();
  // Slot 2 is dead but lies under c in slot 3; popping now would take the list away from c.
  EXPECT_EQ(Top(), 3);
  EXPECT_EQ(c->Length(), 3);
  c.reset();
  // With c gone, slots 3 and 2 go together, leaving only a in slot 1.
  EXPECT_EQ(Top(), 1);
  EXPECT_EQ(a->ToInt(), 12);
  a.reset();
  EXPECT_EQ(Top(), 0);
}

TEST_F(LuaScriptTest, CopiesShareTheSlotUntilTheLastDies) {
  std::optional<TRV_LuaValue> original = script_.Get("num");
  std::optional<TRV_LuaValue> copy = *original;
  copy.reset();
  EXPECT_EQ(original->ToInt(), 12);
  TRV_LuaValue assigned = script_.Get("name");
  assigned = *original;  // the name's slot dies, the number's lives on
  // The name sat alone in slot 2, so losing its only holder frees it at once.
  EXPECT_EQ(Top(), 1);
  original.reset();
  EXPECT_EQ(assigned.ToInt(), 12);
  std::vector<TRV_LuaValue> values(3, assigned);
  // The three elements and assigned make four holders of a single slot.
  EXPECT_EQ(Top(), 1);
}

TEST_F(LuaScriptTest, TwentyFirstValueThrowsBeforeItPushes) {
  std::vector<TRV_LuaValue> values;
  for (int k = 0; k < TRV_LuaScript::MAX_VALUES; ++k) values.push_back(script_.Get("num"));
  EXPECT_EQ(Top(), 20);
  EXPECT_THROW(script_.Get("num"), std::out_of_range);
  // Indexing a number reports the wrong type even when all slots are taken, so the type is checked
  // before the limit.
  EXPECT_THROW(values.back().GetIndex(1), TRVE_LuaIndexError);
  EXPECT_EQ(Top(), 20);
  values.clear();
  EXPECT_EQ(Top(), 0);
}

TEST_F(LuaScriptTest, FailedScriptsThrowWithLuasMessageAndLeaveTheStack) {
  WriteFile(scratch_ / "syntax.lua", "x = = 1");
  WriteFile(scratch_ / "runtime.lua", "x = 1\nerror('broken level')");
  WriteFile(scratch_ / "binary.lua", lua_fixture::BinaryChunk());
  struct Case {
    std::string path;
    const char* lua_message;
  } cases[] = {
      {scratch_ / "missing.lua", "cannot open"},
      {scratch_ / "syntax.lua", "syntax.lua:1: unexpected symbol near '='"},
      {scratch_ / "runtime.lua", "runtime.lua:2: broken level"},
      {scratch_ / "binary.lua", "precompiled chunk refused"},
  };
  // One living value makes the expected height 1, which shows both a leaked error message and a
  // pop that goes too deep.
  const TRV_LuaValue held = script_.Get("num");
  for (const Case& c : cases) {
    try {
      script_.DoFile(c.path);
      // ADD_FAILURE does not leave the test, so the remaining files are still tried.
      ADD_FAILURE() << c.path << " ran";
    } catch (const TRVE_LuaDoFileError& e) {
      // The error carries two texts: its own names the path, and Lua's message gives the cause.
      EXPECT_EQ(e.GetMessage(), "error dofile: " + c.path);
      EXPECT_NE(e.GetLuaMessage().find(c.lua_message), std::string::npos) << e.GetLuaMessage();
    }
    EXPECT_EQ(Top(), 1);
  }
  EXPECT_EQ(script_.Get("x").ToInt(), 1);  // the runtime failure ran up to its error
  EXPECT_NE(scratch_.Log().find("precompiled chunk refused: @" + (scratch_ / "binary.lua")),
            std::string::npos);
}

}  // namespace
