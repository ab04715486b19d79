/*
 * Fills a Font from manifest text, one directive a line. ParseManifest lets the reader split the
 * lines, checks each value as it is stored and returns at the first fault, with the message set
 * through the reader. AddRange expands the character ranges. What the font needs as a whole is
 * checked after the last line, because directives may come in any order.
 */
#include "tools/fontgen/manifest.h"

#include <algorithm>

#include "tools/common/lua_entries.h"
#include "tools/common/manifest_reader.h"

namespace fontgen {
namespace {

bool AddRange(const std::string& s, std::vector<char32_t>& chars) {
  // The search starts at the second character, so a leading minus is not taken for the range's
  // dash: "-5" goes whole to ToInt, where the lower limit 0 refuses it.
  const size_t dash = s.find('-', 1);
  int from = 0, to = 0;
  if (!tools::ToInt(s.substr(0, dash), 0, 0xFFFF, from, 0)) return false;
  to = from;
  // The start of the range is the lower limit for its end, which refuses reversed ranges such as
  // 40-30.
  if (dash != std::string::npos && !tools::ToInt(s.substr(dash + 1), from, 0xFFFF, to, 0))
    return false;
  for (int c = from; c <= to; ++c) {
    // Keeps the first place of a repeated code. A second entry would become a second glyph and use
    // up one of the 255.
    if (std::find(chars.begin(), chars.end(), static_cast<char32_t>(c)) == chars.end()) {
      chars.push_back(static_cast<char32_t>(c));
    }
  }
  return true;
}

}  // namespace

bool ParseManifest(const std::string& text, const std::string& fileName, Font& font,
                   std::string& error) {
  tools::ManifestReader in(text, fileName, error);
  while (in.Next()) {
    const std::vector<std::string>& w = in.words();
    const std::string& key = w[0];
    // The number of arguments. A known key with the wrong number matches no branch and ends in the
    // last else, hence "incomplete" in its message.
    const size_t n = w.size() - 1;
    if (key == "font" && n == 1) {
      font.name = w[1];
    } else if (key == "texture" && n == 2) {
      font.texture = w[1];
      font.output = w[2];
    } else if (key == "sprite" && n == 1) {
      font.sprite = w[1];
    } else if (key == "face" && n == 1) {
      font.face = w[1];
    } else if (key == "size" && n == 1) {
      if (!tools::ToInt(w[1], 6, 128, font.size)) return in.Fail("size must be 6 to 128");
    } else if (key == "fill" && (n == 1 || n == 2)) {
      // With one colour n is 1, so both ends of the gradient come from the same word.
      if (!tools::ToColor(w[1], font.fillTop) || !tools::ToColor(w[n], font.fillBottom)) {
        return in.Fail("fill colours are #rrggbb");
      }
    } else if (key == "outline" && n == 2) {
      if (!tools::ToInt(w[1], 0, 8, font.outline) || !tools::ToColor(w[2], font.outlineColor)) {
        return in.Fail("outline <0 to 8 px> <#rrggbb>");
      }
    } else if (key == "shadow" && n == 4) {
      int dx = 0, dy = 0;
      if (!tools::ToInt(w[1], -8, 8, dx) || !tools::ToInt(w[2], -8, 8, dy) ||
          !tools::ToColor(w[3], font.shadowColor) ||
          !tools::ToInt(w[4], 0, 100, font.shadowOpacity)) {
        return in.Fail("shadow <dx> <dy> (-8 to 8) <#rrggbb> <0 to 100 %>");
      }
      // Both are set together and only once the whole line is good; RenderSheet tests shadowX
      // alone before it reads both.
      font.shadowX = dx;
      font.shadowY = dy;
    } else if (key == "spacing" && n == 1) {
      if (!tools::ToInt(w[1], -8, 16, font.spacing)) return in.Fail("spacing must be -8 to 16");
    } else if (key == "line" && n == 1) {
      if (!tools::ToInt(w[1], 1, 512, font.line)) return in.Fail("line must be 1 to 512");
    } else if (key == "width" && n == 1) {
      if (!tools::ToInt(w[1], 16, 4096, font.width)) return in.Fail("width must be 16 to 4096");
    } else if (key == "chars" && n >= 1) {
      for (size_t i = 1; i <= n; ++i) {
        if (!AddRange(w[i], font.chars)) return in.Fail("bad character range \"" + w[i] + "\"");
      }
    } else {
      return in.Fail("unknown or incomplete directive \"" + key + "\"");
    }
  }
  if (font.name.empty()) return in.Fail("no font line");
  if (font.sprite.empty()) font.sprite = font.name + "_glyphs";
  for (const std::string* s : {&font.name, &font.sprite, &font.texture}) {
    if (s->size() > tools::kMaxNameLength)
      return in.Fail("\"" + *s + "\" is longer than 63 characters");
  }
  // At least five characters, so that something stands before ".png".
  if (font.texture.empty() || font.output.size() < 5 || !tools::EndsWith(font.output, ".png")) {
    return in.Fail("a texture line naming a .png is needed");
  }
  // Size 0 can only mean that no size line came, since the directive accepts nothing below 6.
  if (font.face.empty() || font.size == 0 || font.chars.empty()) {
    return in.Fail("face, size and chars are needed");
  }
  return true;
}

}  // namespace fontgen
