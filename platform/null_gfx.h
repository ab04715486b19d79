// The recording null backend: no window, no GL. Everything drawn while it runs is kept in
// one log that tests read and reset. Quads and lines are recorded with their vertices
// already transformed (where they land in the scene); clipping and transform changes are
// recorded when they happen (a repeated identical call changes nothing and is not
// recorded); draw_calls counts flushed batches by the same rules as the GL backend.
// Textures keep their sizes but no pixels; a snapshot is a frame of the last clear colour.
#pragma once

#include <memory>
#include <vector>

#include "platform/gfx_backend.h"

namespace platform {

struct RecordedQuad {
  HTEXTURE tex;  // 0 for an untextured quad
  hgeVertex v[4];
  int blend;
};

struct RecordedLine {
  hgeVertex v[2];  // already shifted by half a pixel and transformed
};

struct NullGfxLog {
  std::vector<RecordedQuad> quads;
  std::vector<RecordedLine> lines;
  std::vector<DWORD> clears;
  std::vector<ClipRect> clips;
  std::vector<TransformParams> transforms;
  int draw_calls = 0;
  int scenes_begun = 0;
  int scenes_ended = 0;
  int textures_alive = 0;

  // Forgets what was drawn; live textures stay counted.
  void Reset();
};

// The log of the running null backend; nullptr when it is not the one open.
NullGfxLog* NullGfx_Log();
// The null backend refuses every switch between window and full screen while set, as a
// display without the mode would; a new backend takes them again.
void NullGfx_RefuseModeSwitch(bool refuse);

std::unique_ptr<GfxBackend> CreateNullBackend(int width, int height);

}  // namespace platform
