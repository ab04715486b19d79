// The engine's run state, read by the modules the run starts: the game's hook record, the
// quit and running flags, and the screen mode in use. The run (engine/run) fills them; the
// modules below it read them and raise the flags.
//
// - Any code may raise Q_QuitFlag to end the loop after the current hook; code that does
//   so after a failure sets Q_RunningFlag to 0. The close hook receives Q_RunningFlag.
// - A hook the game leaves empty keeps a harmless default, so every member of the record
//   Q_GetCallbacks answers is set.
#pragma once

// The game's hooks, in the engine's calling order of their kinds.
struct EngineCallbacks {
  int (*open)();                  // 1 = started
  int (*close)(int runningFlag);  // 1 = go on with shutdown
  bool (*exitQuery)();            // true = the window may close
  int (*hotkeys)();               // 1 = go on
  int (*frame)();                 // 1 = go on
  int (*render)();                // 1 = go on
  void (*focusLost)();
  void (*focusGained)();
  void (*transitionFinished)(int guid);  // a screen transition ended
};

void Q_SetCallbacks(const EngineCallbacks& callbacks);
const EngineCallbacks& Q_GetCallbacks();

extern bool Q_QuitFlag;
extern int Q_RunningFlag;

// The engine's empty hook, for the hooks the game does not need.
void Q_Nop(int);

// The screen mode in use: chosen at start-up; the windowed flag and depth change later
// (windowed toggle, options) and are what shutdown writes to screen.lua.
void Q_SetScreenMode(int width, int height, int bpp, bool windowed);
int Q_GetScreenWidth();
int Q_GetScreenHeight();
int Q_GetScreenBpp();
void Q_SetScreenBpp(int bpp);
bool Q_GetWindowed();
void Q_SetWindowed(bool windowed);
