// The engine modules above engine_core that start-up, the frame loop and shutdown call.
// engine_core is the lowest engine layer, so it reaches them through this one table of
// function pointers, filled by ENG_RegisterModules (engine/gui/engine_modules.cpp) before
// Q_Run. A member left alone is a harmless no-op; the start-up calls then answer success.
#pragma once

struct EngineModules {
  int (*VID_Init)();  // 1 = started
  void (*VID_Update)();
  void (*VID_UpdateStats)();
  void (*VID_Destroy)();
  int (*INP_Init)();  // 1 = started; also starts the cursors
  void (*INP_Update)();
  void (*ACT_Init)();
  void (*ACT_ResetAll)();
  void (*SND_Init)();
  void (*SND_Pause)();
  void (*SND_Resume)();
  void (*SND_Done)();
  void (*FNT_Reset)();
  void (*FNT_ClearFx)();
  void (*GUI_Init)();
  void (*GUI_Update)();
  void (*GUI_Destroy)();
  void (*SCRCONV_Init)();
  void (*SCRCONV_Update)();
  void (*SCRCONV_Draw)();
  void (*WIN_Init)();
};

// The table the engine calls; every member is set (never null).
EngineModules& ENG_Modules();
// Puts every member back to its no-op (tests).
void ENG_ResetModules();
