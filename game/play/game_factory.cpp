/*
 * Builds the game object for a mode and gives it out already started at a level. createGameModule
 * takes mode and level from the active profile, has getNewGame make the object and then starts the
 * level. If construction or start throws, it queues the main menu instead.
 */
#include "game/play/game_factory.h"

#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <new>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/core/module_manager.h"
#include "game/core/profile.h"
#include "game/core/profile_manager.h"
#include "game/play/endless_game.h"
#include "game/play/story_game.h"

namespace {

constexpr const char* kTag = "T_GameFactory";

void BackToMainMenu() {
  ModulManager& queue = getModulManager();
  queue.pushCommand(CMD_CREATE_MODULE, MODULE_MAINMENU);
  queue.pushCommand(CMD_SET_CURRENT, MODULE_MAINMENU);
}

}  // namespace

#ifdef TAMBERLIN_DEV_KEYS
bool devStartInGame() {
  const char* start = std::getenv("TAMBERLIN_DEV_START");
  return start && std::strcmp(start, "game") == 0;
}
#endif

// The nothrow form covers only the allocation: an exception from a game's constructor still leaves
// this function.
T_Game* getNewGame(int type) {
  switch (type) {
    case GAMETYPE_STORY:
      return new (std::nothrow) T_StoryGame();
    case GAMETYPE_ENDLESS:
      return new (std::nothrow) T_EndlessGame();
    default:
      LOG_Module(LOG_ERROR, kTag, "getNewGame", "wrong game type");
      Q_RunningFlag = 0;
      Q_QuitFlag = true;
      return nullptr;
  }
}

TRV_I_Module* createGameModule() {
  T_TamberlinProfile* profile = getActiveProfile();
  const int mode = profile ? profile->gameMode : GAMETYPE_STORY;
  try {
    // This pointer owns the game until release, so an exception from startLevel destroys it before
    // a handler runs.
    std::unique_ptr<T_Game> game(getNewGame(mode));
    if (!game) return nullptr;
    const GameModeData* record = profile ? profile->getModeRecord() : nullptr;
    // Without a record, or with a current_level of 0 or less, play starts at level 1.
    game->startLevel(record && record->current_level > 0 ? record->current_level : 1);
#ifdef TAMBERLIN_DEV_KEYS
    if (devStartInGame()) game->devStartPlaying();
#endif
    return game.release();
  } catch (const std::exception& e) {
    LOG_Module(LOG_ERROR, kTag, "createGameModule", "the game was not built: %s", e.what());
  } catch (...) {
    LOG_Module(LOG_ERROR, kTag, "createGameModule", "the game was not built");
  }
  BackToMainMenu();
  return nullptr;
}
