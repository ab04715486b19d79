// The opening and closing effects that every dialog of the game shares, "win_open" and
// "win_close" of the engine data's FX, on the main time stream. Made once by the open hook
// before any dialog is built and kept for the whole run; since all dialogs hold the same
// pair, opening one dialog restarts the open effect for every dialog that uses it.
// Never throws: a missing description leaves an empty effect (the effect logs it).
#pragma once

class TRV_Fx;

// Makes both effects, or loads them again when they exist (dialogs keep their pointers),
// and stops them so that neither runs until a dialog restarts it.
void createWindowFx();
// Null until createWindowFx has run; a dialog built then opens and closes at once.
TRV_Fx* getWindowOpenFx();
TRV_Fx* getWindowCloseFx();
