/*
 * Carries out the queued create, destroy and set-current commands on a table of screen modules,
 * then runs the current one for the frame. The table owns the modules, while the current pointer
 * only borrows from it, so every deletion goes through one helper that clears the pointer first.
 * Ids from outside are checked before they index the table. A failed build raises the quit flags
 * instead of throwing.
 */
#include "game/app/module_dispatcher.h"

#include <algorithm>
#include <exception>
#include <iterator>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/timing.h"
#include "engine/media/interfaces.h"
#include "game/core/module_manager.h"
#include "game/play/game_factory.h"
#include "game/screens/comics_screen.h"
#include "game/screens/intro.h"
#include "game/screens/story_map.h"
#include "game/screens/trophies_screen.h"
#include "game/screens/mosaic.h"
#include "game/screens/wallpapers.h"

namespace {

constexpr const char* kTag = "A0_MAIN";
constexpr int kMaxFrameMs = 50;
// Also serves as the list of valid ids for HasSlot, so a new module id must be added here and stay
// below kSlotCount.
constexpr int kDeleteOrder[] = {MODULE_INTRO,  MODULE_MAINMENU,   MODULE_MAP,      MODULE_GAME,
                                MODULE_COMICS, MODULE_WALLPAPERS, MODULE_TROPHIES, MODULE_MOSAIC};

bool HasSlot(int id) {
  return std::find(std::begin(kDeleteOrder), std::end(kDeleteOrder), id) != std::end(kDeleteOrder);
}

// Only sets flags and returns, so commands still in the queue run in the same frame.
void QuitAfter(const char* func, int id, const char* what) {
  LOG_Module(LOG_ERROR, kTag, func, "module %d not created: %s", id, what);
  Q_RunningFlag = 0;
  Q_QuitFlag = true;
}

// The frame time as the module sees it, restored however Process ends.
class CappedFrameTime {
 public:
  // A delta of 120 ms becomes 50 for the call, while 16 stays 16; the destructor puts 120 back
  // even when Process throws.
  CappedFrameTime() : saved_(TIME_GetDelta()) { TIME_SetDelta(std::min(saved_, kMaxFrameMs)); }
  ~CappedFrameTime() { TIME_SetDelta(saved_); }

 private:
  int saved_;
};

}  // namespace

ModuleDispatcher::~ModuleDispatcher() { deleteAllModules(); }

// Each screen joins here when it exists.
TRV_I_Module* ModuleDispatcher::buildModule(int moduleId) {
  switch (moduleId) {
    case MODULE_INTRO:
      return new T_Intro;
    case MODULE_MAP:
      return new T_Map;
    case MODULE_GAME:
      return createGameModule();  // started at the profile's level
    case MODULE_COMICS:
      return new ComicsScreen;
    case MODULE_TROPHIES:
      return new TTropiesScreen;
    case MODULE_WALLPAPERS:
      return new T_WallPapers;
    case MODULE_MOSAIC:
      return new CMosaicState;
    default:
      return nullptr;
  }
}

void ModuleDispatcher::create(int id, const char* func) {
  // The old module goes before the new one is built, so the two never coexist. If the build
  // throws, the slot keeps the null set here.
  deleteSlot(id);
  try {
    slots_[id] = buildModule(id);
    if (!slots_[id]) LOG_Module(LOG_WARNING, kTag, func, "module %d does not exist", id);
  } catch (const std::exception& e) {
    QuitAfter(func, id, e.what());
  } catch (...) {
    QuitAfter(func, id, "unknown error");
  }
}

void ModuleDispatcher::deleteSlot(int id) {
  // Clearing current_ before the delete means it never points at a module being destroyed. An
  // empty slot passes through harmlessly.
  if (slots_[id] == current_) current_ = nullptr;
  delete slots_[id];
  slots_[id] = nullptr;
}

void ModuleDispatcher::runFrame(ModulManager& queue) {
  while (!queue.isEmpty()) {
    // The command is popped before it runs, so one that throws is not repeated next frame.
    const auto [command, id] = queue.popCommand();
    if (!HasSlot(id)) continue;
    switch (command) {
      case CMD_CREATE_MODULE:
        create(id, "A0_Frame");
        break;
      case CMD_DESTROY_MODULE:
        deleteSlot(id);
        break;
      case CMD_SET_CURRENT:
        // Recreating the current module leaves current_ null, so a set-current command must follow
        // the create for the new one to run.
        current_ = slots_[id];
        if (!current_) LOG_Module(LOG_WARNING, kTag, "A0_Frame", "module %d is not there", id);
        break;
      default:
        break;
    }
  }
  if (!current_) return;
  CappedFrameTime capped;
  current_->Process();
}

TRV_I_Module* ModuleDispatcher::getModule(int moduleId) const {
  return HasSlot(moduleId) ? slots_[moduleId] : nullptr;
}

void ModuleDispatcher::startModule(int moduleId) {
  if (!HasSlot(moduleId)) return;
  create(moduleId, "A0_Open");
  current_ = slots_[moduleId];  // a module that is not built was logged already
}

bool ModuleDispatcher::requestClose() {
  // A refusal leaves every module alive; with no current module nothing can refuse.
  if (current_ && !current_->OnCloseRequest()) return false;
  deleteAllModules();
  return true;
}

void ModuleDispatcher::deleteAllModules() {
  for (int id : kDeleteOrder) deleteSlot(id);
  current_ = nullptr;
}

ModuleDispatcher& getModuleDispatcher() {
  // Never destroyed: the close hook deletes the modules while the engine still runs.
  static ModuleDispatcher* dispatcher = new ModuleDispatcher;
  return *dispatcher;
}
