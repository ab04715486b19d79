/*
 * Pairs sheet.sprites[i] with layout.frames[i] by index, so the layout must be the one PackSheet
 * made from this same sheet.
 */
#include "tools/svgbake/lua_out.h"

#include "tools/common/lua_entries.h"

namespace svgbake {

std::string SheetLua(const Sheet& sheet, const Layout& layout, const std::string& source) {
  std::string out = tools::LuaOpening("svgbake", source, {"TEXTURES", "SPRITES"});
  out += tools::TextureEntry(sheet.texture, sheet.output);
  for (size_t i = 0; i < sheet.sprites.size(); ++i) {
    const Sprite& s = sheet.sprites[i];
    // front() needs a non-empty list, which ParseManifest ensures by refusing sprites without
    // frames.
    const Rect& first = layout.frames[i].front();
    out += tools::SpriteEntry(s.name, {sheet.texture, first.x, first.y, s.w, s.h, s.frames.size(),
                                       s.counter, s.blend, s.posX, s.posY, s.line, s.hotX, s.hotY});
  }
  return out;
}

}  // namespace svgbake
