// The engine's log: one line a call, through the platform's log file, each line stamped
// with the run-time clock (the summed frame times since start-up, not wall-clock time).
// Texts are bounded (255 characters) and handed to the platform as plain strings, so a
// '%' in a logged name is never read as a format.
#pragma once

#include <string>

enum { LOG_ERROR = 0, LOG_INFO = 1, LOG_WARNING = 2 };

// "{clock} [ ERROR :( ] TAG.Func: text" (0), "[ WARNING :| ]" (2), "[ :) ]" (any other).
void LOG_Module(int level, const char* tag, const char* func, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
// "{clock} text"
void LOG_Text(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The text alone, without clock (banner, statistics).
void LOG_Raw(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Outside text (a file's error message) made safe for one log line: line breaks, other
// control characters and backslashes written as escapes.
std::string LOG_OneLine(const std::string& text);

void LOG_ResetClock();
void LOG_UpdateClock();  // clock += the frame time
void LOG_FormatClock();  // rebuilds the clock text
const char* LOG_ClockText();
