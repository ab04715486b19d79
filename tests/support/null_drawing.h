// What the null graphics backend recorded: the quads drawn since the last call, taken by
// ending the scene (which flushes the batch), and a new scene begun for what follows.
#pragma once

#include <vector>

#include "platform/hge.h"
#include "platform/null_gfx.h"

namespace fixture {

inline std::vector<platform::RecordedQuad> TakeDrawnQuads(HGE* hge) {
  hge->Gfx_EndScene();
  platform::NullGfxLog* log = platform::NullGfx_Log();
  std::vector<platform::RecordedQuad> quads = log->quads;
  log->Reset();
  hge->Gfx_BeginScene();
  return quads;
}

}  // namespace fixture
