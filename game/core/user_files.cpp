/*
 * Reads and writes the player's Lua files. runUserFile tries the player's copy first, sets a
 * broken one aside and falls back to the shipped copy, telling the caller through its result which
 * case occurred. writeUserFile saves finished text, for which luaQuote and luaInt produce the
 * literals. Both go through userFilePath, whose empty answer means that there is no user folder.
 */
#include "game/core/user_files.h"

#include <lua.hpp>
#include <sys/stat.h>

#include <charconv>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/core/lua_util.h"
#include "engine/core/user_file.h"

namespace {

constexpr const char* kTag = "A0_USERFILES";

bool Exists(const std::string& path) {
  struct stat st;
  // A folder or other special file of that name counts as missing.
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

std::string luaQuote(const std::string& bytes) {
  std::string out;
  out.reserve(bytes.size() + 8);
  // The unsigned type matters: bytes from 0x80 up, as in UTF-8 names, would be negative as signed
  // char and be taken for control characters.
  for (unsigned char c : bytes) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20 || c == 0x7F) {
          // Always three digits, so a following digit never joins the escape.
          char esc[5];
          // Backslash, three digits and the end mark fill the five chars exactly. Byte 1 followed
          // by the character 2 becomes \0012, which Lua reads back as those two bytes.
          snprintf(esc, sizeof esc, "\\%03u", c);
          out += esc;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out;
}

std::string luaInt(long long value) {
  char text[24];
  const auto result = std::to_chars(text, text + sizeof text, value);
  // to_chars writes no end mark, so the length comes from result.ptr; the longest value needs 20
  // characters.
  return std::string(text, result.ptr);
}

std::string userFilePath(const char* name) { return UFILE_UserPath(name); }

std::string shippedFilePath(const char* name) { return std::string("userdata/") + name; }

UserFileResult runUserFile(lua_State* L, const char* name, std::initializer_list<UserGlobal> globals) {
  const std::string path = userFilePath(name);
  UserFileResult result = UserFileResult::kMissing;
  if (!path.empty() && Exists(path)) {
    const std::string error = SBX_LoadGlobals(L, path, globals);
    if (error.empty()) return UserFileResult::kLoaded;
    if (UFILE_SetAside(path))
      LOG_Module(LOG_WARNING, kTag, "runUserFile", "%s is broken (%s); kept as %s.broken", name,
                 error.c_str(), name);
    else
      LOG_Module(LOG_WARNING, kTag, "runUserFile", "%s is broken (%s)", name, error.c_str());
    // Set whether or not the file could be renamed, and returned only if the shipped copy then
    // runs.
    result = UserFileResult::kReplaced;
  }
  const std::string shipped = shippedFilePath(name);
  // If both paths are the same, the file that has just failed is not run a second time.
  if (shipped != path && Exists(shipped)) {
    const std::string error = SBX_LoadGlobals(L, shipped, globals);
    if (error.empty()) return result;
    LOG_Module(LOG_WARNING, kTag, "runUserFile", "default %s failed: %s", name, error.c_str());
  }
  return UserFileResult::kNothing;
}

bool writeUserFile(const char* name, const std::string& text) {
  const std::string path = userFilePath(name);
  if (path.empty()) {
    LOG_Module(LOG_WARNING, kTag, "writeUserFile", "no user folder; %s is not saved", name);
    return false;
  }
  if (UFILE_Replace(path, text.data(), text.size())) return true;
  LOG_Module(LOG_WARNING, kTag, "writeUserFile", "saving file '%s' failed", path.c_str());
  return false;
}
