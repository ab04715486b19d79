// The game's parts that the hooks and the module dispatcher call but that live in other
// modules, most of them in the layers above game_core (dialogs, screens). One table of
// function pointers, filled by GAME_RegisterModules (game/screens/game_modules.cpp) before
// the entry function runs. A member left alone does nothing; a module id without a factory
// is a module that does not exist: commands that create it are logged and ignored.
#pragma once

class TRV_I_Module;

using ModuleFactory = TRV_I_Module* (*)();

struct GameModules {
  // Start-up, in the open hook's order.
  void (*loadProfiles)();  // the active profile object and the profiles file
  void (*loadHighScores)();
  void (*showGameCursor)();  // the game's own cursor, "cursor_menu"
  void (*loadSounds)();      // the sound effects
  void (*createHotkeys)();
  void (*keepEmptySprite)();
  void (*readOptions)();  // reads and applies the options file
  void (*createWindowFx)();
  void (*selectStoryMode)();
  // Every frame and at the end.
  void (*processHotkeys)();
  void (*drawCursor)();
  void (*drawHotkeys)();
  void (*saveProfiles)();
  void (*releaseEmptySprite)();
  // Builders of the screen modules by module id (MODULE_GAME also starts its level);
  // nullptr = not built yet.
  ModuleFactory factories[13];
};

// The table the game calls; the function members are never null.
GameModules& GAME_Modules();
// Puts every member back to doing nothing (tests).
void GAME_ResetModules();
