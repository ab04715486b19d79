/*
 * Lets the checks walk Lua values without handling the stack. A node keeps its value in the
 * registry, through a Ref shared by its copies, along with the path used to name it; each reader
 * pushes the value, looks and restores the stack. Stepping into something that is not a table
 * gives a nil node with the longer path, so a chain of steps needs no test in between. Access is
 * raw, so no metamethod runs, and the state must outlive its nodes.
 */
#include "tools/datacheck/lua_node.h"

#include <cmath>

struct LuaNode::Ref {
  Ref(lua_State* state, int r) : L(state), ref(r) {}
  Ref(const Ref&) = delete;  // one owner releases the registry slot
  ~Ref() { luaL_unref(L, LUA_REGISTRYINDEX, ref); }
  lua_State* L;
  int ref;
};

LuaNode::LuaNode(lua_State* L, int ref, std::string path)
    : L_(L), ref_(std::make_shared<Ref>(L, ref)), path_(std::move(path)) {}

// Leaves one value on the stack, which the caller has to remove.
void LuaNode::Push() const { lua_rawgeti(L_, LUA_REGISTRYINDEX, ref_->ref); }

LuaNode LuaNode::Global(lua_State* L, const std::string& name) {
  lua_checkstack(L, 2);
  lua_pushlstring(L, name.data(), name.size());
  lua_rawget(L, LUA_GLOBALSINDEX);
  return LuaNode(L, luaL_ref(L, LUA_REGISTRYINDEX), name);
}

LuaNode LuaNode::Field(const std::string& key) const {
  lua_checkstack(L_, 3);
  Push();
  if (lua_istable(L_, -1)) {
    lua_pushlstring(L_, key.data(), key.size());
    lua_rawget(L_, -2);
  } else {
    lua_pushnil(L_);
  }
  // Drops the table from under the result; luaL_ref then pops the result itself.
  lua_remove(L_, -2);
  return LuaNode(L_, luaL_ref(L_, LUA_REGISTRYINDEX), path_ + "." + key);
}

LuaNode LuaNode::At(int luaIndex) const {
  lua_checkstack(L_, 3);
  Push();
  if (lua_istable(L_, -1)) {
    lua_rawgeti(L_, -1, luaIndex);
  } else {
    lua_pushnil(L_);
  }
  lua_remove(L_, -2);
  return LuaNode(L_, luaL_ref(L_, LUA_REGISTRYINDEX), path_ + "[" + std::to_string(luaIndex) + "]");
}

int LuaNode::Type() const {
  Push();
  const int type = lua_type(L_, -1);
  lua_pop(L_, 1);
  return type;
}

std::string LuaNode::TypeName() const { return lua_typename(L_, Type()); }

bool LuaNode::IsInt() const {
  if (!IsNumber()) return false;
  const double v = Num();
  // 12.0 passes, 12.5 and infinity do not.
  return std::isfinite(v) && v == std::floor(v);
}

std::string LuaNode::Str() const {
  Push();
  std::string out;
  // The exact type is tested because lua_tolstring would also turn a number into text.
  if (lua_type(L_, -1) == LUA_TSTRING) {
    size_t len = 0;
    const char* s = lua_tolstring(L_, -1, &len);
    out.assign(s, len);
  }
  lua_pop(L_, 1);
  return out;
}

double LuaNode::Num() const {
  Push();
  const double v = lua_type(L_, -1) == LUA_TNUMBER ? lua_tonumber(L_, -1) : 0.0;
  lua_pop(L_, 1);
  return v;
}

int LuaNode::Int() const {
  const double v = Num();
  // Values of 2e9 and beyond give 0, as the cast could overflow; 12.5 is cut to 12.
  return std::isfinite(v) && std::fabs(v) < 2e9 ? static_cast<int>(v) : 0;
}

int LuaNode::Length() const {
  Push();
  const int n = lua_istable(L_, -1) ? static_cast<int>(lua_objlen(L_, -1)) : 0;
  lua_pop(L_, 1);
  return n;
}

std::vector<std::string> LuaNode::Keys(std::vector<std::string>* nonString) const {
  std::vector<std::string> keys;
  lua_checkstack(L_, 4);
  Push();
  if (lua_istable(L_, -1)) {
    lua_pushnil(L_);
    while (lua_next(L_, -2) != 0) {
      // The key stays, since lua_next needs it to find the following one.
      lua_pop(L_, 1);  // the value
      if (lua_type(L_, -1) == LUA_TSTRING) {
        size_t len = 0;
        const char* s = lua_tolstring(L_, -1, &len);
        keys.emplace_back(s, len);
      } else if (nonString) {
        // lua_tostring would turn a number key into a string and break lua_next.
        if (lua_type(L_, -1) == LUA_TNUMBER) {
          const double v = lua_tonumber(L_, -1);
          // Key 7 is listed as "7" and 2.5 as "2.500000".
          nonString->push_back(v == std::floor(v) && std::fabs(v) < 1e15
                                   ? std::to_string(static_cast<long long>(v))
                                   : std::to_string(v));
        } else {
          nonString->push_back(lua_typename(L_, lua_type(L_, -1)));
        }
      }
    }
  }
  lua_pop(L_, 1);
  return keys;
}
