// The class library's input action: one engine action (actions.h) with a fixed answering
// mode, created by the constructor and deleted by the destructor. Not copyable, since the
// action belongs to one holder.
// The constructor throws TRV_ActCreationError when the action table is full; nothing else
// throws.
#pragma once

#include <stdexcept>

#include "engine/core/actions.h"

class TRV_ActError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TRV_ActCreationError : public TRV_ActError {
 public:
  using TRV_ActError::TRV_ActError;
};

enum {
  TRV_ACT_PRESS = 1,    // the press, with auto-repeat
  TRV_ACT_RELEASE = 2,  // the release
  TRV_ACT_DOUBLE = 3,   // the double press
  TRV_ACT_ANY = 4,      // the first of the three that answers
};

class TRV_Act {
 public:
  TRV_Act(int mode, int repeatMs);
  ~TRV_Act();
  TRV_Act(const TRV_Act&) = delete;
  TRV_Act& operator=(const TRV_Act&) = delete;

  void AddBinding(int device, int key);
  bool IsTriggered();

 private:
  ActId act;
  int mode;
};
