// Names the engine's modules look up in the engine data by themselves (not handed to them
// by a caller). Kept here so the modules and the data checker (tools/datacheck) read the
// same list; a module that starts reading a new fixed name adds it here.
#pragma once

namespace data_names {

// Effects every sprite falls back on: a sprite without a counter gets "no_fx", a plain
// picture's counter column says "no_anim".
inline constexpr const char* kNoFx = "no_fx";
inline constexpr const char* kNoAnim = "no_anim";
inline constexpr const char* kEngineEffects[] = {kNoFx, kNoAnim};

// The screen transitions' fades: their alpha curve is the shade's and they must end.
inline constexpr const char* kFadingDark = "SCRCONV_FADING_DARK";
inline constexpr const char* kFadingLight = "SCRCONV_FADING_LIGHT";
inline constexpr const char* kFadeEffects[] = {kFadingDark, kFadingLight};

}  // namespace data_names
