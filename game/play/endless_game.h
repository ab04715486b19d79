// T_EndlessGame: the endless mode's game. It starts its levels as every mode does; the rest of
// its own slots are the game object's until the endless rules are built on the field.
#pragma once

#include "game/play/game.h"

class T_EndlessGame : public T_Game {
 public:
  void startLevel(int level) override { beginLevel(level); }
};
