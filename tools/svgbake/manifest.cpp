#include "tools/svgbake/manifest.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace svgbake {
namespace {

bool ToInt(const std::string& s, int& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  long v = std::strtol(s.c_str(), &end, 10);
  if (*end != '\0' || v < -100000 || v > 100000) return false;
  out = static_cast<int>(v);
  return true;
}

bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

bool ParseLayer(const std::string& token, Layer& layer) {
  std::string rest = token;
  size_t at = rest.rfind('@');
  if (at != std::string::npos) {
    char* end = nullptr;
    layer.opacity = std::strtod(rest.c_str() + at + 1, &end);
    if (*end != '\0' || at + 1 == rest.size() || layer.opacity < 0 || layer.opacity > 1) {
      return false;
    }
    rest.resize(at);
  }
  if (!rest.empty() && rest.back() == ']') {
    size_t open = rest.rfind('[');
    if (open == std::string::npos) return false;
    std::istringstream nums(rest.substr(open + 1, rest.size() - open - 2));
    char comma = 0;
    nums >> layer.crop[0] >> comma >> layer.crop[1] >> comma >> layer.crop[2] >> comma >>
        layer.crop[3];
    if (!nums || !nums.eof() || layer.crop[2] <= 0 || layer.crop[3] <= 0) return false;
    layer.cropped = true;
    rest.resize(open);
  }
  size_t hash = rest.find('#');
  if (hash != std::string::npos) {
    layer.id = rest.substr(hash);  // librsvg wants the '#'
    rest.resize(hash);
    if (layer.id.size() < 2) return false;
  }
  layer.file = rest;
  return EndsWith(layer.file, ".svg");
}

}  // namespace

bool Sheet::IsJpeg() const { return EndsWith(output, ".jpg") || EndsWith(output, ".jpeg"); }

bool ParseManifest(const std::string& text, const std::string& fileName, Sheet& sheet,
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
    // A comment is a line opened by '#', or "# " after the directive; a '#' that touches a
    // word is a colour or an element id.
    size_t hash = raw.find_first_not_of(" \t");
    if (hash != std::string::npos && raw[hash] != '#') hash = raw.find("# ");
    std::istringstream words(hash == std::string::npos ? raw : raw.substr(0, hash));
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (w.empty()) continue;
    const std::string& key = w[0];
    Sprite* sprite = sheet.sprites.empty() ? nullptr : &sheet.sprites.back();
    auto needSprite = [&]() { return sprite != nullptr; };

    if (key == "texture" && w.size() == 3) {
      sheet.texture = w[1];
      sheet.output = w[2];
      if (sheet.texture.size() > kMaxNameLength) return fail("texture name longer than 63");
    } else if (key == "background" && w.size() == 2 && w[1].size() == 7 && w[1][0] == '#') {
      char* end = nullptr;
      unsigned long rgb = std::strtoul(w[1].c_str() + 1, &end, 16);
      if (*end != '\0') return fail("bad colour " + w[1]);
      sheet.background = static_cast<unsigned>(rgb);
    } else if (key == "width" && w.size() == 2) {
      if (!ToInt(w[1], sheet.width) || sheet.width < 1) return fail("bad width");
    } else if (key == "quality" && w.size() == 2) {
      if (!ToInt(w[1], sheet.quality) || sheet.quality < 1 || sheet.quality > 100) {
        return fail("quality must be 1 to 100");
      }
    } else if (key == "sprite" && w.size() == 4) {
      Sprite s;
      s.name = w[1];
      if (s.name.size() > kMaxNameLength) return fail("sprite name longer than 63");
      if (!ToInt(w[2], s.w) || !ToInt(w[3], s.h) || s.w < 1 || s.h < 1) {
        return fail("bad frame size");
      }
      for (const Sprite& other : sheet.sprites) {
        if (other.name == s.name) return fail("sprite \"" + s.name + "\" given twice");
      }
      sheet.sprites.push_back(s);
    } else if (key == "hotspot" && needSprite() && (w.size() == 2 || w.size() == 3)) {
      if (w.size() == 2 && w[1] == "center") {
        sprite->hotX = sprite->hotY = -1001;
      } else if (w.size() != 3 || !ToInt(w[1], sprite->hotX) || !ToInt(w[2], sprite->hotY)) {
        return fail("hotspot is \"center\" or two numbers");
      }
    } else if (key == "counter" && needSprite() && w.size() == 2) {
      sprite->counter = w[1];
    } else if (key == "blend" && needSprite() && w.size() == 2) {
      if (!ToInt(w[1], sprite->blend)) return fail("bad blend");
    } else if (key == "pos" && needSprite() && w.size() == 3) {
      if (!ToInt(w[1], sprite->posX) || !ToInt(w[2], sprite->posY)) return fail("bad pos");
    } else if (key == "line" && needSprite() && w.size() == 2) {
      sprite->line = w[1];
    } else if (key == "frame" && needSprite() && w.size() >= 2) {
      std::vector<Layer> frame;
      for (size_t i = 1; i < w.size(); ++i) {
        Layer layer;
        if (!ParseLayer(w[i], layer)) return fail("bad layer \"" + w[i] + "\"");
        // SVG keeps proportions, so a crop of another shape would not fill the frame.
        if (layer.cropped &&
            std::abs(layer.crop[2] * sprite->h - layer.crop[3] * sprite->w) > 1e-6 * sprite->w) {
          return fail("crop of \"" + w[i] + "\" is not shaped like the frame");
        }
        frame.push_back(layer);
      }
      sprite->frames.push_back(frame);
    } else {
      return fail("cannot read \"" + raw + "\"");
    }
  }
  lineNo = 0;
  if (sheet.texture.empty()) return fail("no texture line");
  if (sheet.sprites.empty()) return fail("no sprite");
  for (const Sprite& s : sheet.sprites) {
    if (s.frames.empty()) return fail("sprite \"" + s.name + "\" has no frame");
  }
  return true;
}

}  // namespace svgbake
