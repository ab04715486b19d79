// The engine's indexed settings: set by the program's entry function before Q_Run, read by
// every module. Indexes 0 to 24 and 29 to 34; any other index is ignored by the setter and
// reads as the neutral value. Strings are cut at 254 characters, except the user-data folder,
// which keeps its whole path.
#pragma once

enum EngineStateIndex {
  Q_STATE_APP_NAME = 0,
  Q_STATE_TITLE = 1,
  Q_STATE_VERSION = 2,
  Q_STATE_CREDITS = 3,
  Q_STATE_USERDATA = 4,
  Q_STATE_SCREEN_W = 5,
  Q_STATE_SCREEN_H = 6,
  Q_STATE_SCREEN_BPP = 7,
  Q_STATE_WINDOWED = 8,
  Q_STATE_FPS = 9,
  Q_STATE_USER_FOLDERS = 10,
  Q_STATE_LOG_FPS = 11,
  Q_STATE_RESERVED12 = 12,
  Q_STATE_RESERVED13 = 13,
  Q_STATE_RESERVED14 = 14,
  Q_STATE_DOUBLE_PRESS_MS = 15,
  Q_STATE_FADE_OUT_MS = 16,
  Q_STATE_FADE_IN_MS = 17,
  Q_STATE_MUSIC_RESTART = 18,
  Q_STATE_SOUND = 19,
  Q_STATE_SYSTEM_CURSOR = 20,
  Q_STATE_LOG_TIMESTAMP = 21,
  Q_STATE_ICON = 22,
  Q_STATE_USE_PACK = 23,
  Q_STATE_PACK_NAME = 24,
  Q_STATE_SHADE_A = 29,
  Q_STATE_SHADE_R = 30,
  Q_STATE_SHADE_G = 31,
  Q_STATE_SHADE_B = 32,
  Q_STATE_WIN_FRAMES = 33,
  Q_STATE_RESERVED34 = 34,
};

// The value record handed to Q_SetState; only the field of the index's kind is read.
struct EngineStateValue {
  int intValue = 0;
  bool boolValue = false;
  char text[255] = "";
};

void Q_SetState(int index, EngineStateValue value);

// Readers: ints answer ints (bools as 0/1), bools answer bools (ints as != 0), strings "".
int Q_GetStateInt(int index);
bool Q_GetStateBool(int index);
const char* Q_GetStateStr(int index);
// Setters for the values start-up computes or options change (user-data folder, ...).
void Q_SetStateStr(int index, const char* text);
void Q_SetStateInt(int index, int value);
void Q_SetStateBool(int index, bool value);
// Restores every built-in default (tests).
void Q_ResetStates();
