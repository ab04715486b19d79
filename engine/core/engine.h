// The engine's run: a single instance (the platform lock on the application name), start-up
// of every engine module in a fixed order, one frame function a frame, and shutdown in a
// fixed order. The game sets the settings and the hook record before Q_Run and is called
// only through the hooks. Owns the user's screen.lua (the screen mode between runs).
//
// - Start-up stops at the first failing step; shutdown (Q_Close) runs in every case that
//   got past the platform's creation, and writes screen.lua once a mode was chosen.
// - Any code may raise Q_QuitFlag to end the loop after the current hook; code that does
//   so after a failure sets Q_RunningFlag to 0. The close hook receives Q_RunningFlag.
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

// Runs the program from start to end; answers 0 (also for a second instance).
int Q_Run();

// Internal to Q_Run and the platform loop; public for tests.
bool Q_Open();
bool Q_Frame();  // true = stop the loop
bool Q_Close();
bool Q_Exit();
bool Q_FocusLost();
bool Q_FocusGained();

// The engine's empty hook, for the hooks the game does not need.
void Q_Nop(int);

// The screen mode in use: chosen at start-up; the windowed flag and depth change later
// (windowed toggle, options) and are what shutdown writes to screen.lua.
int Q_GetScreenWidth();
int Q_GetScreenHeight();
int Q_GetScreenBpp();
void Q_SetScreenBpp(int bpp);
bool Q_GetWindowed();
void Q_SetWindowed(bool windowed);
