/*
 * Keeps the run state as plain globals: two flags, the hook record and the screen mode. The hook
 * record starts filled with defaults and Q_SetCallbacks puts them in place of nulls, so callers
 * can invoke a hook without a null test.
 */
#include "engine/core/engine.h"

bool Q_QuitFlag = false;
int Q_RunningFlag = 0;

namespace {

// The defaults answer 1 or true, the values that mean go on, so a hook left empty does not stop
// the run.
int OpenDefault() { return 1; }
int CloseDefault(int) { return 1; }
bool ExitDefault() { return true; }
int HookDefault() { return 1; }
void FocusDefault() {}

EngineCallbacks g_callbacks = {OpenDefault, CloseDefault, ExitDefault,  HookDefault, HookDefault,
                               HookDefault, FocusDefault, FocusDefault, Q_Nop};

struct {
  int width = 0;
  int height = 0;
  int bpp = 0;
  bool windowed = false;
} g_mode;

}  // namespace

void Q_SetCallbacks(const EngineCallbacks& callbacks) {
  // A null member brings back the default; it does not keep a hook set earlier.
  g_callbacks.open = callbacks.open ? callbacks.open : OpenDefault;
  g_callbacks.close = callbacks.close ? callbacks.close : CloseDefault;
  g_callbacks.exitQuery = callbacks.exitQuery ? callbacks.exitQuery : ExitDefault;
  g_callbacks.hotkeys = callbacks.hotkeys ? callbacks.hotkeys : HookDefault;
  g_callbacks.frame = callbacks.frame ? callbacks.frame : HookDefault;
  g_callbacks.render = callbacks.render ? callbacks.render : HookDefault;
  g_callbacks.focusLost = callbacks.focusLost ? callbacks.focusLost : FocusDefault;
  g_callbacks.focusGained = callbacks.focusGained ? callbacks.focusGained : FocusDefault;
  g_callbacks.transitionFinished =
      callbacks.transitionFinished ? callbacks.transitionFinished : Q_Nop;
}

const EngineCallbacks& Q_GetCallbacks() { return g_callbacks; }

void Q_Nop(int) {}

// Only records the values; nothing here changes the window.
void Q_SetScreenMode(int width, int height, int bpp, bool windowed) {
  g_mode.width = width;
  g_mode.height = height;
  g_mode.bpp = bpp;
  g_mode.windowed = windowed;
}

int Q_GetScreenWidth() { return g_mode.width; }
int Q_GetScreenHeight() { return g_mode.height; }
int Q_GetScreenBpp() { return g_mode.bpp; }
void Q_SetScreenBpp(int bpp) { g_mode.bpp = bpp; }
bool Q_GetWindowed() { return g_mode.windowed; }
void Q_SetWindowed(bool windowed) { g_mode.windowed = windowed; }
