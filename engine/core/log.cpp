/*
 * Formats the caller's text into a bounded buffer, puts the clock text and, for module lines, a
 * mark and the tag in front, and hands the result to the platform's log. The clock is a sum of
 * milliseconds that only grows when LOG_UpdateClock runs. Its text is rebuilt before each stamped
 * line, so LOG_ClockText returns the last rebuilt text, which can lag behind the sum.
 */
#include "engine/core/log.h"

#include <cstdarg>
#include <cstdio>

#include "engine/core/hge_handle.h"
#include "engine/core/timing.h"
#include "platform/hge.h"

namespace {

constexpr int kTextMax = 256;  // 255 characters and the terminator

int g_clock_ms = 0;
char g_clock_text[32] = "";

void Write(const char* line) { Hge()->System_Log(line); }

// The caller's text, cut at the line buffer (the finished line is cut the same way).
struct Text {
  char buffer[kTextMax];
  Text(const char* format, va_list args) { vsnprintf(buffer, sizeof buffer, format, args); }
};

}  // namespace

void LOG_Module(int level, const char* tag, const char* func, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const Text text(format, args);
  va_end(args);
  const char* mark = level == LOG_ERROR     ? "[ ERROR :( ]"
                     : level == LOG_WARNING ? "[ WARNING :| ]"
                                            : "[ :) ]";
  LOG_FormatClock();
  char line[kTextMax];
  if (snprintf(line, sizeof line, "{%s} %s %s.%s: %s", g_clock_text, mark, tag, func,
               text.buffer) >= 0)
    Write(line);
}

void LOG_Text(const char* format, ...) {
  va_list args;
  va_start(args, format);
  const Text text(format, args);
  va_end(args);
  LOG_FormatClock();
  char line[kTextMax];
  // A negative result is a formatting failure and drops the line. The stamp "{00:00:01:500} "
  // takes 15 characters, so at most 240 of the text's 255 remain.
  if (snprintf(line, sizeof line, "{%s} %s", g_clock_text, text.buffer) >= 0) Write(line);
}

void LOG_Raw(const char* format, ...) {
  va_list args;
  va_start(args, format);
  const Text text(format, args);
  va_end(args);
  Write(text.buffer);
}

std::string LOG_OneLine(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  // Unsigned, so bytes from 0x80 up, as in UTF-8 text, don't compare below 0x20 and pass
  // unchanged.
  for (unsigned char c : text) {
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c < 0x20 || c == 0x7F) {
      char escape[5];
      snprintf(escape, sizeof escape, "\\x%02X", c);
      out += escape;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

void LOG_ResetClock() {
  g_clock_ms = 0;
  g_clock_text[0] = '\0';
}

void LOG_UpdateClock() { g_clock_ms += TIME_GetDelta(); }

void LOG_FormatClock() {
  // 3723004 ms gives "01:02:03:004".
  const int t = g_clock_ms;
  snprintf(g_clock_text, sizeof g_clock_text, "%02d:%02d:%02d:%03d", t / 3600000,
           (t % 3600000) / 60000, (t % 60000) / 1000, t % 1000);
}

const char* LOG_ClockText() { return g_clock_text; }
