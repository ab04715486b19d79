// Raw input (log tag none; it never fails): once a frame the platform's input events are
// drained into the input state, a block of 150 held flags per device, and the mouse
// position is tracked in screen-mode pixels. Everything that reacts to keys and buttons
// asks the input actions (actions.h), which read this state.
//
// - Device 1 is the keyboard: its slots are the 144 slots of the key-state table below, each
//   showing one Windows virtual-key code; an event lands in the first slot holding its code.
//   Lock keys, the Windows keys and the filler slots never read as held.
// - Device 3 is the mouse: slot 4 left, 5 right, 6 middle button, 7 wheel up, 8 wheel down.
//   Each wheel notch is held for one frame of its own (at most 15 pending each way).
// - The position stays inside 0..width-1, 0..height-1. In a window it follows the mouse only
//   while the mouse is over the scene, else it keeps its last value; full screen clamps.
// - The system arrow shows only while both the options allow it and the current cursor
//   wants it.
// Single thread: the platform's frame thread.
#pragma once

enum {
  INP_DEVICE_KEYBOARD = 1,
  INP_DEVICE_MOUSE = 3,
  INP_DEVICE_COUNT = 4,
  INP_DEVICE_SLOTS = 150,
  INP_KEY_SLOTS = 144,
};

// Mouse slots of device 3.
enum {
  INP_MOUSE_LEFT = 4,
  INP_MOUSE_RIGHT = 5,
  INP_MOUSE_MIDDLE = 6,
  INP_WHEEL_UP = 7,
  INP_WHEEL_DOWN = 8
};

// Keyboard slots the engine and the game bind by number.
enum {
  INP_KEY_ESCAPE = 0,
  INP_KEY_ENTER = 27,
  INP_KEY_SHIFT = 41,
  INP_KEY_SPACE = 56,
  INP_KEY_F1 = 58,
  INP_KEY_F11 = 84,
  INP_KEY_F12 = 85,
  INP_KEY_UP = 120,
  INP_KEY_LEFT = 122,
  INP_KEY_RIGHT = 123,
  INP_KEY_DOWN = 125,
};

// Clears the state, mouse at (0, 0); applies the settings' system-cursor mode. 1.
int INP_Init();
// Drains the frame's events; once a frame after the timing step.
void INP_Update();

int INP_GetMouseX();
int INP_GetMouseY();
void INP_SetMousePos(int x, int y);  // clamped into the screen

// A slot of the input state; false for a device or slot out of range.
bool INP_IsDown(int device, int slot);
// Some keyboard slot is held.
bool INP_IsAnyKeyDown();
// The keyboard slot that shows a virtual-key code first, or -1.
int INP_SlotOfKey(int virtualKey);

void INP_AllowSystemCursor(bool allow);  // the options' switch
void INP_WantSystemCursor(bool want);    // the current cursor's wish
bool INP_IsSystemCursor();               // allowed and wanted: the arrow shows
