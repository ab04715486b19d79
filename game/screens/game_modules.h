// Fills the game's module table (game/core/game_modules.h) with the screens, dialogs and
// services of the game's upper layers. The program calls it once before the entry function.
#pragma once

void GAME_RegisterModules();
