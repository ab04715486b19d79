// The OpenGL 3.3 core backend on a resizable SDL2 window: each frame is drawn straight into
// the window's back buffer, the scene scaled into its letterbox at drawable size (so HiDPI
// screens get their own pixels) with black bars, and swapped. No picture is copied while
// frames run: the last complete scene is kept as what it drew (clears, clips, batches) and
// drawn again when its picture is asked for (a snapshot at scene size, an expose or resize
// while no frames run, a mode switch between frames). Desktop full screen and back keep the
// same context, so textures survive the switch.
#pragma once

#include <memory>
#include <string>

#include "platform/gfx_backend.h"
#include "platform/video.h"

namespace platform {

// Opens the window and the context; nullptr with a reason in *error.
std::unique_ptr<GfxBackend> CreateGlBackend(const VideoConfig& config, std::string* error);

}  // namespace platform
