// The level checker: loads a data folder's "q_engine_data.lua" into the engine's store (for
// the sprite names) and "q_gamedata.lua" into the game's Lua wrapper, as the game does, and
// checks every story level and endless template through the game's own level readers
// (level_rules.h), the constants the level set-up divides by, and the tips shown in play.
#pragma once

#include <string>
#include <vector>

#include "engine/core/lua_script.h"
#include "tools/levelcheck/level_rules.h"

// Paths generated for each endless template by the checker of a data folder.
inline constexpr int kEndlessSeeds = 200;

std::vector<Finding> CheckLevelsInFolder(const std::string& folder,
                                         int endlessSeeds = kEndlessSeeds);

// One level table, named for the messages ("story_level[3]").
void CheckLevelTable(const TRV_LuaValue& level, const std::string& name, LevelMode mode,
                     const LevelCheckData& data, int endlessSeeds, std::vector<Finding>& out);
