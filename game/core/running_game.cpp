/*
 * Keeps an unowned pointer to the running game; a late release by a replaced game leaves it alone.
 */
#include "game/core/running_game.h"

namespace {

IRunningGame* g_currentGame = nullptr;

}  // namespace

IRunningGame* getCurrentGame() { return g_currentGame; }

void setCurrentGame(IRunningGame* game) { g_currentGame = game; }

void releaseCurrentGame(const IRunningGame* game) {
  if (g_currentGame == game) g_currentGame = nullptr;
}
