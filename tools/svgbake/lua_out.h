// The Lua description of a baked sheet, run by the engine data: its TEXTURES entry and one
// SPRITES entry per sprite in the engine's positional form (texture, first frame x, y,
// frame w, h, frame count, counter, blend, draw x, y, line effect, hot spot x, y).
#pragma once

#include <string>

#include "tools/svgbake/manifest.h"
#include "tools/svgbake/pack.h"

namespace svgbake {

std::string SheetLua(const Sheet& sheet, const Layout& layout, const std::string& source);

}  // namespace svgbake
