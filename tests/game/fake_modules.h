// Screen modules for the dispatcher's and the hooks' tests: each records its Process calls,
// the frame time it saw and its deletion, and may push commands or throw while it runs.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/timing.h"
#include "engine/media/interfaces.h"
#include "game/core/game_modules.h"
#include "game/core/module_dispatcher.h"
#include "game/core/module_manager.h"

struct ModuleLog {
  std::vector<std::string> events;  // "process 1", "delete 1", ...
  int seenDelta = -1;
  bool refuseClose = false;
  std::function<void(int id)> onProcess;
  int throwOnCreate = -1;  // the id whose factory throws

  void Clear() { *this = ModuleLog(); }
};

inline ModuleLog g_modules;

class FakeModule : public TRV_I_Module {
 public:
  explicit FakeModule(int id) : id_(id) {}
  ~FakeModule() override { g_modules.events.push_back("delete " + std::to_string(id_)); }
  void Process() override {
    g_modules.events.push_back("process " + std::to_string(id_));
    g_modules.seenDelta = TIME_GetDelta();
    if (g_modules.onProcess) g_modules.onProcess(id_);
  }
  bool OnCloseRequest() override { return !g_modules.refuseClose; }

 private:
  int id_;
};

template <int Id>
TRV_I_Module* MakeFake() {
  if (g_modules.throwOnCreate == Id) throw std::runtime_error("sprite \"missing\" not found");
  return new FakeModule(Id);
}

// Fresh queue, no modules, every screen id built by a fake.
inline void UseFakeModules() {
  while (!getModulManager().isEmpty()) getModulManager().popCommand();
  deleteAllModules();
  g_modules.Clear();
  GAME_ResetModules();
  ModuleFactory* f = GAME_Modules().factories;
  f[MODULE_INTRO] = MakeFake<MODULE_INTRO>;
  f[MODULE_MAINMENU] = MakeFake<MODULE_MAINMENU>;
  f[MODULE_MAP] = MakeFake<MODULE_MAP>;
  f[MODULE_GAME] = MakeFake<MODULE_GAME>;
  f[MODULE_COMICS] = MakeFake<MODULE_COMICS>;
  f[MODULE_TROPHIES] = MakeFake<MODULE_TROPHIES>;
  f[MODULE_WALLPAPERS] = MakeFake<MODULE_WALLPAPERS>;
  f[MODULE_MOSAIC] = MakeFake<MODULE_MOSAIC>;
  Q_QuitFlag = false;
  Q_RunningFlag = 1;
}
