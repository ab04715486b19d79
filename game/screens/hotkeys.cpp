/*
 * Keeps five key actions in a fixed array: the constructor creates them, Init binds two keys to
 * each of the two in use, and Process turns a pressed action into a snapshot or a window-mode
 * switch.
 */
#include "game/screens/hotkeys.h"

#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/media/video.h"

namespace {

constexpr int kRepeatMs = 100;
constexpr int kScreenshot = 3;
constexpr int kWindowedToggle = 4;
constexpr int kKeyF2 = 59;
constexpr int kKeyF9 = 66;

}  // namespace

QJorneyDebug::QJorneyDebug() {
  for (ActId& act : actions) act = ACT_Create(kRepeatMs);
}

QJorneyDebug::~QJorneyDebug() {
  for (ActId act : actions) ACT_Delete(act);
}

// The constructor creates the actions without keys, so Process finds nothing pressed until this
// has run.
int QJorneyDebug::Init() {
  ACT_Add(actions[kScreenshot], INP_DEVICE_KEYBOARD, INP_KEY_F12);
  ACT_Add(actions[kScreenshot], INP_DEVICE_KEYBOARD, kKeyF2);
  ACT_Add(actions[kWindowedToggle], INP_DEVICE_KEYBOARD, INP_KEY_F11);
  ACT_Add(actions[kWindowedToggle], INP_DEVICE_KEYBOARD, kKeyF9);
  return 1;
}

int QJorneyDebug::Process() {
  if (ACT_IsDown(actions[kScreenshot])) VID_Snapshot(nullptr);
  // The engine's own flag, so the first press always switches, whichever mode the options
  // or screen.lua chose.
  if (ACT_IsDown(actions[kWindowedToggle])) VID_SetWindowed(!Q_GetWindowed());
  return 1;
}
