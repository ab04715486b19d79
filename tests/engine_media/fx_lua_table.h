// Test helper: a Lua state holding one table built from source text, on top of the stack.
#pragma once

#include <gtest/gtest.h>

#include <lua.hpp>
#include <string>

class LuaTable {
 public:
  explicit LuaTable(const std::string& expr) : L_(luaL_newstate()) {
    const std::string chunk = "return " + expr;
    if (luaL_dostring(L_, chunk.c_str()) != 0) ADD_FAILURE() << lua_tostring(L_, -1);
    top_ = lua_gettop(L_);
  }
  ~LuaTable() { lua_close(L_); }
  LuaTable(const LuaTable&) = delete;
  LuaTable& operator=(const LuaTable&) = delete;

  lua_State* L() const { return L_; }
  // The readers must leave the stack as they found it.
  bool Balanced() const { return lua_gettop(L_) == top_; }

 private:
  lua_State* L_;
  int top_ = 0;
};
