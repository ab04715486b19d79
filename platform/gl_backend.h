// The OpenGL 3.3 core backend on an SDL2 window: draws into an off-screen target of the
// scene's size (RGBA8), keeps each finished frame as the last complete one, and shows it
// letterboxed in the window at drawable size (black bars, linear filtering). Desktop full
// screen and back keep the same context, so textures survive the switch.
#pragma once

#include <memory>
#include <string>

#include "platform/gfx_backend.h"
#include "platform/video.h"

namespace platform {

// Opens the window and the context; nullptr with a reason in *error.
std::unique_ptr<GfxBackend> CreateGlBackend(const VideoConfig& config, std::string* error);

}  // namespace platform
