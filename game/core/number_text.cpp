/*
 * Expands number conversions in a single pass over the format. Plain characters are copied; at a
 * '%', j scans ahead over flags, width and letter, and i jumps to j only when the conversion is
 * accepted, so a rejected one loses nothing.
 */
#include "game/core/number_text.h"

#include <cstring>

std::string fillNumberText(const std::string& format, std::initializer_list<int> numbers) {
  std::string out;
  out.reserve(format.size() + 16);
  const int* next = numbers.begin();
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') {
      out += format[i];
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '%') {
      out += '%';
      ++i;
      continue;
    }
    size_t j = i + 1;
    bool leftAlign = false, zeroPad = false, plus = false;
    for (; j < format.size() && std::strchr("-+ 0#", format[j]); ++j) {
      leftAlign |= format[j] == '-';
      zeroPad |= format[j] == '0';
      plus |= format[j] == '+';
    }
    size_t width = 0;
    // Stops once width reaches 100, which keeps it at 999 or less. A fourth digit then fails the
    // letter test, so "%1000d" is copied as written.
    for (; j < format.size() && format[j] >= '0' && format[j] <= '9' && width < 100; ++j) {
      width = width * 10 + static_cast<size_t>(format[j] - '0');
    }
    const bool isNumber = j < format.size() && (format[j] == 'd' || format[j] == 'i');
    if (!isNumber || next == numbers.end()) {
      out += '%';  // copied as it stands; the rest follows as plain text
      continue;
    }
    std::string digits = std::to_string(*next++);
    if (plus && digits[0] != '-') digits.insert(digits.begin(), '+');
    if (digits.size() < width) {
      const size_t pad = width - digits.size();
      if (leftAlign) {
        digits.append(pad, ' ');
      } else if (zeroPad) {
        // Zeros go between sign and digits: -5 with "%04d" gives "-005".
        const size_t signs = (digits[0] == '-' || digits[0] == '+') ? 1 : 0;
        digits.insert(signs, pad, '0');
      } else {
        digits.insert(0, pad, ' ');
      }
    }
    out += digits;
    i = j;
  }
  return out;
}
