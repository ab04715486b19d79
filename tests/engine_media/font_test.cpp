// The font module on the null backend: where each glyph of a print lands for every
// alignment and over line breaks, widths, literal texts, limits, colours, the pending
// effect's transform and the backdrop, and what broken descriptions do.
#include "engine/media/font.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/settings.h"
#include "engine/media/fx.h"
#include "tests/engine_media/video_fixture.h"

namespace {

// A sheet of 8 x 8 frames, 8 a row, on the fixture's 64 x 32 picture. Glyph 0 is the blank;
// the net widths (advance - offset) are A 10, B 6, % 5, s 4, n 4, e-acute 6.
constexpr const char* kEngineData = R"(
TEXTURES = { sheet = "sheet.png" }
SPRITES = { glyphs = { "sheet", 0, 0, 8, 8, 32, "no_anim", 0, 0, 0, "", 0, 0 } }
FX = {
  no_fx = {}, no_anim = {},
  tilt = {
    angle = { type = 1, param = 0, data = { 0, 30, 30 } },
    hscale = { type = 1, param = 0, data = { 0, 2, 2 } },
    vscale = { type = 1, param = 0, data = { 0, 3, 3 } },
    color_a = { type = 1, param = 0, data = { 0, 200, 200 } },
    color_g = { type = 1, param = 0, data = { 0, 100, 100 } },
  },
}
FONTS = {
  tiny = {
    num_symbols = 7, fh = 8, dh = 12, filename = "glyphs",
    w = { 4, 10, 7, 5, 4, 4, 6 },
    k = { 0, 0, 1, 0, 0, 0, 0 },
    char_map = { [32] = 0, [65] = 1, [66] = 2, [37] = 3, [115] = 4, [110] = 5, [233] = 6,
                 [90] = 300, [88] = -2 },
  },
  many = {
    num_symbols = 500, fh = 8, dh = 12, filename = "glyphs", w = {}, k = {}, char_map = {},
  },
  not_a_table = 12,
  no_sheet = { num_symbols = 1, fh = 8, dh = 12, filename = "nowhere", w = { 4 }, k = { 0 },
               char_map = {} },
  short_w = { num_symbols = 3, fh = 8, dh = 12, filename = "glyphs", w = { 4, 5 },
              k = { 0, 0, 0 }, char_map = {} },
  text_count = { num_symbols = "many", fh = 8, dh = 12, filename = "glyphs", w = {}, k = {},
                 char_map = {} },
  no_map = { num_symbols = 1, fh = 8, dh = 12, filename = "glyphs", w = { 4 }, k = { 0 },
             char_map = "none" },
}
for i = 1, 500 do FONTS.many.w[i] = 1; FONTS.many.k[i] = 0 end
)";

struct Glyph {
  int frame;
  float x, y;
  DWORD color;
  bool operator==(const Glyph&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Glyph& g) {
  return os << "{frame " << g.frame << " at " << g.x << ", " << g.y << "}";
}

class Font : public VideoFixture {
 protected:
  std::string EngineData() override { return kEngineData; }
  void SetUp() override {
    VideoFixture::SetUp();
    FNT_Reset();
  }
  void TearDown() override {
    FNT_ClearFx();
    VideoFixture::TearDown();
  }

  // The glyph quads drawn since the last call: frame, top-left corner and colour.
  std::vector<Glyph> Glyphs() {
    std::vector<Glyph> out;
    for (const platform::RecordedQuad& q : Drawn()) {
      if (!q.tex) continue;
      const int col = static_cast<int>(std::lround(q.v[0].tx * 8));
      const int row = static_cast<int>(std::lround(q.v[0].ty * 4));
      out.push_back({row * 8 + col, q.v[0].x, q.v[0].y, q.v[0].col});
    }
    return out;
  }
  std::vector<int> Frames() {
    std::vector<int> out;
    for (const Glyph& g : Glyphs()) out.push_back(g.frame);
    return out;
  }
  std::vector<float> Xs() {
    std::vector<float> out;
    for (const Glyph& g : Glyphs()) out.push_back(g.x);
    return out;
  }
};

constexpr DWORD kWhite = 0xFFFFFFFF;

TEST_F(Font, EachAlignmentPlacesTheFirstLine) {
  // "AB" is 16 wide; B's offset of 1 moves it left of A's advance. Half of fh is 4.
  const struct {
    int align;
    float ax, bx, y;
  } cases[] = {
      {1, 100, 109, 50}, {2, 92, 101, 46}, {3, 84, 93, 50}, {4, 84, 93, 46}, {7, 100, 109, 50},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FNT_Print(100, 50, "tiny", c.align, "AB"), 1);
    EXPECT_EQ(Glyphs(), (std::vector<Glyph>{{1, c.ax, c.y, kWhite}, {2, c.bx, c.y, kWhite}}))
        << "align " << c.align;
  }
}

TEST_F(Font, LineBreaksAlignEachLineByItsOwnWidth) {
  // Second line "A" (10 wide) one line spacing (12) lower.
  const struct {
    int align;
    float secondX, secondY;
  } cases[] = {
      {1, 100, 62}, {2, 95, 58}, {3, 90, 62}, {4, 90, 58}, {7, 116, 62},
  };
  for (const auto& c : cases) {
    FNT_Print(100, 50, "tiny", c.align, "AB\nA");
    const std::vector<Glyph> g = Glyphs();
    ASSERT_EQ(g.size(), 3u);
    EXPECT_EQ(g[2].x, c.secondX) << "align " << c.align;
    EXPECT_EQ(g[2].y, c.secondY) << "align " << c.align;
  }
  FNT_Print(100, 50, "tiny", 1, "A\n\nA");
  EXPECT_EQ(Glyphs().back().y, 74);  // each break of a run counts
}

TEST_F(Font, CharactersWithoutGlyphAdvanceByTheBlank) {
  // Unmapped Q, the blank (space), U+FFFF, an invalid byte (U+FFFD) and glyph numbers a
  // byte cannot hold (Z = 300, X = -2) all move the pen by glyph 0's 4 and draw nothing.
  const char* texts[] = {"AQA",
                         "A A",
                         "A\xEF\xBF\xBF"
                         "A",
                         "A\xFF"
                         "A",
                         "AZA",
                         "AXA"};
  for (const char* t : texts) {
    FNT_Print(100, 50, "tiny", 1, t);
    EXPECT_EQ(Xs(), (std::vector<float>{100, 114})) << t;
  }
  FNT_Print(100.75f, 50.5f, "tiny", 1, "\xC3\xA9");  // a two-byte character is one glyph
  EXPECT_EQ(Glyphs(), (std::vector<Glyph>{{6, 100, 50, kWhite}}));  // pen floored
}

TEST_F(Font, WidthIsTheWidestLine) {
  EXPECT_EQ(FNT_GetWidth("tiny", "A\nAB"), 16);
  EXPECT_EQ(FNT_GetWidth("tiny", "AQ"), 14);
  EXPECT_EQ(FNT_GetWidth("tiny", "%d items", 12), 8 * 4);  // only s has a glyph
  // Lines after the hundredth add to it.
  EXPECT_EQ(FNT_GetWidth("tiny", (std::string(99, '\n') + "A\nA").c_str()), 20);
  int count = 0;
  const FntFontRec* f = FNT_GetFont("tiny");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(FNT_MeasureLine(*f, u"ABA\nAB", &count), 26);
  EXPECT_EQ(count, 3);
}

TEST_F(Font, TextsWithoutArgumentsArePrintedLiterally) {
  // glyphs: % 3, s 4, n 5
  FNT_Print(0, 0, "tiny", 1, "%s%n%%");
  EXPECT_EQ(Frames(), (std::vector<int>{3, 4, 3, 5, 3}));
  FNT_PrintInt(0, 0, "tiny", 2, "%n%s");
  EXPECT_EQ(Frames(), (std::vector<int>{3, 5, 3, 4}));
  FNT_PrintBacked(0, 0, 0, 0, 0, 1, "tiny", 1, "%%%s");
  EXPECT_EQ(Frames(), (std::vector<int>{3, 3, 4}));
  EXPECT_EQ(FNT_GetWidth("tiny", "%%%s"), 5 + 5 + 4);
  // A formatted result is drawn as it stands, never formatted again.
  FNT_PrintInt(0, 0, "tiny", 1, "%s", "%%s");
  EXPECT_EQ(Frames(), (std::vector<int>{3, 3, 4}));
  FNT_PrintFormatted(0, 0, "tiny", 1, "%s%%", "%n");
  EXPECT_EQ(Frames(), (std::vector<int>{3, 5, 3}));
}

TEST_F(Font, TextOverTheBufferDrawsNothing) {
  FNT_Print(0, 0, "tiny", 1, std::string(1999, 'A').c_str());
  EXPECT_EQ(Glyphs().size(), 1999u);
  FNT_Print(0, 0, "tiny", 1, std::string(2000, 'A').c_str());
  EXPECT_EQ(Glyphs().size(), 0u);
  EXPECT_EQ(FNT_GetWidth("tiny", std::string(2000, 'A').c_str()), 0);
  // 1999 two-byte characters fit; a character beyond U+FFFF takes two units.
  std::string wide;
  for (int i = 0; i < 1999; ++i) wide += "\xC3\xA9";
  FNT_Print(0, 0, "tiny", 1, wide.c_str());
  EXPECT_EQ(Glyphs().size(), 1999u);
  FNT_Print(0, 0, "tiny", 1, (std::string(1998, 'A') + "\xF0\x9F\x98\x80").c_str());
  EXPECT_EQ(Glyphs().size(), 0u);
  // A formatted text is cut at 1999 bytes.
  FNT_Print(0, 0, "tiny", 1, "%s", std::string(3000, 'A').c_str());
  EXPECT_EQ(Glyphs().size(), 1999u);
}

TEST_F(Font, FontLoadsOnFirstUseOnly) {
  EXPECT_EQ(FNT_Print(0, 0, "tiny", 1, "A"), 1);
  ASSERT_EQ(luaL_dostring(INI_GetState(), "FONTS.tiny = nil"), 0);
  EXPECT_EQ(FNT_Print(0, 0, "tiny", 1, "A"), 1);
  EXPECT_EQ(Frames(), (std::vector<int>{1, 1}));
}

TEST_F(Font, BrokenDescriptionsAreLoggedOnceAndDrawNothing) {
  for (const char* name : {"nope", "not_a_table", "no_sheet", "short_w", "text_count", "no_map"}) {
    EXPECT_EQ(FNT_Print(0, 0, name, 1, "A"), 0) << name;
    EXPECT_EQ(FNT_Print(0, 0, name, 1, "A"), 0) << name;
    EXPECT_EQ(FNT_GetWidth(name, "A"), 0) << name;
    FNT_SetColor(name, 1, 2, 3, 4);
    const std::string log = LogText();
    const std::string loaded = "Q_FNT.FNT_Load: font \"" + std::string(name) + "\" was not loaded";
    const std::string found = "Q_FNT.FNT_Print: font not found [" + std::string(name) + "]";
    EXPECT_NE(log.find(loaded), std::string::npos) << name;
    EXPECT_EQ(log.find(loaded), log.rfind(loaded)) << name;
    EXPECT_NE(log.find(found), std::string::npos) << name;
    EXPECT_EQ(log.find(found), log.rfind(found)) << name;
  }
  EXPECT_EQ(Glyphs().size(), 0u);
  EXPECT_EQ(lua_gettop(INI_GetState()), 0);
  // Too many glyphs are cut to the 300 the record holds.
  EXPECT_EQ(FNT_Load("many"), 1);
  EXPECT_TRUE(Logged("font \"many\": 500 glyphs, 0 to 300 are read"));
  EXPECT_EQ(FNT_Load("tiny"), 1);
  EXPECT_TRUE(Logged("font \"tiny\": 2 glyph numbers outside 0 to 255 have no glyph"));
}

TEST_F(Font, FontWhoseSheetFoundNoRoomLoadsOnceThereIs) {
  const int n = -1000;
  int last = -1;
  while (true) {
    const int id = VID_CreateSprite(1, 1, n, n, n, n, n, n, n, n, n, n, n, n, n, n, n, n);
    if (id < 0) break;
    last = id;
  }
  EXPECT_EQ(FNT_Print(0, 0, "tiny", 1, "A"), 0);
  EXPECT_EQ(FNT_Print(0, 0, "tiny", 1, "A"), 0);
  const std::string loaded = "font \"tiny\" was not loaded";
  EXPECT_EQ(LogText().find(loaded), LogText().rfind(loaded));
  ASSERT_EQ(VID_DeleteSprite(last), 1);
  EXPECT_EQ(FNT_Print(0, 0, "tiny", 1, "A"), 1);
  EXPECT_EQ(Frames(), std::vector<int>{1});
}

TEST_F(Font, FontColourStaysUntilReset) {
  FNT_SetColor("tiny", 128, 255, 0, -1000);
  FNT_Print(0, 0, "tiny", 1, "A");
  const int sheet = VID_LoadSprite("glyphs");
  VID_Draw(sheet, 0, 0, 1);
  const std::vector<Glyph> g = Glyphs();
  ASSERT_EQ(g.size(), 2u);
  EXPECT_EQ(g[0].color, 0x80FF00FFu);
  EXPECT_EQ(g[1].color, 0x80FF00FFu);  // left on the sheet after the print
  FNT_SetColor("tiny", -1000, -1000, -1000, -1000);
  VID_Draw(sheet, 0, 0, 1);
  EXPECT_EQ(Glyphs()[0].color, kWhite);  // white again at once
}

TEST_F(Font, PendingEffectTurnsScalesAndColoursThePrint) {
  const CFX tilt("tilt", 0, 0, 0, 0);
  FNT_SetFx(&tilt);
  log_->transforms.clear();
  FNT_Print(100, 50, "tiny", 1, "AB");
  const std::vector<platform::TransformParams> set = log_->transforms;
  const std::vector<Glyph> g = Glyphs();
  ASSERT_EQ(g.size(), 2u);
  EXPECT_EQ(g[0].color, 0xC8FF64FFu);
  ASSERT_EQ(set.size(), 2u);
  const platform::TransformParams& t = set[0];
  EXPECT_EQ(t.x, 108);  // the first line's centre
  EXPECT_EQ(t.y, 54);
  EXPECT_EQ(t.dx, 0);
  EXPECT_NEAR(t.rot, 30 * M_PI / 180, 1e-5);  // effect angles are degrees
  EXPECT_EQ(t.hscale, 2);
  EXPECT_EQ(t.vscale, 3);
  EXPECT_EQ(set[1], platform::TransformParams{});  // off after the print
  VID_Draw(VID_LoadSprite("glyphs"), 0, 0, 1);
  EXPECT_EQ(Glyphs()[0].color, kWhite);  // the sheet is white again

  // Centres per alignment: x - w/2 for the right aligns, (x, y) when centred.
  const struct {
    int align;
    float x, y;
  } centres[] = {{2, 100, 50}, {3, 92, 54}, {4, 92, 50}, {9, 100, 50}};
  for (const auto& c : centres) {
    log_->transforms.clear();
    FNT_Print(100, 50, "tiny", c.align, "AB");
    ASSERT_EQ(log_->transforms.size(), 2u);
    EXPECT_EQ(log_->transforms[0].x, c.x) << "align " << c.align;
    EXPECT_EQ(log_->transforms[0].y, c.y) << "align " << c.align;
    Drawn();
  }

  // A font colour wins over the effect's; the effect's transform still applies.
  FNT_SetColor("tiny", 255, 10, 20, 30);
  FNT_Print(100, 50, "tiny", 1, "A");
  EXPECT_EQ(Glyphs()[0].color, 0xFF0A141Eu);
  FNT_SetColor("tiny", -1000, -1000, -1000, -1000);
  FNT_Print(100, 50, "tiny", 1, "A");
  EXPECT_EQ(Glyphs()[0].color, 0xC8FF64FFu);  // the effect colours it again

  FNT_Reset();
  log_->transforms.clear();
  FNT_Print(100, 50, "tiny", 1, "A");
  EXPECT_EQ(Glyphs()[0].color, kWhite);
  EXPECT_TRUE(log_->transforms.empty());
}

TEST_F(Font, ScopedEffectIsPendingOnlyInsideItsScope) {
  const CFX tilt("tilt", 0, 0, 0, 0);
  {
    const FntFxScope outer(&tilt);
    {
      const FntFxScope inner(nullptr);
      FNT_Print(100, 50, "tiny", 1, "A");
      EXPECT_EQ(Glyphs()[0].color, kWhite);
    }
    FNT_Print(100, 50, "tiny", 1, "A");
    EXPECT_EQ(Glyphs()[0].color, 0xC8FF64FFu);  // the outer effect again
  }
  log_->transforms.clear();
  FNT_Print(100, 50, "tiny", 1, "A");
  EXPECT_EQ(Glyphs()[0].color, kWhite);
  EXPECT_TRUE(log_->transforms.empty());
}

TEST_F(Font, BackdropFramesEveryLine) {
  // "AB\nA": widest 16, two lines, margin fh / 2 = 4.
  const struct {
    int align;
    float left, top;
  } cases[] = {{1, 96, 46}, {2, 88, 42}, {3, 80, 46}, {4, 80, 42}};
  for (const auto& c : cases) {
    EXPECT_EQ(FNT_PrintBacked(100, 50, 1.0f, 0.5f, 0, 0.5f, "tiny", c.align, "AB\nA"), 1);
    const std::vector<platform::RecordedQuad> quads = Drawn();
    ASSERT_EQ(quads.size(), 4u);
    const platform::RecordedQuad& box = quads[0];  // behind the glyphs
    EXPECT_EQ(box.tex, 0u);
    EXPECT_EQ(box.v[0].x, c.left) << "align " << c.align;
    EXPECT_EQ(box.v[0].y, c.top) << "align " << c.align;
    EXPECT_EQ(box.v[2].x, c.left + 24) << "align " << c.align;
    EXPECT_EQ(box.v[2].y, c.top + 8 + 12 + 8) << "align " << c.align;
    EXPECT_EQ(box.v[0].col, 0x7FFF7F00u);
  }
  // Its alpha is the font's, then the effect's, times a.
  FNT_SetColor("tiny", 100, -1000, -1000, -1000);
  FNT_PrintBacked(100, 50, 0, 0, 1, 0.5f, "tiny", 1, "A");
  EXPECT_EQ(Drawn()[0].v[0].col, 0x320000FFu);
  FNT_SetColor("tiny", -1000, -1000, -1000, -1000);
  const CFX tilt("tilt", 0, 0, 0, 0);
  FNT_SetFx(&tilt);
  log_->transforms.clear();
  FNT_PrintBacked(100, 50, 0, 0, 1, 0.5f, "tiny", 1, "A");
  EXPECT_EQ(log_->transforms.at(0).x, 100);  // centred on the given point
  EXPECT_EQ(log_->transforms.at(0).y, 50);
  EXPECT_EQ(Drawn()[0].v[3].col, 0x640000FFu);
}

// The fonts the build generates, loaded from the build's data folder as the game loads them.
TEST(GeneratedFonts, EveryFontLoadsAndPrintsLatinText) {
  namespace fs = std::filesystem;
  const fs::path data = TAMBERLIN_BUILD_DATA;
  if (!fs::exists(data / "engine" / "fonts.lua")) GTEST_SKIP() << "the data folder is not built";
  const fs::path old = fs::current_path();
  const fs::path user = fs::temp_directory_path() / ("tamberlin_fonts_" + std::to_string(getpid()));
  fs::create_directories(user);
  fs::current_path(data);
  Q_ResetStates();
  Q_SetStateStr(Q_STATE_USERDATA, user.c_str());
  HGE* hge = hgeCreate(HGE_VERSION);
  hge->System_SetState(HGE_LOGFILE, (user / "test.log").c_str());
  hge->System_SetState(HGE_NULLGFX, true);
  ASSERT_TRUE(hge->System_Initiate());
  ASSERT_EQ(INI_Init(), 1);
  ASSERT_EQ(VID_Init(), 1);
  FNT_Reset();
  hge->Gfx_BeginScene();
  int fonts = 0;
  char name[64];
  for (INI_NextKey(name, "FONTS", 0); !INI_Failed(); INI_NextKey(name, "FONTS", 1)) {
    ++fonts;
    const FntFontRec* f = FNT_GetFont(name);
    ASSERT_NE(f, nullptr) << name;
    for (char16_t c : u"Az09!?.,\u00E9\u00DF\u00C5\u20AC\u2026\u201C\u2013") {
      if (c) {
        EXPECT_NE(f->charMap[c], FNT_NO_GLYPH) << name << " lacks " << static_cast<int>(c);
      }
    }
    EXPECT_GT(f->fh, 0) << name;
    EXPECT_GT(f->dh, 0) << name;
    platform::NullGfx_Log()->Reset();
    EXPECT_EQ(FNT_Print(400, 300, name, FNT_ALIGN_CENTER, "Tamberlin: 100%% caf\u00E9"), 1);
    hge->Gfx_EndScene();
    EXPECT_EQ(platform::NullGfx_Log()->quads.size(), 18u) << name;  // all but the two blanks
    hge->Gfx_BeginScene();
  }
  EXPECT_GE(fonts, 3);
  hge->Gfx_EndScene();
  FNT_ClearFx();
  VID_Destroy();
  INI_Done();
  hge->System_Shutdown();
  hge->System_SetState(HGE_LOGFILE, static_cast<const char*>(nullptr));
  hge->Release();
  fs::current_path(old);
  fs::remove_all(user);
  Q_ResetStates();
}

}  // namespace
