// The window module (log tag "Q_WINDOW"): framed windows built from the engine data.
// - windows_res: frame looks (50), each up to 99 parts, a part being a sprite with up to 10
//   hit rectangles and 10 hit circles relative to its place.
// - windows_sd: window templates (50) placing up to 199 named parts at offsets from the
//   window start; each template's layout rectangle (the box around its hit shapes) is
//   computed at loading.
// - Instances (20, the index is the window number): a start, one effect per element, a
//   left-button action, the mouse cover and the drag by the frame.
// Part sprites are loaded by the first window that needs them and held in the video module
// like every other holder's, so freeing a look never frees a sprite still held elsewhere. Never
// throws: a bad number or a missing name is logged and the call answers 0, -1 or nothing.
// Descriptions that do not fit the tables are logged and left out. Single thread.
#pragma once

#include "engine/media/q_error.h"

// The window errors of the class library: thrown by the dialogs built on this module
// (trv_window.h), never by the module itself. The text is the template's name.
class QWindowError : public QError {
 public:
  using QError::QError;
};

class QWindowCreationError : public QWindowError {
 public:
  using QWindowError::QWindowError;
};

constexpr int WIN_MAX_RES = 50;
constexpr int WIN_MAX_SD = 50;
constexpr int WIN_MAX_INSTANCES = 20;
constexpr int WIN_MAX_PARTS = 99;
constexpr int WIN_MAX_SHAPES = 10;
constexpr int WIN_MAX_ELEMENTS = 199;
constexpr int WIN_NAME_SIZE = 100;  // names of up to 99 characters
constexpr int WIN_NOT_GIVEN = -1000;

// A window template of windows_sd.
struct WinSdElement {
  char part[WIN_NAME_SIZE] = "";
  int x = 0, y = 0;
  bool shown = false;
};

struct WinSdDesc {
  bool used = false;
  char name[WIN_NAME_SIZE] = "";
  char resName[WIN_NAME_SIZE] = "";
  int startX = 0, startY = 0;
  bool isMovable = true, checkBorders = true;
  int layoutX = 0, layoutY = 0, layoutW = 1, layoutH = 1;  // relative to the window start
  WinSdElement elements[WIN_MAX_ELEMENTS];
  int elementCount = 0;

  void Reset() { *this = WinSdDesc(); }
};

// Clears every table, then loads windows_res and windows_sd; from then on GUI records set up
// with a window number follow that window's start.
void WIN_Init();
// A new window from the named template: its number, or -1 (logged). x and y both -1000 keep
// the template's start; with centre set the start becomes the layout rectangle's centre.
int WIN_Add(const char* sdName, int x, int y, bool centre);
int WIN_Add2(const WinSdDesc& sd, int x, int y, bool centre);
// Frees the window; with freeGraphics its look's sprites are let go once no other window of
// that look is left.
void WIN_Delete(int num, bool freeGraphics);
// Per frame: element animations, then WIN_Input.
void WIN_Update(int num);
// Cover test, press and release, dragging by the hit shapes.
void WIN_Input(int num);
// Mode 0: the shown elements. Any other mode draws the modal shade first (settings 29 to 32);
// mode 1 resets the shade's colour afterwards. 1, or 0 when an element cannot be drawn.
int WIN_Draw(int num, int mode);
int WIN_LoadGraphics(const char* resName);    // 1 when loaded (also already), else 0
int WIN_DeleteGraphics(const char* resName);  // 1, or 0 for a missing look

int WIN_GetStartX(int num);
int WIN_GetStartY(int num);
void WIN_SetStartXY(int num, int x, int y);  // then WIN_CheckMovableBorders
void WIN_SetMovable(int num, bool movable);
void WIN_ForbidMovable(int num);  // ends a drag in progress
bool WIN_IsMovableWork(int num);  // being dragged
// Keeps the layout rectangle inside the screen (when the template checks borders).
void WIN_CheckMovableBorders(int num);
// The layout rectangle on the screen: left, top, right and bottom edges.
int WIN_GetDescX(int num);
int WIN_GetDescY(int num);
int WIN_GetDescX2(int num);
int WIN_GetDescY2(int num);

int WIN_FindSd(const char* name);   // the used template's index, or -1
int WIN_FindRes(const char* name);  // the used look's index, or -1
int WIN_FindResElement(const char* resName, const char* partName);  // part index, or -1
// The loaded template at an index of WIN_FindSd; nullptr when out of range or unused.
const WinSdDesc* WIN_GetSd(int index);
