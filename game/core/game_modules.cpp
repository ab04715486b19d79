/*
 * Keeps the program's one module table, which starts as a copy of kNone: do-nothing functions and
 * null factories.
 */
#include "game/core/game_modules.h"

namespace {

void Nothing() {}

constexpr GameModules kNone = {
    Nothing, Nothing, Nothing, Nothing, Nothing, Nothing, Nothing, Nothing,
    Nothing, Nothing, Nothing, Nothing, Nothing, Nothing, {},
};

GameModules g_modules = kNone;

}  // namespace

GameModules& GAME_Modules() { return g_modules; }

void GAME_ResetModules() { g_modules = kNone; }
