/*
 * Turns raw input state into presses, repeats and releases by polling: each ask compares what is
 * down now with flags the record kept from the last ask. ACT_Create takes a free record, ACT_Add
 * gives it bindings, and the ask calls then move its state, so an ask is not a pure read.
 * ACT_IsDown and ACT_IsUp share the held flag and the repeat timer: the first clears held on a
 * release and the second sets it on a press, so asking both of one action lets each swallow the
 * other's event. The double press keeps its own flags and timer.
 */
#include "engine/core/actions.h"

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/core/timing.h"

namespace {

constexpr const char* kTag = "Q_ACT";

struct ActRec {
  bool inUse = false;
  int count = 0;
  int repeatMs = -1;
  int repeatTimer = 0;
  bool held = false;
  int devices[ACT_MAX_BINDINGS] = {};
  int keys[ACT_MAX_BINDINGS] = {};
  bool doubleArmed = false;
  bool doubleDownSeen = false;
  int doubleTimer = 0;
  int doubleWindow = 0;
  bool forcedDown = false;
  bool forcedUp = false;
  bool firstRepeatPending = true;
  int firstRepeatMs = -1;
  bool anyKey = false;
  bool anyKeyHeld = false;
  // Set while a key that is already down must not count; cleared by an ask that finds the bindings
  // released.
  bool waitRelease = true;
};

ActRec g_acts[ACT_MAX];

bool IsAnyKey(const ActRec& a, int i) {
  return a.devices[i] == INP_DEVICE_KEYBOARD && a.keys[i] == ANY_KEY;
}

// The record, or nullptr after logging the bad handle under the caller's name.
ActRec* Find(ActId act, const char* func) {
  if (act < 0 || act >= ACT_MAX || !g_acts[act].inUse) {
    LOG_Module(LOG_ERROR, kTag, func, "wrong act [%i]", act);
    return nullptr;
  }
  return &g_acts[act];
}

bool BindingDown(const ActRec& a, int i) {
  return IsAnyKey(a, i) ? INP_IsAnyKeyDown() : INP_IsDown(a.devices[i], a.keys[i]);
}

bool Pressed(const ActRec& a) {
  for (int i = 0; i < a.count; ++i) {
    if (BindingDown(a, i)) return true;
  }
  return false;
}

bool PlainBindingDown(const ActRec& a) {
  for (int i = 0; i < a.count; ++i) {
    if (!IsAnyKey(a, i) && BindingDown(a, i)) return true;
  }
  return false;
}

// A repeat fires when the time held since the press or the last repeat exceeds the limit.
bool Repeat(ActRec& a) {
  if (a.repeatMs < 0) return false;
  if (a.repeatMs == 0) return true;
  a.repeatTimer += TIME_GetDelta();
  // With a first delay of 500, a period of 200 and frames of 16 ms, the first repeat comes on the
  // 32nd ask after the press (512 > 500) and later ones on every 13th (208 > 200); the excess is
  // dropped.
  const int limit = a.firstRepeatPending ? a.firstRepeatMs : a.repeatMs;
  if (a.repeatTimer <= limit) return false;
  a.repeatTimer = 0;
  a.firstRepeatPending = false;
  return true;
}

}  // namespace

void ACT_Init() {
  // Clearing the flag is enough, since ACT_Create resets the whole record before reuse.
  for (ActRec& a : g_acts) a.inUse = false;
}

ActId ACT_Create(int repeatMs) {
  for (ActId id = 0; id < ACT_MAX; ++id) {
    ActRec& a = g_acts[id];
    if (a.inUse) continue;
    a = ActRec();
    a.repeatMs = repeatMs < 0 ? -1 : repeatMs;
    a.firstRepeatMs = a.repeatMs;
    a.doubleWindow = Q_GetStateInt(Q_STATE_DOUBLE_PRESS_MS);
    a.inUse = true;
    return id;
  }
  LOG_Module(LOG_ERROR, kTag, "ACT_Create", "array is overfilled");
  return -1;
}

void ACT_Delete(ActId act) {
  if (ActRec* a = Find(act, "ACT_Delete")) a->inUse = false;
}

int ACT_Add(ActId act, int device, int key) {
  ActRec* a = Find(act, "ACT_Add");
  if (!a) return 0;
  if (a->count == ACT_MAX_BINDINGS) {
    LOG_Module(LOG_ERROR, kTag, "ACT_Add", "act [%i] holds %i bindings, (%i, %i) left out", act,
               ACT_MAX_BINDINGS, device, key);
    return a->count;
  }
  a->devices[a->count] = device;
  a->keys[a->count] = key;
  if (IsAnyKey(*a, a->count)) a->anyKey = true;
  return ++a->count;
}

bool ACT_IsDown(ActId act) {
  ActRec* a = Find(act, "ACT_IsDown");
  if (!a) return false;
  // A forced press wins over the real keys and clears both forced flags, so a pending ACT_SetUp is
  // dropped too.
  if (a->forcedDown) {
    a->forcedDown = a->forcedUp = false;
    return true;
  }
  if (!Pressed(*a)) {
    a->waitRelease = a->held = false;
    a->firstRepeatPending = true;
    return false;
  }
  if (a->waitRelease) return false;
  if (!a->held) {
    a->held = true;
    a->repeatTimer = 0;
    return true;
  }
  return Repeat(*a);
}

bool ACT_IsUp(ActId act) {
  ActRec* a = Find(act, "ACT_IsUp");
  if (!a) return false;
  if (a->forcedUp) {
    a->forcedDown = a->forcedUp = false;
    return true;
  }
  // Plain bindings are tested before the any-key one, so releasing a bound key is reported even
  // while some other key stays down.
  if (PlainBindingDown(*a)) {
    if (a->waitRelease) return false;
    a->held = true;
    a->repeatTimer = 0;
    return false;
  }
  if (a->anyKey) {
    if (a->held) {
      a->held = false;
      return true;
    }
    if (INP_IsAnyKeyDown()) {
      if (a->waitRelease) return false;
      a->anyKeyHeld = true;
      a->repeatTimer = 0;
      return false;
    }
    a->waitRelease = false;
    if (!a->anyKeyHeld) return false;
    a->anyKeyHeld = false;
    return true;
  }
  a->waitRelease = false;
  if (!a->held) return false;
  a->held = false;
  return true;
}

bool ACT_IsDoubleDown(ActId act) {
  ActRec* a = Find(act, "ACT_IsDown");
  if (!a) return false;
  if (a->doubleArmed) {
    a->doubleTimer += TIME_GetDelta();
    if (a->doubleTimer > a->doubleWindow) {
      a->doubleArmed = a->doubleDownSeen = false;
      a->doubleTimer = 0;
    }
  }
  if (Pressed(*a)) {
    // Armed means a release already followed the first press, so this is the second press and not
    // the first still held.
    if (a->doubleArmed) {
      a->doubleArmed = a->doubleDownSeen = false;
      a->doubleTimer = 0;
      return true;
    }
    a->doubleDownSeen = true;
    return false;
  }
  if (a->doubleDownSeen) {
    a->doubleArmed = true;
    a->doubleDownSeen = false;
    a->doubleTimer = 0;
  }
  return false;
}

void ACT_SetDown(ActId act) {
  if (ActRec* a = Find(act, "ACT_SetDown")) a->forcedDown = true;
}

void ACT_SetUp(ActId act) {
  if (ActRec* a = Find(act, "ACT_SetUp")) a->forcedUp = true;
}

void ACT_SetFirstRepeatTime(ActId act, int ms) {
  ActRec* a = Find(act, "ACT_SetFirstRepeatTime");
  if (!a) return;
  a->firstRepeatMs = ms < 0 ? -1 : ms;
  a->repeatTimer = 0;
}

// Bindings and repeat times stay. firstRepeatPending is left alone too: ACT_IsDown sets it again
// on seeing the release that waitRelease now demands.
void ACT_ResetFull(ActId act) {
  ActRec* a = Find(act, "ACT_ResetFull");
  if (!a) return;
  a->repeatTimer = 0;
  a->held = a->doubleArmed = a->doubleDownSeen = false;
  a->forcedDown = a->forcedUp = a->anyKeyHeld = false;
  a->doubleTimer = 0;
  a->waitRelease = true;
}

void ACT_ResetAll() {
  for (ActId id = 0; id < ACT_MAX; ++id) {
    // Free records are skipped because ACT_ResetFull would log each one as a wrong handle.
    if (g_acts[id].inUse) ACT_ResetFull(id);
  }
}
