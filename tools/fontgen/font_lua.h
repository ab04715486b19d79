// The Lua description of a generated font, run by the engine data: the sheet's TEXTURES
// entry, its SPRITES entry (one frame a glyph, in the engine's positional form) and the
// FONTS entry (num_symbols, fh, dh, filename, w, k, char_map).
#pragma once

#include <string>

#include "tools/fontgen/glyph_sheet.h"
#include "tools/fontgen/manifest.h"

namespace fontgen {

std::string FontLua(const Font& font, const GlyphSheet& sheet, const std::string& source);

}  // namespace fontgen
