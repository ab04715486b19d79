#include "engine/core/input.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/core/hge_handle.h"
#include "engine/core/settings.h"
#include "platform/hge.h"

namespace {

// The key-state table: the virtual-key code each keyboard slot shows (0: a filler slot).
// Shift, Enter, Ctrl and Alt appear twice; their second slots are never reached.
constexpr int kKeyStateTable[INP_KEY_SLOTS] = {
    0x1B,                                                        // 0 Escape
    0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x30,  // 1-10 digits 1-9, 0
    0xBD, 0xBB, 0x08, 0x09,                                      // 11-14 - = Backspace Tab
    'Q', 'W', 'E', 'R', 'T', 'Y', 'U', 'I', 'O', 'P',            // 15-24
    0xDB, 0xDD, 0x0D, 0x11,                                      // 25-28 [ ] Enter Ctrl
    'A', 'S', 'D', 'F', 'G', 'H', 'J', 'K', 'L',                 // 29-37
    0xBA, 0xDE, 0xC0, 0x10, 0xDC,                                // 38-42 ; ' ` Shift backslash
    'Z', 'X', 'C', 'V', 'B', 'N', 'M',                           // 43-49
    0xBC, 0xBE, 0xBF, 0x10, 0x6A, 0x12, 0x20, 0x14,  // 50-57 , . / Shift * Alt Space Caps
    0x70, 0x71, 0x72, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79,  // 58-67 F1-F10
    0x90, 0x91,                                                  // 68-69 Num Lock, Scroll Lock
    0x67, 0x68, 0x69, 0x6D, 0x64, 0x65, 0x66, 0x6B,              // 70-77 keypad 7 8 9 - 4 5 6 +
    0x61, 0x62, 0x63, 0x60, 0x6E,                                // 78-82 keypad 1 2 3 0 .
    0, 0x7A, 0x7B,                                               // 83 filler, 84-85 F11 F12
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,                                // 86-95
    0, 0, 0, 0, 0, 0, 0, 0, 0,                                   // 96-104
    0x0D, 0x11,                                                  // 105-106 Enter, Ctrl
    0, 0, 0, 0, 0, 0, 0, 0,                                      // 107-114
    0x6F, 0, 0x12, 0x13,                                         // 115 keypad /, 117 Alt, 118 Pause
    0x24, 0x26, 0x22, 0x25, 0x27, 0x23, 0x28, 0x21, 0x2D, 0x2E,  // 119-128 Home Up PgDn Left
                                                                 // Right End Down PgUp Ins Del
    0x5B, 0x5C, 0x5D,                                            // 129-131 Windows, Applications
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,                          // 132-143
};

// Slots that never read as held: the lock keys, the Windows and Applications keys, fillers.
bool NeverHeld(int slot) {
  return slot == 57 || slot == 68 || slot == 69 || kKeyStateTable[slot] == 0 || slot >= 129;
}

constexpr int kWheelMax = 15;

struct InputRec {
  int held[INP_DEVICE_COUNT][INP_DEVICE_SLOTS] = {};
  int wheelUp = 0;
  int wheelDown = 0;
  int x = 0;
  int y = 0;
  bool allowSystem = false;
  bool wantSystem = true;
};

InputRec g_inp;

void ShowSystemCursor() { Hge()->System_SetState(HGE_HIDEMOUSE, !INP_IsSystemCursor()); }

int ScreenW() { return Hge()->System_GetState(HGE_SCREENWIDTH); }
int ScreenH() { return Hge()->System_GetState(HGE_SCREENHEIGHT); }

int Clamp(int v, int size) { return std::clamp(v, 0, std::max(size - 1, 0)); }

void SetButton(int button, int value) {
  const int slot = button == 1   ? INP_MOUSE_LEFT
                   : button == 2 ? INP_MOUSE_RIGHT
                   : button == 4 ? INP_MOUSE_MIDDLE
                                 : 0;
  if (slot) g_inp.held[INP_DEVICE_MOUSE][slot] = value;
}

// notches: at most kWheelMax either way.
void AddWheel(int notches) {
  if (notches > 0) {
    g_inp.wheelUp = std::min(g_inp.wheelUp + notches, kWheelMax);
    g_inp.wheelDown = 0;
  } else if (notches < 0) {
    g_inp.wheelDown = std::min(g_inp.wheelDown - notches, kWheelMax);
    g_inp.wheelUp = 0;
  }
}

void TakeEvents() {
  hgeInputEvent e;
  while (Hge()->Input_GetEvent(&e)) {
    switch (e.type) {
      case INPUT_KEYDOWN:
      case INPUT_KEYUP: {
        const int slot = INP_SlotOfKey(e.key);
        // Both Shifts, Ctrls, Enters, and Alt with AltGr share a code: the slot stays held
        // while the platform still counts another key of that code down.
        const bool down = e.type == INPUT_KEYDOWN || Hge()->Input_GetKeyState(e.key);
        if (slot >= 0) g_inp.held[INP_DEVICE_KEYBOARD][slot] = down;
        break;
      }
      case INPUT_MBUTTONDOWN:
      case INPUT_MBUTTONUP:
        SetButton(e.key, e.type == INPUT_MBUTTONDOWN);
        break;
      case INPUT_MOUSEWHEEL:
        AddWheel(std::clamp(e.wheel, -kWheelMax, kWheelMax));
        break;
      default:
        break;
    }
  }
}

// One pending notch each way is reported in this frame.
void ReportWheel(int& pending, int slot) {
  g_inp.held[INP_DEVICE_MOUSE][slot] = pending > 0;
  if (pending > 0) --pending;
}

void TrackMouse() {
  float fx = 0, fy = 0;
  Hge()->Input_GetMousePos(&fx, &fy);
  if (Hge()->System_GetState(HGE_WINDOWED) && !Hge()->Input_IsMouseOver()) return;
  INP_SetMousePos(static_cast<int>(std::floor(fx)), static_cast<int>(std::floor(fy)));
}

}  // namespace

int INP_Init() {
  g_inp = InputRec();
  g_inp.allowSystem = Q_GetStateInt(Q_STATE_SYSTEM_CURSOR) != 0;
  ShowSystemCursor();
  return 1;
}

void INP_Update() {
  TakeEvents();
  ReportWheel(g_inp.wheelUp, INP_WHEEL_UP);
  ReportWheel(g_inp.wheelDown, INP_WHEEL_DOWN);
  for (int slot = 0; slot < INP_KEY_SLOTS; ++slot) {
    if (NeverHeld(slot)) g_inp.held[INP_DEVICE_KEYBOARD][slot] = 0;
  }
  TrackMouse();
}

int INP_GetMouseX() { return g_inp.x; }
int INP_GetMouseY() { return g_inp.y; }

void INP_SetMousePos(int x, int y) {
  g_inp.x = Clamp(x, ScreenW());
  g_inp.y = Clamp(y, ScreenH());
}

bool INP_IsDown(int device, int slot) {
  if (device < 0 || device >= INP_DEVICE_COUNT || slot < 0 || slot >= INP_DEVICE_SLOTS) {
    return false;
  }
  return g_inp.held[device][slot] != 0;
}

bool INP_IsAnyKeyDown() {
  const int* keys = g_inp.held[INP_DEVICE_KEYBOARD];
  return std::any_of(keys, keys + INP_KEY_SLOTS, [](int held) { return held != 0; });
}

int INP_SlotOfKey(int virtualKey) {
  if (virtualKey == 0) return -1;
  const int* slot = std::find(std::begin(kKeyStateTable), std::end(kKeyStateTable), virtualKey);
  return slot == std::end(kKeyStateTable) ? -1 : static_cast<int>(slot - kKeyStateTable);
}

void INP_AllowSystemCursor(bool allow) {
  g_inp.allowSystem = allow;
  ShowSystemCursor();
}

void INP_WantSystemCursor(bool want) {
  g_inp.wantSystem = want;
  ShowSystemCursor();
}

bool INP_IsSystemCursor() { return g_inp.allowSystem && g_inp.wantSystem; }
