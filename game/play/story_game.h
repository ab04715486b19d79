// T_StoryGame: the story mode's game. It starts its levels as every mode does; the rest of
// its own slots are the game object's until the story rules are built on the field.
#pragma once

#include "game/play/game.h"

class T_StoryGame : public T_Game {
 public:
  void startLevel(int level) override { beginLevel(level); }
};
