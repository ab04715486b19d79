// The field part of a level table, as the data gives it: `size` {width, height}, `path`
// {x, y}..., `predefined_element` {x, y, kind, subkind}..., `predefined_bonus`
// {x, y, kind}... and `jar` {path index, colour, capacity}... (cells and indexes from 0).
// The game's loader and the level checker read it through this one reader, so they cannot
// disagree on the format.
//
// Level data is outside input: the reader never throws. A missing key or an entry of the
// wrong form becomes a problem naming the entry ("path[3]") and is left out; the values kept
// are the data's own, unchecked against the field (that is the loader's and the checker's
// business).
#pragma once

#include <string>
#include <vector>

#include "engine/core/lua_script.h"
#include "game/core/int_geometry.h"

struct LevelPiece {
  int x, y, kind, subkind;
  int entry;  // its place in `predefined_element`, from 1
};

struct LevelBonus {
  int x, y, kind;
  int entry;
};

struct LevelJar {
  int pathIndex, color, capacity;
  int entry;
};

struct LevelField {
  static constexpr int kDefaultSize = 25;
  int width = kDefaultSize, height = kDefaultSize;
  bool hasSize = false;
  std::vector<IntPoint> path;
  std::vector<int> pathEntries;  // each path square's place in `path`, from 1
  std::vector<LevelPiece> pieces;
  std::vector<LevelBonus> bonuses;
  std::vector<LevelJar> jars;
};

struct LevelProblem {
  std::string entry;  // "size", "path[3]", ...
  std::string text;
};

LevelField readLevelField(const TRV_LuaValue& level, std::vector<LevelProblem>& problems);

// "key[n]"
std::string levelEntryName(const char* key, int entry);

inline constexpr const char* kLevelSize = "size";
inline constexpr const char* kLevelPath = "path";
inline constexpr const char* kLevelPieces = "predefined_element";
inline constexpr const char* kLevelBonuses = "predefined_bonus";
inline constexpr const char* kLevelJars = "jar";
