// The program's entry: find the data, wire the modules, run the game.
#include "engine/gui/engine_modules.h"
#include "game/core/entry.h"
#include "game/screens/game_modules.h"
#include "platform/os.h"

int main() {
  PLAT_EnterDataFolder();
  ENG_RegisterModules();
  GAME_RegisterModules();
  return runGame();
}
