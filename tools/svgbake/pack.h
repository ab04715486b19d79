// Frame layout of a sheet, in the order the engine reads animation frames: a sprite's
// frames run rightwards from its first frame and continue at the left edge of the next
// row (one frame height lower) when the next frame would pass the sheet's right edge.
// Sprites follow one another in that flow; a sprite whose frames do not all fit in what is
// left of the current row starts a new row, so no two sprites ever share a wrapped row.
#pragma once

#include <string>
#include <vector>

#include "tools/svgbake/manifest.h"

namespace svgbake {

struct Rect {
  int x, y, w, h;
};

struct Layout {
  int width = 0, height = 0;
  std::vector<std::vector<Rect>> frames;  // per sprite, per frame
};

// False (with error) when a frame is wider than the sheet.
bool PackSheet(const Sheet& sheet, Layout& layout, std::string& error);

}  // namespace svgbake
