#include "engine/gui/engine_modules.h"

#include "engine/core/engine_modules.h"
#include "engine/media/sound.h"
#include "engine/media/video.h"

// Each module joins here when it exists; the members left alone stay no-ops.
void ENG_RegisterModules() {
  EngineModules& m = ENG_Modules();
  m.VID_Init = VID_Init;
  m.VID_Update = VID_Update;
  m.VID_UpdateStats = VID_UpdateStats;
  m.VID_Destroy = VID_Destroy;
  m.SND_Init = [] { SND_Init(); };  // no sound is no reason to stop
  m.SND_Pause = SND_Pause;
  m.SND_Resume = SND_Resume;
  m.SND_Done = SND_Done;
}
