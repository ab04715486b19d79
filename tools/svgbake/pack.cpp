/*
 * Places frames with one cursor, x and rowY, carried from sprite to sprite, while rowH tracks the
 * tallest frame in the current row.
 */
#include "tools/svgbake/pack.h"

#include <algorithm>

namespace svgbake {

bool PackSheet(const Sheet& sheet, Layout& layout, std::string& error) {
  int width = sheet.width;
  if (width == 0) {
    for (const Sprite& s : sheet.sprites) {
      width = std::max(width, s.w * static_cast<int>(s.frames.size()));
    }
  }
  layout = Layout{};
  layout.width = width;
  int x = 0, rowY = 0, rowH = 0;
  for (const Sprite& s : sheet.sprites) {
    if (s.w > width) {
      error = "sprite \"" + s.name + "\" is wider than the sheet";
      return false;
    }
    const int count = static_cast<int>(s.frames.size());
    if (x > 0 && x + s.w * count > width) {  // would wrap after other sprites: new row
      rowY += rowH;
      x = 0;
      rowH = 0;
    }
    std::vector<Rect> rects;
    int y = rowY;
    for (int i = 0; i < count; ++i) {
      // In a sheet 100 wide, five frames of width 40 get x 0, 40, 0, 40, 0.
      if (x + s.w > width) {
        x = 0;
        y += s.h;
      }
      rects.push_back({x, y, s.w, s.h});
      x += s.w;
    }
    // Only a sprite begun at x 0 can wrap, so its last row holds no taller neighbour and rowH
    // restarts at s.h.
    if (y > rowY) {  // wrapped: the next sprite goes on in the sprite's last row
      rowY = y;
      rowH = s.h;
    } else {
      rowH = std::max(rowH, s.h);
    }
    layout.frames.push_back(rects);
  }
  layout.height = rowY + rowH;
  return true;
}

}  // namespace svgbake
