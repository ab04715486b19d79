// fontgen: manifest faults, the sheet's layout and metrics on DejaVu, and the Lua the
// engine reads.
#include <ft2build.h>
#include <gtest/gtest.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <lua.hpp>
#include <string>

#include "tools/fontgen/font_lua.h"
#include "tools/fontgen/glyph_sheet.h"
#include "tools/fontgen/manifest.h"

using namespace fontgen;

namespace {

// RenderSheet opens this path directly; the manifest's own face line is only stored as text by the
// parser, so changing one does not change the other.
const std::string kFace = std::string(FONTGEN_FONT_DIR) + "/DejaVuSans-Bold.ttf";

// Expected numbers below come from these lines. Outline 2 with shadow 1 2 gives a pad of 2 + 2 + 1
// = 5 pixels around the ink. There is no spacing line, so the advance test has no term for it, and
// no sprite line, so the default name gets used.
constexpr const char* kManifest = R"(# a test font
font font_test
texture font_test_sheet graphics/fonts/font_test.png
face DejaVuSans-Bold.ttf
size 16
fill #FFFFFF #F7A93B   # top and bottom
outline 2 #8A4B12
shadow 1 2 #5A3A29 50
width 256
chars 32-126 0xA0 0xE9 0x2026 0xE000
)";

// EXPECT rather than ASSERT, because gtest's ASSERT macros cannot be used in a function that
// returns a value. After a failure the caller goes on with a partly filled font.
Font Parsed(const std::string& text) {
  Font font;
  std::string error;
  EXPECT_TRUE(ParseManifest(text, "test.font", font, error)) << error;
  return font;
}

GlyphSheet Rendered(const Font& font) {
  GlyphSheet sheet;
  std::string error;
  EXPECT_TRUE(RenderSheet(font, kFace, sheet, error)) << error;
  return sheet;
}

// The index in codes is the glyph number. No-break space has no entry of its own, so it would give
// -1 here although it prints as glyph 0.
int GlyphOf(const GlyphSheet& sheet, char32_t c) {
  auto it = std::find(sheet.codes.begin(), sheet.codes.end(), c);
  return it == sheet.codes.end() ? -1 : static_cast<int>(it - sheet.codes.begin());
}

// The first and last inked columns of glyph g's cell, relative to the cell; -1 when blank.
std::pair<int, int> InkColumns(const GlyphSheet& s, int g) {
  const int x0 = (g % s.cols) * s.cellW, y0 = (g / s.cols) * s.cellH;
  int first = -1, last = -1;
  for (int x = 0; x < s.cellW; ++x) {
    for (int y = 0; y < s.cellH; ++y) {
      // The top byte is alpha, so the faintest shadow pixel counts as ink, and one such pixel is
      // enough to claim the column.
      if (s.pixels[static_cast<size_t>(y0 + y) * s.Width() + x0 + x] >> 24) {
        if (first < 0) first = x;
        last = x;
        break;
      }
    }
  }
  return {first, last};
}

TEST(Fontgen, ManifestFaultsNameTheirLine) {
  const struct {
    std::string text, error;
  } cases[] = {
      {"font f\nsize 200\n", "test.font:2: size must be 6 to 128"},
      {"font f\nfill red\n", "test.font:2: fill colours are #rrggbb"},
      {"font f\nchars 40-30\n", "test.font:2: bad character range \"40-30\""},
      {"font f\nglow 3\n", "test.font:2: unknown or incomplete directive \"glow\""},
      {"size 12\n", "test.font:1: no font line"},
      {"font f\nface a.ttf\nsize 12\nchars 65\ntexture t f.jpg\n",
       "test.font:5: a texture line naming a .png is needed"},
      {"font f\ntexture t f.png\n", "test.font:2: face, size and chars are needed"},
  };
  for (const auto& c : cases) {
    Font font;
    std::string error;
    EXPECT_FALSE(ParseManifest(c.text, "test.font", font, error)) << c.text;
    EXPECT_EQ(error, c.error);
  }
  const Font f = Parsed(kManifest);
  EXPECT_EQ(f.sprite, "font_test_glyphs");
  EXPECT_EQ(f.fillTop, 0xFFFFFFu);
  EXPECT_EQ(f.fillBottom, 0xF7A93Bu);
  // 32-126 is 95 codes. The other four count too, U+E000 included, because parsing never looks
  // into the face.
  EXPECT_EQ(f.chars.size(), 95u + 4u);
}

TEST(Fontgen, SheetFollowsTheFrameLayoutWithoutCuttingInk) {
  const GlyphSheet s = Rendered(Parsed(kManifest));
  // Space and no-break space are the blank; U+E000 is not in the face.
  EXPECT_EQ(s.codes.size(), 1u + 94u + 2u);
  EXPECT_EQ(GlyphOf(s, 0xE000), -1);
  EXPECT_EQ(GlyphOf(s, 0x20), 0);
  EXPECT_LE(s.Width(), 256);
  EXPECT_EQ(s.rows, static_cast<int>((s.codes.size() + s.cols - 1) / s.cols));
  EXPECT_EQ(s.fh, s.cellH);
  EXPECT_EQ(InkColumns(s, 0).first, -1);
  for (size_t g = 1; g < s.codes.size(); ++g) {
    const auto [first, last] = InkColumns(s, static_cast<int>(g));
    EXPECT_GT(first, 0) << "glyph " << g << " touches its cell's left edge";
    // The widest letter, w columns, is the tight case: its ink ends at column 5 + w - 1, the rim
    // adds 2, the shadow 1 for its shift and 1 for its blur, which makes w + 8. The cell is w + 10
    // wide, so one column stays free.
    EXPECT_LT(last, s.cellW - 1) << "glyph " << g << " touches its cell's right edge";
  }
}

TEST(Fontgen, MetricsPutEachLetterWhereTheFaceDoes) {
  const Font font = Parsed(kManifest);
  const GlyphSheet s = Rendered(font);
  FT_Library lib;
  FT_Face face;
  ASSERT_EQ(FT_Init_FreeType(&lib), 0);
  ASSERT_EQ(FT_New_Face(lib, kFace.c_str(), 0, &face), 0);
  FT_Set_Pixel_Sizes(face, 0, 16);
  for (char32_t c : {U'A', U'l', U'j', U'W', U'\u00E9'}) {
    const int g = GlyphOf(s, c);
    // A missing letter would give -1 and index offset out of bounds, so this has to stop the test.
    ASSERT_GT(g, 0);
    // The same load flags as LoadBitmap; other hinting could move bitmap_left or the advance and
    // the comparison would mean nothing.
    FT_Load_Char(face, c, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT);
    // Drawn at pen - offset, the rim's first column lands outline pixels left of the ink.
    EXPECT_EQ(InkColumns(s, g).first - s.offset[g], face->glyph->bitmap_left - font.outline)
        << static_cast<char>(c);
    // The pen moves by the face's advance, widened by the rim.
    EXPECT_EQ(s.advance[g] - s.offset[g],
              static_cast<int>((face->glyph->advance.x + 32) >> 6) + font.outline);
  }
  FT_Done_Face(face);
  FT_Done_FreeType(lib);
}

TEST(Fontgen, TooManyGlyphsAreRefused) {
  Font font = Parsed(kManifest);
  font.chars.clear();
  // 351 code points. Without the controls 0x7F to 0x9F and no-break space 317 are left, well over
  // the limit even if the face lacks some.
  for (char32_t c = 0x21; c < 0x180; ++c) font.chars.push_back(c);
  GlyphSheet sheet;
  std::string error;
  EXPECT_FALSE(RenderSheet(font, kFace, sheet, error));
  EXPECT_NE(error.find("at most 255 fit"), std::string::npos) << error;
}

TEST(Fontgen, LuaDescribesFontSpriteAndTexture) {
  const Font font = Parsed(kManifest);
  const GlyphSheet s = Rendered(font);
  lua_State* L = luaL_newstate();
  // The check script calls assert, which is undefined until the standard libraries are open.
  luaL_openlibs(L);
  ASSERT_EQ(luaL_dostring(L, FontLua(font, s, "test.font").c_str()), 0) << lua_tostring(L, -1);
  // The script is put together from raw strings with the sheet's measured values spliced in
  // between. Glyph numbers start at 0 while w and k are Lua lists of n entries, so only their
  // lengths are compared with num_symbols.
  const std::string check = R"(
    local f = FONTS.font_test
    local n = f.num_symbols
    assert(#f.w == n and #f.k == n, "metrics per glyph")
    assert(f.fh == )" + std::to_string(s.fh) +
                            " and f.dh == " + std::to_string(s.dh) + R"()
    assert(f.filename == "font_test_glyphs")
    assert(f.char_map[32] == 0 and f.char_map[160] == 0, "blanks")
    assert(f.char_map[65] == )" +
                            std::to_string(GlyphOf(s, 'A')) + R"(, "A")
    assert(f.char_map[0xE000] == nil, "missing from the face")
    local sp = SPRITES.font_test_glyphs
    assert(sp[1] == "font_test_sheet" and sp[2] == 0 and sp[3] == 0)
    assert(sp[4] == )" + std::to_string(s.cellW) +
                            " and sp[5] == " + std::to_string(s.cellH) +
                            R"( and sp[6] == n, "one frame a glyph")
    assert(TEXTURES.font_test_sheet == "graphics/fonts/font_test.png")
  )";
  EXPECT_EQ(luaL_dostring(L, check.c_str()), 0) << lua_tostring(L, -1);
  lua_close(L);
}

}  // namespace
