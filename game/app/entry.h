// The program's entry and the game's hooks into the engine. The entry function fills the
// engine's hook record and settings and runs the engine; from then on the engine calls the
// game only through the A0_ hooks. Every hook catches what the game throws: the text is
// logged, the running flag cleared and the quit flag raised, so shutdown still saves.
#pragma once

struct EngineCallbacks;

// Sets the hooks and the settings, runs the engine; answers the process's exit code.
int runGame();

// What runGame hands the engine before it runs it (tests run the engine with them).
EngineCallbacks gameCallbacks();
void setGameSettings();

int A0_Open();              // 1 = started
int A0_Close(int running);  // 1 = go on with shutdown
bool A0_ExitQuery();        // true = the window may close
int A0_Hotkeys();
int A0_Frame();  // the module queue, then the current module's frame
int A0_Render();
void A0_FocusLost();
void A0_FocusGained();
