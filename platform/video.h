// The seam between the system loop (system.cpp) and the drawing layer (video.cpp, with its
// backends in gl_backend.cpp and null_gfx.cpp): the loop opens and closes the window through
// these calls and forwards window events; the backend owns the window, the GL context and the
// letterbox the 800 x 600 scene is drawn into. With the null backend no window
// exists and every call here still works.
#pragma once

#include <string>

union SDL_Event;

namespace platform {

struct VideoConfig {
  const char* title = "";
  int width = 800;
  int height = 600;
  bool windowed = true;
  bool null_backend = false;  // tests: record drawing, open no window
  bool vsync = false;         // frame rate paced by the display
  int icon = -1;              // icon resource id; <0 none
  bool hide_mouse = false;
};

// Opens the window (or the null backend). False with a reason in *error.
bool Video_Open(const VideoConfig& config, std::string* error);
void Video_Close();
// nullptr while the display is there; else why it was lost. From the loss on, drawing and
// window calls do nothing and the window is never closed (see display_watch.h).
const char* Video_Lost();
bool Video_IsOpen();
bool Video_IsNull();
// Switches between a window and desktop full screen, keeping every texture.
bool Video_SetWindowed(bool windowed);
void Video_SetTitle(const char* title);
void Video_SetMouseHidden(bool hidden);
// Window events (resize, expose, ...) from the loop's event pump.
void Video_HandleEvent(const SDL_Event& event);
// Draw calls of the last finished scene (0 with video closed): the frame statistics read it.
int Video_DrawCalls();
// Maps a window position (SDL window coordinates) to scene pixels; true when inside the scene.
bool Video_WindowToScene(float wx, float wy, float* sx, float* sy);

}  // namespace platform
