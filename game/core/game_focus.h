// Whether the program's window has lost the focus: set and cleared by the engine's focus
// hooks; while it is lost the game hides what it shows.
#pragma once

bool isGameFocusLost();
void setGameFocusLost(bool lost);
