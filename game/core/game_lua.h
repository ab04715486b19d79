// The game's own Lua state: the game data of "q_gamedata.lua" and the player's files live
// here. Made on first use and kept until the program ends.
#pragma once

#include "engine/core/lua_script.h"

TRV_LuaScript& getGameLua();
