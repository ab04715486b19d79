#include "platform/display_watch.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <csignal>
#include <cstdio>

namespace platform {

namespace {

struct WatchState {
  bool installed = false;
  Display* display = nullptr;
  Window window = 0;
  XErrorHandler previous_error = nullptr;
  XIOErrorHandler previous_io = nullptr;
  const char* lost = nullptr;  // a literal: set from inside Xlib, where nothing may allocate
};
WatchState g_watch;

// Xlib asks this one after the I/O handler; returning keeps the process alive.
void OnIoExit(Display*, void*) {}

int OnIoError(Display* display) {
  if (!g_watch.lost) g_watch.lost = "the connection to the display was lost";
  // SDL keeps more than one connection; whichever failed must not exit either.
  XSetIOErrorExitHandler(display, OnIoExit, nullptr);
  return 0;
}

int OnError(Display* display, XErrorEvent* event) {
  if (display == g_watch.display && event->resourceid == g_watch.window &&
      (event->error_code == BadWindow || event->error_code == BadDrawable)) {
    if (!g_watch.lost) g_watch.lost = "the window was destroyed from outside";
    return 0;
  }
  char text[256] = "";
  XGetErrorText(display, event->error_code, text, sizeof text);
  fprintf(stderr, "X error (ignored): %s, request %d.%d, resource 0x%lx\n", text,
          event->request_code, event->minor_code, event->resourceid);
  return 0;
}

}  // namespace

void DisplayWatch_Start(SDL_Window* window) {
  DisplayWatch_Stop();
  g_watch.lost = nullptr;
  // A write to a display socket the server has closed raises SIGPIPE, which would end the
  // game before Xlib reports the loss and the exit path could save.
  std::signal(SIGPIPE, SIG_IGN);
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  g_watch.display = info.info.x11.display;
  g_watch.window = info.info.x11.window;
  g_watch.previous_error = XSetErrorHandler(OnError);
  g_watch.previous_io = XSetIOErrorHandler(OnIoError);
  XSetIOErrorExitHandler(g_watch.display, OnIoExit, nullptr);
  g_watch.installed = true;
}

void DisplayWatch_Stop() {
  // After a loss ours stay: whatever still reaches Xlib must not exit.
  if (!g_watch.installed || g_watch.lost) return;
  XSetErrorHandler(g_watch.previous_error);
  XSetIOErrorHandler(g_watch.previous_io);
  g_watch.installed = false;
  g_watch.display = nullptr;
  g_watch.window = 0;
}

const char* DisplayWatch_Lost() { return g_watch.lost; }

}  // namespace platform
