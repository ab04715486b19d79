/*
 * Builds the Lua text for one font and returns it as a string, writing no file itself. The text
 * holds a texture entry, a sprite entry over that texture with one frame per code in the sheet,
 * and a FONTS entry that names the sprite. The order of sheet.codes ties them together, since a
 * code's position there is the glyph number in char_map.
 */
#include "tools/fontgen/font_lua.h"

#include <algorithm>

#include "tools/common/lua_entries.h"

namespace fontgen {
namespace {

// A list of numbers, a line break after every sixteen.
std::string List(const std::vector<int>& values) {
  std::string out = "{";
  for (size_t i = 0; i < values.size(); ++i) {
    // The break falls before items 0, 16, 32 and so on; an empty list still closes as a valid
    // empty table.
    out += (i % 16 == 0 ? "\n    " : " ") + std::to_string(values[i]) + ",";
  }
  return out + "\n  }";
}

}  // namespace

std::string FontLua(const Font& font, const GlyphSheet& sheet, const std::string& source) {
  std::string out = tools::LuaOpening("fontgen", source, {"TEXTURES", "SPRITES", "FONTS"});
  out += tools::TextureEntry(font.texture, font.output);
  tools::SpriteFields glyphs;
  glyphs.texture = font.texture;
  glyphs.w = sheet.cellW;
  glyphs.h = sheet.cellH;
  glyphs.frames = sheet.codes.size();
  out += tools::SpriteEntry(font.sprite, glyphs);
  out += "FONTS[" + tools::LuaQuoted(font.name) + "] = {\n";
  out += "  num_symbols = " + std::to_string(sheet.codes.size()) +
         ", fh = " + std::to_string(sheet.fh) + ", dh = " + std::to_string(sheet.dh) +
         ", filename = " + tools::LuaQuoted(font.sprite) + ",\n";
  out += "  w = " + List(sheet.advance) + ",\n";
  out += "  k = " + List(sheet.offset) + ",\n";
  // Sorted by code, so a reader finds a character where a table of them would put it.
  std::vector<std::pair<char32_t, int>> map;
  for (size_t g = 0; g < sheet.codes.size(); ++g) {
    // Glyph numbers count from zero and are taken before the sort, so reordering the map leaves
    // them intact.
    map.emplace_back(sheet.codes[g], static_cast<int>(g));
  }
  // The no-break space gets no glyph of its own here: it shares glyph 0.
  if (std::find(font.chars.begin(), font.chars.end(), 0xA0) != font.chars.end()) {
    map.emplace_back(0xA0, 0);
  }
  std::sort(map.begin(), map.end());
  out += "  char_map = {";
  for (size_t i = 0; i < map.size(); ++i) {
    // Code 65 at glyph 33 becomes "[65] = 33,".
    out += (i % 8 == 0 ? "\n    " : " ") + std::string("[") + std::to_string(map[i].first) +
           "] = " + std::to_string(map[i].second) + ",";
  }
  out += "\n  },\n}\n";
  return out;
}

}  // namespace fontgen
