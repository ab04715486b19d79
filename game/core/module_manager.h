// The screen-module queue: (command, module id) pairs that screens push while they run and
// the frame hook executes at the start of the next frame. A ring of 20 entries holding at
// most 19 pending commands; a push beyond that throws and queues nothing.
#pragma once

#include <utility>

enum ModuleCommand { CMD_CREATE_MODULE = 1, CMD_DESTROY_MODULE = 2, CMD_SET_CURRENT = 3 };

enum ModuleId {
  MODULE_INTRO = 0,
  MODULE_MAINMENU = 1,
  MODULE_MAP = 2,
  MODULE_GAME = 7,
  MODULE_COMICS = 9,
  MODULE_TROPHIES = 10,
  MODULE_WALLPAPERS = 11,
  MODULE_MOSAIC = 12,
};

class ModulManager {
 public:
  // Throws std::runtime_error("ModulManager buffer overflow") with 19 pending.
  void pushCommand(int command, int moduleId);
  // The oldest pair; (0, 0) when empty.
  std::pair<int, int> popCommand();
  bool isEmpty() const { return count_ == 0; }

  static constexpr int kRingSize = 20;

 private:
  std::pair<int, int> ring_[kRingSize] = {};
  int count_ = 0;
  int oldest_ = 0;
};

// The one queue of the program.
ModulManager& getModulManager();
