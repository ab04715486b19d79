// The global hotkeys (QJorneyDebug), alive for the whole run and asked every frame by the
// hotkeys hook: F12 or F2 writes a screenshot of the last whole frame into the user folder
// (a new numbered file each time), F11 or F9 switches between a window and full screen.
// Holding a key repeats it every 100 ms. Of its five actions the first three are left
// unbound (spare slots for developer keys). Never throws.
#pragma once

#include "engine/core/actions.h"

class QJorneyDebug {
 public:
  QJorneyDebug();
  ~QJorneyDebug();
  QJorneyDebug(const QJorneyDebug&) = delete;
  QJorneyDebug& operator=(const QJorneyDebug&) = delete;

  int Init();
  int Process();
  int Draw() { return 1; }

 private:
  static constexpr int kActions = 5;
  ActId actions[kActions];
};
