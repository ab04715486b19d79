#include "tools/svgbake/lua_out.h"

#include <cstdlib>

namespace svgbake {
namespace {

std::string Quoted(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

bool IsNumber(const std::string& s) {
  if (s.empty()) return false;
  char* end = nullptr;
  std::strtol(s.c_str(), &end, 10);
  return *end == '\0';
}

}  // namespace

std::string SheetLua(const Sheet& sheet, const Layout& layout, const std::string& source) {
  std::string out = "-- Made by svgbake from " + source + "; edit that file, not this one.\n";
  out += "TEXTURES = TEXTURES or {}\nSPRITES = SPRITES or {}\n";
  out += "TEXTURES[" + Quoted(sheet.texture) + "] = " + Quoted(sheet.output) + "\n";
  for (size_t i = 0; i < sheet.sprites.size(); ++i) {
    const Sprite& s = sheet.sprites[i];
    const Rect& first = layout.frames[i].front();
    const std::string counter = IsNumber(s.counter) ? s.counter : Quoted(s.counter);
    out += "SPRITES[" + Quoted(s.name) + "] = { " + Quoted(sheet.texture) + ", " +
           std::to_string(first.x) + ", " + std::to_string(first.y) + ", " + std::to_string(s.w) +
           ", " + std::to_string(s.h) + ", " + std::to_string(s.frames.size()) + ", " + counter +
           ", " + std::to_string(s.blend) + ", " + std::to_string(s.posX) + ", " +
           std::to_string(s.posY) + ", " + Quoted(s.line) + ", " + std::to_string(s.hotX) + ", " +
           std::to_string(s.hotY) + " }\n";
  }
  return out;
}

}  // namespace svgbake
