// The GUI's entry points for start-up, the frame and shutdown, and the GUI static module
// (log tag "Q_GUI_STATIC"): named texts, whole numbers and numbers that the engine data may
// give the GUI, in three tables of 300 read once from gui_static_text.DATA,
// gui_static_long.STATIC and gui_static_double.STATIC. Entries are named "<key>_<n>", n
// counting from 0 within a key.
// - A text entry whose [2] is a number is a full entry ({int, int, int, text, text}); one
//   whose [1] is a string is a list of texts, each an entry of its own with the ints 0.
// - Entries past the 300th of a table are logged and left out.
// Never throws.
#pragma once

constexpr int GUI_STATIC_MAX = 300;
constexpr int GUI_STATIC_NAME_SIZE = 200;

// Loads every element module's tables in a fixed order, then the statics; one module's
// failure does not stop the others. 1.
int GUI_Init();
// Once a frame after the input: the statics' timers, which the data never starts.
void GUI_Update();
// Shutdown: the tables are fixed and die with the program.
void GUI_Destroy();

// 1, or 0 when a full text entry was cut short (loading stops there).
int GUI_STATIC_Init();

struct GuiStaticText {
  int v[3] = {};
  char text[2][GUI_STATIC_NAME_SIZE] = {};
};
// The entry of that name: true and the value, or false.
bool GUI_STATIC_GetText(const char* name, GuiStaticText* out);
bool GUI_STATIC_GetLong(const char* name, int* out);
bool GUI_STATIC_GetDouble(const char* name, double* out);
