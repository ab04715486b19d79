#include "tools/fontgen/manifest.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace fontgen {
namespace {

bool ToInt(const std::string& s, int lo, int hi, int& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  const long v = std::strtol(s.c_str(), &end, 0);
  if (*end != '\0' || v < lo || v > hi) return false;
  out = static_cast<int>(v);
  return true;
}

bool ToColor(const std::string& s, unsigned& out) {
  if (s.size() != 7 || s[0] != '#') return false;
  char* end = nullptr;
  out = static_cast<unsigned>(std::strtoul(s.c_str() + 1, &end, 16));
  return *end == '\0';
}

bool AddRange(const std::string& s, std::vector<char32_t>& chars) {
  const size_t dash = s.find('-', 1);
  int from = 0, to = 0;
  if (!ToInt(s.substr(0, dash), 0, 0xFFFF, from)) return false;
  to = from;
  if (dash != std::string::npos && !ToInt(s.substr(dash + 1), from, 0xFFFF, to)) return false;
  for (int c = from; c <= to; ++c) {
    if (std::find(chars.begin(), chars.end(), static_cast<char32_t>(c)) == chars.end()) {
      chars.push_back(static_cast<char32_t>(c));
    }
  }
  return true;
}

}  // namespace

bool ParseManifest(const std::string& text, const std::string& fileName, Font& font,
                   std::string& error) {
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  auto fail = [&](const std::string& what) {
    error = fileName + ":" + std::to_string(lineNo) + ": " + what;
    return false;
  };
  while (std::getline(in, raw)) {
    ++lineNo;
    size_t hash = raw.find_first_not_of(" \t");
    if (hash != std::string::npos && raw[hash] != '#') hash = raw.find("# ");
    std::istringstream words(hash == std::string::npos ? raw : raw.substr(0, hash));
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (w.empty()) continue;
    const std::string& key = w[0];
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
      if (!ToInt(w[1], 6, 128, font.size)) return fail("size must be 6 to 128");
    } else if (key == "fill" && (n == 1 || n == 2)) {
      if (!ToColor(w[1], font.fillTop) || !ToColor(w[n], font.fillBottom)) {
        return fail("fill colours are #rrggbb");
      }
    } else if (key == "outline" && n == 2) {
      if (!ToInt(w[1], 0, 8, font.outline) || !ToColor(w[2], font.outlineColor)) {
        return fail("outline <0 to 8 px> <#rrggbb>");
      }
    } else if (key == "shadow" && n == 4) {
      int dx = 0, dy = 0;
      if (!ToInt(w[1], -8, 8, dx) || !ToInt(w[2], -8, 8, dy) || !ToColor(w[3], font.shadowColor) ||
          !ToInt(w[4], 0, 100, font.shadowOpacity)) {
        return fail("shadow <dx> <dy> (-8 to 8) <#rrggbb> <0 to 100 %>");
      }
      font.shadowX = dx;
      font.shadowY = dy;
    } else if (key == "spacing" && n == 1) {
      if (!ToInt(w[1], -8, 16, font.spacing)) return fail("spacing must be -8 to 16");
    } else if (key == "line" && n == 1) {
      if (!ToInt(w[1], 1, 512, font.line)) return fail("line must be 1 to 512");
    } else if (key == "width" && n == 1) {
      if (!ToInt(w[1], 16, 4096, font.width)) return fail("width must be 16 to 4096");
    } else if (key == "chars" && n >= 1) {
      for (size_t i = 1; i <= n; ++i) {
        if (!AddRange(w[i], font.chars)) return fail("bad character range \"" + w[i] + "\"");
      }
    } else {
      return fail("unknown or incomplete directive \"" + key + "\"");
    }
  }
  if (font.name.empty()) return fail("no font line");
  if (font.sprite.empty()) font.sprite = font.name + "_glyphs";
  for (const std::string* s : {&font.name, &font.sprite, &font.texture}) {
    if (s->size() > kMaxNameLength) return fail("\"" + *s + "\" is longer than 63 characters");
  }
  if (font.texture.empty() || font.output.size() < 5 ||
      font.output.compare(font.output.size() - 4, 4, ".png") != 0) {
    return fail("a texture line naming a .png is needed");
  }
  if (font.face.empty() || font.size == 0 || font.chars.empty()) {
    return fail("face, size and chars are needed");
  }
  return true;
}

}  // namespace fontgen
