// A read-only view of one value in a Lua state, for the data checker: located by a path
// from the globals, held in the registry, read with raw access only, so looking at broken
// data never raises a Lua error. Each view knows its path as text ("SPRITES.x[7]") for
// the checker's messages.
#pragma once

#include <lua.hpp>
#include <memory>
#include <string>
#include <vector>

class LuaNode {
 public:
  static LuaNode Global(lua_State* L, const std::string& name);

  LuaNode Field(const std::string& key) const;
  LuaNode At(int luaIndex) const;  // t[n], n from 1

  int Type() const;
  bool IsNil() const { return Type() == LUA_TNIL; }
  bool IsTable() const { return Type() == LUA_TTABLE; }
  bool IsString() const { return Type() == LUA_TSTRING; }
  bool IsNumber() const { return Type() == LUA_TNUMBER; }
  bool IsInt() const;  // a number with no fraction
  bool IsBool() const { return Type() == LUA_TBOOLEAN; }
  std::string Str() const;  // a string's text, else ""
  double Num() const;       // a number, else 0
  int Int() const;
  int Length() const;  // the array part's border (lua_objlen), 0 for non-tables
  // String keys in the order Lua yields them; non-string keys are named in nonString.
  std::vector<std::string> Keys(std::vector<std::string>* nonString = nullptr) const;
  const std::string& Path() const { return path_; }
  std::string TypeName() const;

 private:
  LuaNode(lua_State* L, int ref, std::string path);
  void Push() const;

  struct Ref;
  lua_State* L_;
  std::shared_ptr<Ref> ref_;
  std::string path_;
};
