// SDL keys to Windows virtual-key numbers, the key-code space of the layer's input events.
// - Letters follow the layout when the key types a Latin letter (the key that types "a"
//   is 0x41 on AZERTY too); a letter key typing punctuation takes that punctuation's code;
//   else their physical position (non-Latin layouts).
// - The digit row and the punctuation keys go by physical position, as Windows layouts do.
// - Left and right Shift, Ctrl and Alt share the generic codes 0x10, 0x11, 0x12; both Enter
//   keys are 0x0D.
// - Keypad digits are 0x60 to 0x69 with Num Lock on, else the navigation keys they carry.
// - Keys without a Windows code answer 0.
#pragma once

#include <SDL_keyboard.h>

namespace platform {

int Keymap_ToVirtualKey(SDL_Scancode scancode, SDL_Keycode symbol, Uint16 modifiers);

}  // namespace platform
