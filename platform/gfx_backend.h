// The interface every drawing backend fills (OpenGL for the game, the recording null backend
// for tests). The batcher decides when to flush; a backend only draws what it is handed.
// - Coordinates: scene pixels, origin top-left; vertices arrive untransformed, with the
//   transform of their batch beside them.
// - Texture ids are the backend's own; 0 means none (the backend draws its white texel).
// - Window calls are answered by every backend; without a window they do nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gfx_math.h"
#include "platform/hge.h"

union SDL_Event;

namespace platform {

struct BatchVertex {
  float x, y;
  float u, v;
  DWORD col;  // ARGB
};

enum class Primitive { kQuads, kLines };

// One flushed run of primitives sharing one state.
struct Batch {
  Primitive primitive = Primitive::kQuads;
  const BatchVertex* vertices = nullptr;  // 4 a quad (order of hgeQuad), 2 a line
  int vertex_count = 0;
  HTEXTURE texture = 0;       // the public handle (recorded by the null backend)
  uintptr_t backend_tex = 0;  // the backend's own id; 0 = white
  int blend = BLEND_DEFAULT;
  Affine transform;
};

class GfxBackend {
 public:
  virtual ~GfxBackend() = default;

  virtual uintptr_t CreateTexture(int width, int height, const uint8_t* rgba) = 0;
  virtual void FreeTexture(uintptr_t id) = 0;

  virtual void BeginScene() = 0;
  // Shows the finished frame; it is the last complete one from then on.
  virtual void EndScene() = 0;
  virtual void Clear(DWORD color) = 0;
  virtual void SetClipping(const ClipRect& clip) = 0;
  // Told for the record; the transform itself travels with each batch.
  virtual void SetTransform(const TransformParams& params) = 0;
  virtual void Draw(const Batch& batch) = 0;
  // The last complete frame as RGBA rows, bottom row first.
  virtual bool ReadFrame(std::vector<uint8_t>* rgba) = 0;
  // Draw calls the last finished scene made.
  virtual int DrawCalls() const = 0;

  virtual bool SetWindowed(bool windowed) = 0;
  virtual void SetTitle(const char* title) = 0;
  virtual void SetMouseHidden(bool hidden) = 0;
  virtual void HandleEvent(const SDL_Event& event) = 0;
  virtual bool WindowToScene(float wx, float wy, float* sx, float* sy) = 0;
};

}  // namespace platform
