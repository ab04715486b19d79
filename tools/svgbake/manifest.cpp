/*
 * Turns manifest text into a Sheet, one line at a time. ParseManifest picks a branch by the first
 * word and the word count together, so a known directive with the wrong number of words ends in
 * the final "cannot read" error. Lines that refine a sprite change the one pushed last, and frame
 * lines hand each word to ParseLayer. Checks on the whole sheet wait until the last line has been
 * read.
 */
#include "tools/svgbake/manifest.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "tools/common/lua_entries.h"
#include "tools/common/manifest_reader.h"

namespace svgbake {
namespace {

constexpr int kFar = 100000;  // beyond any picture, so sums of sizes stay in range

// Peels the optional parts off the right end, opacity, crop, then id, so that the file name is
// what remains. For a.svg#p[0,0,32,16]@0.5 this gives opacity 0.5, crop 0,0,32,16, id #p and file
// a.svg. On false the layer may be half filled.
bool ParseLayer(const std::string& token, Layer& layer) {
  std::string rest = token;
  size_t at = rest.rfind('@');
  if (at != std::string::npos) {
    char* end = nullptr;
    layer.opacity = std::strtod(rest.c_str() + at + 1, &end);
    // strtod stops at the first character it cannot use, so *end catches "0.5x". A bare "@" also
    // leaves end on the terminator, hence the separate length test.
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
    // The fourth number must run to the end of the text, so "0,0,8,8,1" fails. Positive sizes
    // matter because DrawLayer divides by them.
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
  return tools::EndsWith(layer.file, ".svg");
}

}  // namespace

bool Sheet::IsJpeg() const {
  return tools::EndsWith(output, ".jpg") || tools::EndsWith(output, ".jpeg");
}

bool ParseManifest(const std::string& text, const std::string& fileName, Sheet& sheet,
                   std::string& error) {
  tools::ManifestReader in(text, fileName, error);
  while (in.Next()) {
    const std::vector<std::string>& w = in.words();
    const std::string& key = w[0];
    // Fetched anew for each line, because push_back may move the sprites and leave an older
    // pointer dangling.
    Sprite* sprite = sheet.sprites.empty() ? nullptr : &sheet.sprites.back();
    auto needSprite = [&]() { return sprite != nullptr; };

    if (key == "texture" && w.size() == 3) {
      sheet.texture = w[1];
      sheet.output = w[2];
      if (sheet.texture.size() > tools::kMaxNameLength)
        return in.Fail("texture name longer than 63");
    } else if (key == "background" && w.size() == 2) {
      unsigned rgb = 0;
      if (!tools::ToColor(w[1], rgb)) return in.Fail("bad colour " + w[1]);
      sheet.background = rgb;
    } else if (key == "width" && w.size() == 2) {
      if (!tools::ToInt(w[1], 1, kFar, sheet.width)) return in.Fail("bad width");
    } else if (key == "quality" && w.size() == 2) {
      if (!tools::ToInt(w[1], 1, 100, sheet.quality)) return in.Fail("quality must be 1 to 100");
    } else if (key == "sprite" && w.size() == 4) {
      Sprite s;
      s.name = w[1];
      if (s.name.size() > tools::kMaxNameLength) return in.Fail("sprite name longer than 63");
      if (!tools::ToInt(w[2], 1, kFar, s.w) || !tools::ToInt(w[3], 1, kFar, s.h)) {
        return in.Fail("bad frame size");
      }
      for (const Sprite& other : sheet.sprites) {
        if (other.name == s.name) return in.Fail("sprite \"" + s.name + "\" given twice");
      }
      sheet.sprites.push_back(s);
    } else if (key == "hotspot" && needSprite() && (w.size() == 2 || w.size() == 3)) {
      if (w.size() == 2 && w[1] == "center") {
        sprite->hotX = sprite->hotY = -1001;
      } else if (w.size() != 3 || !tools::ToInt(w[1], -kFar, kFar, sprite->hotX) ||
                 !tools::ToInt(w[2], -kFar, kFar, sprite->hotY)) {
        return in.Fail("hotspot is \"center\" or two numbers");
      }
    } else if (key == "counter" && needSprite() && w.size() == 2) {
      sprite->counter = w[1];
    } else if (key == "blend" && needSprite() && w.size() == 2) {
      if (!tools::ToInt(w[1], -kFar, kFar, sprite->blend)) return in.Fail("bad blend");
    } else if (key == "pos" && needSprite() && w.size() == 3) {
      if (!tools::ToInt(w[1], -kFar, kFar, sprite->posX) ||
          !tools::ToInt(w[2], -kFar, kFar, sprite->posY)) {
        return in.Fail("bad pos");
      }
    } else if (key == "line" && needSprite() && w.size() == 2) {
      sprite->line = w[1];
    } else if (key == "frame" && needSprite() && w.size() >= 2) {
      std::vector<Layer> frame;
      for (size_t i = 1; i < w.size(); ++i) {
        Layer layer;
        if (!ParseLayer(w[i], layer)) return in.Fail("bad layer \"" + w[i] + "\"");
        // SVG keeps proportions, so a crop of another shape would not fill the frame.
        if (layer.cropped &&
            std::abs(layer.crop[2] * sprite->h - layer.crop[3] * sprite->w) > 1e-6 * sprite->w) {
          // The shape test compares cross products instead of dividing. For a 32 x 16 frame, a 64
          // x 32 crop gives 64*16 - 32*32 = 0 and passes, while 64 x 30 gives 64 and fails.
          return in.Fail("crop of \"" + w[i] + "\" is not shaped like the frame");
        }
        frame.push_back(layer);
      }
      sprite->frames.push_back(frame);
    } else {
      return in.Fail("cannot read \"" + in.line() + "\"");
    }
  }
  if (sheet.texture.empty()) return in.FailWhole("no texture line");
  if (sheet.sprites.empty()) return in.FailWhole("no sprite");
  // Can only be checked now, since frame lines come after their sprite line.
  for (const Sprite& s : sheet.sprites) {
    if (s.frames.empty()) return in.FailWhole("sprite \"" + s.name + "\" has no frame");
  }
  return true;
}

}  // namespace svgbake
