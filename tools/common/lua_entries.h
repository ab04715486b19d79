// The Lua the tools write for the engine data: quoted strings, a generated file's opening,
// and TEXTURES and SPRITES entries (a sprite in the engine's positional form: texture, first
// frame x, y, frame w, h, frame count, counter, blend, draw x, y, line effect, hot spot x, y).
#pragma once

#include <initializer_list>
#include <string>

#include "engine/media/video.h"

namespace tools {

// Texture and sprite names longer than the engine keeps are refused.
constexpr size_t kMaxNameLength = VID_NAME_SIZE - 1;

// A Lua string literal holding s.
std::string LuaQuoted(const std::string& s);

// The comment naming the maker and its source, then each table set up as "T = T or {}".
std::string LuaOpening(const std::string& tool, const std::string& source,
                       std::initializer_list<const char*> tables);

std::string TextureEntry(const std::string& name, const std::string& path);

struct SpriteFields {
  std::string texture;
  int x = 0, y = 0, w = 0, h = 0;
  size_t frames = 0;
  std::string counter = "no_anim";  // a number is written as a number
  int blend = 0;
  int posX = 0, posY = 0;
  std::string line;
  int hotX = 0, hotY = 0;
};

std::string SpriteEntry(const std::string& name, const SpriteFields& s);

}  // namespace tools
