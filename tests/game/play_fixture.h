// Helpers of the tests that play a game on the shipped data: the basic elements' sprites
// and one frame of the game under a mouse.
#pragma once

#include <string>

#include "engine/core/input.h"
#include "engine/core/timing.h"
#include "engine/media/cursor.h"
#include "game/core/game_field.h"
#include "game/core/square_element.h"
#include "platform/input.h"
#include "tests/support/synthetic_input.h"

namespace play_fixture {

// The five basic colours in play, each with its element sprite.
inline void UseBasicElements() {
  for (int n = 1; n <= 5; ++n) setBaseElementSpriteName(n, "element_base_" + std::to_string(n));
  GameField::setKindCount(5);
}

// One 16 ms frame of a game with the mouse moved to a pixel of the screen.
template <class Game>
void FrameAt(Game& game, int x, int y) {
  fixture::MoveMouse(x, y);
  TIME_SetDelta(16);
  INP_Update();
  CUR_Update();
  platform::Input_FrameDone();
  game.Process();
}

}  // namespace play_fixture
