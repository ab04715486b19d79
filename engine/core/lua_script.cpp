/*
 * Gives C++ code counted views of values on a Lua stack. TRV_LuaScript runs files and pushes
 * globals; GetIndex and GetField push a further value from a viewed table, and the To methods read
 * a slot without changing it. All views of one script share its counts_ vector, where entry index
 * - 1 holds the number of owners of stack slot index. A count of zero lets Release mark the slot
 * dead and shrink the stack.
 */
#include "engine/core/lua_script.h"

#include "engine/core/lua_util.h"

TRVE_LuaCreationError::TRVE_LuaCreationError() : TRVE_LuaError("cannot create new lua_State") {}

TRVE_LuaDoFileError::TRVE_LuaDoFileError(const std::string& path, std::string luaMessage)
    : TRVE_LuaError("error dofile: " + path), luaMessage_(std::move(luaMessage)) {}

TRVE_LuaConvertError::TRVE_LuaConvertError(const std::string& wanted, const std::string& found)
    : TRVE_LuaError("convertion error wanted type: " + wanted + " , find type: " + found) {}

TRVE_LuaIndexError::TRVE_LuaIndexError(const std::string& found)
    : TRVE_LuaError("index error wanted type: table , find type: " + found) {}

TRV_LuaValue::TRV_LuaValue(std::vector<int>* counts, lua_State* L)
    : counts_(counts), L_(L), index_(lua_gettop(L)) {
  (*counts_)[index_ - 1] = 1;
}

TRV_LuaValue::TRV_LuaValue(const TRV_LuaValue& other)
    : counts_(other.counts_), L_(other.L_), index_(other.index_) {
  ++(*counts_)[index_ - 1];
}

TRV_LuaValue& TRV_LuaValue::operator=(const TRV_LuaValue& other) {
  // The new slot is counted before the old one is released, so assigning a view to itself never
  // brings its count to zero.
  ++(*other.counts_)[other.index_ - 1];
  Release();
  counts_ = other.counts_;
  L_ = other.L_;
  index_ = other.index_;
  return *this;
}

TRV_LuaValue::~TRV_LuaValue() { Release(); }

template <typename Push>
TRV_LuaValue TRV_LuaValue::PushNew(std::vector<int>* counts, lua_State* L, Push push) {
  // The limit is checked before the push, so releasing a view can never fail.
  if (lua_gettop(L) >= static_cast<int>(counts->size())) throw std::out_of_range("vector");
  // One slot takes the value; the other leaves room for the marker that Release pushes without a
  // check of its own.
  if (!lua_checkstack(L, 2)) throw TRVE_LuaError("lua stack overflow");
  push(L);
  return TRV_LuaValue(counts, L);
}

void TRV_LuaValue::Release() noexcept {
  std::vector<int>& counts = *counts_;
  if (--counts[index_ - 1] > 0) return;
  counts[index_ - 1] = 0;
  // The stack was already cut below this slot, so there is nothing left to mark.
  if (index_ > lua_gettop(L_)) return;
  lua_pushlightuserdata(L_, nullptr);
  lua_replace(L_, index_);
  // Pops the run of dead slots on the top; a value pushed by code that drives the state
  // itself stops the sweep.
  for (int top = lua_gettop(L_); top > 0 && top <= static_cast<int>(counts.size()); --top) {
    // With slots 1, 2 and 3 in use, releasing 2 first leaves its marker under 3; releasing 3 then
    // pops both and stops at slot 1. The count is tested too, so a live view of a NULL light
    // userdata is kept.
    if (counts[top - 1] != 0 || !lua_islightuserdata(L_, top) || lua_touserdata(L_, top)) break;
    lua_pop(L_, 1);
  }
}

TRV_LuaValue TRV_LuaValue::GetIndex(int n) const {
  // A missing key gives a view of nil, and the next step into that view throws here with "nil" as
  // the found type.
  if (!lua_istable(L_, index_)) throw TRVE_LuaIndexError(luaL_typename(L_, index_));
  const int table = index_;
  return PushNew(counts_, L_, [table, n](lua_State* L) { lua_rawgeti(L, table, n); });
}

TRV_LuaValue TRV_LuaValue::GetField(const std::string& key) const {
  if (!lua_istable(L_, index_)) throw TRVE_LuaIndexError(luaL_typename(L_, index_));
  const int table = index_;
  return PushNew(counts_, L_, [table, &key](lua_State* L) {
    lua_pushlstring(L, key.data(), key.size());
    lua_rawget(L, table);
  });
}

int TRV_LuaValue::ToInt() const {
  // lua_isnumber also accepts a string that reads as a number, so "12" gives 12. ToBool goes by
  // the exact type and throws for the same string.
  if (!lua_isnumber(L_, index_)) throw TRVE_LuaConvertError("int", luaL_typename(L_, index_));
  return LUA_NumberToInt(lua_tonumber(L_, index_));
}

float TRV_LuaValue::ToFloat() const {
  if (!lua_isnumber(L_, index_)) throw TRVE_LuaConvertError("float", luaL_typename(L_, index_));
  return static_cast<float>(lua_tonumber(L_, index_));
}

bool TRV_LuaValue::ToBool() const {
  switch (lua_type(L_, index_)) {
    case LUA_TBOOLEAN:
      return lua_toboolean(L_, index_) != 0;
    case LUA_TNUMBER:
      return LUA_NumberToInt(lua_tonumber(L_, index_)) != 0;
    default:
      throw TRVE_LuaConvertError("bool", luaL_typename(L_, index_));
  }
}

std::string TRV_LuaValue::ToString() const {
  const int type = lua_type(L_, index_);
  if (type != LUA_TSTRING && type != LUA_TNUMBER) {
    throw TRVE_LuaConvertError("string", luaL_typename(L_, index_));
  }
  if (!lua_checkstack(L_, 1)) throw TRVE_LuaError("lua stack overflow");
  // Converted on a copy: Lua turns a number into a string in place.
  lua_pushvalue(L_, index_);
  size_t len = 0;
  const char* text = lua_tolstring(L_, -1, &len);
  // The length keeps embedded zero bytes, and the copy is made before the pop, after which Lua may
  // collect the text.
  std::string result(text, len);
  lua_pop(L_, 1);
  return result;
}

int TRV_LuaValue::Length() const {
  // lua_objlen would turn the number into a string in its slot, so its text is measured on a copy:
  // 12.5 gives 4.
  if (lua_type(L_, index_) == LUA_TNUMBER) return static_cast<int>(ToString().size());
  return static_cast<int>(lua_objlen(L_, index_));
}

int TRV_LuaValue::Type() const { return lua_type(L_, index_); }

TRV_LuaScript::TRV_LuaScript() { Open(); }

// Every view must be gone by now, since Release still works on this state and on counts_.
TRV_LuaScript::~TRV_LuaScript() { lua_close(L_); }

void TRV_LuaScript::Open() {
  L_ = luaL_newstate();
  // Throwing from the constructor keeps the destructor from running, so lua_close never gets a
  // null state.
  if (!L_) throw TRVE_LuaCreationError();
  lua_atpanic(L_, LUA_Panic);
  counts_.assign(MAX_VALUES, 0);
  luaL_openlibs(L_);
}

void TRV_LuaScript::DoFile(const std::string& path) {
  const std::string error = LUA_RunTextFile(L_, path.c_str());
  if (!error.empty()) throw TRVE_LuaDoFileError(path, error);
}

TRV_LuaValue TRV_LuaScript::Get(const std::string& name) {
  // An absent name still uses one of the 20 slots, for its nil, until the view dies.
  return TRV_LuaValue::PushNew(&counts_, L_, [&name](lua_State* L) {
    lua_pushlstring(L, name.data(), name.size());
    lua_rawget(L, LUA_GLOBALSINDEX);
  });
}
