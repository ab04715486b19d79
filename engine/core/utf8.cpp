/*
 * Decodes UTF-8 strictly and builds UTF-16 from it. UTF8_Next is the one decoder, so
 * UTF8_WholePrefix and UTF8_ToUtf16 agree on where a character ends. It consumes at least one byte
 * per call, which is what makes their loops finish.
 */
#include "engine/core/utf8.h"

namespace {

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

}  // namespace

char32_t UTF8_Next(const char*& p, const char* end) {
  const unsigned char lead = static_cast<unsigned char>(*p++);
  if (lead < 0x80) return lead;
  int extra;
  char32_t c;
  // The range of the first continuation byte is what rules out overlong forms, surrogates
  // and values above U+10FFFF.
  unsigned char lo = 0x80, hi = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    extra = 1;
    c = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    extra = 2;
    c = lead & 0x0F;
    if (lead == 0xE0) lo = 0xA0;
    if (lead == 0xED) hi = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    extra = 3;
    c = lead & 0x07;
    if (lead == 0xF0) lo = 0x90;
    if (lead == 0xF4) hi = 0x8F;
  } else {
    return UTF8_REPLACEMENT;  // a continuation byte, C0, C1 or F5 to FF
  }
  for (int i = 0; i < extra; ++i) {
    if (p == end) return UTF8_REPLACEMENT;
    const unsigned char b = static_cast<unsigned char>(*p);
    // The offending byte is not consumed and is read again as a lead: E2 41 gives U+FFFD, then
    // "A".
    if (i == 0 ? (b < lo || b > hi) : !IsContinuation(b)) return UTF8_REPLACEMENT;
    c = (c << 6) | (b & 0x3F);
    ++p;
  }
  return c;
}

size_t UTF8_WholePrefix(const char* text, size_t len, size_t limit) {
  const char* p = text;
  const char* end = text + len;
  size_t whole = 0;
  while (p < end) {
    UTF8_Next(p, end);
    // For "a" plus a two-byte character and limit 2, the second step ends at 3, so the answer
    // stays 1.
    if (static_cast<size_t>(p - text) > limit) break;
    whole = static_cast<size_t>(p - text);
  }
  return whole;
}

int UTF8_ToUnits(char32_t c, char16_t out[2]) {
  if (c < 0x10000) {
    out[0] = static_cast<char16_t>(c);
    return 1;
  }
  // U+1F600 leaves 0xF600: its upper bits 0x3D give D83D, its low ten bits 0x200 give DE00.
  c -= 0x10000;
  out[0] = static_cast<char16_t>(0xD800 + (c >> 10));
  out[1] = static_cast<char16_t>(0xDC00 + (c & 0x3FF));
  return 2;
}

int UTF8_ToUtf16(const char* text, size_t len, char16_t* out, int capacity) {
  if (capacity < 1) return -1;
  const char* p = text;
  const char* end = text + len;
  int n = 0;
  while (p < end) {
    char16_t units[2];
    const int k = UTF8_ToUnits(UTF8_Next(p, end), units);
    // One unit stays reserved for the zero, and a pair is stored whole or not at all.
    if (n + k > capacity - 1) {
      out[0] = 0;
      return -1;
    }
    for (int i = 0; i < k; ++i) out[n++] = units[i];
  }
  out[n] = 0;
  return n;
}
