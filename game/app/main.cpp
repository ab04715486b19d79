// The program's entry: find the data, run the game.
#include "game/app/entry.h"
#include "platform/os.h"

int main() {
  PLAT_EnterDataFolder();
  return runGame();
}
