/*
 * Holds the one table of module calls, usable before registration because it starts as a copy of
 * the no-ops.
 */
#include "engine/core/engine_modules.h"

namespace {

int Started() { return 1; }
void Nothing() {}

// Values go by position, so their order must follow the struct's members.
constexpr EngineModules kNone = {
    Started, Nothing, Nothing, Nothing,  // video
    Started, Nothing, Nothing, Nothing,  // input and actions
    Nothing, Nothing, Nothing, Nothing,  // sound
    Nothing, Nothing,                    // fonts
    Nothing, Nothing, Nothing,           // GUI
    Nothing, Nothing, Nothing,           // screen transitions
    Nothing,                             // windows
};

EngineModules g_modules = kNone;

}  // namespace

EngineModules& ENG_Modules() { return g_modules; }

void ENG_ResetModules() { g_modules = kNone; }
