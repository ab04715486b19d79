/*
 * Passes tables of key presses to Keymap_ToVirtualKey and compares the results with Windows
 * virtual-key codes. Each row gives a scancode (the position of the key), a symbol (what the
 * layout types there) and modifiers. Together the tables settle which of them decides: the symbol
 * for Latin letters, the position for digits, punctuation and other alphabets, and Num Lock for
 * the keypad digits.
 */
#include "platform/keymap.h"

#include <gtest/gtest.h>

namespace {

using platform::Keymap_ToVirtualKey;

struct Key {
  const char* what;
  SDL_Scancode scancode;
  SDL_Keycode symbol;
  Uint16 modifiers;
  int expected;
};

void ExpectCodes(std::initializer_list<Key> keys) {
  // Nothing here stops at a mismatch, so one run reports every wrong row by its text.
  for (const Key& k : keys) {
    EXPECT_EQ(Keymap_ToVirtualKey(k.scancode, k.symbol, k.modifiers), k.expected) << k.what;
  }
}

// A symbol from a to z decides the code, which is the capital letter: SDLK_a gives 'A' wherever
// the key sits. If the position decided instead, the M key of this layout would return 'M' for a
// comma.
TEST(Keymap, LettersFollowALatinLayout) {
  // French AZERTY: the letters move, the code follows the letter typed.
  ExpectCodes({
      {"a on the Q key", SDL_SCANCODE_Q, SDLK_a, 0, 'A'},
      {"q on the A key", SDL_SCANCODE_A, SDLK_q, 0, 'Q'},
      {"z on the W key", SDL_SCANCODE_W, SDLK_z, 0, 'Z'},
      {"m on the semicolon key", SDL_SCANCODE_SEMICOLON, SDLK_m, 0, 'M'},
      {"comma on the M key is the comma, not a second M", SDL_SCANCODE_M, SDLK_COMMA, 0, 0xBC},
      {"shifted letter keeps its code", SDL_SCANCODE_Q, SDLK_a, KMOD_LSHIFT, 'A'},
  });
}

// Symbols such as 0x0444 lie outside a to z and name no code, so the scancode has to. The
// semicolon key therefore gives 0xBA even though it types a letter here.
TEST(Keymap, LettersOfANonLatinLayoutGoByPosition) {
  // Russian: the keys type Cyrillic letters; their codes are those of the US positions.
  ExpectCodes({
      {"ф", SDL_SCANCODE_A, 0x0444, 0, 'A'},
      {"й", SDL_SCANCODE_Q, 0x0439, 0, 'Q'},
      {"я", SDL_SCANCODE_Z, 0x044F, 0, 'Z'},
      {"ж on the semicolon key", SDL_SCANCODE_SEMICOLON, 0x0436, 0, 0xBA},
  });
}

// An unshifted AZERTY digit key has a symbol such as & that says nothing of its digit, so position
// decides. SDL numbers the 0 key after the 9 key, so a plain offset from SDL_SCANCODE_1 would give
// 0x3A for it instead of 0x30.
TEST(Keymap, DigitRowAndPunctuationGoByPosition) {
  ExpectCodes({
      {"& on the 1 key (AZERTY)", SDL_SCANCODE_1, SDLK_AMPERSAND, 0, 0x31},
      {"é on the 2 key (AZERTY)", SDL_SCANCODE_2, 0xE9, 0, 0x32},
      {"à on the 0 key (AZERTY)", SDL_SCANCODE_0, 0xE0, 0, 0x30},
      {"9 (US)", SDL_SCANCODE_9, SDLK_9, 0, 0x39},
      {"minus", SDL_SCANCODE_MINUS, SDLK_MINUS, 0, 0xBD},
      {"equals", SDL_SCANCODE_EQUALS, SDLK_EQUALS, 0, 0xBB},
      {"comma", SDL_SCANCODE_COMMA, SDLK_COMMA, 0, 0xBC},
      {"full stop", SDL_SCANCODE_PERIOD, SDLK_PERIOD, 0, 0xBE},
      {"grave", SDL_SCANCODE_GRAVE, SDLK_BACKQUOTE, 0, 0xC0},
  });
}

// Callers cannot tell left from right by the code alone; the input layer has to follow the
// physical keys to know when the last one is released.
TEST(Keymap, LeftAndRightModifiersAndBothEntersShareOneCode) {
  ExpectCodes({
      {"left Shift", SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, 0, 0x10},
      {"right Shift", SDL_SCANCODE_RSHIFT, SDLK_RSHIFT, 0, 0x10},
      {"left Ctrl", SDL_SCANCODE_LCTRL, SDLK_LCTRL, 0, 0x11},
      {"right Ctrl", SDL_SCANCODE_RCTRL, SDLK_RCTRL, 0, 0x11},
      {"left Alt", SDL_SCANCODE_LALT, SDLK_LALT, 0, 0x12},
      {"AltGr", SDL_SCANCODE_RALT, SDLK_RALT, 0, 0x12},
      {"Enter", SDL_SCANCODE_RETURN, SDLK_RETURN, 0, 0x0D},
      {"keypad Enter", SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, 0, 0x0D},
  });
}

// With KMOD_NUM a digit is 0x60 plus its value, so 5 gives 0x65. Without it the same scancodes
// give the codes of the separate navigation keys: keypad 7 returns 0x24, just like Home. The * key
// has no second meaning and needs no Num Lock.
TEST(Keymap, KeypadDigitsNeedNumLockElseTheyNavigate) {
  ExpectCodes({
      {"0 with Num Lock", SDL_SCANCODE_KP_0, SDLK_KP_0, KMOD_NUM, 0x60},
      {"1 with Num Lock", SDL_SCANCODE_KP_1, SDLK_KP_1, KMOD_NUM, 0x61},
      {"5 with Num Lock", SDL_SCANCODE_KP_5, SDLK_KP_5, KMOD_NUM, 0x65},
      {"9 with Num Lock", SDL_SCANCODE_KP_9, SDLK_KP_9, KMOD_NUM, 0x69},
      {"point with Num Lock", SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, KMOD_NUM, 0x6E},
      {"0 Insert", SDL_SCANCODE_KP_0, SDLK_INSERT, 0, 0x2D},
      {"1 End", SDL_SCANCODE_KP_1, SDLK_END, 0, 0x23},
      {"2 Down", SDL_SCANCODE_KP_2, SDLK_DOWN, 0, 0x28},
      {"4 Left", SDL_SCANCODE_KP_4, SDLK_LEFT, 0, 0x25},
      {"7 Home", SDL_SCANCODE_KP_7, SDLK_HOME, 0, 0x24},
      {"9 Page Up", SDL_SCANCODE_KP_9, SDLK_PAGEUP, 0, 0x21},
      {"point Delete", SDL_SCANCODE_KP_PERIOD, SDLK_DELETE, 0, 0x2E},
      {"keypad * either way", SDL_SCANCODE_KP_MULTIPLY, SDLK_KP_MULTIPLY, 0, 0x6A},
  });
}

// Function keys count up from 0x70, so F6 is 0x70 + 5 = 0x75. The range stops at F12, and a key
// without a code returns 0.
TEST(Keymap, FunctionAndNavigationKeys) {
  ExpectCodes({
      {"F1", SDL_SCANCODE_F1, SDLK_F1, 0, 0x70},
      {"F6", SDL_SCANCODE_F6, SDLK_F6, 0, 0x75},
      {"F12", SDL_SCANCODE_F12, SDLK_F12, 0, 0x7B},
      {"Escape", SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 0, 0x1B},
      {"Space", SDL_SCANCODE_SPACE, SDLK_SPACE, 0, 0x20},
      {"Backspace", SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, 0, 0x08},
      {"Delete", SDL_SCANCODE_DELETE, SDLK_DELETE, 0, 0x2E},
      {"Home", SDL_SCANCODE_HOME, SDLK_HOME, 0, 0x24},
      {"End", SDL_SCANCODE_END, SDLK_END, 0, 0x23},
      {"Up", SDL_SCANCODE_UP, SDLK_UP, 0, 0x26},
      {"Right", SDL_SCANCODE_RIGHT, SDLK_RIGHT, 0, 0x27},
      {"F13 has no code", SDL_SCANCODE_F13, SDLK_F13, 0, 0},
  });
}

}  // namespace
