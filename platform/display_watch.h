// Watches the X connection of the game's window, so that a display that goes away (a logout,
// a killed X server, xkill) or a window destroyed from outside becomes a close request the
// game cannot refuse, instead of Xlib's exit from inside whatever call noticed it.
// - Xlib's I/O error handler may not return; its exit handler (libX11 1.7 and later) may,
//   and every later request on that connection then fails at once. The loss is recorded there.
// - A protocol error on our own window (destroyed by someone else) is recorded the same way;
//   any other protocol error is printed, as Xlib's default handler does, and ignored.
// - After a loss nothing may call SDL's window functions, SDL_Quit or GL: some of them wait
//   for an answer from the server that never comes.
// - Without an X11 window (null backend, another video driver) nothing is watched.
#pragma once

struct SDL_Window;

namespace platform {

void DisplayWatch_Start(SDL_Window* window);
void DisplayWatch_Stop();
// nullptr while the display is there; else why it was lost.
const char* DisplayWatch_Lost();

}  // namespace platform
