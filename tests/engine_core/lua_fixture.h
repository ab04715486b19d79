// Helpers shared by the Lua store and Lua wrapper tests: a scratch folder, the engine log
// captured into it, and file contents.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <lua.hpp>
#include <sstream>
#include <string>

#include "platform/hge.h"

namespace lua_fixture {

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// A compiled chunk as luac would write it.
inline std::string BinaryChunk() {
  lua_State* L = luaL_newstate();
  std::string out;
  luaL_loadstring(L, "x = 1");
  lua_dump(
      L,
      [](lua_State*, const void* p, size_t n, void* ud) {
        static_cast<std::string*>(ud)->append(static_cast<const char*>(p), n);
        return 0;
      },
      &out);
  lua_close(L);
  return out;
}

// A fresh folder, removed at the end; the engine log goes to its "log.txt".
class Scratch {
 public:
  Scratch() {
    char name[] = "/tmp/tamberlin-lua-XXXXXX";
    path_ = mkdtemp(name);
    hge_ = hgeCreate(HGE_VERSION);
    hge_->System_SetState(HGE_LOGFILE, (path_ + "/log.txt").c_str());
  }
  ~Scratch() {
    hge_->System_SetState(HGE_LOGFILE, "");
    hge_->Release();
    std::filesystem::remove_all(path_);
  }
  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }
  std::string Log() const { return ReadFile(path_ + "/log.txt"); }

 private:
  std::string path_;
  HGE* hge_;
};

}  // namespace lua_fixture
