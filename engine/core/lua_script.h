// The game's own Lua 5.1 state and views of its values. Unlike the engine's store, every
// failure throws a TRVE_LuaError carrying a readable text.
// - A TRV_LuaValue owns one slot of the Lua stack (absolute index 1 to 20); copies share
//   the slot and count as owners. When the last owner dies the slot is marked dead (a NULL
//   light userdata) and dead slots are popped from the top, so views may die in any order.
// - At most 20 slots live at once: a push beyond that throws std::out_of_range before it
//   pushes; destructors never throw.
// - Scripts are run as source text only (a precompiled chunk is refused); a failed script
//   throws TRVE_LuaDoFileError with Lua's own message beside it and leaves the stack as it
//   was.
// - Access is raw (no metatables), so nothing here raises a Lua error outside a
//   protected call.
// Code that drives the state itself (GetState) must leave the stack as it found it.
#pragma once

#include <lua.hpp>
#include <stdexcept>
#include <string>
#include <vector>

class TRVE_LuaError : public std::exception {
 public:
  explicit TRVE_LuaError(std::string message) : message_(std::move(message)) {}
  virtual ~TRVE_LuaError() = default;
  std::string GetMessage() const { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

// "cannot create new lua_State"
class TRVE_LuaCreationError : public TRVE_LuaError {
 public:
  TRVE_LuaCreationError();
};

// "error dofile: " + path; Lua's own message (file, line, cause) apart.
class TRVE_LuaDoFileError : public TRVE_LuaError {
 public:
  TRVE_LuaDoFileError(const std::string& path, std::string luaMessage);
  std::string GetLuaMessage() const { return luaMessage_; }

 private:
  std::string luaMessage_;
};

// "convertion error wanted type: " + wanted + " , find type: " + found
class TRVE_LuaConvertError : public TRVE_LuaError {
 public:
  TRVE_LuaConvertError(const std::string& wanted, const std::string& found);
};

// "index error wanted type: table , find type: " + found
class TRVE_LuaIndexError : public TRVE_LuaError {
 public:
  explicit TRVE_LuaIndexError(const std::string& found);
};

class TRV_LuaValue {
 public:
  TRV_LuaValue(const TRV_LuaValue& other);
  TRV_LuaValue& operator=(const TRV_LuaValue& other);
  ~TRV_LuaValue();

  TRV_LuaValue GetIndex(int n) const;  // t[n], n a Lua index
  TRV_LuaValue GetField(const std::string& key) const;
  int ToInt() const;  // truncated toward zero, saturated at the int range
  float ToFloat() const;
  bool ToBool() const;           // a boolean, or a number's integer conversion != 0
  std::string ToString() const;  // a string or a number's text
  int Length() const;
  int Type() const;  // lua_type of the slot

 private:
  friend class TRV_LuaScript;
  // Takes ownership of the value just pushed on the top.
  TRV_LuaValue(std::vector<int>* counts, lua_State* L);
  // Pushes a value through push(L) (which must push exactly one) and views it.
  template <typename Push>
  static TRV_LuaValue PushNew(std::vector<int>* counts, lua_State* L, Push push);
  void Release() noexcept;

  std::vector<int>* counts_;
  lua_State* L_;
  int index_;
};

class TRV_LuaScript {
 public:
  TRV_LuaScript();  // throws TRVE_LuaCreationError
  ~TRV_LuaScript();
  TRV_LuaScript(const TRV_LuaScript&) = delete;
  TRV_LuaScript& operator=(const TRV_LuaScript&) = delete;

  lua_State* GetState() const { return L_; }
  void DoFile(const std::string& path);
  TRV_LuaValue Get(const std::string& name);  // nil when absent

  enum { MAX_VALUES = 20 };

 private:
  void Open();

  lua_State* L_ = nullptr;
  std::vector<int> counts_;
};
