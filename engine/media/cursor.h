// The game's own mouse cursors (log tag "Q_CUR"): a table of 20 cursors read once from the
// engine data's cursors.CURSORS (name -> {sprite, hot spot x, hot spot y, the system arrow
// may stand in}), each a sprite drawn with its effect, and the current one drawn on top of
// the frame at the mouse position minus its hot spot.
//
// - The position getters answer the input layer's mouse position, copied once a frame,
//   whether or not any cursor loaded: widgets, windows and screens read the mouse here.
// - A broken entry or a sprite that cannot be loaded is logged and skipped; entries past
//   the twentieth are logged and left out.
// - With no cursor loaded nothing is drawn and selecting a cursor answers 1 silently.
// - The system arrow replaces the drawn cursor while the input layer shows it.
// Never throws. Single thread.
#pragma once

constexpr int CUR_MAX = 20;
constexpr int CUR_NAME_SIZE = 200;

// Loads the table; the first cursor loaded becomes current with drawing on. 1.
int CUR_Init();
// Selects a cursor by exact name; a new one restarts its effect. 0 when not found.
int CUR_SetNum(const char* name);
// After the input layer's update: advances the current effect, copies the mouse position.
void CUR_Update();
// Draws the current cursor unless hidden or replaced by the system arrow.
void CUR_Draw();
void CUR_SetVisible(bool visible);
int CUR_GetX();
int CUR_GetY();
