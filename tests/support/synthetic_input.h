// Synthetic SDL input for tests, fed straight to the platform's input layer: the mouse, its
// left button and keys, as SDL would deliver them. The input layer takes them at its next
// update.
#pragma once

#include <SDL.h>

#include "platform/input.h"

namespace fixture {

inline void MoveMouse(int x, int y) {
  SDL_Event e = {};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  platform::Input_HandleEvent(e);
}

// Button events carry the mouse position, as SDL's do.
inline void MouseButton(Uint8 button, bool down, int x, int y) {
  SDL_Event e = {};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  platform::Input_HandleEvent(e);
}
inline void LeftButton(bool down, int x, int y) { MouseButton(SDL_BUTTON_LEFT, down, x, y); }
inline void RightButton(bool down, int x, int y) { MouseButton(SDL_BUTTON_RIGHT, down, x, y); }

inline void Key(bool down, SDL_Keycode sym, SDL_Scancode code) {
  SDL_Event e = {};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = sym;
  e.key.keysym.scancode = code;
  platform::Input_HandleEvent(e);
}

}  // namespace fixture
