// Fills the engine's module table (engine/core/engine_modules.h) with the modules of the
// engine's upper layers. The program calls it once before Q_Run.
#pragma once

void ENG_RegisterModules();
