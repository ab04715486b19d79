// The engine's run: a single instance (the platform lock on the application name), start-up
// of every engine module in a fixed order, one frame function a frame, and shutdown in a
// fixed order. The game sets the settings and the hook record (engine/core/engine.h) before
// Q_Run and is called only through the hooks. Owns the user's screen.lua (the screen mode
// between runs).
//
// - Start-up stops at the first failing step; shutdown (Q_Close) runs in every case that
//   got past the platform's creation, and writes screen.lua once a mode was chosen.
#pragma once

// Runs the program from start to end; answers 0 (also for a second instance).
int Q_Run();

// Internal to Q_Run and the platform loop; public for tests.
bool Q_Open();
bool Q_Frame();  // true = stop the loop
bool Q_Close();
bool Q_Exit();
bool Q_FocusLost();
bool Q_FocusGained();
