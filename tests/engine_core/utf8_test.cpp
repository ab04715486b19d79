// The UTF-8 decoder: valid forms of each length, every kind of ill-formed input and its
// replacement, surrogate pairs and the output bound.
#include "engine/core/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Decodes into a buffer filled with '?', so the zero found at out[n] must have been written by the
// decoder. The capacity counts that zero, and a negative result becomes a marker text that the
// tests can compare.
std::u16string Decode(const std::string& in, int capacity = 64) {
  std::u16string out(capacity, u'?');
  const int n = UTF8_ToUtf16(in.data(), in.size(), out.data(), capacity);
  if (n < 0) return u"<too long>";
  EXPECT_EQ(out[n], 0);
  return out.substr(0, n);
}

// A sequence cut short gives one U+FFFD for the part that was still valid: E2 82 before z gives
// one. Where the second byte is already not allowed, each byte gives its own, so ED A0 80 gives
// three.
TEST(Utf8, DecodesValidAndReplacesIllFormedSequences) {
  const struct {
    const char* name;
    std::string in;
    std::u16string out;
  } cases[] = {
      {"ascii", "Ab ~", u"Ab ~"},
      {"two bytes", "\xC3\xA9\xC2\xA0", u"\u00E9\u00A0"},
      {"three bytes", "\xE2\x82\xAC\xEF\xBF\xBF", u"\u20AC\uFFFF"},
      {"four bytes", "\xF0\x9F\x98\x80", u"\xD83D\xDE00"},
      {"highest code point", "\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF"},
      {"embedded zero", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
      {"stray continuation",
       "a\x80"
       "b",
       u"a\uFFFDb"},
      {"C0 and C1 leads", "\xC0\xAF\xC1\xBF", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"overlong three", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
      {"overlong four", "\xF0\x8F\xBF\xBF", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"surrogate", "\xED\xA0\x80z", u"\uFFFD\uFFFD\uFFFDz"},
      {"above U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"F5 lead", "\xF5\x80", u"\uFFFD\uFFFD"},
      {"cut short in the middle", "\xE2\x82z", u"\uFFFDz"},
      {"cut short at the end", "ok\xF0\x9F\x98", u"ok\uFFFD"},
      {"lead then lead", "\xC3\xC3\xA9", u"\uFFFD\u00E9"},
  };
  for (const auto& c : cases) EXPECT_EQ(Decode(c.in), c.out) << c.name;
}

TEST(Utf8, TextThatDoesNotFitIsRefused) {
  // Three units and the closing zero fill the four exactly.
  EXPECT_EQ(Decode("abc", 4), u"abc");
  EXPECT_EQ(Decode("abcd", 4), u"<too long>");
  EXPECT_EQ(Decode("ab\xF0\x9F\x98\x80", 4), u"<too long>");  // the pair needs two units
  char16_t out[1] = {u'?'};
  EXPECT_EQ(UTF8_ToUtf16("a", 1, out, 1), -1);
  // A refused text still leaves an empty, terminated string.
  EXPECT_EQ(out[0], 0);
  EXPECT_EQ(UTF8_ToUtf16("", 0, out, 1), 0);
}

}  // namespace
