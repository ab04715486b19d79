#include "engine/gui/engine_modules.h"

#include "engine/core/actions.h"
#include "engine/core/engine_modules.h"
#include "engine/core/input.h"
#include "engine/gui/gui.h"
#include "engine/gui/window.h"
#include "engine/media/cursor.h"
#include "engine/media/font.h"
#include "engine/media/particles.h"
#include "engine/media/screen_transition.h"
#include "engine/media/sound.h"
#include "engine/media/video.h"

// Each module joins here when it exists; the members left alone stay no-ops.
void ENG_RegisterModules() {
  EngineModules& m = ENG_Modules();
  m.VID_Init = VID_Init;
  m.VID_Update = VID_Update;
  m.VID_UpdateStats = VID_UpdateStats;
  m.VID_Destroy = VID_Destroy;
  // The cursors draw sprites, a layer above input: they start and follow input from here.
  m.INP_Init = [] {
    const int started = INP_Init();
    CUR_Init();
    return started;
  };
  m.INP_Update = [] {
    INP_Update();
    CUR_Update();
  };
  m.ACT_Init = ACT_Init;
  m.ACT_ResetAll = ACT_ResetAll;
  m.SND_Init = [] { SND_Init(); };  // no sound is no reason to stop
  m.SND_Pause = SND_Pause;
  m.SND_Resume = SND_Resume;
  m.SND_Done = SND_Done;
  m.FNT_Reset = FNT_Reset;
  m.FNT_ClearFx = FNT_ClearFx;
  VID_SetParticleHooks({VID_InitPS, VID_UpdateAutoPS, VID_DeleteAllPS});
  m.GUI_Init = [] { GUI_Init(); };
  m.GUI_Update = GUI_Update;
  m.GUI_Destroy = GUI_Destroy;
  m.SCRCONV_Init = SCRCONV_Init;
  m.SCRCONV_Update = SCRCONV_Update;
  m.SCRCONV_Draw = SCRCONV_Draw;
  m.WIN_Init = WIN_Init;
}
