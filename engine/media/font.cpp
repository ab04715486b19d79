#include "engine/media/font.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/core/calc.h"
#include "engine/core/ini.h"
#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "engine/media/fx.h"
#include "engine/media/video.h"
#include "platform/hge_sprite.h"

namespace {

constexpr const char* kTag = "Q_FNT";
constexpr const char* kFonts = "FONTS";
constexpr char16_t kNoCode = 0xFFFF;

struct FontState {
  std::map<std::string, std::unique_ptr<FntFontRec>, std::less<>> fonts;
  // Names whose description is missing or malformed: the data does not change while the
  // program runs, so they are not read again on every frame. A sheet that failed to load
  // (a full sprite or texture table) is tried again at the next use.
  std::set<std::string, std::less<>> failed;
  std::set<std::string, std::less<>> notLoaded;  // failed names already logged as not loaded
  std::set<std::string, std::less<>> reported;   // failed names already logged as not found
  const CFX* fx = nullptr;
  char16_t text[FNT_TEXT_SIZE];
  std::unique_ptr<hgeSprite> backdrop;  // one untextured quad, made on first use
};
FontState g_fnt;

// The glyph of a code, 0 (the blank) when the font has none.
int GlyphOf(const FntFontRec& f, char16_t c) {
  if (c == kNoCode) return 0;
  const unsigned char g = f.charMap[c];
  return g == FNT_NO_GLYPH ? 0 : g;
}

bool ReadMetrics(const char* name, const char* list, int* out, int count) {
  for (int i = 0; i < count; ++i) {
    out[i] = INI_GetInt(kFonts, name, list, i);
    if (INI_Failed()) return false;
  }
  return true;
}

// Fills the map from the char_map table; answers false when it is not a table. Glyph
// numbers a byte cannot hold would wrap onto other glyphs, so they mean "no glyph".
bool ReadCharMap(const char* name, FntFontRec& f) {
  std::memset(f.charMap, FNT_NO_GLYPH, sizeof f.charMap);
  lua_State* L = INI_GetState();
  INI_PushPath(kFonts, name, "char_map");
  if (!lua_istable(L, -1)) return false;
  int outside = 0;
  lua_pushnil(L);
  while (lua_next(L, -2)) {
    // The key is only read by type: converting it in place would break the walk.
    if (lua_type(L, -2) == LUA_TNUMBER && lua_isnumber(L, -1)) {
      const lua_Number code = lua_tonumber(L, -2), glyph = lua_tonumber(L, -1);
      if (code >= 0 && code < FNT_MAP_SIZE && code == std::floor(code)) {
        if (glyph >= 0 && glyph <= FNT_NO_GLYPH && glyph == std::floor(glyph)) {
          f.charMap[static_cast<int>(code)] = static_cast<unsigned char>(glyph);
        } else {
          ++outside;
        }
      }
    }
    lua_pop(L, 1);
  }
  if (outside) {
    LOG_Module(LOG_WARNING, kTag, "FNT_Load",
               "font \"%s\": %i glyph numbers outside 0 to 255 have no glyph", name, outside);
  }
  return true;
}

enum class FontRead { kRead, kBroken, kSheetNotLoaded };

FontRead ReadFont(const char* name, FntFontRec& f) {
  f.numSymbols = INI_GetInt(kFonts, name, "num_symbols");
  if (INI_Failed()) return FontRead::kBroken;
  f.fh = INI_GetInt(kFonts, name, "fh");
  if (INI_Failed()) return FontRead::kBroken;
  f.dh = INI_GetInt(kFonts, name, "dh");
  if (INI_Failed()) return FontRead::kBroken;
  char sheet[VID_NAME_SIZE];
  INI_GetStr(sheet, kFonts, name, "filename");
  if (INI_Failed() || !VID_IsSpriteDescribed(sheet)) return FontRead::kBroken;
  if (f.numSymbols < 0 || f.numSymbols > FNT_MAX_GLYPHS) {
    LOG_Module(LOG_WARNING, kTag, "FNT_Load", "font \"%s\": %i glyphs, 0 to %i are read", name,
               f.numSymbols, FNT_MAX_GLYPHS);
    f.numSymbols = std::clamp(f.numSymbols, 0, FNT_MAX_GLYPHS);
  }
  if (!ReadMetrics(name, "w", f.advance, f.numSymbols) ||
      !ReadMetrics(name, "k", f.offset, f.numSymbols) || !ReadCharMap(name, f)) {
    return FontRead::kBroken;
  }
  // Fonts stay loaded for the whole run and hold their sheet so no other holder frees it.
  f.sprite = VID_HoldSprite(VID_LoadSprite(sheet));
  return f.sprite < 0 ? FontRead::kSheetNotLoaded : FontRead::kRead;
}

// The font, loading it on first use. A font that cannot be had is reported under the first
// call that wanted it; later calls answer nullptr without a line, so a missing font does not
// write two log lines on every frame.
FntFontRec* Find(const char* name, const char* func) {
  if (!name) name = "";
  const auto it = g_fnt.fonts.find(name);
  if (it != g_fnt.fonts.end()) return it->second.get();
  if (FNT_Load(name)) return g_fnt.fonts.find(name)->second.get();
  if (g_fnt.reported.insert(name).second) {
    LOG_Module(LOG_ERROR, kTag, func, "font not found [%s]", name);
  }
  return nullptr;
}

// The text of a print in UTF-16 in the module's buffer; false when it does not fit.
bool Decode(const char* text, FntText kind) {
  if (!text) text = "";
  const char* p = text;
  const char* end = text + std::strlen(text);
  char16_t* out = g_fnt.text;
  int n = 0;
  while (p < end) {
    if (static_cast<unsigned char>(*p) < 0x80 && *p != '%') {  // the common case
      if (n == FNT_TEXT_SIZE - 1) return false;
      out[n++] = static_cast<char16_t>(*p++);
      continue;
    }
    char16_t units[2];
    int k;
    if (kind == FntText::kLiteral && p[0] == '%' && p + 1 < end && p[1] == '%') {
      units[0] = u'%';
      k = 1;
      p += 2;
    } else {
      k = UTF8_ToUnits(UTF8_Next(p, end), units);
    }
    if (n + k > FNT_TEXT_SIZE - 1) return false;
    for (int i = 0; i < k; ++i) out[n++] = units[i];
  }
  out[n] = 0;
  return true;
}

// The widest line and the number of lines; lines past the last one told apart add to it.
int Widest(const FntFontRec& f, const char16_t* t, int* lines) {
  int widths[FNT_MAX_LINES] = {};
  int line = 0, count = 1;
  for (; *t; ++t) {
    if (*t == u'\n') {
      ++count;
      line = std::min(line + 1, FNT_MAX_LINES - 1);
    } else {
      const int g = GlyphOf(f, *t);
      widths[line] += f.advance[g] - f.offset[g];
    }
  }
  if (lines) *lines = count;
  return *std::max_element(widths, widths + FNT_MAX_LINES);
}

void SetSheetColor(int sprite, int a, int r, int g, int b) {
  VID_SetSpriteColor(sprite, a, r, g, b, a, r, g, b, a, r, g, b, a, r, g, b);
}

int Channel(float v, int base) { return std::clamp(static_cast<int>(v * base), 0, 255); }

void DrawBackdrop(const FntFontRec& f, const char16_t* t, float x, float y, int align,
                  const FntBackdrop& b) {
  const int base = f.colorSet ? f.colorA[0] : g_fnt.fx ? g_fnt.fx->GetColorA() : 255;
  int lines = 1;
  const int w = Widest(f, t, &lines);
  const int m = f.fh / 2;
  float left = x - m, top = y - m, right = x + w + m;
  float bottom = y + f.fh + (lines - 1) * f.dh + m;
  float dx = 0, dy = 0;
  if (align == FNT_ALIGN_CENTER) {
    dx = w / 2;
    dy = f.fh / 2;
  } else if (align == FNT_ALIGN_RIGHT) {
    dx = w;
  } else if (align == FNT_ALIGN_RIGHT_MIDDLE) {
    dx = w;
    dy = f.fh / 2;
  }
  left -= dx;
  right -= dx;
  top -= dy;
  bottom -= dy;
  if (!g_fnt.backdrop) g_fnt.backdrop = std::make_unique<hgeSprite>(0, 0.0f, 0.0f, 1.0f, 1.0f);
  g_fnt.backdrop->SetColor(
      ARGB(Channel(b.a, base), Channel(b.r, 255), Channel(b.g, 255), Channel(b.b, 255)));
  g_fnt.backdrop->Render4V(left, top, right, top, right, bottom, left, bottom);
}

}  // namespace

int FNT_Load(const char* name) {
  if (!name) name = "";
  if (g_fnt.fonts.find(name) != g_fnt.fonts.end()) return 1;
  if (g_fnt.failed.count(name)) return 0;
  lua_State* L = INI_GetState();
  const int top = L ? lua_gettop(L) : 0;
  auto f = std::make_unique<FntFontRec>();
  const FontRead read = L ? ReadFont(name, *f) : FontRead::kBroken;
  if (L) lua_settop(L, top);
  if (read != FontRead::kRead) {
    if (g_fnt.notLoaded.insert(name).second) {
      LOG_Module(LOG_ERROR, kTag, "FNT_Load", "font \"%s\" was not loaded", name);
    }
    if (read == FontRead::kBroken) g_fnt.failed.insert(name);
    return 0;
  }
  g_fnt.fonts.emplace(name, std::move(f));
  return 1;
}

const FntFontRec* FNT_GetFont(const char* name) { return Find(name, "FNT_GetFont"); }

int FNT_MeasureLine(const FntFontRec& font, const char16_t* text, int* count) {
  int w = 0, n = 0;
  for (; text[n] && text[n] != u'\n'; ++n) {
    const int g = GlyphOf(font, text[n]);
    w += font.advance[g] - font.offset[g];
  }
  if (count) *count = n;
  return w;
}

void FNT_Format(char* out, const char* format, ...) {
  out[0] = '\0';
  if (!format) return;
  va_list args;
  va_start(args, format);
  std::vsnprintf(out, FNT_FORMAT_SIZE, format, args);
  va_end(args);
}

int FNT_PrintText(float x, float y, const char* font, int align, const char* text, FntText kind,
                  const FntBackdrop* backdrop, const char* func) {
  FntFontRec* f = Find(font, func);
  if (!f) return 0;
  if (!Decode(text, kind)) return 1;  // too long: nothing is drawn
  const char16_t* t = g_fnt.text;
  const int w = FNT_MeasureLine(*f, t);
  const int hf = f->fh / 2;
  float px = x, py = y;  // the pen
  float cx = x, cy = y;  // the centre of the first line, about which an effect turns
  switch (align) {
    case FNT_ALIGN_LEFT:
      cx = x + w / 2;
      cy = y + hf;
      break;
    case FNT_ALIGN_CENTER:
      px = x - w / 2;
      py = y - hf;
      break;
    case FNT_ALIGN_RIGHT:
      px = x - w;
      cx = x - w / 2;
      cy = y + hf;
      break;
    case FNT_ALIGN_RIGHT_MIDDLE:
      px = x - w;
      py = y - hf;
      cx = x - w / 2;
      break;
    default:
      break;
  }
  const float startY = py;
  if (f->colorSet) {
    VID_SetSpriteColor(f->sprite, f->colorA[0], f->colorR[0], f->colorG[0], f->colorB[0],
                       f->colorA[1], f->colorR[1], f->colorG[1], f->colorB[1], f->colorA[2],
                       f->colorR[2], f->colorG[2], f->colorB[2], f->colorA[3], f->colorR[3],
                       f->colorG[3], f->colorB[3]);
  }
  const CFX* fx = g_fnt.fx;
  if (fx) {
    if (!f->colorSet) {
      SetSheetColor(f->sprite, fx->GetColorA(), fx->GetColorR(), fx->GetColorG(), fx->GetColorB());
    }
    if (backdrop) {
      cx = x;
      cy = y;
    }
    VID_SetTransform(cx, cy, 0, 0, fx->GetAngle(), fx->GetHScale(), fx->GetVScale());
  }
  if (backdrop) DrawBackdrop(*f, t, x, y, align, *backdrop);
  // The pen moves by whole pixels along a line, so it is kept as the line's floored start
  // and a whole number run; floor(start + run) = floor(start) + run.
  float lineX = std::floor(px), lineY = std::floor(py);
  int run = 0, line = 0;
  for (; *t; ++t) {
    if (*t == u'\n') {
      ++line;
      lineY = std::floor(startY + static_cast<float>(f->dh * line));
      if (align == FNT_ALIGN_LEFT) {
        lineX = std::floor(x);
      } else if (align == FNT_ALIGN_CENTER) {
        lineX = std::floor(x - FNT_MeasureLine(*f, t + 1) / 2);
      } else if (align == FNT_ALIGN_RIGHT || align == FNT_ALIGN_RIGHT_MIDDLE) {
        lineX = std::floor(x - FNT_MeasureLine(*f, t + 1));
      } else {
        continue;  // the pen stays where the line ended
      }
      run = 0;
      continue;
    }
    const int g = *t == kNoCode ? FNT_NO_GLYPH : f->charMap[*t];
    if (g == 0 || g == FNT_NO_GLYPH) {
      run += f->advance[0];
      continue;
    }
    run -= f->offset[g];
    VID_Draw(f->sprite, lineX + static_cast<float>(run), lineY, g);
    run += f->advance[g];
  }
  if (fx) {
    if (!f->colorSet) SetSheetColor(f->sprite, Q_NOT_GIVEN, Q_NOT_GIVEN, Q_NOT_GIVEN, Q_NOT_GIVEN);
    VID_SetTransform(Q_NOT_GIVEN, Q_NOT_GIVEN, Q_NOT_GIVEN, Q_NOT_GIVEN, Q_NOT_GIVEN, Q_NOT_GIVEN,
                     Q_NOT_GIVEN);
  }
  return 1;
}

int FNT_TextWidth(const char* font, const char* text, FntText kind) {
  const FntFontRec* f = Find(font, "FNT_GetWidth");
  if (!f) return 0;
  if (!Decode(text, kind)) return 0;
  return Widest(*f, g_fnt.text, nullptr);
}

int FNT_Print(float x, float y, const char* font, int align, const char* text) {
  return FNT_PrintText(x, y, font, align, text, FntText::kLiteral, nullptr, "FNT_Print");
}

int FNT_PrintInt(int x, int y, const char* font, int align, const char* text) {
  return FNT_Print(static_cast<float>(x), static_cast<float>(y), font, align, text);
}

int FNT_PrintFormatted(float x, float y, const char* font, int align, const char* text) {
  FNT_Print(x, y, font, align, text);
  return 1;
}

int FNT_PrintBacked(float x, float y, float r, float g, float b, float a, const char* font,
                    int align, const char* text) {
  const FntBackdrop backdrop{r, g, b, a};
  return FNT_PrintText(x, y, font, align, text, FntText::kLiteral, &backdrop, "FNT_Print");
}

int FNT_GetWidth(const char* font, const char* text) {
  return FNT_TextWidth(font, text, FntText::kLiteral);
}

void FNT_SetColor(const char* font, int a, int r, int g, int b) {
  FntFontRec* f = Find(font, "FNT_SetColor");
  if (!f) return;
  const bool reset = a == Q_NOT_GIVEN && r == Q_NOT_GIVEN && g == Q_NOT_GIVEN && b == Q_NOT_GIVEN;
  auto component = [reset](int v) { return reset || v == Q_NOT_GIVEN ? 255 : v; };
  for (int c = 0; c < 4; ++c) {
    f->colorA[c] = component(a);
    f->colorR[c] = component(r);
    f->colorG[c] = component(g);
    f->colorB[c] = component(b);
  }
  f->colorSet = !reset;
  if (reset) SetSheetColor(f->sprite, Q_NOT_GIVEN, Q_NOT_GIVEN, Q_NOT_GIVEN, Q_NOT_GIVEN);
}

void FNT_SetFx(const CFX* fx) { g_fnt.fx = fx; }

FntFxScope::FntFxScope(const CFX* fx) : previous_(g_fnt.fx) { g_fnt.fx = fx; }
FntFxScope::~FntFxScope() { g_fnt.fx = previous_; }

void FNT_Reset() {
  g_fnt.fx = nullptr;
  g_fnt.fonts.clear();
  g_fnt.failed.clear();
  g_fnt.notLoaded.clear();
  g_fnt.reported.clear();
  g_fnt.backdrop.reset();
}

void FNT_ClearFx() {
  g_fnt.fx = nullptr;
  g_fnt.backdrop.reset();
}
