// The screen modules' slots and the current module. Slots exist for the ids of
// module_manager.h (intro, main menu, map, game, comics, trophies, wallpapers, mosaic); a
// command naming any other id, and any unknown command, is ignored.
// - A create replaces (and deletes) a module already in the slot.
// - The current module is never left dangling: destroying it, or replacing it, leaves no
//   current module; making an empty slot current is logged and leaves none.
// - A module that throws while it is built is logged, the program is told to quit
//   (running flag 0) and the slot stays empty.
#pragma once

class TRV_I_Module;

// Executes every queued command, oldest first.
void executeModuleCommands();
// Runs the current module's Process with the frame time capped at 50 ms for the call.
void processCurrentModule();

TRV_I_Module* getCurrentModule();
TRV_I_Module* getModule(int moduleId);  // nullptr for an empty slot or an unknown id
// Builds the module into its slot (as a create command does) and makes it current: the
// open hook's first screen.
void startModule(int moduleId);
void setNoCurrentModule();

// Deletes every module in the order intro, main menu, map, game, comics, wallpapers,
// trophies, mosaic; no module is current afterwards.
void deleteAllModules();
