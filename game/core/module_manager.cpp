/*
 * A first-in, first-out ring: oldest_ is the next entry to pop and count_ the number pending, so
 * entries never move.
 */
#include "game/core/module_manager.h"

#include <stdexcept>

void ModulManager::pushCommand(int command, int moduleId) {
  if (count_ >= kRingSize - 1) throw std::runtime_error("ModulManager buffer overflow");
  // With oldest_ 18 and 3 pending, the pair goes to (18 + 3) % 20 = 1.
  ring_[(oldest_ + count_) % kRingSize] = {command, moduleId};
  ++count_;
}

std::pair<int, int> ModulManager::popCommand() {
  if (count_ == 0) return {0, 0};
  const std::pair<int, int> entry = ring_[oldest_];
  oldest_ = (oldest_ + 1) % kRingSize;
  --count_;
  return entry;
}

ModulManager& getModulManager() {
  static ModulManager manager;
  return manager;
}
