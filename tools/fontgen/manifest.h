// Font manifests: the plain-text description of one generated font (its glyph sheet, the
// sheet's sprite and its FONTS entry). One directive a line; '#' opening a line, or "# "
// after a directive, starts a comment; colours are #rrggbb:
//
//   font <name>                    the FONTS key
//   texture <name> <output path>   the TEXTURES key and the PNG, relative to the data folder
//   sprite <name>                  the SPRITES key of the sheet (default: <font>_glyphs)
//   face <file>                    a TrueType file of the font folder fontgen is given
//   size <px>                      the pixel size of the em (6 to 128)
//   fill <colour> [<colour>]       the letters: one colour, or top and bottom of a gradient
//   outline <px> <colour>          a rim around each letter (default: none)
//   shadow <dx> <dy> <colour> <%>  a soft shadow under letter and rim (default: none)
//   spacing <px>                   added to every advance (default 0)
//   line <px>                      line spacing (default: the face's, plus the rim twice)
//   width <px>                     the widest the sheet may be (default 1024)
//   chars <range> ...              code points: 65, 0x41, 32-126 or 0xA0-0xFF; the face's
//                                  missing ones are left out
//
// Glyph 0 is the blank: space and no-break space map to it and draw nothing. At most 255
// glyphs (0 to 254), since the engine keeps a glyph number in one byte.
// Parsing never throws: the first fault is returned as "file:line: text".
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace fontgen {

constexpr int kMaxGlyphs = 255;

struct Font {
  std::string name;
  std::string texture;
  std::string output;
  std::string sprite;
  std::string face;
  int size = 0;
  unsigned fillTop = 0xFFFFFF, fillBottom = 0xFFFFFF;
  int outline = 0;
  unsigned outlineColor = 0;
  std::optional<int> shadowX, shadowY;
  unsigned shadowColor = 0;
  int shadowOpacity = 0;  // percent
  int spacing = 0;
  int line = 0;  // 0 = the face's
  int width = 1024;
  std::vector<char32_t> chars;  // in order, without repeats
};

bool ParseManifest(const std::string& text, const std::string& fileName, Font& font,
                   std::string& error);

}  // namespace fontgen
