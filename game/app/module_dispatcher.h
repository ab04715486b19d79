// The screen modules' slots and the current module. Slots exist for the ids of
// module_manager.h (intro, main menu, map, game, comics, trophies, wallpapers, mosaic); a
// command naming any other id, and any unknown command, is ignored.
// - A create builds the module of its id (buildModule, one switch) and replaces (deletes) a
//   module already in the slot; an id whose screen does not exist yet is logged and ignored.
// - The current module is never left dangling: destroying it, or replacing it, leaves no
//   current module; making an empty slot current is logged and leaves none.
// - A module that throws while it is built is logged, the program is told to quit
//   (running flag 0) and the slot stays empty.
#pragma once

class ModulManager;
class TRV_I_Module;

class ModuleDispatcher {
 public:
  ModuleDispatcher() = default;
  virtual ~ModuleDispatcher();  // deletes the modules left alive
  ModuleDispatcher(const ModuleDispatcher&) = delete;
  ModuleDispatcher& operator=(const ModuleDispatcher&) = delete;

  // The frame hook's work: every queued command, oldest first, then the current module's
  // Process with the frame time capped at 50 ms for the call.
  void runFrame(ModulManager& queue);

  TRV_I_Module* getCurrentModule() const { return current_; }
  TRV_I_Module* getModule(int moduleId) const;  // nullptr for an empty slot or an unknown id
  // Builds the module into its slot (as a create command does) and makes it current: the
  // open hook's first screen.
  void startModule(int moduleId);
  // A close request: false when the current module refuses it; else every module is
  // deleted and the answer is true.
  bool requestClose();
  // Deletes every module in the order intro, main menu, map, game, comics, wallpapers,
  // trophies, mosaic; no module is current afterwards.
  void deleteAllModules();

  static constexpr int kSlotCount = 13;

 protected:
  // The module of an id, or nullptr when that screen does not exist yet. May throw. Tests
  // override it to run the dispatcher on stand-in modules.
  virtual TRV_I_Module* buildModule(int moduleId);

 private:
  void create(int id, const char* func);
  void deleteSlot(int id);

  TRV_I_Module* slots_[kSlotCount] = {};
  TRV_I_Module* current_ = nullptr;
};

// The program's one dispatcher, which the hooks drive.
ModuleDispatcher& getModuleDispatcher();
