#include "platform/keymap.h"

#include <cstddef>

namespace platform {

namespace {

// The main block's keys that may carry a letter on some layout.
bool IsTypingKey(SDL_Scancode sc) {
  switch (sc) {
    case SDL_SCANCODE_MINUS:
    case SDL_SCANCODE_EQUALS:
    case SDL_SCANCODE_LEFTBRACKET:
    case SDL_SCANCODE_RIGHTBRACKET:
    case SDL_SCANCODE_BACKSLASH:
    case SDL_SCANCODE_NONUSBACKSLASH:
    case SDL_SCANCODE_SEMICOLON:
    case SDL_SCANCODE_APOSTROPHE:
    case SDL_SCANCODE_GRAVE:
    case SDL_SCANCODE_COMMA:
    case SDL_SCANCODE_PERIOD:
    case SDL_SCANCODE_SLASH:
      return true;
    default:
      return sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z;
  }
}

struct KeyCode {
  SDL_Scancode scancode;
  int code;
};

// Keypad keys without Num Lock: the navigation keys printed on them.
constexpr KeyCode kKeypadNavigation[] = {
    {SDL_SCANCODE_KP_0, 0x2D},       // Insert
    {SDL_SCANCODE_KP_1, 0x23},       // End
    {SDL_SCANCODE_KP_2, 0x28},       // Down
    {SDL_SCANCODE_KP_3, 0x22},       // Page Down
    {SDL_SCANCODE_KP_4, 0x25},       // Left
    {SDL_SCANCODE_KP_5, 0x0C},       // Clear
    {SDL_SCANCODE_KP_6, 0x27},       // Right
    {SDL_SCANCODE_KP_7, 0x24},       // Home
    {SDL_SCANCODE_KP_8, 0x26},       // Up
    {SDL_SCANCODE_KP_9, 0x21},       // Page Up
    {SDL_SCANCODE_KP_PERIOD, 0x2E},  // Delete
};

// Keys whose code is their place on the keyboard (letters and digits aside).
constexpr KeyCode kPositions[] = {
    {SDL_SCANCODE_0, '0'},
    {SDL_SCANCODE_RETURN, 0x0D},
    {SDL_SCANCODE_KP_ENTER, 0x0D},
    {SDL_SCANCODE_ESCAPE, 0x1B},
    {SDL_SCANCODE_BACKSPACE, 0x08},
    {SDL_SCANCODE_TAB, 0x09},
    {SDL_SCANCODE_SPACE, 0x20},
    {SDL_SCANCODE_MINUS, 0xBD},
    {SDL_SCANCODE_EQUALS, 0xBB},
    {SDL_SCANCODE_LEFTBRACKET, 0xDB},
    {SDL_SCANCODE_RIGHTBRACKET, 0xDD},
    {SDL_SCANCODE_BACKSLASH, 0xDC},
    {SDL_SCANCODE_NONUSBACKSLASH, 0xE2},
    {SDL_SCANCODE_SEMICOLON, 0xBA},
    {SDL_SCANCODE_APOSTROPHE, 0xDE},
    {SDL_SCANCODE_GRAVE, 0xC0},
    {SDL_SCANCODE_COMMA, 0xBC},
    {SDL_SCANCODE_PERIOD, 0xBE},
    {SDL_SCANCODE_SLASH, 0xBF},
    {SDL_SCANCODE_CAPSLOCK, 0x14},
    {SDL_SCANCODE_PRINTSCREEN, 0x2C},
    {SDL_SCANCODE_SCROLLLOCK, 0x91},
    {SDL_SCANCODE_PAUSE, 0x13},
    {SDL_SCANCODE_INSERT, 0x2D},
    {SDL_SCANCODE_HOME, 0x24},
    {SDL_SCANCODE_PAGEUP, 0x21},
    {SDL_SCANCODE_DELETE, 0x2E},
    {SDL_SCANCODE_END, 0x23},
    {SDL_SCANCODE_PAGEDOWN, 0x22},
    {SDL_SCANCODE_RIGHT, 0x27},
    {SDL_SCANCODE_LEFT, 0x25},
    {SDL_SCANCODE_DOWN, 0x28},
    {SDL_SCANCODE_UP, 0x26},
    {SDL_SCANCODE_NUMLOCKCLEAR, 0x90},
    {SDL_SCANCODE_KP_DIVIDE, 0x6F},
    {SDL_SCANCODE_KP_MULTIPLY, 0x6A},
    {SDL_SCANCODE_KP_MINUS, 0x6D},
    {SDL_SCANCODE_KP_PLUS, 0x6B},
    {SDL_SCANCODE_APPLICATION, 0x5D},
    {SDL_SCANCODE_LCTRL, 0x11},
    {SDL_SCANCODE_RCTRL, 0x11},
    {SDL_SCANCODE_LSHIFT, 0x10},
    {SDL_SCANCODE_RSHIFT, 0x10},
    {SDL_SCANCODE_LALT, 0x12},
    {SDL_SCANCODE_RALT, 0x12},
    {SDL_SCANCODE_LGUI, 0x5B},
    {SDL_SCANCODE_RGUI, 0x5C},
};

// The US keys of the punctuation a letter key may type on a Latin layout (the M key of
// AZERTY types a comma), so that key takes the punctuation's code, not a letter another
// key already has.
constexpr struct {
  SDL_Keycode symbol;
  SDL_Scancode scancode;
} kPunctuation[] = {
    {',', SDL_SCANCODE_COMMA},       {'.', SDL_SCANCODE_PERIOD},
    {';', SDL_SCANCODE_SEMICOLON},   {'/', SDL_SCANCODE_SLASH},
    {'-', SDL_SCANCODE_MINUS},       {'=', SDL_SCANCODE_EQUALS},
    {'[', SDL_SCANCODE_LEFTBRACKET}, {']', SDL_SCANCODE_RIGHTBRACKET},
    {'\\', SDL_SCANCODE_BACKSLASH},  {'\'', SDL_SCANCODE_APOSTROPHE},
    {'`', SDL_SCANCODE_GRAVE},
};

template <size_t N>
int Find(const KeyCode (&table)[N], SDL_Scancode sc) {
  for (const KeyCode& key : table) {
    if (key.scancode == sc) return key.code;
  }
  return 0;
}

int ByPosition(SDL_Scancode sc) {
  if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return 'A' + (sc - SDL_SCANCODE_A);
  if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return '1' + (sc - SDL_SCANCODE_1);
  if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12) return 0x70 + (sc - SDL_SCANCODE_F1);
  return Find(kPositions, sc);
}

}  // namespace

int Keymap_ToVirtualKey(SDL_Scancode scancode, SDL_Keycode symbol, Uint16 modifiers) {
  if (IsTypingKey(scancode) && symbol >= 'a' && symbol <= 'z') return 'A' + (symbol - 'a');
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
    for (const auto& p : kPunctuation) {
      if (p.symbol == symbol) return Find(kPositions, p.scancode);
    }
  }
  int navigation = Find(kKeypadNavigation, scancode);
  if (navigation) {
    if (!(modifiers & KMOD_NUM)) return navigation;
    if (scancode == SDL_SCANCODE_KP_PERIOD) return 0x6E;
    if (scancode == SDL_SCANCODE_KP_0) return 0x60;
    return 0x61 + (scancode - SDL_SCANCODE_KP_1);
  }
  return ByPosition(scancode);
}

}  // namespace platform
