// The data checker: loads a data folder's "q_engine_data.lua" into the engine's own store
// and "q_gamedata.lua" into the game's Lua wrapper, exactly as the game does at start-up
// (from that folder as the working directory), and lists every problem the rules find
// (rules.h), one line each, naming the entry. An empty list means the data is sound.
#pragma once

#include <string>
#include <vector>

std::vector<std::string> CheckDataFolder(const std::string& folder);
