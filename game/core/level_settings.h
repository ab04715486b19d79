// The keys of a story or endless level table beside its field part: colours and their
// sprites, the combo bar, music, pet, background, times, awards, the special figure, the
// respawners, the chain awards and, for endless templates, the path and accumulation
// parameters. Read without throwing, like the field part (level_field.h): a missing key
// or a value of the wrong form becomes a problem naming the key and leaves its default.
// The level checker reads levels through this reader; the level set-up reads the same keys.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/lua_script.h"
#include "game/core/level_field.h"

enum class LevelMode { kStory, kEndless };

struct LevelRespawner {
  int type = 0;
  std::vector<int> data;  // phase count, then five numbers a phase
  int entry = 0;
};

struct LevelSettings {
  int basicElements = 0;
  std::array<std::string, 5> elementSprites;
  int cbCapacity = 0;
  int musicNumber = 0;
  int animalType = 0;
  std::string background, nextBackground;  // story only
  int maxTime = 0, startTime = 0;
  int awardWallpaper = 0, awardGoldCoins = 0, awardPhoto = 0;
  int bonusLevelNumber = 0, awardLife = 0;  // story only
  std::vector<std::vector<int>> specialFigure;  // rows of 0 and 1
  std::vector<LevelRespawner> elementRespawners, bonusRespawners;
  std::vector<int> bigChain, giganticChain;
  // Endless templates.
  std::vector<int> randomPathParams;  // shortest length, bound (excluded), runs
  std::vector<std::array<int, 4>> boxesAccumulation;
  std::vector<int> locksAccumulation;
};

LevelSettings readLevelSettings(const TRV_LuaValue& level, LevelMode mode,
                                std::vector<LevelProblem>& problems);
