// The video module on the null backend: sprites from descriptions, what their draws put on
// the screen, sharing and freeing of textures, bad input and the memory statistics.
#include "engine/media/video.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/engine.h"
#include "tests/engine_media/video_fixture.h"

namespace {

// A row with a texture gives its name, x, y, width, height, frames, counter, blend code, draw
// position, line effect and hot spot. The counter is either a frame time in milliseconds or an
// effect name. With an empty texture name the row gives width, height and four corner colours as
// alpha, red, green, blue. -1000 means "not given". The t300, t20 and t600 pictures are written by
// the statistics test, not by the fixture.
constexpr const char* kEngineData = R"(
TEXTURES = {
  sheet = "sheet.png", broken = "corrupt.png", missing = "nothere.png",
  t300 = "t300.png", t20 = "t20.png", t600 = "t600.png",
}
SPRITES = {
  hero    = { "sheet", 0, 0, 16, 16, 6, 120, 0, 30, 40, "walk", -1001, 7 },
  corner  = { "sheet", 16, 0, 10, 8, 1, "glow", 1, 0, 0, "", -1003, -1003 },
  fixed   = { "sheet", 0, 16, 8, 8, 1, "", 2, 0, 0, "", 12, 5 },
  added   = { "sheet", 0, 0, 8, 8, 1, "", 3 },
  other   = { "sheet", 0, 0, 8, 8, 1, "", 7 },
  box     = { "", 20, 10, 255, 255, 0, 0, -1000, -1000, -1000, -1000,
              -1000, -1000, -1000, -1000, -1000, -1000, -1000, -1000 },
  gradient = { "", 10, 10, 255, 255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255 },
  bad_file = { "broken", 0, 0, 8, 8, 1 },
  no_file  = { "missing", 0, 0, 8, 8, 1 },
  no_desc  = { "nowhere", 0, 0, 8, 8, 1 },
  wrong    = "not a table",
  on300    = { "t300", 0, 0, 8, 8, 1 },
}
)";

class Video : public VideoFixture {
 protected:
  std::string EngineData() override { return kEngineData; }

  // A failed load is reported with the sprite's name, but the test goes on with the -1.
  int Load(const char* name) {
    const int id = VID_LoadSprite(name);
    EXPECT_GE(id, 0) << name;
    return id;
  }
  // Corners run clockwise from the top left: 0 top left, 1 top right, 2 bottom right, 3 bottom
  // left. The tolerance absorbs the rounding of rotated corners.
  static void ExpectCorner(const platform::RecordedQuad& q, int corner, float x, float y) {
    EXPECT_NEAR(q.v[corner].x, x, 1e-3) << "corner " << corner;
    EXPECT_NEAR(q.v[corner].y, y, 1e-3) << "corner " << corner;
  }
  static void ExpectColors(const platform::RecordedQuad& q, DWORD c0, DWORD c1, DWORD c2,
                           DWORD c3) {
    EXPECT_EQ(q.v[0].col, c0);
    EXPECT_EQ(q.v[1].col, c1);
    EXPECT_EQ(q.v[2].col, c2);
    EXPECT_EQ(q.v[3].col, c3);
  }
  // Counts in the whole log file since the test began, so one match proves that a message wasn't
  // repeated by a later call.
  int Count(const std::string& text) {
    const std::string log = LogText();
    int n = 0;
    for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++n;
    return n;
  }
};

TEST_F(Video, DescriptionsGiveHotSpotsCountersLinesAndBlends) {
  // Hot spot -1001 means the middle, (8, 8) for the 16 x 16 hero, and the 7 after it is not used.
  // -1003 means the top right, (10, 0) for the 10 x 8 corner. A frame time of 120 with 6 frames
  // becomes the counter name "___SCNT_120_6_", an empty effect name becomes "no_fx", and the blend
  // code 7 falls back to the default.
  struct Case {
    const char* sprite;
    float hotX, hotY;
    const char* counter;
    const char* line;
    int blend;
    int frames;
  } cases[] = {
      {"hero", 8, 8, "___SCNT_120_6_", "walk", BLEND_DEFAULT, 6},
      {"corner", 10, 0, "glow", "no_fx", BLEND_COLORMUL | BLEND_ALPHAADD, 1},
      {"fixed", 12, 5, "no_fx", "no_fx", BLEND_COLORADD | BLEND_ALPHABLEND, 1},
      {"added", 0, 0, "no_fx", "no_fx", BLEND_COLORADD | BLEND_ALPHAADD, 1},
      {"other", 0, 0, "no_fx", "no_fx", BLEND_DEFAULT, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sprite);
    const int id = Load(c.sprite);
    EXPECT_FLOAT_EQ(VID_GetHotSpotX(id), c.hotX);
    EXPECT_FLOAT_EQ(VID_GetHotSpotY(id), c.hotY);
    char name[VID_FX_NAME_SIZE];
    VID_GetCntName(name, id);
    EXPECT_STREQ(name, c.counter);
    VID_GetLineName(name, id);
    EXPECT_STREQ(name, c.line);
    EXPECT_EQ(VID_GetFrames(id), c.frames);
    VID_Draw(id, 0, 0, 0);
    const auto quads = Drawn();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].blend, c.blend);
  }
}

TEST_F(Video, EffectNamesPickCounterOrLine) {
  const int hero = Load("hero"), corner = Load("corner"), fixed = Load("fixed");
  char name[VID_FX_NAME_SIZE];
  // 1 asks for the counter and 0 for the line. -1000 prefers the counter, so hero answers its
  // counter although it has a line too. With 7, corner answers its missing line and not its
  // counter "glow".
  struct Case {
    int id, which;
    const char* expected;
  } cases[] = {{hero, 1, "___SCNT_120_6_"}, {hero, -1000, "___SCNT_120_6_"},
               {hero, 0, "walk"},           {corner, -1000, "glow"},
               {corner, 7, "no_fx"},        {fixed, -1000, "no_fx"}};
  for (const Case& c : cases) {
    VID_GetFxName(name, c.id, c.which);
    EXPECT_STREQ(name, c.expected) << c.id << " " << c.which;
  }
  // A counter made from a frame time and one named in the description both count; "no_fx" does
  // not.
  EXPECT_TRUE(VID_IsCnt(hero));
  EXPECT_TRUE(VID_IsLine(hero));
  EXPECT_TRUE(VID_IsCnt(corner));
  EXPECT_FALSE(VID_IsLine(corner));
  EXPECT_FALSE(VID_IsCnt(fixed));
}

TEST_F(Video, DrawPlacesTheHotSpotAtThePositionWithTheFramesCell) {
  const int hero = Load("hero");  // 16 x 16 cells of a 64 x 32 sheet, hot spot (8, 8)
  VID_Draw(hero, 100, 100, 0);
  VID_Draw(hero, 100, 100, 7);  // wraps to frame 1
  // Frame 5 is column 1 of row 1: its cell starts at pixel (16, 16), which is 16 / 64 = 0.25
  // across the sheet and 16 / 32 = 0.5 down.
  VID_Draw(hero, 100, 100, 5);  // second row: 4 cells a row
  const auto q = Drawn();
  ASSERT_EQ(q.size(), 3u);
  ExpectCorner(q[0], 0, 92, 92);
  ExpectCorner(q[0], 2, 108, 108);
  EXPECT_FLOAT_EQ(q[0].v[0].tx, 0.0f);
  EXPECT_FLOAT_EQ(q[0].v[2].tx, 0.25f);
  EXPECT_FLOAT_EQ(q[1].v[0].tx, 0.25f);
  EXPECT_FLOAT_EQ(q[2].v[0].tx, 0.25f);
  EXPECT_FLOAT_EQ(q[2].v[0].ty, 0.5f);
  EXPECT_NE(q[0].tex, 0u);
}

TEST_F(Video, DrawExRotatesInDegreesAndScalesAboutTheHotSpot) {
  const int hero = Load("hero");
  const float pi = 3.14159265f;
  // An angle of -1000 means none, and others are brought into one turn: 370 draws as 10 and -30 as
  // 330. A vertical scale of 0 takes over the horizontal one, so (2, 0) draws as (2, 2), and
  // negative scales draw as 1.
  struct Case {
    float angle, hscale, vscale;
    float degrees, hs, vs;  // what is drawn
  } cases[] = {
      {-1000, 1, 1, 0, 1, 1}, {370, 1, 1, 10, 1, 1},    {-30, 1, 1, 330, 1, 1},
      {90, 2, 0, 90, 2, 2},   {0, 2, 0.5f, 0, 2, 0.5f}, {0, -3, -1, 0, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    VID_DrawEx(hero, 100, 100, 0, c.hscale, c.vscale, c.angle, -1000, -1000, -1000, -1000);
    const auto q = Drawn();
    ASSERT_EQ(q.size(), 1u);
    // The top-left corner lies (-8, -8) from the hot spot. It is scaled first and then turned, and
    // the hot spot itself stays at (100, 100).
    const float r = c.degrees * pi / 180, x = -8 * c.hs, y = -8 * c.vs;
    ExpectCorner(q[0], 0, 100 + x * std::cos(r) - y * std::sin(r),
                 100 + x * std::sin(r) + y * std::cos(r));
  }
  // 90 degrees turns clockwise on the screen: the top-left corner goes to the top-right.
  VID_DrawEx(hero, 100, 100, 0, 1, 0, 90, 255, 255, 255, 255);
  ExpectCorner(Drawn()[0], 0, 108, 92);
}

TEST_F(Video, NotGivenPositionsDrawAtTheStoredPosition) {
  const int hero = Load("hero");  // stored at (30, 40)
  VID_Draw(hero, -1000, -1000, 0);
  VID_DrawEx(hero, -10000, -10000, 0, 1, 0, 0, 255, 255, 255, 255);
  // The stored position is used when both coordinates are missing. With y given, -1000 is an
  // ordinary x, so the corner lands at -1000 - 8 = -1008 and 5 - 8 = -3.
  VID_Draw(hero, -1000, 5, 0);
  const auto q = Drawn();
  ASSERT_EQ(q.size(), 3u);
  ExpectCorner(q[0], 0, 22, 32);
  ExpectCorner(q[1], 0, 22, 32);
  ExpectCorner(q[2], 0, -1008, -3);
  EXPECT_FLOAT_EQ(VID_GetDrawX(hero), 30);
  EXPECT_FLOAT_EQ(VID_GetDrawY(hero), 40);
}

TEST_F(Video, FlipMirrorsTheTextureButNotTheHotSpot) {
  const int hero = Load("hero");
  // The flip swaps the left and right texture edges, 0 and 0.25, while the corners stay where they
  // were: 100 - 8 = 92.
  VID_SetSpriteFlip(hero, true, false);
  VID_Draw(hero, 100, 100, 0);
  const auto q = Drawn();
  ExpectCorner(q[0], 0, 92, 92);
  EXPECT_FLOAT_EQ(q[0].v[0].tx, 0.25f);
  EXPECT_FLOAT_EQ(q[0].v[1].tx, 0.0f);
  EXPECT_FLOAT_EQ(q[0].v[0].ty, 0.0f);
}

TEST_F(Video, ColourOverrideTakesAllCornersAndLeavesTheSpriteAsItWas) {
  const int g = Load("gradient");
  const DWORD red = 0xFFFF0000, green = 0xFF00FF00, blue = 0xFF0000FF, white = 0xFFFFFFFF;
  // Opaque white can't be told from "no override": like four times -1000, it keeps the sprite's
  // own corners. Other values are limited to 255, so red 300 draws as 0xFF. The marker 0 in drawn
  // works because no case expects the colour 0.
  struct Case {
    int a, r, gr, b;
    DWORD drawn;  // 0: the sprite's own corners
  } cases[] = {{255, 255, 255, 255, 0},
               {-1000, -1000, -1000, -1000, 0},
               {128, 300, 0, 0, 0x80FF0000},
               {0, 1, 2, 3, 0x00010203}};
  for (const Case& c : cases) {
    VID_DrawEx(g, 0, 0, 0, 1, 0, 0, c.a, c.r, c.gr, c.b);
    // A plain draw follows each override, to show that the sprite got its own four corners back.
    VID_Draw(g, 0, 0, 0);
    const auto q = Drawn();
    ASSERT_EQ(q.size(), 2u);
    if (c.drawn) {
      ExpectColors(q[0], c.drawn, c.drawn, c.drawn, c.drawn);
    } else {
      ExpectColors(q[0], red, green, blue, white);
    }
    ExpectColors(q[1], red, green, blue, white);
  }
}

TEST_F(Video, TintMultipliesEachCornerAndIsUndoneAfterTheDraw) {
  const int g = Load("gradient"), box = Load("box");
  // The tint stays set for later draws until it is changed or cleared. Each channel is multiplied
  // as a share of 255: alpha 255 * 128 / 255 = 128, or 0x80.
  VID_SetGlobalColor(128, 255, 255, 255);
  VID_Draw(g, 0, 0, 0);
  VID_DrawEx(box, 0, 0, 0, 1, 0, 0, -1000, -1000, -1000, -1000);
  VID_DrawEx(box, 0, 0, 0, 1, 0, 0, 255, 0, 0, 255);  // override, then tint
  // A channel of -1000 counts as 255, so alpha stays full here. Red is halved and blue removed:
  // the white corner becomes 0xFF80FF00 and the blue one black.
  VID_SetGlobalColor(-1000, 128, 255, 0);
  VID_Draw(g, 0, 0, 0);
  VID_ClearGlobalColor();
  VID_Draw(g, 0, 0, 0);
  const auto q = Drawn();
  ASSERT_EQ(q.size(), 5u);
  ExpectColors(q[0], 0x80FF0000, 0x8000FF00, 0x800000FF, 0x80FFFFFF);
  ExpectColors(q[1], 0x80FF0000, 0x80FF0000, 0x80FF0000, 0x80FF0000);
  ExpectColors(q[2], 0x800000FF, 0x800000FF, 0x800000FF, 0x800000FF);
  ExpectColors(q[3], 0xFF800000, 0xFF00FF00, 0xFF000000, 0xFF80FF00);
  ExpectColors(q[4], 0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF);
}

TEST_F(Video, SetSpriteColorPaintsOneColourOrEachCorner) {
  const int box = Load("box");
  const int n = -1000;
  // With just the first corner given, its colour goes to the other three as well: 10, 20, 30 is
  // 0x0A, 0x14, 0x1E.
  VID_SetSpriteColor(box, 255, 10, 20, 30, n, n, n, n, n, n, n, n, n, n, n, n);
  VID_Draw(box, 0, 0, 0);
  // As soon as another corner is given, the corners stand for themselves, and each missing channel
  // counts as 255. Corner 1 turns white, and corner 3, with just its red given as 0, becomes
  // 0xFF00FFFF.
  VID_SetSpriteColor(box, 255, 10, 20, 30, n, n, n, n, 1, 2, 3, 4, n, 0, n, n);
  VID_Draw(box, 0, 0, 0);
  // The missing alpha counts as 255 here too, giving opaque black.
  VID_SetSpriteColor(box, n, 0, 0, 0, n, n, n, n, n, n, n, n, n, n, n, n);
  VID_Draw(box, 0, 0, 0);
  const auto q = Drawn();
  ASSERT_EQ(q.size(), 3u);
  ExpectColors(q[0], 0xFF0A141E, 0xFF0A141E, 0xFF0A141E, 0xFF0A141E);
  ExpectColors(q[1], 0xFF0A141E, 0xFFFFFFFF, 0x01020304, 0xFF00FFFF);
  ExpectColors(q[2], 0xFF000000, 0xFF000000, 0xFF000000, 0xFF000000);
}

TEST_F(Video, SpriteWithoutTextureIsAPlainRectangle) {
  const int box = Load("box");
  EXPECT_EQ(VID_GetW(box), 20);
  EXPECT_EQ(VID_GetH(box), 10);
  EXPECT_EQ(VID_GetFrames(box), 1);
  // Frame 3 of a one-frame sprite is still drawn. The hot spot is the top-left corner, so the 20 x
  // 10 box covers (5, 5) to (25, 15).
  VID_Draw(box, 5, 5, 3);
  const auto q = Drawn();
  ASSERT_EQ(q.size(), 1u);
  EXPECT_EQ(q[0].tex, 0u);
  ExpectCorner(q[0], 0, 5, 5);
  ExpectCorner(q[0], 2, 25, 15);
  ExpectColors(q[0], 0xFFFF0000, 0xFFFF0000, 0xFFFF0000, 0xFFFF0000);
  EXPECT_TRUE(
      Logged("sprite \"box\"[" + std::to_string(box) + "] has been created without texture"));
}

TEST_F(Video, RectHotSpotAndCentreFollowTheSetters) {
  const int hero = Load("hero");
  VID_SetSpriteRect(hero, 16, 0, 8, 4);  // relative to the described rectangle
  EXPECT_EQ(VID_GetW(hero), 8);
  EXPECT_EQ(VID_GetH(hero), 4);
  // The middle is taken from the current size, 8 x 4, so the hot spot becomes (4, 2) and the drawn
  // corner (-4, -2).
  VID_CenterSpriteHotSpot(hero);
  EXPECT_FLOAT_EQ(VID_GetHotSpotX(hero), 4);
  EXPECT_FLOAT_EQ(VID_GetHotSpotY(hero), 2);
  VID_Draw(hero, 0, 0, 0);
  // Four times -1000 brings back the described rectangle, 16 wide.
  VID_SetSpriteRect(hero, -1000, -1000, -1000, -1000);
  EXPECT_EQ(VID_GetW(hero), 16);
  VID_SetSpriteHotSpot(hero, 1, 2);
  // The setter takes the platform's blend value as it is, unlike the description, where 1 is a
  // code for BLEND_COLORMUL | BLEND_ALPHAADD. -1 brings back the default.
  VID_SetSpriteBlendingMode(hero, 1);
  VID_Draw(hero, 0, 0, 0);
  VID_SetSpriteBlendingMode(hero, -1);
  VID_Draw(hero, 0, 0, 0);
  // The three draws are read together at the end: a setter called after a draw must not change the
  // quad already put down.
  const auto q = Drawn();
  ASSERT_EQ(q.size(), 3u);
  EXPECT_FLOAT_EQ(q[0].v[0].tx, 0.25f);
  ExpectCorner(q[0], 0, -4, -2);
  ExpectCorner(q[1], 0, -1, -2);
  EXPECT_EQ(q[1].blend, 1);
  EXPECT_EQ(q[2].blend, BLEND_DEFAULT);
}

TEST_F(Video, SpritesAreSharedByNameAndTexturesByUserCount) {
  const int hero = Load("hero");
  EXPECT_EQ(VID_LoadSprite("hero"), hero);
  const int corner = Load("corner");
  EXPECT_NE(corner, hero);
  // 64 * 32 pixels of 4 bytes make 8192 bytes, loaded once although two sprites use the sheet.
  EXPECT_EQ(Count("texture \"sheet\"[0] has been loaded, used videomem = 8192"), 1);
  EXPECT_TRUE(Logged("sprite \"hero\"[" + std::to_string(hero) +
                     "] has been created using texture \"sheet\"[0], used videomem = 8192"));
  EXPECT_EQ(VID_DeleteSprite(hero), 1);
  // corner still uses the texture, so it stays in slot 0 until corner is deleted as well.
  EXPECT_EQ(VID_FindTexture("sheet"), 0);
  EXPECT_EQ(VID_DeleteSprite(corner), 1);
  EXPECT_EQ(VID_FindTexture("sheet"), -1);
  EXPECT_TRUE(Logged("texture \"sheet\"[0] has been deleted, used videomem = 0"));
  // Loading the texture first, then a sprite on it, counts that sprite once.
  EXPECT_EQ(VID_LoadTexture("sheet"), 0);
  const int again = Load("hero");
  EXPECT_EQ(VID_DeleteSprite(again), 1);
  EXPECT_EQ(VID_FindTexture("sheet"), -1);
}

TEST_F(Video, HeldSpriteIsFreedByItsLastHolderOnly) {
  // VID_HoldSprite answers the id it was given, so it can wrap the load. Loading alone adds no
  // holder, as the count of 2 after two holds shows.
  const int hero = VID_HoldSprite(VID_LoadSprite("hero"));
  ASSERT_GE(hero, 0);
  EXPECT_EQ(VID_HoldSprite(VID_LoadSprite("hero")), hero);
  EXPECT_EQ(VID_GetSpriteHolders(hero), 2);
  // A held sprite refuses deletion and keeps its count, so it takes the two releases below to free
  // it.
  EXPECT_EQ(VID_DeleteSprite(hero), 0);
  EXPECT_TRUE(Logged("VID_DeleteSprite: sprite \"hero\"[" + std::to_string(hero) +
                     "] is held by 2, not deleted"));
  EXPECT_EQ(VID_ReleaseSprite(hero), 1);
  EXPECT_EQ(VID_GetW(hero), 16) << "one holder left";
  EXPECT_EQ(VID_ReleaseSprite(hero), 1);
  EXPECT_EQ(VID_FindTexture("sheet"), -1) << "the last holder freed the sprite and its texture";
  EXPECT_EQ(VID_ReleaseSprite(hero), 0);
  // The slot's next sprite starts unheld; releasing what nobody holds keeps it.
  EXPECT_EQ(Load("corner"), hero);
  EXPECT_EQ(VID_GetSpriteHolders(hero), 0);
  EXPECT_EQ(VID_ReleaseSprite(hero), 0);
  EXPECT_TRUE(
      Logged("VID_ReleaseSprite: sprite \"corner\"[" + std::to_string(hero) + "] is not held"));
  EXPECT_EQ(VID_GetW(hero), 10);
  // -1 is what a failed load answers, so it passes through without a message. An id past the table
  // is a caller's mistake and is logged.
  EXPECT_EQ(VID_HoldSprite(-1), -1);
  EXPECT_FALSE(Logged("wrong sprite [-1]"));
  EXPECT_EQ(VID_HoldSprite(VID_MAX_SPRITES), -1);
  EXPECT_TRUE(Logged("VID_HoldSprite: wrong sprite [3000]"));
}

TEST_F(Video, TextureFreedUnderItsSpritesLeavesThemUndrawableUntilReloaded) {
  const int hero = Load("hero");
  VID_Draw(hero, 0, 0, 5);
  // Empties the record, so that the check below sees just what is drawn after the texture has
  // gone.
  Drawn();
  // Deleting a texture by name doesn't wait for its users. The sprite stays valid and keeps its
  // size; its draws are skipped without a "wrong sprite" message.
  ASSERT_EQ(VID_DeleteTexture("sheet"), 1);
  VID_Draw(hero, 0, 0, 0);
  VID_DrawEx(hero, 0, 0, 0, 1, 0, 0, 255, 255, 255, 255);
  EXPECT_TRUE(Drawn().empty());
  EXPECT_FALSE(Logged("wrong sprite"));
  EXPECT_EQ(VID_GetW(hero), 16);
  // The frame's cell worked out again while no texture is there to give the sheet's width.
  VID_SetSpriteRect(hero, -1000, -1000, -1000, -1000);
  EXPECT_EQ(VID_LoadTexture("sheet"), 0);
  // The sprite finds the reloaded texture again and has to work out the cell with the sheet's
  // width: 64 / 16 = 4 cells a row puts frame 5 in the second row.
  VID_Draw(hero, 0, 0, 5);
  const auto q = Drawn();
  ASSERT_EQ(q.size(), 1u);
  EXPECT_NE(q[0].tex, 0u);
  EXPECT_FLOAT_EQ(q[0].v[0].tx, 0.25f);  // second row of the sheet again
  EXPECT_FLOAT_EQ(q[0].v[0].ty, 0.5f);
  // Rebinding counted it once: its deletion frees the texture.
  EXPECT_EQ(VID_DeleteSprite(hero), 1);
  EXPECT_EQ(VID_FindTexture("sheet"), -1);
  EXPECT_TRUE(Logged("sprite \"hero\"[" + std::to_string(hero) +
                     "] has been deleted using texture \"sheet\"[0], used videomem = 8192"));
}

TEST_F(Video, BadDescriptionsAndFilesAreLoggedAndAnswerMinusOne) {
  struct Case {
    const char* sprite;
    const char* logged;
  } cases[] = {
      {"bad_file", "Q_VID.VID_LoadSprite: texture \"broken\" invalid"},
      {"no_file", "Q_VID.VID_LoadTexture: texture \"missing\" invalid"},
      {"no_desc", "Q_VID.VID_LoadTexture: texture desc was not found for \"nowhere\""},
      {"wrong", "[ ERROR :( ] Q_VID.VID_LoadSprite: sprite desc was not found for [1] \"wrong\""},
      {"unknown", "sprite desc was not found for [1] \"unknown\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sprite);
    EXPECT_EQ(VID_LoadSprite(c.sprite), -1);
    EXPECT_TRUE(VID_Failed());
    EXPECT_TRUE(Logged(c.logged)) << LogText();
    // A load that succeeds clears the failure flag, even when hero is already loaded and is merely
    // shared. This also gives the next case a cleared flag to start from.
    Load("hero");
    EXPECT_FALSE(VID_Failed());
  }
  // A file that is no picture must not leave a texture slot behind.
  EXPECT_EQ(VID_FindTexture("broken"), -1);
}

TEST_F(Video, BadIdsAreLoggedAndAnswerNeutralValues) {
  const int gone = Load("box");
  VID_DeleteSprite(gone);
  // One id below the table, one just past its end, and one inside it whose sprite has been
  // deleted. The log isn't emptied between rounds, so the checked messages include the id.
  for (int id : {-1, VID_MAX_SPRITES, gone}) {
    SCOPED_TRACE(id);
    VID_Draw(id, 0, 0, 0);
    VID_DrawEx(id, 0, 0, 0, 1, 0, 0, 255, 255, 255, 255);
    EXPECT_TRUE(Logged("Q_VID.VID_Draw: wrong sprite [" + std::to_string(id) + "]"));
    // The neutral size and frame count is 10, not 0, while the draw position is 0.
    EXPECT_EQ(VID_GetW(id), 10);
    EXPECT_EQ(VID_GetH(id), 10);
    EXPECT_EQ(VID_GetFrames(id), 10);
    EXPECT_EQ(VID_GetDrawX(id), 0);
    EXPECT_FALSE(VID_IsCnt(id));
    // Starting from "x" shows that the buffer is really written: a wrong id must give an empty
    // name and not leave the old text.
    char name[VID_FX_NAME_SIZE] = "x";
    VID_GetFxName(name, id, 1);
    EXPECT_STREQ(name, "");
    // VID_GetFxName hands the request on to the counter's getter, so the message carries that
    // function's name.
    EXPECT_TRUE(Logged("Q_VID.VID_GetCntName: wrong sprite [" + std::to_string(id) + "]"));
    EXPECT_EQ(VID_DeleteSprite(id), 0);
    EXPECT_EQ(VID_GetSpriteObject(id), nullptr);
    VID_SetSpriteRectF(id, 0, 0, 1, 1);
    EXPECT_TRUE(Logged("Q_VID.VID_SetSpriteRect: wrong sprite [" + std::to_string(id) + "]"));
  }
  EXPECT_TRUE(Drawn().empty());
  EXPECT_EQ(VID_DeleteTexture("nope"), 0);
  EXPECT_TRUE(Logged("texture \"nope\" is wrong"));
}

TEST_F(Video, OneTextureRunIsOneDrawCall) {
  const int hero = Load("hero"), fixed = Load("fixed");
  // Batched quads are counted as draw calls once the scene ends, so it is closed before the count
  // is read. A new scene is begun for the next round and for TearDown, which ends one.
  auto drawCalls = [&] {
    hge_->Gfx_EndScene();
    const int n = log_->draw_calls;
    log_->Reset();
    hge_->Gfx_BeginScene();
    return n;
  };
  // Position, frame and angle differ from draw to draw, yet none of them may split the batch.
  for (int i = 0; i < 500; ++i) VID_DrawEx(hero, i, i, i, 1, 0, i, -1000, -1000, -1000, -1000);
  EXPECT_EQ(drawCalls(), 1);
  for (int i = 0; i < 500; ++i) VID_Draw(hero, i, i, i);
  // fixed lies on the same sheet as hero, so the second draw call comes from the blend mode and
  // not from a texture change.
  for (int i = 0; i < 500; ++i) VID_Draw(fixed, i, i, 0);  // another blend mode
  EXPECT_EQ(drawCalls(), 2);
}

TEST_F(Video, TransformTakesDegreesAndClippingNotGivenIsOff) {
  // A missing x counts as 0, and 90 degrees reach the platform as pi / 2 radians.
  VID_SetTransform(-1000, 5, 0, 0, 90, 1, 1);
  ASSERT_FALSE(log_->transforms.empty());
  const platform::TransformParams t = log_->transforms.back();
  EXPECT_FLOAT_EQ(t.x, 0);
  EXPECT_FLOAT_EQ(t.y, 5);
  EXPECT_NEAR(t.rot, 1.5707963f, 1e-6);
  EXPECT_FLOAT_EQ(t.vscale, 1);
  // A vertical scale of 0 goes through unchanged here, whereas VID_DrawEx would replace it with
  // the horizontal one.
  VID_SetTransform(0, 0, 0, 0, 0, 0, 0);
  EXPECT_FLOAT_EQ(log_->transforms.back().vscale, 0);
  VID_SetClipping(10, 20, 30, 40);
  ASSERT_FALSE(log_->clips.empty());
  EXPECT_TRUE(log_->clips.back().on);
  EXPECT_EQ(log_->clips.back().x, 10);
  EXPECT_EQ(log_->clips.back().h, 40);
  // Four times -1000 switches the clipping off; it is not taken as a rectangle.
  VID_SetClipping(-1000, -1000, -1000, -1000);
  EXPECT_FALSE(log_->clips.back().on);
}

TEST_F(Video, LineAndClearPassColoursThrough) {
  VID_DrawLine(0, 0, 10, 0, -1000, 1, 2, 3);
  VID_Clear(4, 5, 6);
  // Ending the scene flushes the line into the log. The missing alpha of the line counts as 255,
  // while the clear colour carries an alpha of 0.
  hge_->Gfx_EndScene();
  ASSERT_EQ(log_->lines.size(), 1u);
  EXPECT_EQ(log_->lines[0].v[0].col, 0xFF010203u);
  ASSERT_EQ(log_->clears.size(), 1u);
  EXPECT_EQ(log_->clears[0], 0x00040506u);
  // TearDown ends a scene, so one has to be open again.
  hge_->Gfx_BeginScene();
}

TEST_F(Video, MemoryStatisticsCountSizeClassesOfLoadedAndDrawnTextures) {
  WritePng("t300.png", 300, 20);
  WritePng("t20.png", 20, 20);
  WritePng("t600.png", 600, 600);
  ASSERT_GE(VID_LoadTexture("t300"), 0);
  ASSERT_GE(VID_LoadTexture("t20"), 0);
  const int sprite = Load("on300");  // t300 is drawn, the others only loaded
  VID_Draw(sprite, 0, 0, 0);
  // Takes stock of the textures loaded and drawn so far. The peaks are kept: the second call, with
  // nothing drawn, must not lower the 1024 Kb of drawn memory.
  VID_UpdateStats();
  ASSERT_GE(VID_LoadTexture("t600"), 0);
  VID_UpdateStats();  // nothing drawn in this frame
  // Closing the module writes the statistics, so this is done before the log is read. TearDown
  // calls it a second time.
  VID_Destroy();
  const std::string log = LogText();
  // A texture counts as the square of its size class, 4 bytes a pixel: t300 as 512 * 512 * 4 =
  // 1024 Kb and t600 as 1024 * 1024 * 4 = 4096 Kb, together 5120. t20 is listed but adds to no
  // class.
  const std::string loaded =
      "VID INFO: max memory used by textures = 5120 Kb (64:0,128:0,256:0,512:1,1024:1), time 0:0\n"
      "t300\nt20\nt600\n\n";
  const std::string drawn =
      "VID INFO: max draw memory used by textures = 1024 Kb (64:0,128:0,256:0,512:1,1024:0), "
      "time 0:0\nt300\n\n";
  EXPECT_NE(log.find(loaded), std::string::npos) << log;
  EXPECT_NE(log.find(drawn), std::string::npos) << log;
  // This figure uses the true picture sizes: (6000 + 400 + 360000) * 4 / 1024 = 1431 Kb, rounded
  // down.
  const int max = (300 * 20 + 20 * 20 + 600 * 600) * 4 / 1024;
  EXPECT_NE(log.find("max memory used = " + std::to_string(max) + " Kb"), std::string::npos);
}

TEST_F(Video, SnapshotInUserFolderModeTakesTheNextFreeNumber) {
  Q_SetStateBool(Q_STATE_USER_FOLDERS, true);
  Q_SetStateStr(Q_STATE_APP_NAME, "Shots");
  // Number 002 is taken, so the two snapshots become 001 and 003. The given file name has no
  // effect in this mode, and null is accepted.
  std::ofstream(dir_ / "Shots_002.bmp") << "kept";
  EXPECT_TRUE(VID_Snapshot("ignored.bmp"));
  EXPECT_TRUE(VID_Snapshot(nullptr));
  EXPECT_TRUE(std::filesystem::exists(dir_ / "Shots_001.bmp"));
  // The two headers of a BMP take 14 + 40 = 54 bytes, so a larger file holds pixels as well.
  EXPECT_GT(std::filesystem::file_size(dir_ / "Shots_003.bmp"), 54u);  // a header and pixels
  EXPECT_EQ(std::filesystem::file_size(dir_ / "Shots_002.bmp"), 4u);   // never replaced
  EXPECT_FALSE(std::filesystem::exists(dir_ / "ignored.bmp"));
}

TEST_F(Video, FullSpriteTableIsLoggedAndSetsTheFlag) {
  const int n = -1000;
  for (int i = 0; i < VID_MAX_SPRITES; ++i) {
    // Slots are handed out in order from 0, so the ids equal the loop counter and the table ends
    // up without a gap.
    ASSERT_EQ(VID_CreateSprite(1, 1, n, n, n, n, n, n, n, n, n, n, n, n, n, n, n, n), i);
  }
  EXPECT_EQ(VID_CreateSprite(1, 1, n, n, n, n, n, n, n, n, n, n, n, n, n, n, n, n), -1);
  EXPECT_TRUE(VID_Failed());
  EXPECT_EQ(VID_LoadSprite("hero"), -1);
  EXPECT_TRUE(Logged("Q_VID.VID_CreateSprite: sprites array is overfilled"));
  EXPECT_TRUE(Logged("Q_VID.VID_LoadSprite: sprites array is overfilled"));
  VID_DeleteSprite(17);
  // The freed slot 17 is the one place left, and the successful load clears the failure flag.
  EXPECT_EQ(Load("hero"), 17);
  EXPECT_FALSE(VID_Failed());
}

TEST_F(Video, WindowedToggleReachesThePlatformAndTheEngine) {
  // Full screen comes first and the window last, so the refused switch below starts from a window
  // and has a state to keep.
  for (bool windowed : {false, true}) {
    VID_SetWindowed(windowed);
    EXPECT_EQ(Q_GetWindowed(), windowed);
    EXPECT_EQ(hge_->System_GetState(HGE_WINDOWED), windowed);
  }
  // A display that cannot take the mode: the engine keeps reporting the window in use.
  platform::NullGfx_RefuseModeSwitch(true);
  VID_SetWindowed(false);
  EXPECT_TRUE(hge_->System_GetState(HGE_WINDOWED));
  EXPECT_TRUE(Q_GetWindowed());
  EXPECT_TRUE(Logged("Q_VID.VID_SetWindowed: Can't switch the screen mode"));
}

}  // namespace
