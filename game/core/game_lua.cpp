/*
 * Holds the one script object, built on the first call.
 */
#include "game/core/game_lua.h"

TRV_LuaScript& getGameLua() {
  static TRV_LuaScript script;
  return script;
}
