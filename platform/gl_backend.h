// The OpenGL 3.3 core backend on a resizable SDL2 window: each frame is drawn straight into
// the window's back buffer, the scene scaled into its letterbox at drawable size (so HiDPI
// screens get their own pixels) with black bars, and swapped. No copy is made while frames
// run; the last picture is kept at scene size only when the game is about to stop drawing
// (focus loss, minimising), for the redraw on expose and a resize, or when a snapshot reads
// the window. Desktop full screen and back keep the same context, so textures survive.
#pragma once

#include <memory>
#include <string>

#include "platform/gfx_backend.h"
#include "platform/video.h"

namespace platform {

// Opens the window and the context; nullptr with a reason in *error.
std::unique_ptr<GfxBackend> CreateGlBackend(const VideoConfig& config, std::string* error);

}  // namespace platform
