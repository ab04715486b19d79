/*
 * Carries out queued module commands and runs the current module. executeModuleCommands pops each
 * pair and routes it to a slot helper. g_slots owns the modules, while g_current only borrows one
 * of its pointers, so deleting a slot has to clear g_current when the two match.
 */
#include "game/core/module_dispatcher.h"

#include <algorithm>
#include <exception>
#include <iterator>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/timing.h"
#include "engine/media/interfaces.h"
#include "game/core/game_modules.h"
#include "game/core/module_manager.h"

namespace {

constexpr const char* kTag = "A0_MAIN";
constexpr int kMaxFrameMs = 50;
// Slots are indexed by module id and the highest, MODULE_MOSAIC, is 12.
constexpr int kSlotCount = 13;
constexpr int kDeleteOrder[] = {MODULE_INTRO,  MODULE_MAINMENU,   MODULE_MAP,      MODULE_GAME,
                                MODULE_COMICS, MODULE_WALLPAPERS, MODULE_TROPHIES, MODULE_MOSAIC};

TRV_I_Module* g_slots[kSlotCount] = {};
TRV_I_Module* g_current = nullptr;

// The delete order doubles as the list of valid ids. The test must come before an id indexes
// g_slots or the factories; 3, for instance, lies inside the array but names no module.
bool HasSlot(int id) {
  return std::find(std::begin(kDeleteOrder), std::end(kDeleteOrder), id) != std::end(kDeleteOrder);
}

void DeleteSlot(int id) {
  if (g_slots[id] == g_current) g_current = nullptr;
  delete g_slots[id];
  g_slots[id] = nullptr;
}

void QuitAfter(const char* func, int id, const char* what) {
  LOG_Module(LOG_ERROR, kTag, func, "module %d not created: %s", id, what);
  Q_RunningFlag = 0;
  Q_QuitFlag = true;
}

void CreateModule(int id, const char* func) {
  // Looked up before the slot is emptied, so without a factory a module already there stays.
  const ModuleFactory factory = GAME_Modules().factories[id];
  if (!factory) {
    LOG_Module(LOG_WARNING, kTag, func, "module %d does not exist", id);
    return;
  }
  // The old module goes before the new one is built, so the two never exist together in the slot's
  // care and a throwing factory leaves it null.
  DeleteSlot(id);
  try {
    g_slots[id] = factory();
  } catch (const std::exception& e) {
    QuitAfter(func, id, e.what());
  } catch (...) {
    QuitAfter(func, id, "unknown error");
  }
}

void SetCurrent(int id, const char* func) {
  g_current = g_slots[id];
  if (!g_current) LOG_Module(LOG_WARNING, kTag, func, "module %d is not there", id);
}

// The frame time as the module sees it, restored however Process ends.
class CappedFrameTime {
 public:
  // A frame of 120 ms is seen as 50; the destructor puts 120 back, also when an exception unwinds
  // the call.
  CappedFrameTime() : saved_(TIME_GetDelta()) { TIME_SetDelta(std::min(saved_, kMaxFrameMs)); }
  ~CappedFrameTime() { TIME_SetDelta(saved_); }

 private:
  int saved_;
};

}  // namespace

void executeModuleCommands() {
  ModulManager& queue = getModulManager();
  // Tested again after each command, so commands pushed while a module is built or deleted run in
  // this same pass.
  while (!queue.isEmpty()) {
    const auto [command, id] = queue.popCommand();
    if (!HasSlot(id)) continue;
    switch (command) {
      case CMD_CREATE_MODULE:
        CreateModule(id, "A0_Frame");
        break;
      case CMD_DESTROY_MODULE:
        DeleteSlot(id);
        break;
      case CMD_SET_CURRENT:
        SetCurrent(id, "A0_Frame");
        break;
      default:
        break;
    }
  }
}

void processCurrentModule() {
  if (!g_current) return;
  CappedFrameTime capped;
  g_current->Process();
}

TRV_I_Module* getCurrentModule() { return g_current; }

TRV_I_Module* getModule(int moduleId) { return HasSlot(moduleId) ? g_slots[moduleId] : nullptr; }

void startModule(int moduleId) {
  if (!HasSlot(moduleId)) return;
  CreateModule(moduleId, "A0_Open");
  g_current = g_slots[moduleId];  // a module that is not built was logged already
}

void setNoCurrentModule() { g_current = nullptr; }

void deleteAllModules() {
  for (int id : kDeleteOrder) DeleteSlot(id);
  g_current = nullptr;
}
