// The game factory and the game module of the dispatcher.
#pragma once

class T_Game;
class TRV_I_Module;

// A new game of the mode: GAMETYPE_STORY a story game, GAMETYPE_ENDLESS an endless game.
// Another mode logs "wrong game type", stops the program (running flag 0, quit flag) and
// gives no game, as does a failed allocation. An error while the game is built passes to
// the caller; nothing of the game is left behind.
T_Game* getNewGame(int type);

// Module 7: a game of the active profile's mode, started at the current level of that
// mode's record. A game that cannot be built or started is logged once and the player is
// sent back to the main menu; no game is left.
TRV_I_Module* createGameModule();

#ifdef TAMBERLIN_DEV_KEYS
// The test start: with TAMBERLIN_DEV_START=game the program opens on the game, at the
// current level, already playing.
bool devStartInGame();
#endif
