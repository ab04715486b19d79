// The font module (log tag "Q_FNT"): bitmap fonts described in the engine data's FONTS
// table, loaded on first use and kept until the program ends, and the prints that draw
// UTF-8 text glyph by glyph from a glyph-sheet sprite (animation frame n = glyph n).
// - Alignments: 1 left edge at x, top at y; 2 centred on (x, y), each line by its own width;
//   3 right edge at x, top at y; 4 right edge at x, centred vertically on y; any other value
//   starts as 1 and keeps the pen where a line ended at each line break. Only "\n" breaks.
// - A print takes 2000 UTF-16 units (the end included); a longer text draws nothing. A
//   formatted text holds at most 1999 bytes. Invalid UTF-8 prints as U+FFFD.
// - Texts are formats only when the program supplies arguments: a print or width with no
//   arguments takes its text literally ("%%" becomes "%", nothing else is read), so texts
//   from data and user files never reach the C formatter.
// - The pending effect (not owned) colours, turns (degrees) and scales every following
//   print about the text's centre until it is changed. FntFxScope sets it for one scope
//   only, so the effect cannot die while it is pending.
// - Never throws; an unknown font is logged and the call answers 0.
// Single-threaded.
#pragma once

#include <cstdint>
#include <type_traits>

class CFX;

constexpr int FNT_MAX_GLYPHS = 300;
constexpr int FNT_MAP_SIZE = 65535;  // UTF-16 codes 0 to 65534
constexpr unsigned char FNT_NO_GLYPH = 0xFF;
constexpr int FNT_TEXT_SIZE = 2000;    // UTF-16 units of one print, the end included
constexpr int FNT_FORMAT_SIZE = 2000;  // bytes of a formatted text, the end included
constexpr int FNT_MAX_LINES = 100;     // lines told apart by a width

enum { FNT_ALIGN_LEFT = 1, FNT_ALIGN_CENTER = 2, FNT_ALIGN_RIGHT = 3, FNT_ALIGN_RIGHT_MIDDLE = 4 };

struct FntFontRec {
  int fh = 0;  // glyph height: vertical centring and the backdrop's margin
  int dh = 0;  // line spacing
  int numSymbols = 0;
  int advance[FNT_MAX_GLYPHS] = {};
  int offset[FNT_MAX_GLYPHS] = {};  // subtracted from the pen before a glyph is drawn
  int sprite = -1;
  bool colorSet = false;
  int colorA[4] = {255, 255, 255, 255}, colorR[4] = {255, 255, 255, 255},
      colorG[4] = {255, 255, 255, 255}, colorB[4] = {255, 255, 255, 255};
  unsigned char charMap[FNT_MAP_SIZE];  // glyph for each code; FNT_NO_GLYPH = none
};

// 1 when the font is loaded (at once when it already was), else 0 with a log line.
int FNT_Load(const char* name);
// The loaded font, loading it on first use; nullptr when it cannot be.
const FntFontRec* FNT_GetFont(const char* name);
// The width of text up to its first line break or end; count, when given, gets the number
// of units measured.
int FNT_MeasureLine(const FntFontRec& font, const char16_t* text, int* count = nullptr);

// How a print's text is taken.
enum class FntText {
  kLiteral,  // a text of data or of the user: "%%" becomes "%", the rest as it stands
  kFinal,    // a text the program has formatted already: as it stands
};
// The backdrop of FNT_PrintBacked: colour components 0 to 1.
struct FntBackdrop {
  float r, g, b, a;
};
// The print all the calls below come down to; func names the caller in log lines.
int FNT_PrintText(float x, float y, const char* font, int align, const char* text, FntText kind,
                  const FntBackdrop* backdrop, const char* func);
int FNT_TextWidth(const char* font, const char* text, FntText kind);
// vsnprintf into a buffer of FNT_FORMAT_SIZE, always terminated.
void FNT_Format(char* out, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Texts without arguments: printed literally.
int FNT_Print(float x, float y, const char* font, int align, const char* text);
int FNT_PrintInt(int x, int y, const char* font, int align, const char* text);
int FNT_PrintFormatted(float x, float y, const char* font, int align, const char* text);
int FNT_PrintBacked(float x, float y, float r, float g, float b, float a, const char* font,
                    int align, const char* text);
int FNT_GetWidth(const char* font, const char* text);

// The program's own formats with their arguments: formatted once, then drawn as they stand.
template <typename... A>
concept FntArgs = sizeof...(A) > 0 && ((std::is_arithmetic_v<A> || std::is_pointer_v<A> ||
                                        std::is_enum_v<A> || std::is_null_pointer_v<A>)&&...);

template <typename... A>
requires FntArgs<A...>
int FNT_Print(float x, float y, const char* font, int align, const char* format, A... args) {
  char text[FNT_FORMAT_SIZE];
  FNT_Format(text, format, args...);
  return FNT_PrintText(x, y, font, align, text, FntText::kFinal, nullptr, "FNT_Print");
}
template <typename... A>
requires FntArgs<A...>
int FNT_PrintInt(int x, int y, const char* font, int align, const char* format, A... args) {
  return FNT_Print(static_cast<float>(x), static_cast<float>(y), font, align, format, args...);
}
template <typename... A>
requires FntArgs<A...>
int FNT_PrintFormatted(float x, float y, const char* font, int align, const char* format,
                       A... args) {
  FNT_Print(x, y, font, align, format, args...);
  return 1;
}
template <typename... A>
requires FntArgs<A...>
int FNT_PrintBacked(float x, float y, float r, float g, float b, float a, const char* font,
                    int align, const char* format, A... args) {
  char text[FNT_FORMAT_SIZE];
  FNT_Format(text, format, args...);
  const FntBackdrop backdrop{r, g, b, a};
  return FNT_PrintText(x, y, font, align, text, FntText::kFinal, &backdrop, "FNT_Print");
}
template <typename... A>
requires FntArgs<A...>
int FNT_GetWidth(const char* font, const char* format, A... args) {
  char text[FNT_FORMAT_SIZE];
  FNT_Format(text, format, args...);
  return FNT_TextWidth(font, text, FntText::kFinal);
}

// -1000 in all four: the font's own colours again (white), at once; otherwise each given
// component (-1000 = 255) colours every later print of the font.
void FNT_SetColor(const char* font, int a, int r, int g, int b);
void FNT_SetFx(const CFX* fx);  // nullptr: none

// The pending effect for the guard's lifetime; the one pending before comes back after.
class FntFxScope {
 public:
  explicit FntFxScope(const CFX* fx);
  ~FntFxScope();
  FntFxScope(const FntFxScope&) = delete;
  FntFxScope& operator=(const FntFxScope&) = delete;

 private:
  const CFX* previous_;
};

// Start-up: no pending effect, no font loaded yet (the sprites of a previous run are gone).
void FNT_Reset();
// Shutdown: no pending effect; the backdrop's drawing object is freed.
void FNT_ClearFx();
