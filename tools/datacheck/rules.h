// The checker's rules over loaded data. Each problem is one line that names the entry
// ("SPRITES.element_base_1: texture \"pieces\" is not in TEXTURES").
#pragma once

#include <lua.hpp>
#include <set>
#include <string>
#include <vector>

// The engine data in the engine's store: references that must resolve (sprite textures,
// texture files, font sheets, particle sources' files and sprites, the effects sprites
// name, window parts' and cursors' sprites), the names the code reads, value types, and
// data rules (the fallback effects exist, colour curves stay within 0 to 255, frames lie
// inside their pictures, texts hold only the conversions the code fills in).
// What the engine data holds that the game data names.
struct EngineNames {
  std::set<std::string> sprites, particleSystems, sounds;
  // gui_ld.BUTTONS, gui.TEXTS and gui.IMAGES: what a widget group of the game data names.
  std::set<std::string> buttons, texts, images;
};

void CheckEngineData(lua_State* L, const std::string& dataDir, std::vector<std::string>& problems,
                     EngineNames* names = nullptr);

// The game data in the game's Lua state; the sprites, particle systems and sounds it names
// are looked up in names when the engine data ran.
void CheckGameData(lua_State* L, std::vector<std::string>& problems, const EngineNames& names = {});

// The printf conversions of a text, in order ("%%" is none); false for a '%' that starts
// no conversion the code may fill (for example "%n", or one at the end).
bool TextConversions(const std::string& text, std::string& conversions);
