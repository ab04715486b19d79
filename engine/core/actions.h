// Input actions (log tag "Q_ACT"): a table of 1000 records, each binding up to eight
// (device, slot) pairs of the input state (input.h) and answering, once a frame, whether
// it was pressed (with auto-repeat), released or double-pressed.
//
// - Handles are the record indexes 0 to 999; a handle out of range or not in use is logged
//   ("wrong act [%i]") and the call answers false or does nothing.
// - A key held when the action is created or reset counts only after it was seen released.
// - Timers run on the engine's frame time, so an action must be asked every frame.
// - (1, ANY_KEY) binds every keyboard slot.
// Never throws. Single thread.
#pragma once

constexpr int ACT_MAX = 1000;
constexpr int ACT_MAX_BINDINGS = 8;
constexpr int ANY_KEY = -100;

using ActId = int;

void ACT_Init();  // every record free
// repeatMs: -1 (any negative) no repeat, 0 every frame while held, else the period; it is
// also the first repeat's delay. The double-press window is the settings'. -1 when full.
ActId ACT_Create(int repeatMs);
void ACT_Delete(ActId act);
// The new binding count; a ninth binding is refused (logged) and the count stays 8.
int ACT_Add(ActId act, int device, int key);

bool ACT_IsDown(ActId act);        // the press, then the repeats while held
bool ACT_IsUp(ActId act);          // the release
bool ACT_IsDoubleDown(ActId act);  // the second press within the window after a release

// The next ACT_IsDown, respectively ACT_IsUp, answers true.
void ACT_SetDown(ActId act);
void ACT_SetUp(ActId act);
void ACT_SetFirstRepeatTime(ActId act, int ms);  // -1 (any negative): none
// Forgets held keys and pending presses; held keys must be released before they count.
void ACT_ResetFull(ActId act);
void ACT_ResetAll();  // every record in use (the window regained focus)
