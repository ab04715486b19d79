// UTF-8 to UTF-16, our stand-in for the system's code-page conversion of printed text.
// - Strict UTF-8: overlong forms, surrogates (U+D800 to U+DFFF), code points above U+10FFFF,
//   stray continuation bytes and sequences cut short each give one U+FFFD, consuming the
//   longest prefix that could have begun a valid sequence (so decoding goes on at the next
//   byte that may start one).
// - Code points above U+FFFF become a surrogate pair.
// - Never reads past the end it is given and never writes past the capacity.
#pragma once

#include <cstddef>

constexpr char32_t UTF8_REPLACEMENT = 0xFFFD;

// Decodes one code point at p (p < end) and moves p past it.
char32_t UTF8_Next(const char*& p, const char* end);

// UTF-16 units of one code point: 1 or 2 written to out[0..1].
int UTF8_ToUnits(char32_t c, char16_t out[2]);

// The length of the longest start of text[0..len) that holds at most limit bytes and ends
// between two characters as UTF8_Next reads them, so it never cuts a character in half.
size_t UTF8_WholePrefix(const char* text, size_t len, size_t limit);

// Converts len bytes into out, which holds capacity units including the terminating zero.
// Answers the number of units written before the zero, or -1 (out[0] = 0) when the text
// does not fit.
int UTF8_ToUtf16(const char* text, size_t len, char16_t* out, int capacity);
