// Screen modules for the dispatcher's tests, and a dispatcher that builds them for every
// screen id: each records its Process calls, the frame time it saw and its deletion, and
// may push commands or throw while it runs or is built.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/timing.h"
#include "engine/media/interfaces.h"
#include "game/app/module_dispatcher.h"
#include "game/core/module_manager.h"

struct ModuleLog {
  std::vector<std::string> events;  // "process 1", "delete 1", ...
  int seenDelta = -1;
  bool refuseClose = false;
  std::function<void(int id)> onProcess;
  int throwOnCreate = -1;  // the id whose builder throws
  int notBuilt = -1;       // the id whose screen does not exist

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

class FakeDispatcher : public ModuleDispatcher {
 protected:
  TRV_I_Module* buildModule(int id) override {
    if (g_modules.throwOnCreate == id) throw std::runtime_error("sprite \"missing\" not found");
    if (g_modules.notBuilt == id) return nullptr;
    return new FakeModule(id);
  }
};

// Fresh queue, no module events, the flags of a running program.
inline void ResetModuleTests() {
  while (!getModulManager().isEmpty()) getModulManager().popCommand();
  g_modules.Clear();
  Q_QuitFlag = false;
  Q_RunningFlag = 1;
}
