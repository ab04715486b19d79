// A font rendered with FreeType into the engine's glyph-sheet layout: equal cells, glyph n
// in cell n, cells running rightwards from the top-left and on at the left edge of the
// next row (the engine's animation-frame order). Each cell holds its letter's shadow, rim
// and fill composited in that order; the metrics say where the engine draws each cell:
// the pen moves left by offset[n] before the cell is drawn at it and right by advance[n]
// after, so advance - offset is the letter's own advance.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/fontgen/manifest.h"

namespace fontgen {

struct GlyphSheet {
  int cellW = 0, cellH = 0, cols = 0, rows = 0;
  int fh = 0;  // the cell's height: where the engine centres a line and frames a backdrop
  int dh = 0;  // line spacing
  std::vector<char32_t> codes;  // codes[n]: the character of glyph n (glyph 0: the blank)
  std::vector<int> advance, offset;
  std::vector<uint32_t> pixels;  // straight-alpha 0xAARRGGBB, row by row

  int Width() const { return cols * cellW; }
  int Height() const { return rows * cellH; }
};

// Renders font from the TrueType file facePath.
bool RenderSheet(const Font& font, const std::string& facePath, GlyphSheet& sheet,
                 std::string& error);
bool WritePng(const GlyphSheet& sheet, const std::string& path, std::string& error);

}  // namespace fontgen
