/*
 * Builds Lua source text as strings for the tools to join into a file. Every piece ends in a
 * newline, and names, paths and other free text go through LuaQuoted. The opening goes first,
 * since the entries index tables that must already exist.
 */
#include "tools/common/lua_entries.h"

#include <climits>

#include "tools/common/manifest_reader.h"

namespace tools {

std::string LuaQuoted(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    // A backslash goes before each quote or backslash, so a"b becomes "a\"b".
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

std::string LuaOpening(const std::string& tool, const std::string& source,
                       std::initializer_list<const char*> tables) {
  std::string out = "-- Made by " + tool + " from " + source + "; edit that file, not this one.\n";
  // "or {}" keeps the entries of a table that an earlier script has filled.
  for (const char* t : tables) out += std::string(t) + " = " + t + " or {}\n";
  return out;
}

std::string TextureEntry(const std::string& name, const std::string& path) {
  return "TEXTURES[" + LuaQuoted(name) + "] = " + LuaQuoted(path) + "\n";
}

std::string SpriteEntry(const std::string& name, const SpriteFields& s) {
  int number = 0;
  // The parsed number only decides the form: "12" is written bare as it stands, "no_anim" in
  // quotes.
  const std::string counter =
      ToInt(s.counter, INT_MIN, INT_MAX, number) ? s.counter : LuaQuoted(s.counter);
  return "SPRITES[" + LuaQuoted(name) + "] = { " + LuaQuoted(s.texture) + ", " +
         std::to_string(s.x) + ", " + std::to_string(s.y) + ", " + std::to_string(s.w) + ", " +
         std::to_string(s.h) + ", " + std::to_string(s.frames) + ", " + counter + ", " +
         std::to_string(s.blend) + ", " + std::to_string(s.posX) + ", " + std::to_string(s.posY) +
         ", " + LuaQuoted(s.line) + ", " + std::to_string(s.hotX) + ", " + std::to_string(s.hotY) +
         " }\n";
}

}  // namespace tools
